/*
 * Checks the question-drawing and answer-round logic against fixed expectations. Each game's
 * schedule maps a question count L to an Easy, Medium or Difficult stage. DrawPosition picks a
 * 1-based position in that category's range of the bank, consulting UsedMarks, which may span
 * games, and a per-game StageHistory of remembered positions. ClockRandom drives the statistical
 * runs, while ScriptedRandom feeds exact numbers and reports how many were consumed. The later
 * tests write a question file, open it as a bank and walk a QuestionRound through preparing,
 * showing answers one by one and taking a single choice.
 */
#include "questions/questionround.h"
#include "support/testseams.h"

#include <QTemporaryDir>
#include <QtTest>
#include <random>
#include <set>

namespace {

// Builds a bank that holds only the category counts and their total, which is all the draw tests
// need; positions run in category order, so bankWith(8, 5, 5) gives Easy 1..8, Medium 9..13 and
// Difficult 14..18.
QuestionBank bankWith(int easy, int medium, int difficult)
{
    QuestionBank bank;
    bank.categoryCounts = {qint16(easy), qint16(medium), qint16(difficult)};
    bank.questionCount = qint16(easy + medium + difficult);
    return bank;
}

} // namespace

class QuestionRoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the last L of the Easy and Medium stages and the schedule's slot count; for
    // Millionaire, L 0..4 is Easy, 5..9 is Medium and 10 onward is Difficult.
    void stagesOfEachGame_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("lastEasy");
        QTest::addColumn<int>("lastMedium");
        QTest::addColumn<int>("slotCount");
        QTest::newRow("Millionaire") << int(GameKind::Millionaire) << 4 << 9 << 4;
        QTest::newRow("Sky") << int(GameKind::Sky) << 7 << 15 << 20;
        QTest::newRow("Connections") << int(GameKind::Connections) << 4 << 9 << 10;
        QTest::newRow("Races") << int(GameKind::Races) << 3 << 7 << 4;
        QTest::newRow("Snakes") << int(GameKind::Snakes) << 3 << 7 << 4;
    }

    void stagesOfEachGame()
    {
        QFETCH(int, game);
        QFETCH(int, lastEasy);
        QFETCH(int, lastMedium);
        QFETCH(int, slotCount);
        const GameSchedule &s = scheduleFor(GameKind(game));
        QCOMPARE(int(s.game), game);
        QCOMPARE(s.slotCount, slotCount);
        // Probes both sides of each stage boundary, so an off-by-one in either limit fails here.
        QCOMPARE(categoryFor(0, s), Category::Easy);
        QCOMPARE(categoryFor(lastEasy, s), Category::Easy);
        QCOMPARE(categoryFor(lastEasy + 1, s), Category::Medium);
        QCOMPARE(categoryFor(lastMedium, s), Category::Medium);
        QCOMPARE(categoryFor(lastMedium + 1, s), Category::Difficult);
        // stageStart returns the first L of the stage holding L, so for Millionaire stageStart(9)
        // is 5.
        QCOMPARE(stageStart(lastMedium, s), lastEasy + 1);
    }

    void drawsInTheCategoryRange()
    {
        // Easy 1..6, Medium 7..13, Difficult 14..21.
        const QuestionBank bank = bankWith(6, 7, 8);
        const GameSchedule &s = scheduleFor(GameKind::Millionaire);
        ClockRandom random;
        // Fifty games of fifteen draws repeat the check over many clock-based random numbers; each
        // game starts with fresh marks and history.
        for (int game = 0; game < 50; ++game) {
            UsedMarks marks;
            StageHistory history(s.slotCount);
            for (int L = 0; L < 15; ++L) {
                const int k = DrawPosition(L, s, bank, marks, history, random);
                // These bounds restate Millionaire's stages from the data above: five Easy, five
                // Medium, then Difficult.
                const auto [low, high] = L < 5    ? std::pair(1, 6)
                                         : L < 10 ? std::pair(7, 13)
                                                  : std::pair(14, 21);
                QVERIFY2(k >= low && k <= high, qPrintable(QStringLiteral("L=%1 k=%2").arg(L).arg(k)));
            }
        }
    }

    // Each row sets the number of questions in every category and how many draws a round makes.
    void noRepeatWithinAStageWhileTheGuardIsOn_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("questions");
        QTest::newRow("Millionaire, 5 a category") << int(GameKind::Millionaire) << 5 << 15;
        QTest::newRow("Sky, 14 a category") << int(GameKind::Sky) << 14 << 30;
        QTest::newRow("Races, 5 a category") << int(GameKind::Races) << 5 << 12;
        QTest::newRow("Snakes, 4 a category") << int(GameKind::Snakes) << 4 << 12;
    }

    void noRepeatWithinAStageWhileTheGuardIsOn()
    {
        QFETCH(int, game);
        QFETCH(int, count);
        QFETCH(int, questions);
        const QuestionBank bank = bankWith(count, count, count);
        const GameSchedule &s = scheduleFor(GameKind(game));
        ClockRandom random;
        UsedMarks marks; // shared across games, as in the program
        for (int round = 0; round < 300; ++round) {
            StageHistory history(s.slotCount);
            std::map<int, std::set<int>> guarded; // stage start -> positions of its remembered questions
            for (int L = 0; L < questions; ++L) {
                const int start = stageStart(L, s);
                const int k = DrawPosition(L, s, bank, marks, history, random);
                // The guard counts as on for Easy and Medium in every game, but for Difficult only
                // when the schedule's third threshold is non-negative.
                const bool guardOn = categoryFor(L, s) != Category::Difficult || s.guardThreshold[2] >= 0;
                if (guardOn)
                    QVERIFY2(
                        !guarded[start].count(k),
                        qPrintable(QStringLiteral("round %1 L=%2 repeated %3").arg(round).arg(L).arg(k)));
                // A draw is remembered only while its slot in the stage is below s.stored, or
                // always when stored is negative; this matches how many positions StageHistory
                // keeps.
                const int slot = L - start;
                if (s.stored < 0 || slot < s.stored)
                    guarded[start].insert(k);
            }
        }
    }

    // Five draws from three questions cannot all differ, so the test asks only that each draw
    // returns and stays in 1..3.
    void smallCategoryMayRepeatButNeverHangs()
    {
        // Three Easy questions for Millionaire's five-question Easy stage.
        const QuestionBank bank = bankWith(3, 5, 5);
        const GameSchedule &s = scheduleFor(GameKind::Millionaire);
        ClockRandom random;
        UsedMarks marks;
        StageHistory history(s.slotCount);
        std::map<int, int> seen;
        for (int L = 0; L < 5; ++L)
            ++seen[DrawPosition(L, s, bank, marks, history, random)];
        for (const auto &[k, n] : seen)
            QVERIFY(k >= 1 && k <= 3);
        QVERIFY(seen.size() <= 3);
    }

    // Passes and wrong answers draw again at the same count. On a small
    // category these sequences reach a state where every unused question was
    // asked earlier in the stage: the draw must still end at once, in the
    // category, and stay random.
    void drawAgainAtTheSameCountAlwaysEnds_data()
    {
        // Each row sets the size of the Easy category for a game and an answer sequence.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("easy");
        QTest::addColumn<QString>("answers"); // R right, W wrong, P pass
        QTest::newRow("Connections") << int(GameKind::Connections) << 5 << "RRRWRW";
        QTest::newRow("At the races") << int(GameKind::Races) << 5 << "WWRRRWW";
        QTest::newRow("Vuz Ivu'v aze Zazid") << int(GameKind::Sky) << 8 << "RRRRRRRPP";
    }

    void drawAgainAtTheSameCountAlwaysEnds()
    {
        QFETCH(int, game);
        QFETCH(int, easy);
        QFETCH(QString, answers);
        const QuestionBank bank = bankWith(easy, 5, 5);
        const GameSchedule &s = scheduleFor(GameKind(game));
        std::set<int> lastDraws;
        // Seeding a Mersenne Twister with 1..40 makes every run replay the same 64 numbers per
        // seed through ScriptedRandom.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            std::mt19937 engine(seed);
            QList<double> script;
            for (int i = 0; i < 64; ++i)
                script.append(std::uniform_real_distribution<double>(0.0, 1.0)(engine));
            ScriptedRandom random(script);
            UsedMarks marks;
            StageHistory history(s.slotCount);
            int L = 0;
            int k = DrawPosition(L, s, bank, marks, history, random);
            for (const QChar answer : answers) {
                // Only a right answer advances L; wrong answers and passes draw again at the same
                // L.
                if (answer == u'R')
                    ++L;
                // drawn() counts the numbers consumed, so a draw that used more than two has
                // retried.
                const int before = random.drawn();
                k = DrawPosition(L, s, bank, marks, history, random);
                QVERIFY2(random.drawn() - before <= 2, "the draw looped");
                // Each row's R count equals that game's last Easy L (4, 3 and 7), so every draw
                // stays in Easy.
                QVERIFY2(k >= 1 && k <= easy, qPrintable(QStringLiteral("seed %1: k=%2").arg(seed).arg(k)));
            }
            lastDraws.insert(k);
        }
        // Different random numbers give different questions at the end.
        QVERIFY2(lastDraws.size() >= 3, qPrintable(QStringLiteral("%1 positions").arg(lastDraws.size())));
    }

    // Races with eight Easy questions: history is rebuilt for each game, but the shared marks keep
    // all eight draws distinct across the four games.
    void usedMarksCarryOverUntilTheCategoryIsUsedUp()
    {
        const QuestionBank bank = bankWith(8, 5, 5);
        const GameSchedule &s = scheduleFor(GameKind::Races);
        ClockRandom random;
        UsedMarks marks;
        std::set<int> drawn;
        // Two short games of two Easy questions each, then more: the first
        // eight draws cover all eight Easy questions once.
        for (int game = 0; game < 4; ++game) {
            StageHistory history(s.slotCount);
            for (int L = 0; L < 2; ++L)
                QVERIFY(drawn.insert(DrawPosition(L, s, bank, marks, history, random)).second);
        }
        QCOMPARE(drawn.size(), size_t(8));
        // The eighth draw used the category up: every mark is clear again.
        QCOMPARE(marks.counters[0], 0);
        for (int k = 1; k <= 8; ++k)
            QVERIFY(!marks.isUsed(k));
        // Sets a mark and counter by hand to show that ClearUsedMarks resets both.
        marks.used[3] = true;
        marks.counters = {1, 0, 0};
        ClearUsedMarks(marks);
        QVERIFY(!marks.isUsed(3));
        QCOMPARE(marks.counters[0], 0);
    }

    void scriptedDrawSkipsUsedAndGuarded()
    {
        // Easy 1..5: r = 0.0 gives 1, 0.2 gives 2, 0.4 gives 3.
        const QuestionBank bank = bankWith(5, 5, 5);
        const GameSchedule &s = scheduleFor(GameKind::Millionaire);
        // A miss costs one more number, which chooses among the allowed
        // positions: 0.2 of {2, 3, 4, 5} is 2, then 0.2 of {3, 4, 5} is 3.
        ScriptedRandom random({0.0, 0.0, 0.2, 0.0, 0.2});
        UsedMarks marks;
        StageHistory history(s.slotCount);
        // The first draw takes 0.0 and gets 1. The second hits used 1 with 0.0, then takes 0.2 of
        // {2, 3, 4, 5}. The third misses on 1 again before 0.2 picks 3.
        QCOMPARE(DrawPosition(0, s, bank, marks, history, random), 1);
        QCOMPARE(DrawPosition(1, s, bank, marks, history, random), 2); // 1 is used
        QCOMPARE(DrawPosition(2, s, bank, marks, history, random), 3); // 1 and 2 are used
        // History holds positions in slot order over Millionaire's four slots; the unfilled slot
        // stays zero.
        QCOMPARE(history.positions, (std::vector<int>{1, 2, 3, 0}));
        QCOMPARE(random.drawn(), 5);
    }

    void connectionsDifficultGuard()
    {
        // Difficult positions 11..30 (E = M = 5, D = 20): the guard compares
        // with the first four Difficult questions, and only while L < D.
        const QuestionBank bank = bankWith(5, 5, 20);
        const GameSchedule &s = scheduleFor(GameKind::Connections);
        StageHistory history(s.slotCount);
        UsedMarks marks;
        ScriptedRandom random({0.0, 0.1});
        // L = 10 is the first Difficult draw; 0.0 gives 11, which fills the stage's first slot.
        QCOMPARE(DrawPosition(10, s, bank, marks, history, random), 11);
        // Clearing the marks leaves only the guard to refuse 11, so the second 0.0 takes the
        // lowest position not remembered: L = 11 gives 12, up to L = 14 giving 15.
        for (int L = 11; L <= 14; ++L) {
            ClearUsedMarks(marks); // only the guard can refuse 11 now
            // 11 is refused; the second number takes the first allowed position.
            random.setValues({0.0, 0.0});
            QCOMPARE(DrawPosition(L, s, bank, marks, history, random), 11 + L - 10);
        }
        // Only the first four questions of the stage are remembered.
        QCOMPARE(history.positions[3], 14);
        QCOMPARE(history.positions[4], 0);
        ClearUsedMarks(marks);
        random.setValues({0.2});
        // 0.2 of twenty positions is offset 4, so 15; it was drawn at L = 14 but lies past the
        // four remembered slots, so it is accepted.
        QCOMPARE(DrawPosition(15, s, bank, marks, history, random), 15);
        ClearUsedMarks(marks);
        random.setValues({0.0});
        QCOMPARE(DrawPosition(20, s, bank, marks, history, random), 11); // L = D: the guard is off
    }

    // In these games L = 8 and 9 are Difficult, because the Medium stage ends at 7.
    void racesAndSnakesHaveNoDifficultGuard()
    {
        const QuestionBank bank = bankWith(5, 5, 5);
        for (GameKind game : {GameKind::Races, GameKind::Snakes}) {
            const GameSchedule &s = scheduleFor(game);
            StageHistory history(s.slotCount);
            UsedMarks marks;
            ScriptedRandom random({0.0});
            QCOMPARE(DrawPosition(8, s, bank, marks, history, random), 11);
            ClearUsedMarks(marks);
            // With the marks cleared and no Difficult guard, 11 is accepted a second time in the
            // same stage.
            QCOMPARE(DrawPosition(9, s, bank, marks, history, random), 11);
        }
    }

    // Each shuffle must be a permutation of 0..3 with answer 0, the right one, in correctBox.
    void correctAnswerLandsInEachBoxAboutAQuarter()
    {
        ClockRandom random;
        std::array<int, 4> boxes{};
        const int n = 8000;
        for (int i = 0; i < n; ++i) {
            CurrentQuestion q;
            ShuffleAnswers(q, random);
            std::array<int, 4> sorted = q.order;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, (std::array<int, 4>{0, 1, 2, 3}));
            QCOMPARE(q.order[size_t(q.correctBox)], 0);
            ++boxes[size_t(q.correctBox)];
        }
        // A quarter is 2000; 6 standard deviations either side is about +-230.
        for (int count : boxes)
            QVERIFY2(count > 1750 && count < 2250, qPrintable(QString::number(count)));
    }

    // Writes fifteen questions, five per category, each with "right" as answer 0, then reads them
    // back through the file format.
    void roundAcceptsOneChoiceOnlyOnceAllAnswersAreShown()
    {
        QTemporaryDir dir;
        QList<GameQuestion> list;
        for (int i = 0; i < 15; ++i)
            list << GameQuestion{
                QStringLiteral("Q%1 & more").arg(i + 1),
                {QStringLiteral("right"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")},
                Category(i / 5 + 1)};
        const QString path = dir.filePath(QStringLiteral("q.pdg"));
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{}), WriteStatus::Ok);
        QuestionBank bank;
        QCOMPARE(OpenQuestionBank(bank, path).status, OpenStatus::Ok);
        UsedMarks marks;
        // The first number picks position 3 of Easy 1..5; the remaining four shuffle the answers.
        ScriptedRandom random({0.5, 0.75, 0.25, 0.0, 0.5});
        QuestionRound round(scheduleFor(GameKind::Millionaire), bank, marks, random);
        QVERIFY(round.prepare(0));
        QCOMPARE(round.lastPosition(), 3);
        // The single ampersand written to the file comes back doubled in the round's text.
        QCOMPARE(round.current().text, QStringLiteral("Q3 && more"));
        // order: 0.75 -> 3, 0.25 -> 1, 0.0 -> 0, then 0.5 -> 2.
        QCOMPARE(round.current().order, (std::array<int, 4>{3, 1, 0, 2}));
        // Answer 0 sits in box 2 of the order checked above.
        QCOMPARE(round.current().correctBox, 2);
        // A choice is refused while answers are still being shown.
        QVERIFY(!round.choose(1));
        for (int step = 0; step < 4; ++step) {
            QVERIFY(!round.accepting());
            // showNextAnswer reveals boxes 0..3 in turn, then returns -1 once all are shown.
            QCOMPARE(round.showNextAnswer(), step);
        }
        QCOMPARE(round.showNextAnswer(), -1);
        QVERIFY(round.accepting());
        // Only the first choice is kept; any later one is refused and chosenBox stays 2.
        QVERIFY(round.choose(2));
        QVERIFY(!round.choose(0));
        QCOMPARE(round.current().chosenBox, 2);
        QVERIFY(round.isRight());
    }

    // Letters a to d, in either case, map to boxes 0..3; other keys map to none.
    void answerKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("box");
        QTest::newRow("a") << int('a') << 0;
        QTest::newRow("B") << int('B') << 1;
        QTest::newRow("d") << int('d') << 3;
        QTest::newRow("e") << int('e') << -1;
        QTest::newRow("Enter") << 13 << -1;
        QTest::newRow("Space") << 32 << -1;
    }

    void answerKeys()
    {
        QFETCH(int, key);
        QFETCH(int, box);
        // value_or(-1) turns the empty result into -1 so it compares with the data column.
        QCOMPARE(answerKeyBox(key).value_or(-1), box);
    }
};

// Runs the suite without creating a GUI application object.
QTEST_GUILESS_MAIN(QuestionRoundTest)
#include "test_questionround.moc"
