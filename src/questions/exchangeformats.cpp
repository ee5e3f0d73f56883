/*
 * Builds the table of import and export formats once, and answers all other format questions from
 * it: lookups by id or by --export name, the lists and help texts the windows and command line
 * show, and which format a file is in. DetectImportFormat chooses by an ending that only one row
 * claims. Otherwise it picks the highest evidence count among the rows that share the ending,
 * scoring GIFT and Aiken by their telltale lines. ReadImportFile checks the size and that the file
 * is text, detects the format, treats a blank file as read and empty, and hands anything else to
 * the chosen row's reader.
 */
#include "questions/exchangeformats.h"

#include "questions/fileread.h"
#include "questions/questionexport.h"

#include <QFileInfo>

namespace {

// A backslash skips the character after it, so an escaped "\{" is not a brace. In the text a\\{
// the second backslash is the one skipped, so the brace still counts.
bool hasUnescapedBrace(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\') {
            ++i;
            continue;
        }
        if (line[i] == u'{')
            return true;
    }
    return false;
}

// True for "ANSWER: B" and "answer : B", whatever the case or the spaces before the colon. False
// for "ANSWERS: x", since what follows the six letters must be a colon, spaces aside.
bool isAnswerLine(QStringView line)
{
    return line.startsWith(u"ANSWER", Qt::CaseInsensitive) && line.mid(6).trimmed().startsWith(u':');
}

// The lines of a text that say something, comments left out.
template <typename Count> int countLines(const QString &text, Count count)
{
    int n = 0;
    // Lines are split on '\n' and trimmed, so the '\r' of Windows line ends goes too. A line
    // starting with "//" never counts, whatever the test says. Count is a template parameter so
    // that both a lambda and a plain function such as isAnswerLine can be passed.
    for (QStringView line : QStringView(text).split(u'\n')) {
        const QStringView t = line.trimmed();
        if (!t.startsWith(u"//") && count(t))
            ++n;
    }
    return n;
}

// GIFT: a brace or a category line in each question.
int giftEvidence(const QString &text)
{
    // An ANSWER line never counts for GIFT, even with a brace in it, so the Aiken lines of a file
    // do not raise its GIFT score.
    return countLines(text, [](QStringView t) {
        return !isAnswerLine(t) && (hasUnescapedBrace(t) || t.startsWith(u"$CATEGORY:"));
    });
}

// Aiken: an ANSWER line ends each question.
int aikenEvidence(const QString &text)
{
    return countLines(text, isAnswerLine);
}

// Row order matters: the windows list formats in it, a tie between evidence counts goes to the
// earlier row, and exchangeFormat falls back to the first row. Readers and writers are plain
// functions or captureless lambdas, because the fields are function pointers.
QList<ExchangeFormat> makeTable()
{
    QList<ExchangeFormat> table;

    ExchangeFormat gift{};
    gift.id = ImportFormat::Gift;
    gift.name = QStringLiteral("GIFT");
    gift.commandNames = {QStringLiteral("gift")};
    gift.suffixes = {QStringLiteral("gift")};
    gift.sharedSuffixes = {QStringLiteral("txt")};
    gift.evidence = giftEvidence;
    gift.read = [](const QByteArray &bytes, const QString &) { return ReadGift(bytes); };
    gift.write = WriteGift;
    gift.exportChoice = QStringLiteral(QT_TRANSLATE_NOOP("ImportText", "GIFT, for a learning platform"));
    gift.exportFilter = QStringLiteral("GIFT (*.gift *.txt)");
    gift.exportSuffix = QStringLiteral(".gift");
    gift.gamesWrite = gift.testsWrite = true;
    table << gift;

    // Aiken has no command names and no writer. exportCommandNames and exportCommandHelp call
    // commandNames.first() only for rows with a writer, so any row given a writer needs at least
    // one command name.
    ExchangeFormat aiken{};
    aiken.id = ImportFormat::Aiken;
    aiken.name = QStringLiteral("Aiken");
    aiken.sharedSuffixes = {QStringLiteral("txt")};
    aiken.evidence = aikenEvidence;
    aiken.read = [](const QByteArray &bytes, const QString &) { return ReadAiken(bytes); };
    table << aiken;

    ExchangeFormat xml{};
    xml.id = ImportFormat::MoodleXml;
    xml.name = QStringLiteral("Moodle XML");
    xml.commandNames = {QStringLiteral("xml"), QStringLiteral("moodle"), QStringLiteral("moodlexml")};
    xml.suffixes = {QStringLiteral("xml")};
    xml.read = [](const QByteArray &bytes, const QString &) { return ReadMoodleXml(bytes); };
    xml.write = [](const QList<ImportedQuestion> &questions, const QString &) {
        return WriteMoodleXml(questions);
    };
    xml.exportChoice = QStringLiteral(QT_TRANSLATE_NOOP("ImportText", "Moodle XML, for a learning platform"));
    xml.exportFilter = QStringLiteral("Moodle XML (*.xml)");
    xml.exportSuffix = QStringLiteral(".xml");
    xml.gamesWrite = xml.testsWrite = true;
    table << xml;

    // CSV has a row of one correct and three wrong answers: the games' own.
    ExchangeFormat csv{};
    csv.id = ImportFormat::Csv;
    csv.name = QStringLiteral("CSV");
    csv.commandNames = {QStringLiteral("csv")};
    csv.suffixes = {QStringLiteral("csv"), QStringLiteral("tsv")};
    csv.read = [](const QByteArray &bytes, const QString &suffix) {
        // A .tsv ending passes '\t' to ReadCsv; any other ending passes 0.
        return ReadCsv(bytes, suffix == u"tsv" ? '\t' : 0);
    };
    csv.write = [](const QList<ImportedQuestion> &questions, const QString &) { return WriteCsv(questions); };
    csv.exportChoice = QStringLiteral(QT_TRANSLATE_NOOP("ImportText", "CSV, for a spreadsheet"));
    csv.exportFilter = QStringLiteral("CSV (*.csv)");
    csv.exportSuffix = QStringLiteral(".csv");
    // Only the games write CSV, so exportFormats(Tests) leaves it out and exportCommandHelp tags
    // it as for game question files only.
    csv.gamesWrite = true;
    table << csv;

    return table;
}

// "a, b and c" by the pattern of the last two, "%1 and %2" or "%1 or %2".
QString joinedWithAnd(const QStringList &parts, const QString &lastTwo)
{
    // An empty list gives an empty string, and one part gives itself. With "a", "b", "c" and "%1
    // and %2", the text "a, b" fills %1 and "c" fills %2, giving "a, b and c".
    if (parts.size() < 2)
        return parts.join(QString());
    return lastTwo.arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.last());
}

} // namespace

const QList<ExchangeFormat> &exchangeFormats()
{
    // Built on the first call and kept for the program's life; the language runs a function-local
    // static's initialization once, even under concurrent first calls.
    static const QList<ExchangeFormat> table = makeTable();
    return table;
}

const ExchangeFormat &exchangeFormat(ImportFormat id)
{
    for (const ExchangeFormat &format : exchangeFormats())
        if (format.id == id)
            return format;
    // An id that no row has gives the first row, GIFT, instead of failing.
    return exchangeFormats().front();
}

std::optional<ImportFormat> exchangeFormatByCommandName(const QString &name)
{
    // Matched in any case, so "XML" and "Moodle" both give Moodle XML. Aiken has no names and is
    // never found here.
    for (const ExchangeFormat &format : exchangeFormats())
        if (format.commandNames.contains(name, Qt::CaseInsensitive))
            return format.id;
    return std::nullopt;
}

QList<ImportFormat> exportFormats(ExchangeSide side)
{
    QList<ImportFormat> out;
    // Games get GIFT, Moodle XML and CSV; tests get GIFT and Moodle XML.
    for (const ExchangeFormat &format : exchangeFormats())
        if (format.writtenFor(side))
            out << format.id;
    return out;
}

QString importFormatName(ImportFormat format)
{
    return exchangeFormat(format).name;
}

QString importFilter()
{
    QStringList patterns;
    // Endings are gathered in table order, each only once. "txt", shared by GIFT and Aiken, gives
    // a single "*.txt", so the patterns read "*.gift *.txt *.xml *.csv *.tsv".
    for (const ExchangeFormat &format : exchangeFormats())
        for (const QString &suffix : format.suffixes + format.sharedSuffixes)
            if (!patterns.contains(QStringLiteral("*.") + suffix))
                patterns << QStringLiteral("*.") + suffix;
    return ImportText::tr("Questions (%1)").arg(patterns.join(u' '));
}

QString importFormatList()
{
    QStringList parts;
    for (const ExchangeFormat &format : exchangeFormats()) {
        QStringList endings;
        // A format's own endings come before the ones it shares, joined with "or"; the formats
        // themselves are joined with "and".
        for (const QString &suffix : format.suffixes + format.sharedSuffixes)
            endings << u'.' + suffix;
        parts << QStringLiteral("%1 (%2)").arg(format.name,
                                               joinedWithAnd(endings, ImportText::tr("%1 or %2")));
    }
    return joinedWithAnd(parts, ImportText::tr("%1 and %2"));
}

QString exportCommandNames(ExchangeSide side)
{
    QStringList parts;
    for (const ExchangeFormat &format : exchangeFormats()) {
        if (!format.writtenFor(side))
            continue;
        const QString &first = format.commandNames.first();
        // The first name alone when it is the format's name in another case ("gift" for GIFT);
        // otherwise the name followed by the format, as in "xml (Moodle XML)".
        parts << (first.compare(format.name, Qt::CaseInsensitive) == 0
                      ? first
                      : QStringLiteral("%1 (%2)").arg(first, format.name));
    }
    return joinedWithAnd(parts, ImportText::tr("%1 or %2"));
}

QString importFormatNames()
{
    QStringList names;
    for (const ExchangeFormat &format : exchangeFormats())
        names << format.name;
    return joinedWithAnd(names, ImportText::tr("%1 or %2"));
}

// Unlike exportCommandNames, lists every row with a writer, whichever side writes it, and tags
// those the tests do not write: CSV becomes "csv (game question files only)".
QString exportCommandHelp()
{
    QStringList parts;
    for (const ExchangeFormat &format : exchangeFormats()) {
        if (!format.write)
            continue;
        const QString &first = format.commandNames.first();
        QString part = first.compare(format.name, Qt::CaseInsensitive) == 0
                           ? first
                           : QStringLiteral("%1 (%2)").arg(first, format.name);
        if (!format.testsWrite)
            part = ImportText::tr("%1 (game question files only)").arg(part);
        parts << part;
    }
    return joinedWithAnd(parts, ImportText::tr("%1 or %2"));
}

std::optional<ImportFormat> DetectImportFormat(const QString &path, const QByteArray &bytes)
{
    // An ending that only one row names decides at once, whatever the content. Moodle XML and CSV
    // have no evidence function, so they are chosen only here.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ExchangeFormat &format : exchangeFormats())
        if (format.suffixes.contains(suffix))
            return format.id;
    // An ending several formats share: the content decides.
    std::optional<ImportFormat> best;
    // Because the count starts at 0 and the comparison is strict, a text that scores 0 everywhere
    // gets no format, and a tie keeps the earlier row. A .txt with four ANSWER lines and no braces
    // scores GIFT 0 and Aiken 4, so Aiken wins. With four brace lines and four ANSWER lines both
    // score 4, and GIFT wins.
    int strongest = 0;
    QString text;
    for (const ExchangeFormat &format : exchangeFormats()) {
        if (!format.sharedSuffixes.contains(suffix) || !format.evidence)
            continue;
        // The text is decoded only when some row needs to score it, and then once for all rows.
        if (text.isNull())
            text = DecodeExchangeText(bytes);
        const int evidence = format.evidence(text);
        if (evidence > strongest) {
            strongest = evidence;
            best = format.id;
        }
    }
    return best;
}

ImportRead ReadImportFile(const QString &path)
{
    ImportRead read;
    const QFileInfo info(path);
    if (!info.isFile()) {
        read.message = ImportText::tr("%1 cannot be read: there is no such file.").arg(path);
        return read;
    }
    // Checked before reading so a large file is refused without loading it; readWholeFile checks
    // the limit again on the bytes it actually reads.
    if (info.size() > kMaxImportFileBytes) {
        read.message = ImportText::tr("%1 is larger than 16 MiB; Pondera reads files of questions of up to "
                                      "16 MiB.")
                           .arg(path);
        return read;
    }
    const std::optional<QByteArray> bytes = readWholeFile(path, kMaxImportFileBytes);
    if (!bytes) {
        read.message = ImportText::tr("%1 cannot be read.").arg(path);
        return read;
    }
    const QString text = DecodeExchangeText(*bytes);
    if (!HoldsOnlyText(text)) {
        read.message = ImportText::tr("%1 is not a text file: it holds bytes that are no text in UTF-8, "
                                      "UTF-16 or Windows-1252.")
                           .arg(path);
        return read;
    }
    const QString suffix = info.suffix().toLower();
    const bool blank = text.trimmed().isEmpty();
    // Detection decodes the bytes again on its own. An unknown ending gives no format, even for a
    // blank file.
    std::optional<ImportFormat> format = DetectImportFormat(path, *bytes);
    // A blank file with a shared ending is no format by its content; either
    // way it holds no questions: the first format that takes the ending.
    if (!format && blank)
        for (const ExchangeFormat &f : exchangeFormats())
            if (!format && f.sharedSuffixes.contains(suffix))
                format = f.id;
    if (!format) {
        read.message = ImportText::tr("%1 is not a file of questions Pondera knows: it reads %2.")
                           .arg(path, importFormatList());
        return read;
    }
    // A blank file is never passed to a reader. A blank .txt is reported as GIFT, the first row
    // that shares that ending.
    if (blank) {
        // An empty file of any format: read, with nothing in it.
        read.ok = true;
        read.format = *format;
        return read;
    }
    read = exchangeFormat(*format).read(*bytes, suffix);
    // The path is put before a reader's message only on failure, and only when the reader gave a
    // message.
    if (!read.ok && !read.message.isEmpty())
        read.message = ImportText::tr("%1: %2", "a file, then what is wrong with it").arg(path, read.message);
    return read;
}
