#include "mctest/classresults.h"

#include "mctest/results.h"
#include "mctest/testfile.h"
#include "questions/fileread.h"
#include "questions/itemreader.h"
#include "questions/textcodec.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

// A note lists this many line numbers at most.
constexpr int kLinesNamed = 5;

const QString kCrLf = QStringLiteral("\r\n");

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

QString trimBlanks(QStringView line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isBlank(line[start]))
        ++start;
    while (end > start && isBlank(line[end - 1]))
        --end;
    return line.mid(start, end - start).toString();
}

// Every line of the text, empty ones too, without the blanks around it.
QStringList linesOf(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << trimBlanks(QStringView(text).mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << trimBlanks(QStringView(text).mid(start));
    return lines;
}

// The words of a line of numbers: blanks and commas both separate them (a
// comma separates items wherever the program reads a file).
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// "Score:  7  out of  10"
std::optional<std::pair<int, int>> parseScore(const QString &rest)
{
    const QStringList words = wordsOf(rest);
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
std::optional<QList<int>> parseQuestions(const QString &rest)
{
    QList<int> numbers;
    for (const QString &word : wordsOf(rest)) {
        const auto k = parseNumber(word);
        if (!k || *k < 1 || *k > kTestCapacity)
            return std::nullopt;
        numbers << *k;
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The lines of an attempt, in the order the runner writes them.
enum Field { Date, Time, Score, Wrong, Unanswered, FieldCount };

std::optional<std::pair<Field, QString>> fieldOf(const QString &line)
{
    static const QRegularExpression form(
        QStringLiteral("^(date|time|score|questions?\\s+incorrect|questions?\\s+unanswered)\\s*:(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const QString label = m.captured(1).toLower();
    const QString rest = trimBlanks(m.captured(2));
    if (label == u"date")
        return std::pair{Date, rest};
    if (label == u"time")
        return std::pair{Time, rest};
    if (label == u"score")
        return std::pair{Score, rest};
    if (label.endsWith(u"incorrect"))
        return std::pair{Wrong, rest};
    return std::pair{Unanswered, rest};
}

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
        for (int f = field; f < FieldCount; ++f)
            if (seen[static_cast<size_t>(f)])
                return false;
        return true;
    }
};

QString lineNumbers(const QList<int> &lines)
{
    QStringList shown;
    for (int i = 0; i < lines.size() && i < kLinesNamed; ++i)
        shown << QString::number(lines[i]);
    QString text = shown.join(QStringLiteral(", "));
    if (lines.size() > kLinesNamed)
        text += QStringLiteral(" and %1 more").arg(lines.size() - kLinesNamed);
    return text;
}

// The note on a file that could be read only in part, or empty.
QString damageNote(const QString &fileName, const ResultsFileRead &read)
{
    QStringList parts;
    if (!read.unreadLines.isEmpty())
        parts << (read.unreadLines.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) +
                     lineNumbers(read.unreadLines) + QStringLiteral(" could not be read");
    if (!read.attemptsWithoutScore.isEmpty())
        parts << (read.attemptsWithoutScore.size() == 1 ? QStringLiteral("the attempt at line ")
                                                        : QStringLiteral("the attempts at lines ")) +
                     lineNumbers(read.attemptsWithoutScore) + QStringLiteral(" had no score and ") +
                     (read.attemptsWithoutScore.size() == 1 ? QStringLiteral("was")
                                                            : QStringLiteral("were")) +
                     QStringLiteral(" left out");
    if (parts.isEmpty())
        return {};
    return fileName + QStringLiteral(": ") + parts.join(QStringLiteral("; ")) + u'.';
}

// A text that a spreadsheet would take for a formula starts with an apostrophe.
QString notAFormula(const QString &text)
{
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()))
        return u'\'' + text;
    return text;
}

QString csvField(const QString &text)
{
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
    const QStringList lines = linesOf(textcodec::fromCp1252(body));

    ResultsFileRead read;
    Block block;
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
        const QString &line = lines[i];
        if (line.isEmpty()) {
            close();
            continue;
        }
        const auto field = fieldOf(line);
        if (!field) {
            read.unreadLines << lineNumber;
            continue;
        }
        const auto [kind, rest] = *field;
        if (!block.open || !block.takes(kind)) {
            close();
            block.open = true;
            block.attempt.line = lineNumber;
        }
        block.seen[static_cast<size_t>(kind)] = true;
        switch (kind) {
        case Date:
            block.attempt.date = rest;
            break;
        case Time:
            block.attempt.time = rest;
            break;
        case Score:
            if (const auto score = parseScore(rest)) {
                block.attempt.score = score->first;
                block.attempt.maximum = score->second;
                block.hasScore = true;
            } else {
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
    QString owner; // the longest test name that ends the file's name
    for (const QString &name : testNames + QStringList{testName}) {
        if (name.isEmpty() || stem.size() <= name.size() + 1 || name.size() <= owner.size())
            continue;
        if (stem.endsWith(u' ' + name, cs))
            owner = name;
    }
    if (owner.isEmpty() || owner.compare(testName, cs) != 0)
        return std::nullopt;
    const QString candidate = stem.left(stem.size() - testName.size() - 1);
    if (candidate.trimmed().isEmpty())
        return std::nullopt;
    return candidate;
}

ClassResults ReadClassResults(const QString &testPath, int lockWaitMs)
{
    ClassResults results;
    results.testName = TestName(testPath);
    results.folder = TestFolder(testPath);

    const QDir dir(results.folder);
    QStringList testNames;
    for (const QString &file : dir.entryList({QStringLiteral("*.pdt")}, QDir::Files))
        testNames << TestName(file);

    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        const auto candidate = CandidateOfResultsFile(fileName, results.testName, testNames);
        if (!candidate)
            continue;
        const QString path = dir.filePath(fileName);

        // The runner rewrites a results file under this lock; wait for it to
        // finish. A folder where no lock can be made (read-only) is read as it is.
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!lock.tryLock(lockWaitMs) && lock.error() == QLockFile::LockFailedError) {
            results.notes << fileName +
                                 QStringLiteral(" was being written by the test runner and was left out; "
                                                "read the results again in a moment.");
            continue;
        }
        const auto bytes = readWholeFile(path, kMaxResultsFileBytes);
        if (lock.isLocked())
            lock.unlock();
        if (!bytes) {
            results.notes << fileName + QStringLiteral(" could not be read.");
            continue;
        }

        const ResultsFileRead read = ParseResultsFile(*bytes);
        if (const QString note = damageNote(fileName, read); !note.isEmpty())
            results.notes << note;
        else if (read.attempts.isEmpty())
            results.notes << fileName + QStringLiteral(" holds no attempt.");
        if (read.attempts.isEmpty())
            continue;
        results.candidates << CandidateResults{*candidate, fileName, read.attempts};
    }

    std::stable_sort(results.candidates.begin(), results.candidates.end(),
                     [](const CandidateResults &a, const CandidateResults &b) {
                         const int folded = QString::compare(a.name, b.name, Qt::CaseInsensitive);
                         return folded != 0 ? folded < 0 : QString::compare(a.name, b.name) < 0;
                     });
    return results;
}

ClassSummary SummariseClass(const ClassResults &results, int questionCount)
{
    ClassSummary summary;
    summary.candidates = static_cast<int>(results.candidates.size());

    QList<int> percents;
    std::map<int, QuestionDifficulty> questions;
    for (int k = 1; k <= std::min(questionCount, kTestCapacity); ++k)
        questions[k] = QuestionDifficulty{k, 0, 0};
    for (const CandidateResults &c : results.candidates) {
        const ResultsAttempt &latest = c.latest();
        if (const auto p = latest.percentTenths()) {
            percents << *p;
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

    if (!percents.isEmpty()) {
        const auto n = static_cast<int>(percents.size());
        int sum = 0;
        for (int p : percents)
            sum += p;
        summary.meanTenths = (2 * sum + n) / (2 * n);
        std::sort(percents.begin(), percents.end());
        const int mid = n / 2;
        summary.medianTenths = n % 2 ? percents[mid] : (percents[mid - 1] + percents[mid] + 1) / 2;
    }

    for (const auto &[k, q] : questions)
        summary.questions << q;
    std::stable_sort(
        summary.questions.begin(), summary.questions.end(),
        [](const QuestionDifficulty &a, const QuestionDifficulty &b) { return a.total() > b.total(); });
    return summary;
}

QString formatTenths(int tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString percentText(const ResultsAttempt &attempt)
{
    const auto p = attempt.percentTenths();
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
        for (auto a = c.attempts.crbegin(); a != c.attempts.crend(); ++a) {
            const auto p = a->percentTenths();
            text += csvLine({notAFormula(c.name), notAFormula(a->date), notAFormula(a->time),
                             QString::number(a->score), QString::number(a->maximum),
                             p ? formatTenths(*p) : QString(), questionList(a->wrong),
                             questionList(a->unanswered)});
        }
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

std::optional<QDateTime> AttemptMoment(const ResultsAttempt &attempt, const QLocale &locale)
{
    QDate date = locale.toDate(attempt.date, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(attempt.date, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    // A two-digit year is read in the 1900s; no results file is that old.
    if (date.year() < 1970)
        date = date.addYears(100);
    QTime time = locale.toTime(attempt.time, resultsTimeFormat(locale));
    if (!time.isValid())
        time = QTime::fromString(attempt.time, QStringLiteral("HH:mm:ss"));
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}
