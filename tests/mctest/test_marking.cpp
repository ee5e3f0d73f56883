// Marking by both schemes and both penalty rules, the feedback text, and the
// results file: byte for byte, safe names, and no attempt ever lost.
#include "mctest/marking.h"
#include "mctest/results.h"
#include "mctestfixtures.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

using namespace fixtures;

namespace {

// The state of a question whose options are shown in reverse order, with the
// given stored options (1-based) selected; for true/false 1 is "True" and 2
// is "False".
QuestionState stateFor(const TestQuestion &q, const QList<int> &chosen)
{
    // For true/false, index 0 is True and index 1 is False, and chosen option c selects index c-1.
    QuestionState s;
    if (q.isTrueFalse()) {
        s.correctAt[0] = q.answerIsTrue;
        s.correctAt[1] = !q.answerIsTrue;
        for (int c : chosen)
            s.selected[static_cast<size_t>(c - 1)] = true;
        return s;
    }
    // Stored option k is shown at position n-1-k, and the first correctCount stored options are
    // the correct ones. With n=5 and correctCount=3, stored 0, 1 and 2 sit at positions 4, 3 and
    // 2, and choosing {1,4} selects positions 4 and 1. Marking must therefore go by shown
    // position.
    const int n = q.optionCount;
    for (int k = 0; k < n; ++k) {
        s.positionOf[static_cast<size_t>(k)] = n - 1 - k;
        s.correctAt[static_cast<size_t>(n - 1 - k)] = k < q.correctCount;
    }
    // Every chosen value must lie between 1 and the option count.
    for (int c : chosen)
        s.selected[static_cast<size_t>(s.positionOf[static_cast<size_t>(c - 1)])] = true;
    return s;
}

// Labels only: which of these options are correct is set by the count passed to choice(), since
// the first that many are the correct ones.
const QStringList kFive = {"c1", "c2", "c3", "w4", "w5"};

// The British locale gives the day/month/year date order and the 24-hour times seen in the
// expected results text.
QLocale britain()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// Builds a mark directly, so the results-file tests do not depend on MarkAttempt.
MarkResult resultOf(int score, int maximum, const QList<QuestionOutcome> &outcomes)
{
    MarkResult r;
    r.score = score;
    r.maximum = maximum;
    r.outcomes = outcomes;
    return r;
}

} // namespace

// Registered so that QuestionOutcome can be used as a QTest data column.
Q_DECLARE_METATYPE(QuestionOutcome)

class MarkingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksOneQuestion_data()
    {
        QTest::addColumn<TestQuestion>("question");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<MarkingScheme>("scheme");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QuestionOutcome>("outcome");
        const auto each = MarkingScheme::MarkEachCorrect;
        const auto all = MarkingScheme::MarkAllCorrect;
        const auto R = QuestionOutcome::Right;
        const auto W = QuestionOutcome::Wrong;
        const auto U = QuestionOutcome::Unanswered;
        const TestQuestion told3 = choice(QStringLiteral("3 of 5, told"), kFive, 3, true);
        const TestQuestion notTold3 = choice(QStringLiteral("3 of 5, not told"), kFive, 3, false);
        const TestQuestion told2 = choice(QStringLiteral("2 of 5, told"), kFive, 2, true);
        const TestQuestion single = choice(QStringLiteral("single"), {"right", "x", "y", "z"}, 1, true);
        const TestQuestion notTold1 =
            choice(QStringLiteral("1 of 4, not told"), {"right", "x", "y", "z"}, 1, false);
        const TestQuestion allFive = choice(QStringLiteral("5 of 5"), kFive, 5, true);
        const TestQuestion isTrue = trueFalse(QStringLiteral("true"), true);
        const TestQuestion isFalse = trueFalse(QStringLiteral("false"), false);

        // When the count is told, each selection beyond the count costs a mark: three right plus
        // one extra gives 3-1=2 of 3. Wrong selections within the count simply score nothing
        // ({1,4,5} gives 1). Two right with three extra gives 2-3, held at 0.
        QTest::newRow("told: one beyond three, each")
            << told3 << QList<int>{1, 2, 3, 4} << each << 2 << 3 << W;
        // Under MarkAllCorrect each question is worth 1, given only for exactly the correct set.
        QTest::newRow("told: one beyond three, all") << told3 << QList<int>{1, 2, 3, 4} << all << 0 << 1 << W;
        QTest::newRow("told: exactly the three, each") << told3 << QList<int>{3, 1, 2} << each << 3 << 3 << R;
        QTest::newRow("told: exactly the three, all") << told3 << QList<int>{1, 2, 3} << all << 1 << 1 << R;
        QTest::newRow("told: two of three, each") << told3 << QList<int>{1, 2} << each << 2 << 3 << W;
        QTest::newRow("told: two of three, all") << told3 << QList<int>{1, 2} << all << 0 << 1 << W;
        QTest::newRow("told: wrong ones within the count")
            << told3 << QList<int>{1, 4, 5} << each << 1 << 3 << W;
        QTest::newRow("told: every option of two correct")
            << told2 << QList<int>{1, 2, 3, 4, 5} << each << 0 << 2 << W;
        QTest::newRow("told: nothing selected") << told3 << QList<int>{} << each << 0 << 3 << U;
        // When the count is not told, each wrong selection costs a mark: {1,4} gives 1-1=0,
        // {1,2,3,4} gives 3-1=2, and {4,5} gives 0-2, held at 0.
        QTest::newRow("not told: one right one wrong") << notTold3 << QList<int>{1, 4} << each << 0 << 3 << W;
        QTest::newRow("not told: three right one wrong")
            << notTold3 << QList<int>{1, 2, 3, 4} << each << 2 << 3 << W;
        QTest::newRow("not told: only wrong ones") << notTold3 << QList<int>{4, 5} << each << 0 << 3 << W;
        QTest::newRow("not told: all three, all") << notTold3 << QList<int>{1, 2, 3} << all << 1 << 1 << R;
        QTest::newRow("not told, one correct: just it") << notTold1 << QList<int>{1} << each << 1 << 1 << R;
        QTest::newRow("not told, one correct: and a wrong one")
            << notTold1 << QList<int>{1, 3} << all << 0 << 1 << W;
        QTest::newRow("five of five, all chosen")
            << allFive << QList<int>{1, 2, 3, 4, 5} << each << 5 << 5 << R;
        QTest::newRow("single answer right, each") << single << QList<int>{1} << each << 1 << 1 << R;
        QTest::newRow("single answer right, all") << single << QList<int>{1} << all << 1 << 1 << R;
        QTest::newRow("single answer wrong") << single << QList<int>{3} << each << 0 << 1 << W;
        QTest::newRow("single answer none") << single << QList<int>{} << all << 0 << 1 << U;
        QTest::newRow("true answered True") << isTrue << QList<int>{1} << each << 1 << 1 << R;
        QTest::newRow("true answered False") << isTrue << QList<int>{2} << all << 0 << 1 << W;
        QTest::newRow("false answered False") << isFalse << QList<int>{2} << all << 1 << 1 << R;
        QTest::newRow("false answered True") << isFalse << QList<int>{1} << each << 0 << 1 << W;
        QTest::newRow("true/false unanswered") << isFalse << QList<int>{} << each << 0 << 1 << U;
    }

    void marksOneQuestion()
    {
        QFETCH(TestQuestion, question);
        QFETCH(QList<int>, chosen);
        QFETCH(MarkingScheme, scheme);
        QFETCH(int, score);
        QFETCH(int, maximum);
        QFETCH(QuestionOutcome, outcome);
        // Each row is marked as a one-question test under its own scheme; the outcome is Right
        // only for exactly the correct set, Unanswered only for no selection, and Wrong otherwise,
        // even when partial marks are given.
        const TestFile test = testOf({question}, scheme);
        const MarkResult r = MarkAttempt(test, {stateFor(question, chosen)});
        QCOMPARE(r.score, score);
        QCOMPARE(r.maximum, maximum);
        QCOMPARE(r.outcomes, QList<QuestionOutcome>{outcome});
    }

    void theMaximumFollowsTheScheme()
    {
        const QList<TestQuestion> qs = {trueFalse(QStringLiteral("t"), true),
                                        choice(QStringLiteral("m"), kFive, 3, true),
                                        choice(QStringLiteral("s"), {"a", "b"}, 1, true)};
        const QList<QuestionState> none = {stateFor(qs[0], {}), stateFor(qs[1], {}), stateFor(qs[2], {})};
        // Mark each: 1 for the true/false question, 3 for three correct options and 1 for the
        // single answer, making 5. Mark all: 1 per question, making 3. An empty test marks 0 of 0
        // with no outcomes.
        QCOMPARE(MarkAttempt(testOf(qs, MarkingScheme::MarkEachCorrect), none).maximum, 5);
        QCOMPARE(MarkAttempt(testOf(qs, MarkingScheme::MarkAllCorrect), none).maximum, 3);
        const MarkResult empty = MarkAttempt(testOf({}), {});
        QCOMPARE(empty.score, 0);
        QCOMPARE(empty.maximum, 0);
        QVERIFY(empty.outcomes.isEmpty());
    }

    void feedbackLikeTheTeacherReadsIt()
    {
        QList<TestQuestion> qs;
        QList<QuestionState> states;
        for (int k = 1; k <= 10; ++k) {
            if (k == 3)
                qs << trueFalse(QStringLiteral("The Thames flows through Paris."), false);
            else if (k == 6)
                qs << choice(QStringLiteral("Which are capitals?"), {"Paris", "Rome", "Lyon", "Milan"}, 2,
                             true);
            else
                qs << trueFalse(QStringLiteral("Question %1").arg(k), true);
        }
        // Question 3 is a false statement answered True; question 6 picks one correct and one
        // wrong capital, which scores 0 under mark all; questions 8 and 9 are left blank. That
        // leaves 10-2-2=6.
        for (int k = 1; k <= 10; ++k) {
            QList<int> chosen{1};
            if (k == 6)
                chosen = {1, 3};
            if (k == 8 || k == 9)
                chosen = {};
            states << stateFor(qs[k - 1], chosen);
        }
        const TestFile test = testOf(qs, MarkingScheme::MarkAllCorrect);
        const MarkResult r = MarkAttempt(test, states);
        QCOMPARE(r.score, 6);
        QCOMPARE(r.maximum, 10);
        // The third argument is a font size. A wrong true/false line gives the statement and its
        // correct value; a wrong choice question lists its correct answers.
        QCOMPARE(FeedbackText(test, r, 18),
                 QStringLiteral("\r\nYou scored 6 out of 10\r\n\r\nAnswers incorrect:\r\n\r\n"
                                "3: The Thames flows through Paris.: false.\r\n\r\n"
                                "6: Which are capitals?\r\nCorrect answer: Paris, Rome\r\n\r\n"
                                "Questions unanswered: 8, 9"));
        // A small font starts two lines lower.
        QVERIFY(
            FeedbackText(test, r, 13).startsWith(QStringLiteral("\r\n\r\n\r\nYou scored 6 out of 10\r\n")));
        // Between sizes 13 and 14 the leading line breaks drop from three to one.
        QVERIFY(FeedbackText(test, r, 14).startsWith(QStringLiteral("\r\nYou scored")));
    }

    void feedbackHeadings_data()
    {
        QTest::addColumn<QList<QList<int>>>("chosen");
        QTest::addColumn<QString>("expected");
        // Five true/false questions, all true.
        QTest::newRow("all right") << QList<QList<int>>{{1}, {1}, {1}, {1}, {1}}
                                   << QStringLiteral("\r\nYou scored 5 out of 5\r\n\r\nWell done!");
        QTest::newRow("one wrong, one unanswered")
            << QList<QList<int>>{{1}, {2}, {1}, {}, {1}}
            << QStringLiteral("\r\nYou scored 3 out of 5\r\n\r\nAnswer incorrect:\r\n\r\n2: Q2: true.\r\n\r\n"
                              "Question unanswered: 4");
        // With no wrong answers, the incorrect heading is left out entirely, and so is "Well
        // done!".
        QTest::newRow("answered ones right, some unanswered")
            << QList<QList<int>>{{1}, {}, {1}, {}, {}}
            << QStringLiteral("\r\nYou scored 2 out of 5\r\n\r\nQuestions unanswered: 2, 4, 5");
        QTest::newRow("nothing answered")
            << QList<QList<int>>{{}, {}, {}, {}, {}}
            << QStringLiteral("\r\nYou scored 0 out of 5\r\n\r\nQuestions unanswered: 1, 2, 3, 4, 5");
    }

    void feedbackHeadings()
    {
        QFETCH(QList<QList<int>>, chosen);
        QFETCH(QString, expected);
        QList<TestQuestion> qs;
        QList<QuestionState> states;
        for (int k = 1; k <= 5; ++k) {
            qs << trueFalse(QStringLiteral("Q%1").arg(k), true);
            states << stateFor(qs.last(), chosen[k - 1]);
        }
        const TestFile test = testOf(qs);
        QCOMPARE(FeedbackText(test, MarkAttempt(test, states), 16), expected);
    }

    void feedbackOfNoQuestions()
    {
        const TestFile test = testOf({});
        // No questions counts as all right: 0 out of 0 and "Well done!".
        QCOMPARE(FeedbackText(test, MarkAttempt(test, {}), 18),
                 QStringLiteral("\r\nYou scored 0 out of 0\r\n\r\nWell done!"));
    }

    void resultsFileByteForByteOverTwoAttempts()
    {
        QTemporaryDir dir;
        // TestFolder gives a folder ending in a separator; the file is named after the candidate,
        // a space, the test name and ".txt".
        const QString folder = TestFolder(dir.filePath(QStringLiteral("Maths.pdt")));
        const auto R = QuestionOutcome::Right;
        const auto W = QuestionOutcome::Wrong;
        const auto U = QuestionOutcome::Unanswered;
        // The wrong outcomes are the 2nd and 5th, and the unanswered one is the 8th; these are the
        // 1-based numbers listed in the file.
        const MarkResult first = resultOf(7, 10, {R, W, R, R, W, R, R, U, R, R});
        const MarkResult second = resultOf(10, 10, QList<QuestionOutcome>(10, R));

        const ResultsWrite w1 =
            WriteResults(folder, QStringLiteral("Pupil One"), QStringLiteral("Maths"), first,
                         QDateTime(QDate(2004, 5, 12), QTime(10, 31, 22)), britain());
        QCOMPARE(w1.status, ResultsStatus::Ok);
        QCOMPARE(w1.path, folder + QStringLiteral("Pupil One Maths.txt"));
        // Each attempt begins with a line break. The score line and the last line keep a trailing
        // blank, and the last line has no line end of its own.
        QCOMPARE(readBytes(w1.path), QByteArray("\r\nDate: 12/05/2004\r\nTime: 10:31:22\r\n"
                                                "Score:  7  out of  10 \r\nQuestions incorrect:  2  5 \r\n"
                                                "Question unanswered:  8 "));

        const ResultsWrite w2 =
            WriteResults(folder, QStringLiteral("Pupil One"), QStringLiteral("Maths"), second,
                         QDateTime(QDate(2004, 5, 12), QTime(10, 52, 40)), britain());
        QCOMPARE(w2.status, ResultsStatus::Ok);
        // The earlier lines lose their trailing blanks; the last one gains its line end.
        QCOMPARE(readBytes(w2.path), QByteArray("\r\nDate: 12/05/2004\r\nTime: 10:31:22\r\n"
                                                "Score:  7  out of  10\r\nQuestions incorrect:  2  5\r\n"
                                                "Question unanswered:  8\r\n"
                                                "\r\nDate: 12/05/2004\r\nTime: 10:52:40\r\n"
                                                "Score:  10  out of  10 \r\n"));
        // No lock file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Pupil One Maths.txt")});
    }

    void oneQuestionIsSingular()
    {
        // FormatAttempt on its own has no leading line break, and uses the singular headings for
        // one entry each.
        const QString text = FormatAttempt(
            resultOf(1, 3, {QuestionOutcome::Wrong, QuestionOutcome::Right, QuestionOutcome::Unanswered}),
            QDateTime(QDate(2024, 1, 2), QTime(9, 5, 7)), britain());
        QCOMPARE(text, QStringLiteral("Date: 02/01/2024\r\nTime: 09:05:07\r\nScore:  1  out of  3 \r\n"
                                      "Question incorrect:  1 \r\nQuestion unanswered:  3 "));
    }

    void eachCandidateHasTheirOwnFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        const MarkResult r = resultOf(1, 1, {QuestionOutcome::Right});
        const QDateTime when(QDate(2024, 3, 1), QTime(8, 0, 0));
        QCOMPARE(
            WriteResults(folder, QStringLiteral("Ann"), QStringLiteral("Maths"), r, when, britain()).status,
            ResultsStatus::Ok);
        QCOMPARE(
            WriteResults(folder, QStringLiteral("Bob Smith"), QStringLiteral("Maths"), r, when, britain())
                .status,
            ResultsStatus::Ok);
        QCOMPARE(
            WriteResults(folder, QStringLiteral("Ann"), QStringLiteral("History"), r, when, britain()).status,
            ResultsStatus::Ok);
        // One file per candidate and test pair, so the same candidate in two tests gets two files.
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, (QStringList{"Ann History.txt", "Ann Maths.txt", "Bob Smith Maths.txt"}));
    }

    void earlierContentIsKeptWhole()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        const QString file = folder + QStringLiteral("Kim Maths.txt");
        // Far beyond a hundred lines, a comma, a quote and tabs a teacher typed.
        QByteArray earlier;
        QByteArray expected;
        // Each earlier line loses its leading and trailing spaces and tabs. A bare LF or CR
        // becomes CRLF, a final line end is added, and commas and quotes are kept as they are.
        for (int i = 0; i < 150; ++i) {
            earlier += "  line " + QByteArray::number(i) + " \t\r\n";
            expected += "line " + QByteArray::number(i) + "\r\n";
        }
        earlier += "Note, from \"Mr Jones\"\r\n\r\nlast\nunix\rold mac";
        expected += "Note, from \"Mr Jones\"\r\n\r\nlast\r\nunix\r\nold mac\r\n";
        QVERIFY(writeBytes(file, earlier));
        const ResultsWrite w =
            WriteResults(folder, QStringLiteral("Kim"), QStringLiteral("Maths"), resultOf(0, 0, {}),
                         QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0)), britain());
        QCOMPARE(w.status, ResultsStatus::Ok);
        QCOMPARE(readBytes(file),
                 expected + "\r\nDate: 01/03/2024\r\nTime: 08:00:00\r\nScore:  0  out of  0 \r\n");
    }

    // A results file opened and saved in a modern editor may hold UTF-8 (here
    // with its byte-order mark) and characters Windows-1252 has no place for.
    // The program reads its own files as Windows-1252, so every byte is carried
    // over and the attempt is still recorded.
    void anEarlierFileSavedAsUtf8IsCarriedOver()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        const QByteArray earlier = "\xEF\xBB\xBF"
                                   "Date: 01/03/2024\r\n"
                                   "Note: Pani Kowalska (\xC5\x81\xC3\xB3"
                                   "d\xC5\xBA) says well done\r\n";
        QVERIFY(writeBytes(folder + QStringLiteral("Kim Maths.txt"), earlier));
        const ResultsWrite w =
            WriteResults(folder, QStringLiteral("Kim"), QStringLiteral("Maths"), resultOf(0, 0, {}),
                         QDateTime(QDate(2024, 3, 2), QTime(8, 0, 0)), britain());
        QCOMPARE(w.status, ResultsStatus::Ok);
        // The earlier bytes come through unchanged, and the new attempt follows them.
        QCOMPARE(readBytes(w.path),
                 earlier + "\r\nDate: 02/03/2024\r\nTime: 08:00:00\r\nScore:  0  out of  0 \r\n");
    }

    void hostileNamesWriteNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << QStringLiteral("../evil");
        QTest::newRow("two dots alone") << QStringLiteral("..");
        QTest::newRow("two dots inside") << QStringLiteral("Ann..Lee");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("absolute") << QStringLiteral("/tmp/x");
        QTest::newRow("drive") << QStringLiteral("C:evil");
        QTest::newRow("tab") << QStringLiteral("Ann\tLee");
        QTest::newRow("line feed") << QStringLiteral("Ann\nLee");
        QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("x");
        QTest::newRow("delete") << QStringLiteral("Ann\x7f");
        QTest::newRow("question mark") << QStringLiteral("who?");
        QTest::newRow("star") << QStringLiteral("all*");
        QTest::newRow("pipe") << QStringLiteral("a|b");
        QTest::newRow("angle") << QStringLiteral("<b>");
        QTest::newRow("quote") << QStringLiteral("\"Ann\"");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("right-to-left override") << QStringLiteral("Ann\u202Etxt");
    }

    void hostileNamesWriteNothing()
    {
        QFETCH(QString, name);
        QTemporaryDir outer;
        // The folder is nested one level down, so a name that escaped upward would leave an entry
        // in the outer folder.
        QVERIFY(QDir(outer.path()).mkdir(QStringLiteral("tests")));
        const QString folder = outer.filePath(QStringLiteral("tests")) + QDir::separator();
        // Each row is rejected in three places: isSafeCandidateName refuses the name,
        // ResultsFilePath is empty, and WriteResults creates nothing and returns CannotWrite with
        // the fixed message, spaces included.
        QVERIFY(!isSafeCandidateName(name));
        QVERIFY(ResultsFilePath(folder, name, QStringLiteral("Maths")).isEmpty());
        const ResultsWrite w =
            WriteResults(folder, name, QStringLiteral("Maths"), resultOf(1, 1, {QuestionOutcome::Right}),
                         QDateTime(QDate(2024, 1, 1), QTime(9, 0, 0)), britain());
        QCOMPARE(w.status, ResultsStatus::CannotWrite);
        QCOMPARE(w.message, QStringLiteral("  Can't write to drive !  "));
        QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("tests")});
    }

    void ordinaryNamesAreSafe()
    {
        // Accents, apostrophes, hyphens, parentheses and single dots are allowed, unlike the
        // doubled dots rejected above.
        for (const QString &name :
             {QStringLiteral("Pupil One"), QStringLiteral("Zo\u00eb O'Brien-Smith"), QStringLiteral("Ann. B"),
              QStringLiteral("\u00c9lodie (5B)"), QStringLiteral("J.R.")})
            QVERIFY2(isSafeCandidateName(name), qPrintable(name));
    }

    void twoWritersInParallelKeepEveryAttempt()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        constexpr int kEach = 25;
        // Each writer appends 25 attempts, with the second of the minute running from 0 to 24,
        // while both append to the same file.
        auto writer = [&](int score) {
            for (int i = 0; i < kEach; ++i)
                WriteResults(folder, QStringLiteral("Sam"), QStringLiteral("Maths"),
                             resultOf(score, 9, QList<QuestionOutcome>(9, QuestionOutcome::Right)),
                             QDateTime(QDate(2024, 6, 1), QTime(12, 0, i)), britain());
        };
        std::thread a(writer, 1);
        std::thread b(writer, 2);
        a.join();
        b.join();
        const QByteArray bytes = readBytes(folder + QStringLiteral("Sam Maths.txt"));
        // No attempt is lost or overwritten: 50 "Date: " lines, 25 of each score.
        QCOMPARE(bytes.count("Date: "), 2 * kEach);
        QCOMPARE(bytes.count("Score:  1  out of  9"), kEach);
        QCOMPARE(bytes.count("Score:  2  out of  9"), kEach);
    }

    void aLockHeldElsewhereWritesNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        const QString file = folder + QStringLiteral("Lee Maths.txt");
        QVERIFY(writeBytes(file, "\r\nearlier"));
        // A lock taken on the results file's name plus ".lock" makes WriteResults report LockHeld
        // and leave the file as it was.
        QLockFile other(file + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        const MarkResult r = resultOf(1, 1, {QuestionOutcome::Right});
        const QDateTime when(QDate(2024, 1, 1), QTime(9, 0, 0));
        const ResultsWrite blocked =
            WriteResults(folder, QStringLiteral("Lee"), QStringLiteral("Maths"), r, when, britain(), 50);
        QCOMPARE(blocked.status, ResultsStatus::LockHeld);
        QCOMPARE(blocked.message, messages::cannotWrite);
        // Held by this very program, on this computer.
        QCOMPARE(blocked.heldBy, QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                     QStringLiteral(" on this computer"));
        QCOMPARE(readBytes(file), QByteArray("\r\nearlier"));
        other.unlock();
        // Once the lock is released, the same call appends after the earlier text, starting a new
        // line first.
        QCOMPARE(WriteResults(folder, QStringLiteral("Lee"), QStringLiteral("Maths"), r, when, britain(), 50)
                     .status,
                 ResultsStatus::Ok);
        QVERIFY(readBytes(file).startsWith("\r\nearlier\r\n\r\nDate: "));
    }

    // A Finish on a full disk: the attempt is reported as not written and
    // every earlier attempt stays in the file, on a disk capped for this
    // process and, where the test may make one, on a real full disk.
    void aFullDiskKeepsEveryEarlierAttempt()
    {
        const MarkResult attempt = resultOf(3, 10, QList<QuestionOutcome>(10, QuestionOutcome::Wrong));
        const QDateTime when(QDate(2026, 12, 14), QTime(9, 0));
        // Writes n attempts and returns the file's bytes, or an empty array as soon as one write
        // fails.
        auto attempts = [&](const QString &folder, int n) {
            for (int i = 0; i < n; ++i)
                if (WriteResults(folder, QStringLiteral("Ann"), QStringLiteral("Maths"), attempt, when,
                                 britain())
                        .status != ResultsStatus::Ok)
                    return QByteArray();
            return readBytes(folder + QStringLiteral("Ann Maths.txt"));
        };
        QTemporaryDir dir;
        const QString folder = TestFolder(dir.filePath(QStringLiteral("Maths.pdt")));
        const QByteArray before = attempts(folder, 5);
        QVERIFY(!before.isEmpty());
        {
            // The file size is capped at 10 bytes more than the file already holds, which is less
            // than one attempt adds.
            FileSizeLimit limit(before.size() + 10);
            if (!limit.isReady())
                QSKIP("no file-size limit on this system");
            const ResultsWrite w = WriteResults(folder, QStringLiteral("Ann"), QStringLiteral("Maths"),
                                                attempt, when, britain());
            QCOMPARE(w.status, ResultsStatus::CannotWrite);
            QCOMPARE(w.message, messages::cannotWrite);
        }
        // A failed write leaves the file byte for byte as it was, with no lock or other file left
        // beside it.
        QCOMPARE(readBytes(folder + QStringLiteral("Ann Maths.txt")), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Ann Maths.txt")});

        FullFolder disk;
        if (!disk.isReady())
            QSKIP("a memory file system can be mounted only as root");
        // The file must grow past the 8192 bytes passed to fill before the disk is filled.
        const QString full = TestFolder(disk.filePath(QStringLiteral("Maths.pdt")));
        // A long file, and room for the lock beside it but not for the file.
        const QByteArray onDisk = attempts(full, 80);
        QVERIFY(onDisk.size() > 8192);
        QVERIFY(disk.fill(8192));
        QCOMPARE(WriteResults(full, QStringLiteral("Ann"), QStringLiteral("Maths"), attempt, when, britain())
                     .status,
                 ResultsStatus::CannotWrite);
        QCOMPARE(readBytes(full + QStringLiteral("Ann Maths.txt")), onDisk);
    }

    // Another computer's Pondera holds the lock (its lock file written by
    // hand): nothing is written, and the lock file tells who holds it.
    void whoHoldsALockIsTold_data()
    {
        QTest::addColumn<QByteArray>("lockFile");
        QTest::addColumn<QString>("heldBy");
        // The lock file holds a process number, a program name and a host name. This program's
        // name, in either letter case and with or without ".exe", is shown in one fixed form;
        // another program's name is shown without its ".exe".
        QTest::newRow("Pondera on another computer")
            << QByteArray("4242\npondera\nROOM2-PC\n") << QStringLiteral("Pondera on ROOM2-PC");
        QTest::newRow("Pondera on Windows")
            << QByteArray("4242\nPONDERA.EXE\nroom-3\n") << QStringLiteral("Pondera on room-3");
        QTest::newRow("another program")
            << QByteArray("4242\nnotepad.exe\nOFFICE\n") << QStringLiteral("notepad on OFFICE");
    }

    void whoHoldsALockIsTold()
    {
        QFETCH(QByteArray, lockFile);
        QFETCH(QString, heldBy);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Lee Maths.txt"));
        QVERIFY(writeBytes(file + QStringLiteral(".lock"), lockFile));
        // AppendResults takes the file path directly, with a last argument of 0; a held lock means
        // the results file is never created.
        const ResultsWrite blocked =
            AppendResults(file, resultOf(1, 1, {QuestionOutcome::Right}),
                          QDateTime(QDate(2024, 1, 1), QTime(9, 0, 0)), britain(), 0);
        QCOMPARE(blocked.status, ResultsStatus::LockHeld);
        QCOMPARE(blocked.heldBy, heldBy);
        QVERIFY(!QFile::exists(file));
    }

    void aFolderThatCannotBeWritten()
    {
        const QString folder = QDir::tempPath() + QStringLiteral("/no such folder here/");
        const ResultsWrite w =
            WriteResults(folder, QStringLiteral("Ann"), QStringLiteral("Maths"),
                         resultOf(1, 1, {QuestionOutcome::Right}), QDateTime::currentDateTime());
        // A missing folder is reported as CannotWrite and is not created.
        QCOMPARE(w.status, ResultsStatus::CannotWrite);
        QCOMPARE(w.message, messages::cannotWrite);
        QVERIFY(!QFileInfo::exists(folder));
    }

    void timeFormHasSecondsAndNoZone_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_GB") << britain();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("C") << QLocale::c();
    }

    void timeFormHasSecondsAndNoZone()
    {
        QFETCH(QLocale, locale);
        // The format must show seconds. A time shown in it keeps its minutes and seconds, shows no
        // zone even for a five-hour offset (no "UTC" and no '+'), and has no leading or trailing
        // blanks.
        const QString format = resultsTimeFormat(locale);
        QVERIFY2(format.contains(QStringLiteral("ss")), qPrintable(format));
        const QString shown = locale.toString(QTime(10, 31, 22), format);
        QVERIFY2(shown.contains(QStringLiteral("31")) && shown.contains(QStringLiteral("22")),
                 qPrintable(shown));
        const QString zoned =
            locale.toString(QDateTime(QDate(2024, 7, 1), QTime(10, 31, 22), QTimeZone(3600 * 5)), format);
        QVERIFY2(!zoned.contains(QStringLiteral("UTC")) && !zoned.contains(u'+'), qPrintable(zoned));
        QCOMPARE(shown, shown.trimmed());
    }
};

// These tests build no widgets, so no GUI application is started.
QTEST_GUILESS_MAIN(MarkingTest)
#include "test_marking.moc"
