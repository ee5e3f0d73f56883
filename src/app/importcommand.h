#pragma once

#include "questions/questionbank.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// `pondera --import SOURCE OUT.pdg|OUT.pdt`: the questions of a file of one
// of the exchange formats written as a new game question file or test.
struct ImportCommandOutput
{
    // 0: at least one question imported and OUT written (a quiz the games
    // can play); 1: none imported (OUT not written), or the quiz written
    // cannot be played, as a level has no question (OUT kept); 2: SOURCE
    // unreadable, not text, or of no known format, or OUT unusable (it
    // exists already, has another extension, its folder does not exist, or
    // it cannot be written).
    int exitCode = 2;
    // For standard output: a line a question left out or changed, the
    // counts, then what the quiz lacks for the games.
    QStringList report;
    QString error; // for standard error
};

// level: the level of the questions whose file gives none (game files only).
ImportCommandOutput importCommand(const QString &source, const QString &out, bool replace = false,
                                  Category level = Category::Easy);

// `pondera --export FORMAT FILE`: a game question file or test in an
// exchange format that its side writes.
struct ExportCommandOutput
{
    int exitCode = 2;
    QByteArray bytes; // for standard output
    QString error;    // for standard error
};

ExportCommandOutput exportCommand(const QString &format, const QString &file);
