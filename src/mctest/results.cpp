/*
 * Appends one finished attempt to a candidate's results text file. WriteResults builds the path
 * from folder, candidate name and test name, refusing names that could leave the folder, then
 * hands it to AppendResults. AppendResults takes a lock file beside the results file, reads what
 * is already there, builds the whole new content with ResultsFileBytes (earlier lines, an empty
 * line, then FormatAttempt's text, all in Windows-1252) and writes it back. When the lock stays
 * held, LockHolder reads the lock file to say who holds it; every other failure returns
 * CannotWrite with the path.
 */
#include "mctest/results.h"

#include "questions/fileread.h"
#include "questions/itemreader.h"
#include "questions/textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace {

// Every line written ends with CR LF, on any platform.
const QString kCrLf = QStringLiteral("\r\n");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimBlanks(QStringView line)
{
    // Only spaces and tabs are removed: "\t Score: 3 " becomes "Score: 3".
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isBlank(line[start]))
        ++start;
    while (end > start && isBlank(line[end - 1]))
        --end;
    return line.mid(start, end - start).toString();
}

// The lines of a text; line ends are CR LF, CR or LF. A text that ends with a
// line end has no further, empty line.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << trimBlanks(QStringView(text).mid(start, i - start));
            // CR LF counts as one line end, so "a\r\nb" gives "a" and "b", not an empty line
            // between them.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Text after the last line end becomes the final line; a text ending in a line end adds
    // nothing.
    if (start < text.size())
        lines << trimBlanks(QStringView(text).mid(start));
    return lines;
}

QString numberList(const QList<int> &numbers)
{
    QString out;
    // Nothing is put between the numbers here; whatever parts them comes from formatNumber.
    for (int k : numbers)
        out += formatNumber(k);
    return out;
}

// Removes the time zone ("t" outside quoted text) and the blanks beside it.
QString withoutTimeZone(const QString &format)
{
    QString out;
    bool inQuote = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quoted text is copied as it stands, so a "t" inside quotes is kept.
        if (c == u'\'') {
            inQuote = !inQuote;
            out += c;
            continue;
        }
        // For "h:mm:ss AP t" the blank before "t" is chopped from the output, the run of "t" and
        // the blanks after it are skipped, leaving "h:mm:ss AP".
        if (!inQuote && c == u't') {
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            while (i + 1 < format.size() && format[i + 1] == u't')
                ++i;
            while (i + 1 < format.size() && format[i + 1].isSpace())
                ++i;
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

// A missing file gives no content with failed false, so the caller starts a new file; failed is
// true only when an existing file cannot be read.
std::optional<QByteArray> readExisting(const QString &path, bool &failed)
{
    failed = false;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    auto bytes = readWholeFile(path, kMaxResultsFileBytes);
    failed = !bytes;
    return bytes;
}

ResultsWrite cannotWrite(const QString &path)
{
    return {ResultsStatus::CannotWrite, path, messages::cannotWrite};
}

} // namespace

QString LockHolder(const QString &lockPath)
{
    // A lock file is anyone's to write: what it says is cut short.
    constexpr qsizetype kLongest = 63;
    qint64 pid = 0;
    QString host;
    QString program;
    // No readable lock information gives an empty string.
    if (!QLockFile(lockPath).getLockInfo(&pid, &host, &program))
        return {};
    // Only the program's file name is kept, cut to 63 characters; a trailing ".exe" is dropped.
    program = QFileInfo(program.trimmed()).fileName().left(kLongest);
    if (program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        program.chop(4);
    if (program.compare(QStringLiteral("pondera"), Qt::CaseInsensitive) == 0)
        program = QStringLiteral("Pondera");
    host = host.trimmed().left(kLongest);
    if (program.isEmpty())
        program = QCoreApplication::translate("Results", "another program");
    if (host.isEmpty())
        return program;
    // The host is compared with this machine's name without regard to case.
    if (host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("Results", "%1 on this computer").arg(program);
    return QCoreApplication::translate("Results", "%1 on %2").arg(program, host);
}

bool isSafeCandidateName(const QString &name)
{
    if (name.trimmed().isEmpty() || name.contains(QStringLiteral("..")))
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        // C0 controls, DEL and C1 controls are refused.
        if (u < 32 || u == 127 || (u >= 0x80 && u <= 0x9F))
            return false;
        // Path separators and the characters Windows forbids in file names.
        if (QStringView(u"/\\<>:\"|?*").contains(c))
            return false;
        // Invisible format characters, lone surrogates and line or paragraph separators are
        // refused as well.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSurrogate() ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

QString ResultsFilePath(const QString &folder, const QString &candidateName, const QString &testName)
{
    if (!isSafeCandidateName(candidateName))
        return {};
    QString base = folder;
    // A separator is added only when the folder has none at its end: "tests/", "Ann" and "Quiz1"
    // give "tests/Ann Quiz1.txt".
    if (!base.isEmpty() && !base.endsWith(u'/') && !base.endsWith(QDir::separator()))
        base += QDir::separator();
    const QString path = base + candidateName + u' ' + testName + QStringLiteral(".txt");
    // Whatever the names hold, the file lies in the test's folder.
    if (!folder.isEmpty() &&
        QDir::cleanPath(QFileInfo(path).absolutePath()) != QDir::cleanPath(QFileInfo(base).absolutePath()))
        return {};
    return path;
}

QString resultsTimeFormat(const QLocale &locale)
{
    QString format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    // A long format without seconds falls back to "HH:mm:ss".
    if (!format.contains(u's'))
        format = QStringLiteral("HH:mm:ss");
    return format;
}

QString FormatAttempt(const MarkResult &result, const QDateTime &when, const QLocale &locale)
{
    QString date = locale.toString(when.date(), QLocale::ShortFormat);
    QString time = locale.toString(when.time(), resultsTimeFormat(locale));
    // A form that Windows-1252 cannot hold falls back to the international one.
    if (!textcodec::fitsCp1252(date))
        date = when.date().toString(Qt::ISODate);
    if (!textcodec::fitsCp1252(time))
        time = when.time().toString(QStringLiteral("HH:mm:ss"));

    QString out;
    out += QStringLiteral("Date: ") + date + kCrLf;
    out += QStringLiteral("Time: ") + time + kCrLf;
    // A score of 7 out of a maximum of 10 gives "Score: 7 out of 10".
    out += QStringLiteral("Score: ") + formatNumber(result.score) + QStringLiteral(" out of ") +
           formatNumber(result.maximum) + kCrLf;
    const QList<int> wrong = result.questionsWith(QuestionOutcome::Wrong);
    // One wrong question gives "Question incorrect: ", several give "Questions incorrect: ".
    if (!wrong.isEmpty())
        out += QStringLiteral("Question") +
               (wrong.size() == 1 ? QStringLiteral(" incorrect: ") : QStringLiteral("s incorrect: ")) +
               numberList(wrong) + kCrLf;
    const QList<int> unanswered = result.questionsWith(QuestionOutcome::Unanswered);
    // This line gets no CR LF; the next append ends it when it rewrites the earlier lines.
    if (!unanswered.isEmpty())
        out += QStringLiteral("Question") +
               (unanswered.size() == 1 ? QStringLiteral(" unanswered: ") : QStringLiteral("s unanswered: ")) +
               numberList(unanswered);
    return out;
}

std::optional<QByteArray> ResultsFileBytes(const std::optional<QByteArray> &earlier, const MarkResult &result,
                                           const QDateTime &when, const QLocale &locale)
{
    QString out;
    if (earlier) {
        // The program writes results files in Windows-1252 and reads them the
        // same way: whatever an editor made of the file, every byte has a
        // character there and is written back as it was.
        for (const QString &line : splitLines(textcodec::fromCp1252(*earlier)))
            out += line + kCrLf;
    }
    // The empty line parts attempts; a new file therefore starts with an empty line.
    out += kCrLf;
    out += FormatAttempt(result, when, locale);
    return textcodec::toCp1252(out);
}

ResultsWrite WriteResults(const QString &folder, const QString &candidateName, const QString &testName,
                          const MarkResult &result, const QDateTime &when, const QLocale &locale,
                          int lockWaitMs)
{
    const QString path = ResultsFilePath(folder, candidateName, testName);
    // An unsafe name yields an empty path and CannotWrite without touching the disk.
    if (path.isEmpty())
        return cannotWrite(path);
    return AppendResults(path, result, when, locale, lockWaitMs);
}

ResultsWrite AppendResults(const QString &path, const MarkResult &result, const QDateTime &when,
                           const QLocale &locale, int lockWaitMs)
{
    if (path.isEmpty())
        return cannotWrite(path);
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    // tryLock waits up to lockWaitMs on the calling thread.
    if (!lock.tryLock(lockWaitMs)) {
        ResultsWrite held = cannotWrite(path);
        // Only a lock held by another process becomes LockHeld; any other lock error stays
        // CannotWrite.
        if (lock.error() == QLockFile::LockFailedError) {
            held.status = ResultsStatus::LockHeld;
            held.heldBy = LockHolder(lockPath);
        }
        return held;
    }

    bool failed = false;
    // The file is read while the lock is held, so an attempt appended by another writer is not
    // overwritten.
    const auto earlier = readExisting(path, failed);
    if (failed)
        return cannotWrite(path);
    const auto bytes = ResultsFileBytes(earlier, result, when, locale);
    // Content beyond kMaxResultsFileBytes is refused so that Class results can always read the
    // file.
    if (!bytes || bytes->size() > kMaxResultsFileBytes)
        return cannotWrite(path);
    if (!writeWholeFile(path, *bytes))
        return cannotWrite(path);
    return {ResultsStatus::Ok, path, {}};
}
