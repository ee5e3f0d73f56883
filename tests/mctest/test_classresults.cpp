// The class's results: reading a folder of results files (written by the
// runner's own writer, and damaged by hand), the summary of the class, and
// the CSV file a spreadsheet program reads.
#include "mctest/classresults.h"
#include "mctest/results.h"
#include "mctestfixtures.h"
#include "questions/textcodec.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixtures;

using Scores = QList<std::pair<int, int>>; // score and maximum of each candidate's latest attempt

namespace {

// A fixed British locale, so the dates written and read back here have day before month, as in
// "02/03/2024", whatever the computer's own locale.
QLocale britain()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// The mark of an attempt at a test of n questions: the questions not listed
// were right.
MarkResult resultOf(int score, int maximum, const QList<int> &wrong, const QList<int> &unanswered, int n = 10)
{
    // Score and maximum are set as given, not counted from the outcomes: Cara's 0 out of 0 has n =
    // 0 and so no outcomes at all.
    MarkResult r;
    r.score = score;
    r.maximum = maximum;
    // One outcome for each question 1..n; a number in both lists counts as Wrong, since that test
    // comes first.
    for (int k = 1; k <= n; ++k)
        r.outcomes << (wrong.contains(k)        ? QuestionOutcome::Wrong
                       : unanswered.contains(k) ? QuestionOutcome::Unanswered
                                                : QuestionOutcome::Right);
    return r;
}

// Every moment here falls in November 2025 on a whole minute, so the written times end in ":00",
// as in "09:00:00".
QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2025, 11, day), QTime(hour, minute, 0));
}

// "date|time|score/maximum|wrong|unanswered", one attempt at a glance.
QString brief(const ResultsAttempt &a)
{
    // Date and time go into one arg call, which fills %1 and %2 together, so a date that itself
    // contains "%3" cannot be filled by the later calls.
    return QStringLiteral("%1|%2|%3/%4|%5|%6")
        .arg(a.date, a.time)
        .arg(a.score)
        .arg(a.maximum)
        .arg(questionList(a.wrong), questionList(a.unanswered));
}

QStringList briefs(const QList<ResultsAttempt> &attempts)
{
    // One brief for each attempt, in the order the attempt list holds them.
    QStringList out;
    for (const ResultsAttempt &a : attempts)
        out << brief(a);
    return out;
}

ResultsAttempt attemptOf(int score, int maximum, const QList<int> &wrong = {},
                         const QList<int> &unanswered = {})
{
    // The date and time are fixed, for tests where only the marks matter; the CSV rows expected
    // below show them as "20/11/2025,10:00:00".
    ResultsAttempt a;
    a.date = QStringLiteral("20/11/2025");
    a.time = QStringLiteral("10:00:00");
    a.score = score;
    a.maximum = maximum;
    a.wrong = wrong;
    a.unanswered = unanswered;
    return a;
}

// A class whose latest attempts are the given scores, one candidate each.
ClassResults classOf(const Scores &scores)
{
    // Names are C0, C1, … taken from the count before each append; each candidate has one attempt,
    // which is therefore its latest.
    ClassResults c;
    for (const auto &[score, maximum] : scores)
        c.candidates << CandidateResults{
            QStringLiteral("C%1").arg(c.candidates.size()), QString(), {attemptOf(score, maximum)}};
    return c;
}

QByteArray replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    // Stops the whole run when the text to damage is absent, so a change in the writer's form
    // cannot leave a file undamaged and the test passing for another reason.
    if (!bytes.contains(from))
        qFatal("fixture text not found: %s", from.constData());
    return bytes.replace(from, to);
}

} // namespace

// Covers the reading of results files, their parsing line by line, the matching of file names to
// candidates, the class summary, percent text and CSV output.
class ClassResultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The runner never writes a results file larger than Class results reads:
    // an attempt that would take the file past the limit is refused and the
    // file left as it was; one that fits is written, and read back.
    void theRunnerWritesNoFileClassResultsCannotRead()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        const QString file = folder + QStringLiteral("Kim Maths.txt");
        // Earlier attempts in the form the runner leaves them, so that
        // rewriting keeps them byte for byte.
        const QByteArray block = "\r\nDate: 01/03/2024\r\nTime: 08:00:00\r\nScore:  10  out of  10\r\n";
        const MarkResult r = resultOf(1, 1, {}, {}, 1);
        const QDateTime when(QDate(2024, 3, 2), QTime(8, 0, 0));
        // Two bytes more than the formatted attempt, matching the two-byte line end that starts
        // each block here.
        const qint64 attemptBytes = 2 + FormatAttempt(r, when, britain()).size();
        // The number of whole blocks that still leave room for the new attempt: with a block of 60
        // bytes and, say, a limit of 1000 and an attempt of 100, fitting is 900 / 60 = 15, and 16
        // blocks (960 bytes) can be read but cannot take the attempt.
        const qint64 fitting = (kMaxResultsFileBytes - attemptBytes) / block.size();

        const QByteArray tooFull = block.repeated(fitting + 1);
        // These two checks keep the choice honest: the file must be within the limit, yet too full
        // to take one more attempt.
        QVERIFY(tooFull.size() <= kMaxResultsFileBytes);
        QVERIFY(tooFull.size() + attemptBytes > kMaxResultsFileBytes);
        QVERIFY(writeBytes(file, tooFull));
        QCOMPARE(WriteResults(folder, "Kim", "Maths", r, when, britain()).status, ResultsStatus::CannotWrite);
        // A refused write leaves the file at its old size, and every old block is still read back,
        // with none added.
        QCOMPARE(QFileInfo(file).size(), tooFull.size());
        ClassResults c = ReadClassResults(folder + "Maths.pdt");
        QCOMPARE(c.notes, QStringList());
        QCOMPARE(c.candidates.size(), 1);
        QCOMPARE(c.candidates[0].attempts.size(), fitting + 1);

        // One block fewer leaves room: after the write there are fitting old attempts plus the new
        // one.
        QVERIFY(writeBytes(file, block.repeated(fitting)));
        QCOMPARE(WriteResults(folder, "Kim", "Maths", r, when, britain()).status, ResultsStatus::Ok);
        QVERIFY(QFileInfo(file).size() <= kMaxResultsFileBytes);
        c = ReadClassResults(folder + "Maths.pdt");
        QCOMPARE(c.notes, QStringList());
        QCOMPARE(c.candidates.size(), 1);
        QCOMPARE(c.candidates[0].attempts.size(), fitting + 1);
        // The latest is the attempt just written: 2 March 2024 in British order, 1 out of 1, with
        // nothing wrong or unanswered.
        QCOMPARE(brief(c.candidates[0].latest()), QStringLiteral("02/03/2024|08:00:00|1/1||"));
    }

    // A class at "Maths", beside "Advanced Maths": written by WriteResults,
    // some files then damaged by hand.
    void readsAClassFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        // Both tests' files are in the folder, so the reader has to tell "Maths" results from
        // "Advanced Maths" ones.
        QCOMPARE(WriteTestFile(numberedTest(10), folder + "Maths.pdt").status, WriteStatus::Ok);
        QCOMPARE(WriteTestFile(numberedTest(4), folder + "Advanced Maths.pdt").status, WriteStatus::Ok);
        const auto write = [&](const QString &name, const MarkResult &r, const QDateTime &when,
                               const QString &test = QStringLiteral("Maths")) {
            QCOMPARE(WriteResults(folder, name, test, r, when, britain()).status, ResultsStatus::Ok);
        };
        write("Ann", resultOf(3, 10, {1, 2, 4, 6}, {7, 8, 9}), at(20, 9, 0));
        write("Ann", resultOf(9, 10, {4}, {}), at(21, 9, 30));
        write("Bob Smith", resultOf(6, 10, {2, 4}, {9, 10}), at(20, 9, 5));
        // An attempt out of 0, with no questions: it is listed but has no percent, so the summary
        // leaves it out.
        write("Cara", resultOf(0, 0, {}, {}, 0), at(20, 9, 6));
        write("Dan", resultOf(5, 10, {1, 2, 3, 4, 5}, {}), at(20, 9, 7));
        write("Dan", resultOf(7, 10, {4, 7}, {2}), at(21, 9, 7));
        write("Eve", resultOf(4, 10, {1, 2, 3, 4, 5, 6}, {}), at(20, 9, 8));
        write("Eve", resultOf(8, 10, {1, 2}, {}), at(21, 9, 8));
        write("Fay", resultOf(5, 10, {2, 4, 6, 8, 10}, {}), at(20, 9, 9));
        // A name outside ASCII, to check that it lasts through the file name (checked at the
        // candidate's fileName below).
        write(QStringLiteral("Zoë Brontë"), resultOf(10, 10, {}, {}), at(20, 9, 10));
        // Results at the other test, which ends in " Maths" too.
        write("Pupil", resultOf(4, 4, {}, {}, 4), at(20, 10, 0), "Advanced Maths");
        write("Ann", resultOf(1, 4, {1, 2, 3}, {}, 4), at(20, 10, 1), "Advanced Maths");

        // Dan's first attempt lost its score line; Eve's file was cut off in
        // the middle of her second score; Fay's lists and date gained commas;
        // Gus's file is not text at all; two files are no one's results.
        const QString dan = folder + "Dan Maths.txt";
        QVERIFY(writeBytes(dan, replaced(readBytes(dan), "Score:  5  out of  10\r\n", "")));
        const QString eve = folder + "Eve Maths.txt";
        const QByteArray eveBytes = readBytes(eve);
        QVERIFY(writeBytes(eve, eveBytes.left(eveBytes.lastIndexOf("out of"))));
        const QString fay = folder + "Fay Maths.txt";
        // Commas in the list are read as separators; the date is kept as the text it is,
        // "20,11,2025", without being checked.
        QVERIFY(writeBytes(fay, replaced(replaced(readBytes(fay), "incorrect:  2  4", "incorrect:  2,4,"),
                                         "Date: 20/11/2025", "Date: 20,11,2025")));
        // The length is given because the literal holds a zero byte, which would end it as a C
        // string; Gus gets no candidate, only a note.
        QVERIFY(
            writeBytes(folder + "Gus Maths.txt", QByteArray("\x00\x01PK\x03\x04\xff\xfe\r\nmore junk", 18)));
        // A well-formed attempt with an empty candidate name: neither listed nor noted.
        QVERIFY(writeBytes(folder + " Maths.txt",
                           "\r\nDate: 1/1/2025\r\nTime: 10:00:00\r\nScore:  1  out of  1 "));
        // Does not end in " Maths.txt", so it is passed over without a note.
        QVERIFY(writeBytes(folder + "Maths notes.txt", "not a results file"));

        const ClassResults c = ReadClassResults(folder + "Maths.pdt");
        QCOMPARE(c.testName, QStringLiteral("Maths"));
        QStringList names;
        for (const CandidateResults &r : c.candidates)
            names << r.name;
        // Gus, the nameless file and the Advanced Maths files are absent; the candidates come in
        // this order.
        QCOMPARE(names, (QStringList{"Ann", "Bob Smith", "Cara", "Dan", "Eve", "Fay",
                                     QStringLiteral("Zoë Brontë")}));

        // Attempts are held oldest first, and latest() is the last of them.
        QCOMPARE(briefs(c.candidates[0].attempts),
                 (QStringList{"20/11/2025|09:00:00|3/10|1 2 4 6|7 8 9", "21/11/2025|09:30:00|9/10|4|"}));
        QCOMPARE(brief(c.candidates[0].latest()), QStringLiteral("21/11/2025|09:30:00|9/10|4|"));
        QCOMPARE(briefs(c.candidates[2].attempts), QStringList{"20/11/2025|09:06:00|0/0||"});
        QCOMPARE(percentText(c.candidates[2].latest()), QStringLiteral("\u2013"));
        QCOMPARE(briefs(c.candidates[3].attempts), QStringList{"21/11/2025|09:07:00|7/10|4 7|2"});
        QCOMPARE(briefs(c.candidates[4].attempts), QStringList{"20/11/2025|09:08:00|4/10|1 2 3 4 5 6|"});
        QCOMPARE(briefs(c.candidates[5].attempts), QStringList{"20,11,2025|09:09:00|5/10|2 4 6 8 10|"});
        QCOMPARE(c.candidates[6].fileName, QStringLiteral("Zoë Brontë Maths.txt"));

        // Fay's commas and Bob's untouched file bring no note; only damage that loses lines or
        // attempts does.
        QCOMPARE(c.notes, (QStringList{
                              "Dan Maths.txt: the attempt at line 2 had no score and was left out.",
                              "Eve Maths.txt: line 9 could not be read; the attempt at line 7 had no score "
                              "and was left out.",
                              "Gus Maths.txt: lines 1, 2 could not be read.",
                          }));

        const ClassSummary s = SummariseClass(c, 10);
        QCOMPARE(s.candidates, 7);
        QCOMPARE(s.withoutPercent, 1);                // Cara, out of 0
        // Mean of the latest percents: (90 + 60 + 70 + 40 + 50 + 100) / 6 = 68.33, so 683 tenths;
        // Eve's latest is her first attempt, since her second was cut off.
        QCOMPARE(s.meanTenths, std::optional(683));   // 90 60 70 40 50 100
        // Sorted 40 50 60 70 90 100; the middle pair gives (60 + 70) / 2 = 65.0.
        QCOMPARE(s.medianTenths, std::optional(650)); // between 60 and 70
        // Bands of ten points: 40 to 70 fill bands 4 to 7, while 90 and 100 both fall in the top
        // band.
        QCOMPARE(s.bands, (std::array<int, 10>{0, 0, 0, 0, 1, 1, 1, 1, 0, 2}));
        // Each entry is question, wrong, unanswered, counted over latest attempts only: Q4 is
        // wrong for Ann, Bob, Dan, Eve and Fay. The order here is most wrong first, then most
        // unanswered, then question number.
        const QList<QuestionDifficulty> hardest{{4, 5, 0}, {2, 3, 1}, {6, 2, 0}, {10, 1, 1}, {1, 1, 0},
                                                {3, 1, 0}, {5, 1, 0}, {7, 1, 0}, {8, 1, 0},  {9, 0, 1}};
        QCOMPARE(s.questions, hardest);

        // The other test keeps its own: "Pupil" and "Ann", not "Ann Advanced".
        const ClassResults advanced = ReadClassResults(folder + "Advanced Maths.pdt");
        // Ann comes before Pupil, and neither Maths candidate appears.
        QCOMPARE(advanced.candidates.size(), 2);
        QCOMPARE(advanced.candidates[0].name, QStringLiteral("Ann"));
        QCOMPARE(advanced.candidates[1].name, QStringLiteral("Pupil"));
        QVERIFY(advanced.notes.isEmpty());

        // Reading changed nothing and left no lock behind.
        QCOMPARE(readBytes(folder + "Bob Smith Maths.txt"),
                 QByteArray("\r\nDate: 20/11/2025\r\nTime: 09:05:00\r\nScore:  6  out of  10 \r\n"
                            "Questions incorrect:  2  4 \r\nQuestions unanswered:  9  10 "));
        QVERIFY(QDir(folder).entryList({"*.lock"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void parsesOneFile_data()
    {
        // For each case, the expected brief of each attempt, the numbers of the lines that could
        // not be read, and the lines where the attempts without a score began.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QList<int>>("unread");
        QTest::addColumn<QList<int>>("withoutScore");
        // The singular "Question unanswered" is read as well as "Questions incorrect".
        const QByteArray two = "\r\nDate: 12/05/2004\r\nTime: 10:31:22\r\nScore:  7  out of  10\r\n"
                               "Questions incorrect:  2  5\r\nQuestion unanswered:  8\r\n\r\n"
                               "Date: 12/05/2004\r\nTime: 10:52:40\r\nScore:  10  out of  10 ";
        const QStringList twoRead{"12/05/2004|10:31:22|7/10|2 5|8", "12/05/2004|10:52:40|10/10||"};
        QTest::newRow("two attempts as written") << two << twoRead << QList<int>{} << QList<int>{};
        QTest::newRow("LF and CR line ends")
            << QByteArray(two).replace("\r\n\r\n", "\r\r").replace("\r\n", "\n") << twoRead << QList<int>{}
            << QList<int>{};
        QTest::newRow("byte-order mark of a UTF-8 editor")
            << QByteArray("\xEF\xBB\xBF") + two << twoRead << QList<int>{} << QList<int>{};
        QTest::newRow("empty line between attempts missing")
            << QByteArray(two).replace("\r\n\r\n", "\r\n") << twoRead << QList<int>{} << QList<int>{};
        // A missing date leaves the date empty, and the attempt is still read.
        QTest::newRow("date line deleted") << QByteArray("\r\nTime: 10:31:22\r\nScore:  7  out of  10 ")
                                           << QStringList{"|10:31:22|7/10||"} << QList<int>{} << QList<int>{};
        QTest::newRow("stray commas in the numbers")
            << QByteArray(
                   "Date: 1/2/2025\r\nTime: 9:00\r\nScore: 7, out of 10,\r\nQuestions incorrect: 5,2,,5")
            << QStringList{"1/2/2025|9:00|7/10|2 5|"} << QList<int>{} << QList<int>{};
        QTest::newRow("Windows-1252 in the date")
            << QByteArray("Date: 12 d\xE9"
                          "c. 2004\r\nTime: 10:31\r\nScore:  1  out of  2 ")
            << QStringList{QStringLiteral("12 déc. 2004|10:31|1/2||")} << QList<int>{} << QList<int>{};
        QTest::newRow("out of 0") << QByteArray("Date: d\r\nTime: t\r\nScore:  0  out of  0 ")
                                  << QStringList{"d|t|0/0||"} << QList<int>{} << QList<int>{};
        QTest::newRow("score above the maximum")
            << QByteArray("\r\nDate: d\r\nTime: t\r\nScore:  11  out of  10 ") << QStringList{}
            << QList<int>{4} << QList<int>{2};
        QTest::newRow("a question number no test has")
            << QByteArray("Date: d\r\nTime: t\r\nScore:  1  out of  2\r\nQuestions incorrect:  0  101\r\n"
                          "Question unanswered:  2")
            << QStringList{"d|t|1/2||2"} << QList<int>{4} << QList<int>{};
        // A line that fits no field is noted, and the attempt around it survives.
        QTest::newRow("a line typed in")
            << QByteArray("Date: d\r\nwell done\r\nTime: t\r\nScore:  1  out of  2")
            << QStringList{"d|t|1/2||"} << QList<int>{2} << QList<int>{};
        // The second score has no date or time of its own, so its attempt shows both empty.
        QTest::newRow("two scores in one attempt: the second begins another")
            << QByteArray("Date: d\r\nTime: t\r\nScore:  1  out of  2\r\nScore:  2  out of  2")
            << QStringList{"d|t|1/2||", "||2/2||"} << QList<int>{} << QList<int>{};
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QList<int>{} << QList<int>{};
    }

    void parsesOneFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, attempts);
        QFETCH(QList<int>, unread);
        QFETCH(QList<int>, withoutScore);
        const ResultsFileRead read = ParseResultsFile(bytes);
        QCOMPARE(briefs(read.attempts), attempts);
        QCOMPARE(read.unreadLines, unread);
        QCOMPARE(read.attemptsWithoutScore, withoutScore);
    }

    void findsTheCandidateOfAFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QStringList>("tests");
        // An empty candidate here stands for nullopt from CandidateOfResultsFile.
        QTest::addColumn<QString>("candidate"); // empty: not this test's
        const QStringList both{"Maths", "Advanced Maths"};
        QTest::newRow("plain") << "Pupil One Maths.txt"
                               << "Maths" << both << "Pupil One";
        // When the longer test's name is in the list, its files are not the shorter test's.
        QTest::newRow("the longer test's") << "Pupil Advanced Maths.txt"
                                           << "Maths" << both << "";
        QTest::newRow("the longer test") << "Pupil Advanced Maths.txt"
                                         << "Advanced Maths" << both << "Pupil";
        // With no longer test in the list, all that comes before " Maths" is the candidate.
        QTest::newRow("no longer test beside it") << "Pupil Advanced Maths.txt"
                                                  << "Maths" << QStringList{"Maths"} << "Pupil Advanced";
        QTest::newRow("no candidate") << " Maths.txt"
                                      << "Maths" << both << "";
        QTest::newRow("the test's name alone") << "Maths.txt"
                                               << "Maths" << both << "";
        // Only names ending in the test's name and ".txt" count, so a runner's lock file is not a
        // candidate.
        QTest::newRow("a lock file") << "Pupil Maths.txt.lock"
                                     << "Maths" << both << "";
        QTest::newRow("another test") << "Pupil History.txt"
                                      << "Maths" << both << "";
    }

    void findsTheCandidateOfAFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, test);
        QFETCH(QStringList, tests);
        QFETCH(QString, candidate);
        QCOMPARE(CandidateOfResultsFile(fileName, test, tests).value_or(QString()), candidate);
    }

    void summarisesTheLatestAttempts_data()
    {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<int>("mean");   // tenths; -1 for none
        QTest::addColumn<int>("median"); // tenths; -1 for none
        QTest::addColumn<QList<int>>("bands");
        // 33.3%, 66.7% and 100% give a mean and median of 66.7, one in each of bands 3, 6 and 9.
        QTest::newRow("odd count") << Scores{{1, 3}, {2, 3}, {3, 3}} << 667 << 667
                                   << QList<int>{0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
        QTest::newRow("even count, halves up")
            << Scores{{1, 16}, {1, 8}} << 94 << 94 << QList<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        // 9.96 shows as 10.0 and is counted where it shows.
        QTest::newRow("band of the percent shown")
            << Scores{{249, 2500}, {0, 5}} << 50 << 50 << QList<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("only out of 0")
            << Scores{{0, 0}} << -1 << -1 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("no one") << Scores{} << -1 << -1 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }

    void summarisesTheLatestAttempts()
    {
        QFETCH(Scores, scores);
        QFETCH(int, mean);
        QFETCH(int, median);
        QFETCH(QList<int>, bands);
        const ClassSummary s = SummariseClass(classOf(scores), 0);
        QCOMPARE(s.candidates, scores.size());
        QCOMPARE(s.meanTenths.value_or(-1), mean);
        QCOMPARE(s.medianTenths.value_or(-1), median);
        // The bands array is copied into a QList to compare with the data column.
        QCOMPARE(QList<int>(s.bands.begin(), s.bands.end()), bands);
    }

    void showsPercentsToOneDecimal_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 7 << 10 << "70.0";
        QTest::newRow("rounded up") << 2 << 3 << "66.7";
        QTest::newRow("rounded down") << 1 << 3 << "33.3";
        // 1/16 is 6.25%, which rounds up to 6.3.
        QTest::newRow("half goes up") << 1 << 16 << "6.3";
        QTest::newRow("all right") << 9 << 9 << "100.0";
        QTest::newRow("none right") << 0 << 9 << "0.0";
        QTest::newRow("out of 0") << 0 << 0 << QStringLiteral("\u2013");
    }

    void showsPercentsToOneDecimal()
    {
        QFETCH(int, score);
        QFETCH(int, maximum);
        QFETCH(QString, shown);
        QCOMPARE(percentText(attemptOf(score, maximum)), shown);
    }

    // The runner replaces a results file whole, so the files are read
    // without its lock: a file whose lock the runner holds is read as it is.
    void readsWithoutTheRunnersLock()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        QCOMPARE(
            WriteResults(folder, "Hal", "Maths", resultOf(2, 4, {1}, {2}, 4), at(20, 9, 0), britain()).status,
            ResultsStatus::Ok);
        QCOMPARE(
            WriteResults(folder, "Ida", "Maths", resultOf(4, 4, {}, {}, 4), at(20, 9, 0), britain()).status,
            ResultsStatus::Ok);
        // The lock is taken at once with tryLock(0), as the runner holds it while writing; Hal's
        // file is still read in full.
        QLockFile runner(folder + "Hal Maths.txt.lock");
        QVERIFY(runner.tryLock(0));

        const ClassResults c = ReadClassResults(folder + "Maths.pdt");
        QCOMPARE(c.candidates.size(), 2);
        QCOMPARE(c.candidates[0].name, QStringLiteral("Hal"));
        QCOMPARE(c.candidates[0].latest().score, 2);
        QVERIFY(c.notes.isEmpty());
        // Nothing was made or taken away in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Hal Maths.txt", "Hal Maths.txt.lock", "Ida Maths.txt"}));
    }

    void readsTheDateInTheFormsItWasWrittenIn_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_GB") << britain();
        // The US short date has a two-digit year, yet the full moment must still come back.
        QTest::newRow("en_US, two-digit year") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("C") << QLocale::c();
    }

    void readsTheDateInTheFormsItWasWrittenIn()
    {
        QFETCH(QLocale, locale);
        const QDateTime when(QDate(2026, 3, 4), QTime(15, 6, 7));
        // The attempt is encoded in Windows-1252 as it would lie in a file; the optional from
        // toCp1252 is taken as present.
        const QByteArray bytes =
            *textcodec::toCp1252(FormatAttempt(resultOf(1, 2, {}, {2}, 2), when, locale));
        const ResultsFileRead read = ParseResultsFile(bytes);
        QCOMPARE(read.attempts.size(), 1);
        // The exact date and time, seconds included, are recovered in the locale the attempt was
        // written in.
        QCOMPARE(AttemptMoment(read.attempts[0], locale), std::optional(when));
        ResultsAttempt typed = read.attempts[0];
        typed.date = QStringLiteral("sometime");
        // A date typed by hand gives no moment instead of a wrong one.
        QCOMPARE(AttemptMoment(typed, locale), std::nullopt);
    }

    void writesCsvBytes()
    {
        ClassResults c;
        ResultsAttempt first = attemptOf(3, 10, {1, 2}, {5});
        first.time = QStringLiteral("09:00:00");
        c.candidates << CandidateResults{
            QStringLiteral("Smith, \"Jo\""), QString(), {first, attemptOf(0, 0)}};
        // A leading "=" gets an apostrophe in front, so a spreadsheet shows the name rather than
        // working out a formula.
        c.candidates << CandidateResults{QStringLiteral("=1+2"), QString(), {attemptOf(2, 3)}};
        // A UTF-8 byte-order mark, then CRLF rows; each candidate's attempts are listed latest
        // first, and an attempt out of 0 has an empty percent.
        QCOMPARE(ClassResultsCsv(c),
                 QByteArray("\xEF\xBB\xBF"
                            "Candidate,Date,Time,Score,Maximum,Percent,Wrong,Unanswered\r\n"
                            "\"Smith, \"\"Jo\"\"\",20/11/2025,10:00:00,0,0,,,\r\n"
                            "\"Smith, \"\"Jo\"\"\",20/11/2025,09:00:00,3,10,30.0,1 2,5\r\n"
                            "'=1+2,20/11/2025,10:00:00,2,3,66.7,,\r\n"));
        QCOMPARE(ClassResultsCsv(ClassResults{}),
                 QByteArray("\xEF\xBB\xBF"
                            "Candidate,Date,Time,Score,Maximum,Percent,Wrong,Unanswered\r\n"));
    }

    // What a spreadsheet program's import sees, as Python's csv module reads it.
    void csvReadsBackInASpreadsheetReader()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // python3 is looked up on PATH; without it the test is skipped, not failed.
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        ClassResults c;
        ResultsAttempt odd = attemptOf(1, 3, {2, 3});
        // A date holding a comma, quotes and non-ASCII letters, to test quoting and UTF-8
        // together.
        odd.date = QStringLiteral("12 déc. 2004, \"lundi\"");
        c.candidates << CandidateResults{QStringLiteral("Zoë Brontë"), QString(), {attemptOf(5, 5), odd}};
        c.candidates << CandidateResults{QStringLiteral("Smith, Jo"), QString(), {attemptOf(0, 0, {}, {1})}};
        const QString path = dir.filePath("class.csv");
        QVERIFY(writeBytes(path, ClassResultsCsv(c)));

        QProcess py;
        // utf-8-sig drops the byte-order mark, and newline='' is how the csv module expects its
        // files opened.
        py.start(python, {"-c",
                          "import csv, json, sys\n"
                          "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                          "    print(json.dumps(list(csv.reader(f))))\n",
                          path});
        QVERIFY(py.waitForFinished(30000));
        QCOMPARE(py.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
        // Cells come back as strings, in the latest-first order, with the mark absent for the
        // attempt out of 0.
        const QJsonArray expected{
            QJsonArray{"Candidate", "Date", "Time", "Score", "Maximum", "Percent", "Wrong", "Unanswered"},
            QJsonArray{QStringLiteral("Zoë Brontë"), QStringLiteral("12 déc. 2004, \"lundi\""), "10:00:00",
                       "1", "3", "33.3", "2 3", ""},
            QJsonArray{QStringLiteral("Zoë Brontë"), "20/11/2025", "10:00:00", "5", "5", "100.0", "", ""},
            QJsonArray{"Smith, Jo", "20/11/2025", "10:00:00", "0", "0", "", "", "1"},
        };
        QCOMPARE(rows, expected);
    }
};

// Runs without widgets; no window is needed for these tests.
QTEST_GUILESS_MAIN(ClassResultsTest)
#include "test_classresults.moc"
