#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The class's results at one test, read from the results files the runner
// appends to: one file a candidate, "<candidate> <test name>.txt", in the
// test's folder. Files are only read, never written.

// One attempt as a results file records it. Date and time are kept as
// written: they are in the form of the machine that wrote them.
struct ResultsAttempt
{
    QString date;
    QString time;
    int score = 0;
    int maximum = 0;
    QList<int> wrong;      // question numbers, ascending
    QList<int> unanswered; // question numbers, ascending
    int line = 0;          // the file's line (1-based) where the attempt begins

    // Score / maximum × 100 in tenths, rounded half up; none when the maximum is 0.
    std::optional<int> percentTenths() const;

    friend bool operator==(const ResultsAttempt &, const ResultsAttempt &) = default;
};

// What one results file gave. An attempt is read when its score line can be
// read; a missing date or time leaves that field empty. A line that is none
// of the file's forms, or a list or score that is not numbers, is left out
// and its number kept; an attempt without a readable score is left out and
// the line where it begins kept.
struct ResultsFileRead
{
    QList<ResultsAttempt> attempts; // oldest first, as in the file
    QList<int> unreadLines;
    QList<int> attemptsWithoutScore;
};

// Reads the bytes of a results file (Windows-1252; CR LF, CR or LF line
// ends). Never fails: whatever can be read is returned.
ResultsFileRead ParseResultsFile(const QByteArray &bytes);

// The candidate whose results file at the test this is, or none. testNames
// are the names of every test in the folder (the test itself among them):
// where several end a file's name, the file belongs to the longest.
std::optional<QString> CandidateOfResultsFile(const QString &fileName, const QString &testName,
                                              const QStringList &testNames);

struct CandidateResults
{
    QString name;
    QString fileName;               // the results file, without its folder
    QList<ResultsAttempt> attempts; // oldest first; never empty

    const ResultsAttempt &latest() const { return attempts.back(); }
};

struct ClassResults
{
    QString testName;
    QString folder;                     // ends in the platform's separator
    QList<CandidateResults> candidates; // by name, case aside
    QStringList notes;                  // files that could not be read whole, or not at all
};

// Reads the results files of the test at testPath one at a time, so that a
// window can read a large folder a piece at a time and show how far it has
// come. A damaged file gives the attempts it can and a note naming it. The
// files are read without a lock: the runner replaces a results file whole,
// never writes into it.
class ClassResultsReader
{
public:
    explicit ClassResultsReader(const QString &testPath);

    bool atEnd() const { return m_next >= m_files.size(); }
    int filesRead() const { return static_cast<int>(m_next); }
    int fileCount() const { return static_cast<int>(m_files.size()); }
    // Reads the next file of the folder (one of another test is passed over).
    void readNext();
    // What was read, the candidates in order of name.
    ClassResults finish();

private:
    ClassResults m_results;
    QStringList m_testNames;
    QStringList m_files;
    qsizetype m_next = 0;
};

// Reads every results file of the test at testPath at once.
ClassResults ReadClassResults(const QString &testPath);

// How many candidates had one question wrong or unanswered in their latest attempt.
struct QuestionDifficulty
{
    int question = 0;
    int wrong = 0;
    int unanswered = 0;

    int total() const { return wrong + unanswered; }
    friend bool operator==(const QuestionDifficulty &, const QuestionDifficulty &) = default;
};

// The class at a glance, over each candidate's latest attempt (at the test
// as it is now, when its maximum is given).
struct ClassSummary
{
    int candidates = 0;                  // with an attempt in the summary
    int withoutPercent = 0;              // latest attempts out of 0
    std::optional<int> meanTenths;       // of the percents as shown; none without a percent
    std::optional<int> medianTenths;     // likewise; the middle two averaged
    std::array<int, 10> bands{};         // 0-9.9, 10-19.9, ..., 90-100
    QList<QuestionDifficulty> questions; // hardest first, then by number
    int otherVersionAttempts = 0;        // attempts marked out of another maximum, left out
    QList<int> otherMaximums;            // their maximums, ascending, each once
};

// questionCount: the loaded test's questions, each listed even when no one
// had it wrong; numbers beyond it that the files hold are listed too.
// maximum: the loaded test's maximum mark. An attempt marked out of another
// maximum was at another version of the test (a question added or taken
// away since): it is left out, and each candidate's latest attempt out of
// this maximum counts. Without a maximum every attempt counts.
ClassSummary SummariseClass(const ClassResults &results, int questionCount,
                            std::optional<int> maximum = std::nullopt);

// The attempt of a candidate that the summary takes: the latest, or the
// latest out of the given maximum; none when there is no such attempt.
const ResultsAttempt *SummarisedAttempt(const CandidateResults &candidate, std::optional<int> maximum);

// The line that says how many attempts were left out as another version's,
// and why; empty when none were.
QString OtherVersionsNote(const ClassSummary &summary, int maximum);

// "66.7"
QString formatTenths(int tenths);
// The percent as shown: "66.7", or "–" for a maximum of 0.
QString percentText(const ResultsAttempt &attempt);
// "2 5 8"
QString questionList(const QList<int> &numbers);

// The results as a CSV file for a spreadsheet program: UTF-8 with a byte-order
// mark, CR LF line ends, fields quoted as RFC 4180 has it, a header line and
// one line an attempt (each candidate's latest first). A name or date that
// begins like a formula starts with an apostrophe, so that no spreadsheet
// runs it. Percent is empty for a maximum of 0.
QByteArray ClassResultsCsv(const ClassResults &results);

// One row of a CSV file: fields quoted where they must be, ended by CR LF.
QString csvRow(const QStringList &fields);
// A text from a user put in a CSV field so that a spreadsheet never takes it
// for a formula.
QString csvText(const QString &text);

// When the attempt took place, read in the given locale's forms (the forms the
// runner writes in); none when the date cannot be read that way.
std::optional<QDateTime> AttemptMoment(const ResultsAttempt &attempt, const QLocale &locale);
