#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// `pondera --import SOURCE OUT.pdg|OUT.pdt`: the questions of a GIFT, Aiken,
// Moodle XML or CSV file written as a new game question file or test.
struct ImportCommandOutput
{
    // 0: at least one question imported and OUT written; 1: none imported
    // (OUT not written); 2: SOURCE unreadable or of no known format, or OUT
    // unusable (it exists already, has another extension, or cannot be
    // written).
    int exitCode = 2;
    QStringList report; // for standard output: a line a question left out, then the counts
    QString error;      // for standard error
};

ImportCommandOutput importCommand(const QString &source, const QString &out, bool replace = false);

// `pondera --export FORMAT FILE`: a game question file or test as GIFT,
// Moodle XML or (a game question file only) CSV.
struct ExportCommandOutput
{
    int exitCode = 2;
    QByteArray bytes; // for standard output
    QString error;    // for standard error
};

ExportCommandOutput exportCommand(const QString &format, const QString &file);
