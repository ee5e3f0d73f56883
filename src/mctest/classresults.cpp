/*
 * Reads a test folder's plain-text results files, one per candidate, into lists of attempts. From
 * these it builds a class summary, a CSV export, and notes on files that could be read only in
 * part. ClassResultsReader lists the .txt files at construction and reads one per readNext call,
 * so the work can be spread out. finish sorts candidates by name and hands the results over;
 * ReadClassResults runs the whole loop. ParseResultsFile splits a file into attempts at empty
 * lines, or where a field repeats or comes out of order. SummariseClass takes one attempt per
 * candidate and works in tenths of a percent.
 */
#include "mctest/classresults.h"

#include "mctest/results.h"
#include "mctest/testfile.h"
#include "questions/fileread.h"
#include "questions/itemreader.h"
#include "questions/textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace {

// A note lists this many line numbers at most.
constexpr int kLinesNamed = 5;

const QString kCrLf = QStringLiteral("\r\n");

// Results file names are matched without case on Windows and with case elsewhere.
Qt::CaseSensitivity fileNameCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs are trimmed.
QStringView trimBlanks(QStringView line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isBlank(line[start]))
        ++start;
    while (end > start && isBlank(line[end - 1]))
        --end;
    return line.mid(start, end - start);
}

// Every line of the text, empty ones too, without the blanks around it.
QList<QStringView> linesOf(QStringView text)
{
    // CR, LF and CRLF each end a line. Example: "a\r\n\r\nb" gives "a", "", "b"; a final newline
    // adds no empty line.
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << trimBlanks(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << trimBlanks(text.mid(start));
    return lines;
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The words of a line of numbers: blanks and commas both separate them (a
// comma separates items wherever the program reads a file).
QList<QStringView> wordsOf(QStringView text)
{
    QList<QStringView> words;
    qsizetype start = -1;
    // i runs one past the end, so a word that reaches the end of the text is still closed.
    // Example: "2, 5  8" gives "2", "5", "8".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || isSpace(text[i]) || text[i] == u',';
        if (!separator && start < 0)
            start = i;
        else if (separator && start >= 0) {
            words << text.mid(start, i - start);
            start = -1;
        }
    }
    return words;
}

// "Score:  7  out of  10"
std::optional<std::pair<int, int>> parseScore(QStringView rest)
{
    // Exactly four words are needed: number, "out", "of", number. Example: "7 out of 10" gives (7,
    // 10). A negative score, or one above the maximum, is rejected.
    const QList<QStringView> words = wordsOf(rest);
    if (words.size() != 4 || words[1].compare(u"out", Qt::CaseInsensitive) != 0 ||
        words[2].compare(u"of", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto score = parseNumber(words[0]);
    const auto maximum = parseNumber(words[3]);
    if (!score || !maximum || *score < 0 || *score > *maximum)
        return std::nullopt;
    return std::pair<int, int>{*score, *maximum};
}

// "2  5  8": question numbers of a test, each at most once, ascending.
std::optional<QList<int>> parseQuestions(QStringView rest)
{
    QList<int> numbers;
    for (const QStringView word : wordsOf(rest)) {
        // One number outside 1 to kTestCapacity rejects the whole line. An empty rest gives an
        // empty list, not a failure.
        const auto k = parseNumber(word);
        if (!k || *k < 1 || *k > kTestCapacity)
            return std::nullopt;
        numbers << *k;
    }
    std::sort(numbers.begin(), numbers.end());
    // Example: "8 2 8" gives [2, 8].
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The lines of an attempt, in the order the runner writes them.
enum Field { Date, Time, Score, Wrong, Unanswered, FieldCount };

// Whether the text starts with the word, in either case; the letters after it.
bool eatWord(QStringView &text, QStringView word)
{
    // On a match, text is advanced past the word; otherwise it is left as it was.
    if (text.size() < word.size() ||
        QStringView(text).left(word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    text = text.mid(word.size());
    return true;
}

void skipSpace(QStringView &text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.mid(1);
}

// "Date: ...", "Time: ...", "Score: ...", "Question(s) incorrect: ..." or
// "Question(s) unanswered: ...", in either case, with the blanks around the
// colon as they come; the field and what follows the colon.
std::optional<std::pair<Field, QStringView>> fieldOf(QStringView line)
{
    QStringView rest = line;
    Field field = FieldCount;
    if (eatWord(rest, u"date"))
        field = Date;
    else if (eatWord(rest, u"time"))
        field = Time;
    else if (eatWord(rest, u"score"))
        field = Score;
    else if (eatWord(rest, u"question")) {
        // Both "Question" and "Questions" are accepted, but a space must follow before the second
        // word.
        eatWord(rest, u"s");
        if (rest.isEmpty() || !isSpace(rest.front()))
            return std::nullopt;
        skipSpace(rest);
        if (eatWord(rest, u"incorrect"))
            field = Wrong;
        else if (eatWord(rest, u"unanswered"))
            field = Unanswered;
        else
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    skipSpace(rest);
    if (rest.isEmpty() || rest.front() != u':')
        return std::nullopt;
    rest = rest.mid(1);
    // The value is trimmed of spaces and tabs only.
    qsizetype start = 0;
    qsizetype end = rest.size();
    while (start < end && isBlank(rest[start]))
        ++start;
    while (end > start && isBlank(rest[end - 1]))
        --end;
    return std::pair{field, rest.mid(start, end - start)};
}

// This is the attempt being read: seen marks the fields met so far, and open says whether any
// field line has started it.
struct Block
{
    ResultsAttempt attempt;
    std::array<bool, FieldCount> seen{};
    bool hasScore = false;
    bool open = false;

    // A field the attempt already has, or one that comes earlier in the
    // runner's order, begins the next attempt (an empty line went missing).
    bool takes(Field field) const
    {
        // Example: after Date, Time and Score, a Wrong line is taken, but a second Time line is
        // refused because Score is already seen, so it starts a new attempt.
        for (int f = field; f < FieldCount; ++f)
            if (seen[static_cast<size_t>(f)])
                return false;
        return true;
    }
};

QString lineNumbers(const QList<int> &lines)
{
    QStringList shown;
    // Example: seven line numbers give "1, 2, 3, 4, 5 and 2 more".
    for (int i = 0; i < lines.size() && i < kLinesNamed; ++i)
        shown << QString::number(lines[i]);
    QString text = shown.join(QStringLiteral(", "));
    if (lines.size() > kLinesNamed)
        text += QCoreApplication::translate("ClassResults", " and %1 more").arg(lines.size() - kLinesNamed);
    return text;
}

// The note on a file that could be read only in part, or empty.
QString damageNote(const QString &fileName, const ResultsFileRead &read)
{
    // Unreadable lines come first, then attempts without a score, joined by "; ". The result is
    // empty when there is neither.
    QStringList parts;
    if (!read.unreadLines.isEmpty())
        parts << (read.unreadLines.size() == 1
                      ? QCoreApplication::translate("ClassResults", "line %1 could not be read")
                      : QCoreApplication::translate("ClassResults", "lines %1 could not be read"))
                     .arg(lineNumbers(read.unreadLines));
    if (!read.attemptsWithoutScore.isEmpty())
        parts << (read.attemptsWithoutScore.size() == 1
                      ? QCoreApplication::translate("ClassResults",
                                                    "the attempt at line %1 had no score and was left out")
                      : QCoreApplication::translate(
                            "ClassResults", "the attempts at lines %1 had no score and were left out"))
                     .arg(lineNumbers(read.attemptsWithoutScore));
    if (parts.isEmpty())
        return {};
    return fileName + QStringLiteral(": ") + parts.join(QStringLiteral("; ")) + u'.';
}

// A text that a spreadsheet would take for a formula starts with an apostrophe.
QString notAFormula(const QString &text)
{
    // Text starting with =, +, -, @, tab or CR gets the apostrophe.
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()))
        return u'\'' + text;
    return text;
}

QString csvField(const QString &text)
{
    // A field is quoted only when it holds a comma, a quote, CR or LF, and inner quotes are
    // doubled: a"b becomes "a""b".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvLine(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << csvField(f);
    return out.join(u',') + kCrLf;
}

} // namespace

QString csvRow(const QStringList &fields)
{
    return csvLine(fields);
}

QString csvText(const QString &text)
{
    return notAFormula(text);
}

std::optional<int> ResultsAttempt::percentTenths() const
{
    if (maximum <= 0)
        return std::nullopt;
    // Whole numbers only, so that 62.25 never rounds the wrong way.
    return (score * 2000 + maximum) / (2 * maximum);
}

ResultsFileRead ParseResultsFile(const QByteArray &bytes)
{
    QByteArray body = bytes;
    // A file saved again by an editor as UTF-8 may start with a byte-order mark.
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // The remaining bytes are decoded as Windows-1252.
    const QString text = textcodec::fromCp1252(body);
    const QList<QStringView> lines = linesOf(text);

    ResultsFileRead read;
    Block block;
    // A closed block with a score becomes an attempt; one without a score is kept only as its
    // first line number. The block is then reset.
    const auto close = [&read, &block] {
        if (block.open) {
            if (block.hasScore)
                read.attempts << block.attempt;
            else
                read.attemptsWithoutScore << block.attempt.line;
        }
        block = Block{};
    };

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QStringView line = lines[i];
        if (line.isEmpty()) {
            close();
            continue;
        }
        const auto field = fieldOf(line);
        // An unrecognised line is noted and skipped, and the current attempt stays open.
        if (!field) {
            read.unreadLines << lineNumber;
            continue;
        }
        const auto [kind, rest] = *field;
        // attempt.line is the first line of the attempt, which is used in the notes.
        if (!block.open || !block.takes(kind)) {
            close();
            block.open = true;
            block.attempt.line = lineNumber;
        }
        // A field is marked seen even when its value fails to parse, so a repeat of it still
        // starts a new attempt.
        block.seen[static_cast<size_t>(kind)] = true;
        switch (kind) {
        case Date:
            block.attempt.date = rest.toString();
            break;
        case Time:
            block.attempt.time = rest.toString();
            break;
        case Score:
            if (const auto score = parseScore(rest)) {
                block.attempt.score = score->first;
                block.attempt.maximum = score->second;
                block.hasScore = true;
            } else {
                // A bad score line leaves hasScore false, so the attempt is set aside as scoreless
                // unless another score line fills it.
                read.unreadLines << lineNumber;
            }
            break;
        case Wrong:
        case Unanswered:
            if (const auto numbers = parseQuestions(rest))
                (kind == Wrong ? block.attempt.wrong : block.attempt.unanswered) = *numbers;
            else
                read.unreadLines << lineNumber;
            break;
        case FieldCount:
            break;
        }
    }
    // The last attempt is closed even without a final empty line.
    close();
    return read;
}

std::optional<QString> CandidateOfResultsFile(const QString &fileName, const QString &testName,
                                              const QStringList &testNames)
{
    const Qt::CaseSensitivity cs = fileNameCase();
    if (!fileName.endsWith(QStringLiteral(".txt"), cs))
        return std::nullopt;
    const QString stem = fileName.chopped(4);
    // Example: with tests "Maths" and "Year 7 Maths", the file "Ann Year 7 Maths.txt" ends in both
    // after a space. The longer name wins, so the file goes to "Year 7 Maths" and yields "Ann";
    // read for "Maths", it yields nothing.
    QString owner; // the longest test name that ends the file's name
    for (const QString &name : testNames + QStringList{testName}) {
        // A name must leave at least one character before its space, and names no longer than the
        // current owner are skipped.
        if (name.isEmpty() || stem.size() <= name.size() + 1 || name.size() <= owner.size())
            continue;
        if (stem.endsWith(u' ' + name, cs))
            owner = name;
    }
    if (owner.isEmpty() || owner.compare(testName, cs) != 0)
        return std::nullopt;
    const QString candidate = stem.left(stem.size() - testName.size() - 1);
    // A candidate name of only blanks is refused.
    if (candidate.trimmed().isEmpty())
        return std::nullopt;
    return candidate;
}

ClassResultsReader::ClassResultsReader(const QString &testPath)
{
    m_results.testName = TestName(testPath);
    m_results.folder = TestFolder(testPath);
    const QDir dir(m_results.folder);
    // All tests in the folder are known, so files of a test with a longer name can be told apart.
    for (const QString &file : dir.entryList({QStringLiteral("*.pdt")}, QDir::Files))
        m_testNames << TestName(file);
    m_files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

void ClassResultsReader::readNext()
{
    if (atEnd())
        return;
    // m_next advances before any early return, so each file is tried once.
    const QString &fileName = m_files[m_next++];
    const auto candidate = CandidateOfResultsFile(fileName, m_results.testName, m_testNames);
    if (!candidate)
        return;
    // The runner replaces a results file whole (it writes a new file and
    // renames it over the old one), so the file read here is always whole:
    // the one before an attempt or the one after it.
    const auto bytes = readWholeFile(QDir(m_results.folder).filePath(fileName), kMaxResultsFileBytes);
    if (!bytes) {
        m_results.notes << QCoreApplication::translate("ClassResults", "%1 could not be read.").arg(fileName);
        return;
    }
    const ResultsFileRead read = ParseResultsFile(*bytes);
    // The damage note comes first. A file read cleanly but holding no attempts gets its own note,
    // and adds no candidate.
    if (const QString note = damageNote(fileName, read); !note.isEmpty())
        m_results.notes << note;
    else if (read.attempts.isEmpty())
        m_results.notes << QCoreApplication::translate("ClassResults", "%1 holds no attempt.").arg(fileName);
    if (read.attempts.isEmpty())
        return;
    m_results.candidates << CandidateResults{*candidate, fileName, read.attempts};
}

ClassResults ClassResultsReader::finish()
{
    std::stable_sort(m_results.candidates.begin(), m_results.candidates.end(),
                     [](const CandidateResults &a, const CandidateResults &b) {
                         // Names are compared without case, then with case, so "ann" and "Ann"
                         // have a fixed order. The stable sort keeps file order for names that are
                         // identical.
                         const int folded = QString::compare(a.name, b.name, Qt::CaseInsensitive);
                         return folded != 0 ? folded < 0 : QString::compare(a.name, b.name) < 0;
                     });
    // The results are moved out, so the reader is spent after finish.
    return std::move(m_results);
}

ClassResults ReadClassResults(const QString &testPath)
{
    ClassResultsReader reader(testPath);
    while (!reader.atEnd())
        reader.readNext();
    return reader.finish();
}

const ResultsAttempt *SummarisedAttempt(const CandidateResults &candidate, std::optional<int> maximum)
{
    // The search runs from the end: it returns the last attempt with the wanted maximum, the last
    // attempt of all when no maximum is given, or null when none matches.
    for (auto a = candidate.attempts.crbegin(); a != candidate.attempts.crend(); ++a)
        if (!maximum || a->maximum == *maximum)
            return &*a;
    return nullptr;
}

ClassSummary SummariseClass(const ClassResults &results, int questionCount, std::optional<int> maximum)
{
    ClassSummary summary;

    QList<int> percents;
    std::map<int, QuestionDifficulty> questions;
    // Every question up to the count has a row even with no misses. Numbers from the files above
    // it still get rows, because operator[] creates them.
    for (int k = 1; k <= std::min(questionCount, kTestCapacity); ++k)
        questions[k] = QuestionDifficulty{k, 0, 0};
    for (const CandidateResults &c : results.candidates) {
        if (maximum) {
            // Every attempt of a candidate is checked, not only the one summarised.
            for (const ResultsAttempt &a : c.attempts)
                if (a.maximum != *maximum) {
                    ++summary.otherVersionAttempts;
                    summary.otherMaximums << a.maximum;
                }
        }
        const ResultsAttempt *summarised = SummarisedAttempt(c, maximum);
        if (!summarised)
            continue;
        ++summary.candidates;
        const ResultsAttempt &latest = *summarised;
        if (const auto p = latest.percentTenths()) {
            percents << *p;
            // Bands are tenths / 100. Example: 73.4% is band 7; 100.0% (1000) would be 10 and is
            // clamped into band 9.
            ++summary.bands[static_cast<size_t>(std::min(*p / 100, 9))];
        } else {
            ++summary.withoutPercent;
        }
        for (int k : latest.wrong) {
            questions[k].question = k;
            ++questions[k].wrong;
        }
        for (int k : latest.unanswered) {
            questions[k].question = k;
            ++questions[k].unanswered;
        }
    }
    std::sort(summary.otherMaximums.begin(), summary.otherMaximums.end());
    summary.otherMaximums.erase(std::unique(summary.otherMaximums.begin(), summary.otherMaximums.end()),
                                summary.otherMaximums.end());

    if (!percents.isEmpty()) {
        const auto n = static_cast<int>(percents.size());
        int sum = 0;
        for (int p : percents)
            sum += p;
        // This is the mean rounded half up. Example: 700, 623 and 850 give (4346 + 3) / 6 = 724.
        summary.meanTenths = (2 * sum + n) / (2 * n);
        std::sort(percents.begin(), percents.end());
        const int mid = n / 2;
        // For an even count, the two middle values are averaged half up. Example: 623 and 700 give
        // 662.
        summary.medianTenths = n % 2 ? percents[mid] : (percents[mid - 1] + percents[mid] + 1) / 2;
    }

    for (const auto &[k, q] : questions)
        summary.questions << q;
    // Questions are ordered by total(), highest first; ties keep question order.
    std::stable_sort(
        summary.questions.begin(), summary.questions.end(),
        [](const QuestionDifficulty &a, const QuestionDifficulty &b) { return a.total() > b.total(); });
    return summary;
}

QString OtherVersionsNote(const ClassSummary &summary, int maximum)
{
    if (summary.otherVersionAttempts == 0)
        return {};
    QStringList others;
    for (int m : summary.otherMaximums)
        others << QString::number(m);
    QString list = others.join(QStringLiteral(", "));
    // Example: 60, 80 and 90 become "60, 80 or 90"; a single value stays as it is.
    if (others.size() > 1)
        list = QCoreApplication::translate("ClassResults", "%1 or %2")
                   .arg(others.mid(0, others.size() - 1).join(QStringLiteral(", ")), others.last());
    const int n = summary.otherVersionAttempts;
    if (n == 1)
        return QCoreApplication::translate(
                   "ClassResults", "1 attempt is left out of the summary, the chart and the question counts: "
                                   "it was marked out of %1, and the test as it is now is marked out "
                                   "of %2, so it was an attempt at another version of it.")
            .arg(list, QString::number(maximum));
    return QCoreApplication::translate(
               "ClassResults", "%3 attempts are left out of the summary, the chart and the question counts: "
                               "they were marked out of %1, and the test as it is now is marked out of "
                               "%2, so they were attempts at another version of it.")
        .arg(list, QString::number(maximum), QString::number(n));
}

QString formatTenths(int tenths)
{
    // Example: 623 gives "62.3".
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString percentText(const ResultsAttempt &attempt)
{
    const auto p = attempt.percentTenths();
    // An attempt with no percent shows an en dash.
    return p ? formatTenths(*p) : QStringLiteral("\u2013");
}

QString questionList(const QList<int> &numbers)
{
    QStringList words;
    for (int k : numbers)
        words << QString::number(k);
    return words.join(u' ');
}

QByteArray ClassResultsCsv(const ClassResults &results)
{
    QString text = csvLine({QStringLiteral("Candidate"), QStringLiteral("Date"), QStringLiteral("Time"),
                            QStringLiteral("Score"), QStringLiteral("Maximum"), QStringLiteral("Percent"),
                            QStringLiteral("Wrong"), QStringLiteral("Unanswered")});
    for (const CandidateResults &c : results.candidates) {
        // Each candidate's attempts are written last first; the percent cell is left empty when
        // there is none.
        for (auto a = c.attempts.crbegin(); a != c.attempts.crend(); ++a) {
            const auto p = a->percentTenths();
            text += csvLine({notAFormula(c.name), notAFormula(a->date), notAFormula(a->time),
                             QString::number(a->score), QString::number(a->maximum),
                             p ? formatTenths(*p) : QString(), questionList(a->wrong),
                             questionList(a->unanswered)});
        }
    }
    // The byte-order mark labels the text as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

std::optional<QDateTime> AttemptMoment(const ResultsAttempt &attempt, const QLocale &locale)
{
    // The locale's short date is tried first, then ISO.
    QDate date = locale.toDate(attempt.date, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(attempt.date, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    // A two-digit year is read in the 1900s; no results file is that old.
    if (date.year() < 1970)
        date = date.addYears(100);
    // The time is tried in the locale's results format, then as HH:mm:ss. Only the date is
    // required; an unreadable time becomes midnight.
    QTime time = locale.toTime(attempt.time, resultsTimeFormat(locale));
    if (!time.isValid())
        time = QTime::fromString(attempt.time, QStringLiteral("HH:mm:ss"));
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}
