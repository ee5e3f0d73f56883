#pragma once

#include "questions/questionimport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The one table of the file formats questions are brought in from and
// written out to. The import and export windows, both editors and the
// command line read it; a new format is one more row.

// The two sides of the program that take questions in and write them out.
enum class ExchangeSide { Games, Tests };

struct ExchangeFormat
{
    ImportFormat id;
    QString name; // "GIFT", as the import window and the messages say it
    // The names `pondera --export` takes for it, the first the one it shows.
    QStringList commandNames;
    // Endings that name the format alone ("gift"); endings that it shares
    // with other formats and that its content decides ("txt").
    QStringList suffixes;
    QStringList sharedSuffixes;
    // How strongly a text looks like this format (0: not at all), for a file
    // whose ending is shared; the strongest wins, the first row on a tie.
    int (*evidence)(const QString &text) = nullptr;
    // Reads the whole file; suffix is its ending, in lower case.
    ImportRead (*read)(const QByteArray &bytes, const QString &suffix) = nullptr;

    // Writing: none when the program does not write the format.
    QByteArray (*write)(const QList<ImportedQuestion> &questions, const QString &title) = nullptr;
    QString exportChoice; // the export window's option: "GIFT, for a learning platform"
    QString exportFilter; // the save dialog's filter: "GIFT (*.gift *.txt)"
    QString exportSuffix; // given to a name without one: ".gift"
    bool gamesWrite = false;
    bool testsWrite = false;

    bool writtenFor(ExchangeSide side) const
    {
        return write && (side == ExchangeSide::Games ? gamesWrite : testsWrite);
    }
};

// Every format, in the order the windows list them.
const QList<ExchangeFormat> &exchangeFormats();
const ExchangeFormat &exchangeFormat(ImportFormat id);
// The format a name of --export gives, in any case; empty when none does.
std::optional<ImportFormat> exchangeFormatByCommandName(const QString &name);
// The formats the side writes, in table order.
QList<ImportFormat> exportFormats(ExchangeSide side);

// The open dialog's filter of the files an editor imports.
QString importFilter();
// "GIFT (.gift or .txt), Aiken (.txt), Moodle XML (.xml) and CSV (.csv or .tsv)"
QString importFormatList();
// "gift, xml (Moodle XML) or csv", the names --export takes for a side.
QString exportCommandNames(ExchangeSide side);
// "GIFT, Aiken, Moodle XML or CSV", the formats --import reads.
QString importFormatNames();
// What --export writes: "gift, xml (Moodle XML) or csv (game question files only)".
QString exportCommandHelp();
