#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Pondera's files are Windows-1252 text with CR LF line ends. Files that a
// teacher saved from a modern editor as UTF-8 are read as UTF-8.
namespace textcodec {

// Decodes a whole file: valid UTF-8 that holds any byte above 127 is read as
// UTF-8 (a leading byte-order mark is dropped); anything else as Windows-1252.
QString decodeFile(const QByteArray &bytes);

QString fromCp1252(const QByteArray &bytes);

// Encodes text as Windows-1252; empty when some character has no place in it.
std::optional<QByteArray> toCp1252(const QString &text);

// True when every character of the text can be written in Windows-1252.
bool fitsCp1252(const QString &text);

// The first character of the text that Windows-1252 cannot hold, or a null QChar.
QChar firstUnwritable(const QString &text);

} // namespace textcodec
