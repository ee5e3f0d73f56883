#pragma once

#include "questions/questionbank.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// `pondera --check FILE...`: opens each file with the code the program uses
// and describes the result as one line of JSON a file.
struct CheckReport
{
    QStringList lines;
    bool allOpened = true;
};

CheckReport checkFiles(const QStringList &paths);

// One file's line for a game question file.
QString checkGameFile(const QString &path, bool *opened);

// One file's line for a test file (".pdt").
QString checkTestFile(const QString &path, bool *opened);

// Whether --check reads the file as a picture: a GIF, BMP, JPEG, PNG or
// icon file, by its name.
bool isPictureFile(const QString &path);

// One file's line for a picture: read as the program reads it (a GIF with the
// reader of the animated pictures, the others as a test's pictures are), its
// size and frames, or why it would not load.
QString checkPictureFile(const QString &path, bool *opened);

// A JSON object on one line, its fields in the order given.
QString jsonLine(const QList<std::pair<QString, QJsonValue>> &fields);
QJsonObject checkFontObject(const DisplayFont &font);
