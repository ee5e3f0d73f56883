// One attempt at a test without a window: the display order, choosing, the
// checks on the way, moving, and finishing.
#include "mctest/classresults.h"
#include "mctest/testattempt.h"
#include "mctestfixtures.h"
#include "support/testseams.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

using namespace fixtures;

// Registers AnswerPanel with the meta-type system so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(AnswerPanel)

namespace {

// A fixed British locale makes the dates in results files read day/month/year: 3 February 2025 is
// written 03/02/2025.
QLocale britain()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// A loaded attempt at the given test, written to a temporary folder.
struct Loaded
{
    // Declared first, so it is destroyed last, after the attempt that uses files inside it; the
    // folder and everything in it is deleted when the Loaded goes away.
    QTemporaryDir dir;
    // These values are handed out in order, one per draw; loadingAgainDrawsANewOrder swaps in new
    // ones with setValues before it loads again.
    ScriptedRandom random{{0.7, 0.1, 0.5, 0.3, 0.9, 0.2}};
    TestAttempt attempt;
    QString path;

    // With the default name the test is written as Maths.pdt, and the results for a pupil appear
    // as "<pupil> Maths.txt", as the finishing tests expect.
    explicit Loaded(const TestFile &test, const QString &name = QStringLiteral("Maths"))
    {
        path = dir.filePath(name + QStringLiteral(".pdt"));
        WriteTestFile(test, path);
        // Loading already draws the display order, so states is filled before StartAttempt is
        // called; finishingMarksRecordsAndClears relies on this when it copies the order before
        // starting.
        attempt.LoadTest(path, random, DisplayFont{});
    }
};

// Says every text of the program in a made-up language, so that any text that
// goes through translation shows.
class EveryTextTranslator : public QTranslator
{
public:
    // Puts the context in brackets before each source text, so the feedback shows which
    // translation context a line came from, for example "[Marking] Question unanswered:".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QStringLiteral("[%1] ").arg(QLatin1StringView(context)) + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Runs one attempt without a window, from loading a test file through choosing and moving to
// finishing.
class TestAttemptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // positionOf maps each option to its display place. The draws are scaled by the option count
    // and cut down to a whole number: 0.99 × 4 = 3.96 gives place 3, and 0.3 × 4 = 1.2 gives place
    // 1.
    void displayOrderRedrawsTakenPlaces()
    {
        // n = 4: draws 0.5 -> 2, 0.5 again (taken) -> redraw 0.0 -> 0,
        // 0.99 -> 3, 0.0 (taken) -> 0.3 -> 1.
        ScriptedRandom random({0.5, 0.5, 0.0, 0.99, 0.0, 0.3});
        const TestFile test = testOf({choice(QStringLiteral("q"), {"a", "b", "c", "d"}, 2, true)});
        const QList<QuestionState> states = DrawDisplayOrder(test, random);
        QCOMPARE(states.size(), 1);
        const QuestionState &s = states.first();
        QCOMPARE(s.positionOf[0], 2);
        QCOMPARE(s.positionOf[1], 0);
        QCOMPARE(s.positionOf[2], 3);
        QCOMPARE(s.positionOf[3], 1);
        // Six draws in all: four placed an option and two landed on places already taken.
        QCOMPARE(random.drawn(), 6);
        // Options 1 and 2 are the correct ones: positions 2 and 0.
        QCOMPARE(s.correctAt, (std::array<bool, 5>{true, false, true, false, false}));
        // optionAt is the inverse of positionOf: place 3 holds option 2. Place 4 lies beyond the
        // four options and gives -1.
        QCOMPARE(s.optionAt(3), 2);
        QCOMPARE(s.optionAt(4), -1);
    }

    // Uses a real generator. For each option count from 2 to 5, 200 draws check that every place
    // is used exactly once and that the one correct option marks exactly one place.
    void displayOrderIsAlwaysAPermutation()
    {
        ClockRandom random;
        for (int n = 2; n <= 5; ++n) {
            const TestFile test =
                testOf({choice(QStringLiteral("q"), QStringList{"1", "2", "3", "4", "5"}.mid(0, n), 1)});
            for (int round = 0; round < 200; ++round) {
                const QuestionState s = DrawDisplayOrder(test, random).first();
                // Counts how many options landed on each place; a count other than 1 means two
                // options share a place or a place is empty.
                std::array<int, 5> seen{};
                for (int k = 0; k < n; ++k) {
                    const int p = s.positionOf[static_cast<size_t>(k)];
                    QVERIFY(p >= 0 && p < n);
                    ++seen[static_cast<size_t>(p)];
                }
                QVERIFY(std::all_of(seen.begin(), seen.begin() + n, [](int c) { return c == 1; }));
                QCOMPARE(std::count(s.correctAt.begin(), s.correctAt.end(), true), 1);
            }
        }
    }

    // A generator that always returns 0.0 would land on a taken place on every redraw; the order
    // still comes out, here as the identity. The first three options are the correct ones, so
    // places 0 to 2 are marked.
    void aStuckGeneratorStillGivesAnOrder()
    {
        ScriptedRandom stuck({0.0});
        const TestFile test = testOf({choice(QStringLiteral("q"), {"a", "b", "c", "d", "e"}, 3, false)});
        const QuestionState s = DrawDisplayOrder(test, stuck).first();
        QCOMPARE(s.positionOf, (std::array<int, 5>{0, 1, 2, 3, 4}));
        QCOMPARE(s.correctAt, (std::array<bool, 5>{true, true, true, false, false}));
    }

    // True/false questions use no draws. "True" marks place 0 and "false" marks place 1.
    void trueFalseMarksOneOfTwo()
    {
        ScriptedRandom random;
        const QList<QuestionState> states = DrawDisplayOrder(
            testOf({trueFalse(QStringLiteral("t"), true), trueFalse(QStringLiteral("f"), false)}), random);
        QCOMPARE(states[0].correctAt, (std::array<bool, 5>{true, false, false, false, false}));
        QCOMPARE(states[1].correctAt, (std::array<bool, 5>{false, true, false, false, false}));
        QCOMPARE(random.drawn(), 0);
    }

    // The note is compared only for the several-answers panel. A count the pupil is not told
    // always gets that panel, even when just one option is correct.
    void thePanelFollowsTheQuestion_data()
    {
        QTest::addColumn<TestQuestion>("question");
        QTest::addColumn<AnswerPanel>("panel");
        QTest::addColumn<QString>("note");
        const QStringList four = {"a", "b", "c", "d"};
        QTest::newRow("true/false") << trueFalse(QStringLiteral("q"), true) << AnswerPanel::TrueFalse
                                    << QString();
        QTest::newRow("one correct, told")
            << choice(QStringLiteral("q"), four, 1, true) << AnswerPanel::SingleAnswer << QString();
        QTest::newRow("one correct, not told")
            << choice(QStringLiteral("q"), four, 1, false) << AnswerPanel::SeveralAnswers
            << QStringLiteral("You may select more than one answer.");
        QTest::newRow("three correct, told")
            << choice(QStringLiteral("q"), kFiveOptions(), 3, true) << AnswerPanel::SeveralAnswers
            << QStringLiteral("3 answers are correct.");
        QTest::newRow("two correct, not told")
            << choice(QStringLiteral("q"), four, 2, false) << AnswerPanel::SeveralAnswers
            << QStringLiteral("You may select more than one answer.");
    }

    void thePanelFollowsTheQuestion()
    {
        QFETCH(TestQuestion, question);
        QFETCH(AnswerPanel, panel);
        QFETCH(QString, note);
        QCOMPARE(panelFor(question), panel);
        if (panel == AnswerPanel::SeveralAnswers)
            QCOMPARE(noteLineFor(question), note);
    }

    // positions are display places that get toggled. More than the told count warns of lost marks;
    // at least one but fewer than that asks for the full count; none, a count not told, a single
    // answer or a true/false question give no warning.
    void checkAnswerCountOnLeaving_data()
    {
        QTest::addColumn<TestQuestion>("question");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("warning");
        const TestQuestion told3 = choice(QStringLiteral("q"), kFiveOptions(), 3, true);
        QTest::newRow("four of three")
            << told3 << QList<int>{0, 1, 2, 3}
            << QStringLiteral("You have selected too many answers. You will lose marks for this.");
        QTest::newRow("two of three")
            << told3 << QList<int>{1, 4} << QStringLiteral("You are asked to answer 3 questions!");
        QTest::newRow("one of three")
            << told3 << QList<int>{2} << QStringLiteral("You are asked to answer 3 questions!");
        QTest::newRow("none") << told3 << QList<int>{} << QString();
        QTest::newRow("exactly three") << told3 << QList<int>{0, 2, 4} << QString();
        QTest::newRow("not told") << choice(QStringLiteral("q"), kFiveOptions(), 3, false)
                                  << QList<int>{0, 1, 2, 3, 4} << QString();
        QTest::newRow("two of two, told")
            << choice(QStringLiteral("q"), {"a", "b", "c"}, 2, true) << QList<int>{0, 1, 2}
            << QStringLiteral("You have selected too many answers. You will lose marks for this.");
        QTest::newRow("single answer")
            << choice(QStringLiteral("q"), {"a", "b", "c"}, 1, true) << QList<int>{1} << QString();
        QTest::newRow("true/false") << trueFalse(QStringLiteral("q"), true) << QList<int>{0} << QString();
    }

    void checkAnswerCountOnLeaving()
    {
        QFETCH(TestQuestion, question);
        QFETCH(QList<int>, positions);
        QFETCH(QString, warning);
        // After StartAttempt the current question is 1, so the question under check is the one
        // being left.
        Loaded l(testOf({question, trueFalse(QStringLiteral("next"), true)}));
        l.attempt.StartAttempt(QStringLiteral("Ann"));
        for (int p : positions)
            l.attempt.toggle(p);
        const auto message = l.attempt.CheckAnswerCount();
        // value_or turns "no warning" into an empty string, which matches the rows that expect
        // none.
        QCOMPARE(message.value_or(QString()), warning);
    }

    // On true/false and single-answer panels choose replaces the earlier choice, and places beyond
    // the options are ignored. On the several-answers panel toggle flips a place and setSelected
    // sets it.
    void choosingFollowsThePanel()
    {
        Loaded l(testOf({trueFalse(QStringLiteral("tf"), true),
                         choice(QStringLiteral("single"), {"a", "b", "c"}, 1, true),
                         choice(QStringLiteral("several"), {"a", "b", "c", "d"}, 2, false)}));
        TestAttempt &a = l.attempt;
        a.StartAttempt(QStringLiteral("Ann"));
        a.choose(0);
        a.choose(1);
        QVERIFY(!a.isSelected(1, 0) && a.isSelected(1, 1));
        // A true/false question only has places 0 and 1.
        a.choose(4); // no such answer on a true/false question
        QVERIFY(a.isSelected(1, 1) && !a.isSelected(1, 4));

        a.GoNext();
        a.choose(2);
        a.choose(0);
        QVERIFY(a.isSelected(2, 0) && !a.isSelected(2, 2));
        a.choose(3); // beyond the three options
        QVERIFY(a.isSelected(2, 0) && !a.isSelected(2, 3));

        a.GoNext();
        a.toggle(1);
        a.toggle(3);
        a.toggle(1);
        QVERIFY(!a.isSelected(3, 1) && a.isSelected(3, 3));
        a.setSelected(0, true);
        a.setSelected(4, true); // beyond the four options
        // Question numbers here start at 1, as they do for isSelected. Places 3 and 0 are
        // selected; place 4 does not exist on this question.
        QCOMPARE(a.state(3)->selectedCount(), 2);
        // Earlier answers stay where they were.
        QVERIFY(a.isSelected(1, 1) && a.isSelected(2, 0));
    }

    // current counts from 1. Going back from the first question or forward from the last leaves it
    // where it is, and GoTo past the end leaves it on the last question.
    void movingStaysWithinTheTest()
    {
        Loaded l(numberedTest(3));
        TestAttempt &a = l.attempt;
        a.StartAttempt(QStringLiteral("Ann"));
        QCOMPARE(a.current, 1);
        QVERIFY(!a.canGoBack() && a.canGoNext());
        a.GoBack();
        QCOMPARE(a.current, 1);
        a.GoNext();
        a.GoNext();
        QCOMPARE(a.current, 3);
        QVERIFY(a.canGoBack() && !a.canGoNext());
        a.GoNext();
        QCOMPARE(a.current, 3);
        a.GoTo(99);
        QCOMPARE(a.current, 3);
        a.GoFirst();
        QCOMPARE(a.current, 1);
    }

    // Questions 4 and 9 are left open. FirstUnanswered returns the lowest open question number and
    // empty once every question has an answer.
    void firstUnansweredIsTheLowest()
    {
        Loaded l(numberedTest(10));
        TestAttempt &a = l.attempt;
        a.StartAttempt(QStringLiteral("Ann"));
        for (int k = 1; k <= 10; ++k) {
            a.GoTo(k);
            if (k != 4 && k != 9)
                a.choose(0);
        }
        QCOMPARE(a.FirstUnanswered(), std::optional<int>(4));
        a.GoTo(4);
        a.choose(1);
        QCOMPARE(a.FirstUnanswered(), std::optional<int>(9));
        a.GoTo(9);
        a.choose(0);
        QVERIFY(!a.FirstUnanswered());
    }

    void finishingMarksRecordsAndClears()
    {
        TestFile test = testOf({trueFalse(QStringLiteral("Water boils at 100 C at sea level."), true),
                                choice(QStringLiteral("Pick the primes"), {"2", "3", "4", "6"}, 2, true)},
                               MarkingScheme::MarkEachCorrect, true, true);
        Loaded l(test);
        TestAttempt &a = l.attempt;
        // Copied before starting, so the order can be compared after finishing clears the attempt.
        const QList<QuestionState> order = a.states;
        a.StartAttempt(QStringLiteral("Pupil One"));
        a.choose(0); // True
        a.GoNext();
        // Select the display places of options 1 ("2") and 3 ("4").
        a.toggle(a.states[1].positionOf[0]);
        a.toggle(a.states[1].positionOf[2]);
        QVERIFY(a.inProgress);

        FixedClock clock(QDateTime(QDate(2025, 2, 3), QTime(14, 15, 16)));
        const AttemptEnd end = a.EndAttempt(clock, britain());
        // The true/false answer is right and gives 1. The primes question has two correct options,
        // "2" and "3", worth up to 2; picking "2" and "4" earns 1. That is 2 out of 1 + 2 = 3, and
        // question 2 is listed as incorrect.
        QCOMPARE(end.mark.score, 2);
        QCOMPARE(end.mark.maximum, 3);
        QVERIFY(end.results);
        QCOMPARE(end.results->status, ResultsStatus::Ok);
        // Results lines end in CRLF, and the file name is the pupil's name followed by the test
        // name.
        QCOMPARE(readBytes(l.dir.filePath(QStringLiteral("Pupil One Maths.txt"))),
                 QByteArray("\r\nDate: 03/02/2025\r\nTime: 14:15:16\r\nScore:  2  out of  3 \r\n"
                            "Question incorrect:  2 \r\n"));
        QVERIFY(end.showFeedback);
        QVERIFY(end.feedback.contains(QStringLiteral("Correct answer: 2, 3")));
        QVERIFY(!a.inProgress);
        // Finishing clears the answers, so question 1 is unanswered again.
        QCOMPARE(a.FirstUnanswered(), std::optional<int>(1));
        // The next candidate sees the same order.
        for (int k = 0; k < 2; ++k)
            QCOMPARE(a.states[k].positionOf, order[k].positionOf);
    }

    // A results file is data: written while the interface speaks another
    // language it is byte for byte the one written in English, and the class
    // results read it; only what the candidate is shown is translated.
    void resultsFilesDoNotFollowTheInterfaceLanguage()
    {
        const TestFile test =
            testOf({trueFalse(QStringLiteral("The sea is wet"), true),
                    choice(QStringLiteral("Pick the primes"), {"2", "3", "4", "6"}, 2, true),
                    trueFalse(QStringLiteral("Ice is hot"), false)},
                   MarkingScheme::MarkEachCorrect, true, true);
        // A fixed clock keeps the Date and Time lines identical between the two sittings, so the
        // files can be compared byte for byte.
        const FixedClock clock(QDateTime(QDate(2025, 2, 3), QTime(14, 15, 16)));
        // The same answers each time: one right, one wrong, one left out.
        const auto sit = [&](Loaded &l) {
            TestAttempt &a = l.attempt;
            a.StartAttempt(QStringLiteral("Pupil One"));
            a.choose(0);
            a.GoNext();
            // Selects only the display place of option 2, "4", which is a wrong option.
            a.toggle(a.states[1].positionOf[2]);
            return a.EndAttempt(clock, britain());
        };
        const QString file = QStringLiteral("Pupil One Maths.txt");

        Loaded english(test);
        const AttemptEnd inEnglish = sit(english);
        QCOMPARE(inEnglish.results->status, ResultsStatus::Ok);

        EveryTextTranslator other;
        QVERIFY(QCoreApplication::installTranslator(&other));
        Loaded translated(test);
        const AttemptEnd inOther = sit(translated);
        // Removed right after the sitting, so the English check and later tests are not affected
        // by the marker.
        QCoreApplication::removeTranslator(&other);
        QCOMPARE(inOther.results->status, ResultsStatus::Ok);

        // The translator was at work: the feedback is in its language.
        QVERIFY(inOther.feedback.contains(QStringLiteral("[Marking] Question unanswered:")));
        // The English feedback has no '[' at all, so the bracket in the other feedback can only
        // come from the translator.
        QVERIFY(!inEnglish.feedback.contains(u'['));

        const QByteArray bytes = readBytes(translated.dir.filePath(file));
        QCOMPARE(bytes, readBytes(english.dir.filePath(file)));
        // The maximum is 1 + 2 + 1 = 4. Only question 1 is right, which gives a score of 1;
        // question 2 is wrong and question 3 unanswered.
        QCOMPARE(bytes, QByteArray("\r\nDate: 03/02/2025\r\nTime: 14:15:16\r\nScore:  1  out of  4 \r\n"
                                   "Question incorrect:  2 \r\nQuestion unanswered:  3 "));
        const ResultsFileRead read = ParseResultsFile(bytes);
        QCOMPARE(read.attempts.size(), 1);
        QCOMPARE(read.attempts.first().score, 1);
        QCOMPARE(read.attempts.first().maximum, 4);
    }

    // Results that cannot be written leave the attempt as it was, and are
    // written later with the time the attempt was finished.
    void unwrittenResultsKeepTheAnswers()
    {
        Loaded l(testOf({trueFalse(QStringLiteral("q"), true)}, MarkingScheme::MarkEachCorrect, true, false));
        TestAttempt &a = l.attempt;
        // A zero wait makes EndAttempt give up at once while the lock is held.
        a.resultsLockWaitMs = 0;
        const QString file = l.dir.filePath(QStringLiteral("Ann Maths.txt"));
        // Holds the lock file next to the results file, as another writer would, so the write
        // reports LockHeld.
        QLockFile other(file + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        a.StartAttempt(QStringLiteral("Ann"));
        a.choose(0);

        const AttemptEnd end =
            a.EndAttempt(FixedClock(QDateTime(QDate(2025, 2, 3), QTime(9, 0, 0))), britain());
        QCOMPARE(end.results->status, ResultsStatus::LockHeld);
        // The failed write leaves the attempt in progress with its answers kept, and the results
        // stay pending for that path.
        QVERIFY(a.resultsPending() && a.inProgress && a.isAnswered(1));
        QCOMPARE(a.pendingResultsPath(), file);
        QCOMPARE(a.RetryResults().status, ResultsStatus::LockHeld);
        QVERIFY(a.resultsPending() && a.isAnswered(1));
        QVERIFY(!QFileInfo::exists(file));

        other.unlock();
        // Once the lock is free the retry writes the file and then clears the attempt. The Time
        // line is 09:00:00, the moment the attempt was finished, not the moment of the retry.
        QCOMPARE(a.RetryResults().status, ResultsStatus::Ok);
        QVERIFY(!a.resultsPending() && !a.inProgress && !a.isAnswered(1));
        QCOMPARE(readBytes(file),
                 QByteArray("\r\nDate: 03/02/2025\r\nTime: 09:00:00\r\nScore:  1  out of  1 \r\n"));
        // Nothing is pending any more: a second write does nothing.
        QCOMPARE(a.RetryResults().status, ResultsStatus::CannotWrite);
        QCOMPARE(readBytes(file).count("Date: "), 1);
    }

    void optionsDecideWhatFinishingDoes()
    {
        // With both flags after the scheme false, finishing writes no results file and shows no
        // feedback; the folder still holds only the test.
        Loaded quiet(
            testOf({trueFalse(QStringLiteral("q"), true)}, MarkingScheme::MarkEachCorrect, false, false));
        quiet.attempt.StartAttempt(QStringLiteral("Ann"));
        const AttemptEnd end = quiet.attempt.EndAttempt(FixedClock(QDateTime::currentDateTime()));
        QVERIFY(!end.results);
        QVERIFY(!end.showFeedback);
        QCOMPARE(QDir(quiet.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Maths.pdt")});
    }

    // A pupil name with parent-folder steps gets no results file and the standard cannot-write
    // message, but finishing goes on as usual.
    void aHostileNameIsNotRecorded()
    {
        Loaded l(testOf({trueFalse(QStringLiteral("q"), true)}, MarkingScheme::MarkEachCorrect, true, true));
        l.attempt.StartAttempt(QStringLiteral("../../escape"));
        const AttemptEnd end = l.attempt.EndAttempt(FixedClock(QDateTime::currentDateTime()));
        QVERIFY(end.results);
        QCOMPARE(end.results->status, ResultsStatus::CannotWrite);
        QCOMPARE(end.results->message, messages::cannotWrite);
        QVERIFY(end.showFeedback); // the feedback follows as usual
        // Only the test file is present in the folder, so no results file was written there under
        // another name.
        QCOMPARE(QDir(l.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Maths.pdt")});
    }

    // Loading the same file again draws a new order from the new values: 0.1, 0.3, 0.5, 0.7 and
    // 0.9 times 5 give 0, 1, 2, 3 and 4 in turn, which is the identity order.
    void loadingAgainDrawsANewOrder()
    {
        TestFile test = testOf({choice(QStringLiteral("q"), {"a", "b", "c", "d", "e"}, 1, true)});
        Loaded l(test);
        const auto first = l.attempt.states[0].positionOf;
        l.random.setValues({0.1, 0.3, 0.5, 0.7, 0.9});
        l.attempt.LoadTest(l.path, l.random, DisplayFont{});
        QCOMPARE(l.attempt.states[0].positionOf, (std::array<int, 5>{0, 1, 2, 3, 4}));
        QVERIFY(l.attempt.states[0].positionOf != first);
    }

    // A question file of six questions, each with four answers, loads as a test. The attempt is
    // marked as a game file, named after the file, and every question gets the single-answer
    // panel.
    void aGameFileLoadsAsATest()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Quiz.pdg"));
        QList<GameQuestion> qs;
        for (int i = 0; i < 6; ++i)
            qs << GameQuestion{QStringLiteral("g%1").arg(i), {"right", "w", "w", "w"}, Category::Easy};
        QCOMPARE(WriteQuestionFile(file, qs, DisplayFont{}), WriteStatus::Ok);
        TestAttempt a;
        ScriptedRandom random({0.3, 0.6, 0.9, 0.1});
        const TestReadResult r = a.LoadTest(file, random, DisplayFont{});
        QVERIFY(r.ok);
        QVERIFY(a.gameFile);
        QCOMPARE(a.questionCount(), 6);
        QCOMPARE(a.test.name, QStringLiteral("Quiz"));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(panelFor(*a.test.question(k)), AnswerPanel::SingleAnswer);
    }

    // A file that breaks off partway reports invalidFile but keeps the questions that were read
    // whole. They can be sat, and moving stops at the last of them.
    void aBrokenFileKeepsOnlyWhatWasRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Broken.pdt"));
        // Ten questions announced, two whole records, then a fault.
        QVERIFY(writeBytes(
            file,
            " 10 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n\"one\"\r\n 1 \r\n-1 \r\n 0 \r\n\"two\"\r\n 1 \r\n 0 \r\n"
            " 0 \r\n\"three\"\r\n 2 \r\n 9 \r\n"));
        TestAttempt a;
        ScriptedRandom random;
        const TestReadResult r = a.LoadTest(file, random, DisplayFont{});
        QVERIFY(!r.ok);
        QCOMPARE(r.message, messages::invalidFile);
        QVERIFY(a.isLoaded());
        QCOMPARE(a.questionCount(), 2);
        QCOMPARE(a.states.size(), 2);
        a.StartAttempt(QStringLiteral("Ann"));
        a.GoTo(10);
        QCOMPARE(a.current, 2);
        QCOMPARE(a.currentQuestion()->text, QStringLiteral("two"));
        a.GoNext();
        QCOMPARE(a.current, 2);

        // Nothing readable: no test at all.
        QVERIFY(writeBytes(file, "\xff\xfe garbage"));
        a.LoadTest(file, random, DisplayFont{});
        QVERIFY(!a.isLoaded());
        QCOMPARE(a.questionCount(), 0);
    }

    // With no questions, current stays 1 and there is no current question. Choosing and moving do
    // nothing, there is no warning and nothing unanswered, and finishing gives 0 out of 0 with the
    // feedback ending "Well done!".
    void aTestOfNoQuestionsCanBeSat()
    {
        Loaded l(testOf({}, MarkingScheme::MarkEachCorrect, false, true));
        TestAttempt &a = l.attempt;
        QVERIFY(a.isLoaded());
        a.StartAttempt(QStringLiteral("Ann"));
        QCOMPARE(a.current, 1);
        QVERIFY(!a.currentQuestion());
        a.choose(0);
        a.GoNext();
        QCOMPARE(a.current, 1);
        QVERIFY(!a.CheckAnswerCount());
        QVERIFY(!a.FirstUnanswered());
        const AttemptEnd end = a.EndAttempt(FixedClock(QDateTime::currentDateTime()));
        QCOMPARE(end.mark.score, 0);
        QCOMPARE(end.mark.maximum, 0);
        QVERIFY(end.feedback.endsWith(QStringLiteral("Well done!")));
    }

    // CloseTest drops the test and the attempt and puts current back to 1, even from the middle of
    // an attempt.
    void closingEmptiesTheRunner()
    {
        Loaded l(numberedTest(4));
        l.attempt.StartAttempt(QStringLiteral("Ann"));
        l.attempt.GoTo(3);
        l.attempt.CloseTest();
        QVERIFY(!l.attempt.isLoaded());
        QVERIFY(!l.attempt.inProgress);
        QCOMPARE(l.attempt.questionCount(), 0);
        QCOMPARE(l.attempt.current, 1);
    }

private:
    // With three correct answers the first three options are the correct ones, so the names c1 to
    // c3 mark the correct options and w4 and w5 the wrong ones.
    static QStringList kFiveOptions() { return {"c1", "c2", "c3", "w4", "w5"}; }
};

QTEST_GUILESS_MAIN(TestAttemptTest)
#include "test_testattempt.moc"
