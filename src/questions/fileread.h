#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a whole file of at most `limit` bytes; empty when the path is not a
// readable file or the file is larger, so that no reader ever takes in a file
// that cannot be what it expects.
std::optional<QByteArray> readWholeFile(const QString &path, qint64 limit);
