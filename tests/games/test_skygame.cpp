// Whole games of Vuz Ivu'v aze Zazid played through its logic, without a
// window: scripted random numbers and a wall clock moved by hand.
#include "games/sky/skygame.h"
#include "skyfixture.h"

#include <QtTest>

using Step = SkyStep;
using Phase = SkyPhase;

namespace {

// Shows the four answers, as the window's display timer does.
void showAnswers(SkyGame &game)
{
    while (game.round().showNextAnswer() >= 0) {
    }
}

int correctBox(const SkyGame &game)
{
    return game.round().current().correctBox;
}

// Answers the question asked, through the check delay: what the game does next.
Step answer(SkyGame &game, bool right)
{
    showAnswers(game);
    const int box = right ? correctBox(game) : (correctBox(game) + 1) % 4;
    if (!game.choose(box) || !game.check())
        return Step::None;
    return game.decide();
}

// Starts a game and answers n questions right; the game then shows the next
// question (its answers not yet appearing).
void climb(SkyGame &game, int n)
{
    QVERIFY(game.start());
    for (int i = 0; i < n; ++i) {
        QCOMPARE(answer(game, true), Step::Won);
        QVERIFY(game.next());
    }
    QCOMPARE(game.count(), n);
}

Category categoryOf(const QString &text)
{
    if (text.startsWith(QLatin1String("Easy")))
        return Category::Easy;
    if (text.startsWith(QLatin1String("Medium")))
        return Category::Medium;
    return Category::Difficult;
}

QString positionsText(const QList<int> &positions)
{
    QStringList texts;
    for (const int p : positions)
        texts << QString::number(p);
    return texts.join(u' ');
}

// Ends a game at count n by a wrong answer and closes the end window:
// whether the player's name is asked for.
bool endAt(SkyGame &game, int n)
{
    climb(game, n);
    if (answer(game, false) != Step::End)
        return false;
    game.showEnd();
    const bool ask = game.closeEnd();
    game.stop();
    return ask;
}

} // namespace

class TestSkyGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ladder();
    void clockText_data();
    void clockText();
    void timerItemOfTypedText_data();
    void timerItemOfTypedText();
    void ratingLines_data();
    void ratingLines();
    void thirtyRightAnswers();
    void wrongAnswerEndsTheGame_data();
    void wrongAnswerEndsTheGame();
    void passesFollowTheSetting_data();
    void passesFollowTheSetting();
    void passesMoveOnWithoutGain();
    void passedQuestionDoesNotComeStraightBack();
    void noQuestionTwiceInAGame_data();
    void noQuestionTwiceInAGame();
    void timeRunsOut_data();
    void timeRunsOut();
    void clockRunsPastTheHourAndSurvivesLateTicks();
    void settingTheComputersClockChangesNothing();
    void unlimitedTimeHasNoClock();
    void bestScoreOnlyForAStrictlyHigherCount();
    void stopAbandonsAtAnyMoment_data();
    void stopAbandonsAtAnyMoment();
    void eightDifferentAfterTheMarksTurnOver();
    void noGameWithoutAFile();
};

void TestSkyGame::ladder()
{
    const QStringList &expected = skyLadder();
    for (int count = 1; count <= kSkyTop; ++count)
        QCOMPARE(SkyGame::FindWinnings(count), std::optional<QString>(expected[count - 1]));
    for (int off : {-1, 0, 31, 100})
        QVERIFY2(!SkyGame::FindWinnings(off), qPrintable(QString::number(off)));
    QCOMPARE(SkyGame::PrizeLine(0), QStringLiteral("You didn't win anything."));
    QCOMPARE(SkyGame::PrizeLine(10), QStringLiteral("You've won \u00a3500."));
    QCOMPARE(SkyGame::PrizeLine(30), QStringLiteral("You've won \u00a3500 Million."));
}

void TestSkyGame::clockText_data()
{
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QString>("text");
    QTest::newRow("five minutes") << 300 << "5:00";
    QTest::newRow("4:07") << 247 << "4:07";
    QTest::newRow("under a minute") << 59 << "0:59";
    QTest::newRow("unlimited's seven") << 420 << "7:00";
    QTest::newRow("zero") << 0 << "0:00";
    QTest::newRow("past zero") << -3 << "0:00";
}

void TestSkyGame::clockText()
{
    QFETCH(int, remaining);
    QFETCH(QString, text);
    QCOMPARE(SkyGame::ClockText(remaining), text);
}

void TestSkyGame::timerItemOfTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item");
    QTest::newRow("the item itself") << " 5 minutes" << 1;
    QTest::newRow("without the leading blank") << "4 minutes" << 0;
    QTest::newRow("blanks all round") << "   6 minutes  " << 2;
    QTest::newRow("capitals") << "UNLIMITED" << 3;
    QTest::newRow("mixed case, blanks inside") << " 4  Minutes" << 0;
    QTest::newRow("another time") << "8 minutes" << -1;
    QTest::newRow("a number alone") << "4" << -1;
    QTest::newRow("nothing") << "" << -1;
    QTest::newRow("blanks") << "   " << -1;
}

void TestSkyGame::timerItemOfTypedText()
{
    QFETCH(QString, typed);
    QFETCH(int, item);
    QCOMPARE(SkyGame::TimerItemFor(typed), item);
    if (item >= 0)
        QCOMPARE(SkyGame::TimerItemFor(SkyGame::TimerItems()[item]), item);
}

void TestSkyGame::ratingLines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("timeUp");
    QTest::addColumn<QString>("rating");
    QTest::newRow("0") << 0 << false << "Oh dear!";
    QTest::newRow("1") << 1 << false << "Better than nothing !";
    QTest::newRow("8") << 8 << false << "Better than nothing !";
    QTest::newRow("9") << 9 << false << "Not bad at all !";
    QTest::newRow("15") << 15 << false << "Not bad at all !";
    QTest::newRow("16") << 16 << false << "Well done !";
    QTest::newRow("20") << 20 << false << "Well done !";
    QTest::newRow("21") << 21 << false << "Fantastic !";
    QTest::newRow("29") << 29 << false << "Fantastic !";
    QTest::newRow("30") << 30 << false << "OK, I give up!";
    QTest::newRow("time up at 12") << 12 << true << "Time's up !";
    QTest::newRow("time up at 0") << 0 << true << "Time's up !";
}

void TestSkyGame::ratingLines()
{
    QFETCH(int, count);
    QFETCH(bool, timeUp);
    QFETCH(QString, rating);
    QCOMPARE(SkyGame::RatingLine(count, timeUp), rating);
}

void TestSkyGame::thirtyRightAnswers()
{
    SkyWorld world;
    SkyGame game(world.state);
    QCOMPARE(game.prizeText(), QString()); // nothing won yet in this run
    QVERIFY(game.start());
    QList<int> asked;
    for (int i = 0; i < kSkyTop; ++i) {
        if (i > 0) {
            QCOMPARE(game.phase(), Phase::BetweenQuestions);
            QVERIFY(game.next());
        }
        QCOMPARE(game.phase(), Phase::Asking);
        asked << game.round().lastPosition();
        // The stage follows the count: 8 Easy, 8 Medium, then Difficult.
        const Category stage = i < 8 ? Category::Easy : i < 16 ? Category::Medium : Category::Difficult;
        QCOMPARE(categoryOf(game.round().current().text), stage);

        QVERIFY(!game.choose(correctBox(game))); // the answers are still appearing
        showAnswers(game);
        QVERIFY(game.choose(correctBox(game)));
        QVERIFY(!game.choose(correctBox(game))); // a second pick is ignored
        QCOMPARE(game.decide(), Step::None);     // not before the right answer shows
        QVERIFY(game.check());
        const Step step = game.decide();
        QCOMPARE(step, i == kSkyTop - 1 ? Step::End : Step::Won);
        QCOMPARE(game.count(), i + 1);
        QCOMPARE(game.prizeText(), skyLadder()[i]);
    }
    // The thirtieth ends the game at once: no Next, no ding for it.
    QCOMPARE(game.phase(), Phase::Ending);
    QVERIFY(!game.next());
    QCOMPARE(world.sound.played, QStringList(kSkyTop - 1, QStringLiteral("dingdong.wav")));

    // Each stage asked different questions (more than the guard's threshold
    // in each category).
    for (auto [from, to] : {std::pair{0, 8}, std::pair{8, 16}, std::pair{16, 30}}) {
        QList<int> stage = asked.mid(from, to - from);
        std::sort(stage.begin(), stage.end());
        QVERIFY(std::adjacent_find(stage.begin(), stage.end()) == stage.end());
    }

    const SkyEnd end = game.showEnd();
    QCOMPARE(end.ratingLine, QStringLiteral("OK, I give up!"));
    QCOMPARE(end.prizeLine, QStringLiteral("You've won \u00a3500 Million."));
    QCOMPARE(world.sound.played.last(), QStringLiteral("success.wav"));
    QVERIFY(game.closeEnd());
    game.setBestName(QStringLiteral("Ann"));
    QCOMPARE(game.leader(), QStringLiteral("Ann: \u00a3500 Million"));
    QCOMPARE(game.bestCount(), 30);
}

void TestSkyGame::wrongAnswerEndsTheGame_data()
{
    QTest::addColumn<int>("rightFirst");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("prizeLine");
    QTest::newRow("first question") << 0 << "Oh dear!"
                                    << "You didn't win anything.";
    QTest::newRow("after 10") << 10 << "Not bad at all !"
                              << "You've won \u00a3500.";
    QTest::newRow("after 29") << 29 << "Fantastic !"
                              << "You've won \u00a3250 Million.";
}

void TestSkyGame::wrongAnswerEndsTheGame()
{
    QFETCH(int, rightFirst);
    QFETCH(QString, rating);
    QFETCH(QString, prizeLine);
    SkyWorld world;
    SkyGame game(world.state);
    climb(game, rightFirst);
    world.sound.played.clear();
    QCOMPARE(answer(game, false), Step::End);
    QCOMPARE(game.phase(), Phase::Ending);
    QCOMPARE(game.count(), rightFirst); // the prize reached is kept
    QCOMPARE(world.sound.played, QStringList{QStringLiteral("error.wav")});
    QVERIFY(!game.clockRunning());
    for (int i = 0; i < kSkyMaxPasses; ++i)
        QVERIFY(!game.passShown(i));
    QVERIFY(!game.next());

    QCOMPARE(game.endDelayMs(), 1000); // the first end of the run
    const SkyEnd end = game.showEnd();
    QCOMPARE(end.ratingLine, rating);
    QCOMPARE(end.prizeLine, prizeLine);
    QCOMPARE(world.sound.played, QStringList{QStringLiteral("error.wav")}); // success only at the top
    QCOMPARE(game.endDelayMs(), 2000);                                      // later ends wait two seconds
    QCOMPARE(game.closeEnd(), rightFirst > 0);
}

void TestSkyGame::passesFollowTheSetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("none chosen (-1)") << -1 << 0;
}

void TestSkyGame::passesFollowTheSetting()
{
    QFETCH(int, setting);
    QFETCH(int, shown);
    SkyWorld world;
    world.state.run.passes = setting;
    SkyGame game(world.state);
    QVERIFY(game.start());
    for (int i = 0; i < kSkyMaxPasses; ++i)
        QCOMPARE(game.passShown(i), i < shown);
    showAnswers(game);
    // Every pass offered can be used once, one a question.
    for (int i = 0; i < kSkyMaxPasses; ++i) {
        QCOMPARE(game.pass(i), i < shown);
        if (i < shown) {
            QVERIFY(!game.passShown(i));
            QCOMPARE(game.passDone(), Step::Next);
            QVERIFY(game.next());
            showAnswers(game);
        }
    }
    QCOMPARE(game.count(), 0);
}

void TestSkyGame::passesMoveOnWithoutGain()
{
    SkyWorld world; // three passes
    SkyGame game(world.state);
    climb(game, 7);
    QVERIFY(!game.pass(0)); // the answers are still appearing
    showAnswers(game);
    world.sound.played.clear();
    const int passed = game.round().lastPosition();
    QVERIFY(game.pass(2));
    QVERIFY(!game.passShown(2));
    QVERIFY(game.passShown(0) && game.passShown(1));
    QVERIFY(!game.round().accepting());
    QVERIFY(!game.choose(correctBox(game))); // no answer after a pass
    QVERIFY(!game.pass(0));                  // nor a second pass
    QCOMPARE(game.phase(), Phase::Passing);
    QCOMPARE(game.passDone(), Step::Next);
    QCOMPARE(game.passDone(), Step::None);
    QCOMPARE(game.count(), 7);
    QVERIFY(world.sound.played.isEmpty());

    // The question after a pass is of the same stage, a different one, and
    // takes the passed question's place in the stage.
    QVERIFY(game.next());
    QCOMPARE(categoryOf(game.round().current().text), Category::Easy);
    QVERIFY(game.round().lastPosition() != passed);
    QCOMPARE(game.round().history().positions[7], game.round().lastPosition());

    // Both other passes, on later questions; then none is left.
    showAnswers(game);
    QVERIFY(game.pass(0));
    QCOMPARE(game.passDone(), Step::Next);
    QVERIFY(game.next());
    QCOMPARE(answer(game, true), Step::Won);
    QCOMPARE(game.prizeText(), QStringLiteral("125"));
    QVERIFY(game.next());
    QCOMPARE(categoryOf(game.round().current().text), Category::Medium);
    showAnswers(game);
    QVERIFY(game.pass(1));
    QCOMPARE(game.passDone(), Step::Next);
    QVERIFY(game.next());
    showAnswers(game);
    for (int i = 0; i < kSkyMaxPasses; ++i)
        QVERIFY(!game.pass(i));
    QVERIFY(game.round().accepting());
    QCOMPARE(game.count(), 8);
}

void TestSkyGame::passedQuestionDoesNotComeStraightBack()
{
    // Nine of the ten Easy questions were asked in earlier games: the first
    // question is the tenth, and drawing it uses the category up. The pass
    // shows its answer; the draw again at the same count must not bring it back.
    SkyWorld world;
    for (int p = 1; p <= 9; ++p)
        world.state.usedMarks.used[size_t(p)] = true;
    world.state.usedMarks.counters[0] = 9;
    world.random.setValues({0.95, 0.05, 0.3, 0.55, 0.8}); // 0.95 draws position 10 of 10
    SkyGame game(world.state);
    QVERIFY(game.start());
    QCOMPARE(game.round().lastPosition(), 10);
    showAnswers(game);
    QVERIFY(game.pass(0));
    QCOMPARE(game.passDone(), Step::Next);
    QVERIFY(game.next());
    QVERIFY(game.round().lastPosition() != 10);
    QCOMPARE(categoryOf(game.round().current().text), Category::Easy);
    QCOMPARE(game.round().history().positions[0], game.round().lastPosition());
}

void TestSkyGame::noQuestionTwiceInAGame_data()
{
    // Games played one after another on one small file: R a right answer, P
    // a pass, W a wrong answer (which ends the game). The used marks carry
    // over from game to game and turn over as each category is used up.
    QTest::addColumn<QList<int>>("counts"); // Easy, Medium, Difficult
    QTest::addColumn<QStringList>("games");
    QTest::newRow("passes while the Easy marks turn over")
        << QList<int>{10, 10, 15}
        << QStringList{"RRRRW", "RPRRPRRPRRW", "RRRRRRRPRRPRRRRRPRW", "PPRRRPRRPRW"};
    QTest::newRow("passes in the Medium stage, game after game")
        << QList<int>{8, 9, 15}
        << QStringList{"RRRRRRRRRPRRRPRRRW", "RRRRRRRRPRRPRRRRPRRW", "RRRRRRRRRRRPPRPRPRW",
                       "RRRRRRRRRRRRRPPRRRW"};
    QTest::newRow("passes before and after the first wrong game")
        << QList<int>{9, 9, 14} << QStringList{"PW", "PPRW", "RPRPRPRW", "RRRPPPRRRRRRRRRPRW"};
    QTest::newRow("five passes, Difficult stage")
        << QList<int>{8, 8, 14}
        << QStringList{"RRRRRRRRRRRRRRRRPRPRPRPRPRRRRRW", "RRRRRRRRRRRRRRRRRRRRPPPPPRRRRRRRRRR"};
    QTest::newRow("a category smaller than a stage") // every question asked, the oldest comes back
        << QList<int>{4, 5, 14} << QStringList{"PRPRRPRRRPRW", "RRPRRRRRRRPRRRRW"};
}

void TestSkyGame::noQuestionTwiceInAGame()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, games);
    SkyWorld world(counts[0], counts[1], counts[2]);
    world.state.run.passes = 5;
    world.state.run.timeLimitMinutes = kSkyUnlimited;
    SkyGame game(world.state);
    const std::array<std::pair<int, int>, 3> range = {
        {{1, counts[0]},
         {counts[0] + 1, counts[0] + counts[1]},
         {counts[0] + counts[1] + 1, counts[0] + counts[1] + counts[2]}}};
    for (const QString &moves : games) {
        QVERIFY(game.start());
        QList<int> asked; // this game's questions, in the order they came
        for (qsizetype i = 0; i < moves.size(); ++i) {
            if (i > 0)
                QVERIFY(game.next());
            const int k = game.round().lastPosition();
            const int c = static_cast<int>(categoryOf(game.round().current().text)) - 1;
            const auto [first, last] = range[static_cast<size_t>(c)];
            QVERIFY(k >= first && k <= last);
            QList<int> askedHere; // asked earlier in this game, of this category, each once
            for (const int p : asked)
                if (p >= first && p <= last && !askedHere.contains(p))
                    askedHere << p;
            const QString where = QStringLiteral("game \"%1\", move %2: question %3 after %4")
                                      .arg(moves)
                                      .arg(i + 1)
                                      .arg(k)
                                      .arg(positionsText(asked));
            if (askedHere.size() < last - first + 1) {
                QVERIFY2(!askedHere.contains(k), qPrintable(where));
            } else {
                // The whole category was asked: one comes back, but not the
                // one just asked.
                QVERIFY2(k != asked.last(), qPrintable(where));
            }
            asked << k;
            showAnswers(game);
            const QChar move = moves[i];
            if (move == u'P') {
                QVERIFY(game.pass(static_cast<int>(moves.left(i).count(u'P'))));
                QCOMPARE(game.passDone(), Step::Next);
            } else {
                const Step step = answer(game, move == u'R');
                QCOMPARE(step, move == u'W' || game.count() == kSkyTop ? Step::End : Step::Won);
            }
        }
        if (game.phase() == Phase::Ending) {
            game.showEnd();
            game.closeEnd();
        }
        game.stop();
    }
}

void TestSkyGame::timeRunsOut_data()
{
    QTest::addColumn<QString>("moment");
    for (const char *m : {"appearing", "accepting", "checking", "deciding", "passing", "between"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestSkyGame::timeRunsOut()
{
    QFETCH(QString, moment);
    SkyWorld world;
    world.state.run.timeLimitMinutes = 4;
    SkyGame game(world.state);
    climb(game, 3);
    QVERIFY(game.clockRunning());
    QCOMPARE(game.clockText(), QStringLiteral("4:00"));
    if (moment != QLatin1String("appearing"))
        showAnswers(game);
    if (moment == QLatin1String("checking") || moment == QLatin1String("deciding"))
        QVERIFY(game.choose(correctBox(game)));
    if (moment == QLatin1String("deciding"))
        QVERIFY(game.check());
    if (moment == QLatin1String("passing"))
        QVERIFY(game.pass(0));
    if (moment == QLatin1String("between"))
        QCOMPARE(answer(game, true), Step::Won);
    const int count = game.count();

    world.advance(239);
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("0:01"));
    world.sound.played.clear();
    world.advance(1);
    QCOMPARE(game.tick(), Step::End);
    QCOMPARE(game.clockText(), QStringLiteral("0:00"));
    QVERIFY(game.timeUp());
    QCOMPARE(game.phase(), Phase::Ending);
    QCOMPARE(world.sound.played, QStringList{QStringLiteral("uhu.wav")});
    QVERIFY(!game.round().accepting());
    QVERIFY(game.round().current().text.isEmpty()); // the question area is cleared
    for (int i = 0; i < kSkyMaxPasses; ++i)
        QVERIFY(!game.passShown(i));

    // The game ends once: an answer being checked does not count, and
    // nothing of the game goes on.
    QVERIFY(!game.choose(0));
    QVERIFY(!game.check());
    QCOMPARE(game.decide(), Step::None);
    QVERIFY(!game.pass(1));
    QCOMPARE(game.passDone(), Step::None);
    QVERIFY(!game.next());
    world.advance(5);
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.count(), count);
    QCOMPARE(world.sound.played, QStringList{QStringLiteral("uhu.wav")});

    const SkyEnd end = game.showEnd();
    QCOMPARE(end.ratingLine, QStringLiteral("Time's up !"));
    QCOMPARE(end.prizeLine, SkyGame::PrizeLine(count));
    QVERIFY(game.closeEnd()); // the prize reached is kept, and is a best
    QCOMPARE(game.bestCount(), count);
    QVERIFY(!game.closeEnd());

    // The next game starts with a full clock and no time-up.
    QVERIFY(game.start());
    QVERIFY(!game.timeUp());
    QCOMPARE(game.clockText(), QStringLiteral("4:00"));
}

void TestSkyGame::clockRunsPastTheHourAndSurvivesLateTicks()
{
    SkyWorld world;
    world.clock.set(QDateTime(QDate(2026, 12, 13), QTime(10, 58, 30)));
    SkyGame game(world.state); // five minutes
    QVERIFY(game.start());
    QCOMPARE(game.clockText(), QStringLiteral("5:00"));
    world.advance(53);
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("4:07"));
    world.advance(60); // 11:00:23, past the hour
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("3:07"));
    world.advance(186);
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("0:01"));
    // The tick at 0 never comes: the next one is two seconds late.
    world.advance(3);
    QCOMPARE(game.tick(), Step::End);
    QCOMPARE(game.clockText(), QStringLiteral("0:00"));
    QVERIFY(game.timeUp());

    // A limit off the list (no item chosen gives 3 minutes) runs as it is.
    world.state.run.timeLimitMinutes = 3;
    game.stop();
    QVERIFY(game.start());
    QVERIFY(game.clockRunning());
    QCOMPARE(game.clockText(), QStringLiteral("3:00"));
    world.advance(179);
    QCOMPARE(game.tick(), Step::None);
    world.advance(1);
    QCOMPARE(game.tick(), Step::End);
}

void TestSkyGame::settingTheComputersClockChangesNothing()
{
    SkyWorld world;
    world.state.run.timeLimitMinutes = 4;
    SkyGame game(world.state);
    QVERIFY(game.start());
    world.advance(10);
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("3:50"));
    // The time of day is set back an hour, then forward a day, while the game
    // goes on: the clock counts the time that passed, and nothing else.
    world.clock.set(world.clock.now().addSecs(-3600));
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("3:50"));
    world.advance(5);
    world.clock.set(world.clock.now().addDays(1).addSecs(1234));
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("3:45"));
    QCOMPARE(answer(game, true), Step::Won);
    world.advance(224);
    QCOMPARE(game.tick(), Step::None);
    QCOMPARE(game.clockText(), QStringLiteral("0:01"));
    world.advance(1);
    QCOMPARE(game.tick(), Step::End);
    QVERIFY(game.timeUp());
}

void TestSkyGame::unlimitedTimeHasNoClock()
{
    SkyWorld world;
    world.state.run.timeLimitMinutes = kSkyUnlimited;
    SkyGame game(world.state);
    QVERIFY(game.start());
    QVERIFY(!game.clockRunning());
    for (int i = 0; i < 5; ++i) {
        world.advance(1000);
        QCOMPARE(game.tick(), Step::None);
    }
    QCOMPARE(answer(game, true), Step::Won);
    QVERIFY(!game.timeUp());
}

void TestSkyGame::bestScoreOnlyForAStrictlyHigherCount()
{
    SkyWorld world;
    SkyGame game(world.state);
    QCOMPARE(game.bestCount(), 0);
    QVERIFY(!endAt(game, 0)); // nothing won beats nothing
    QVERIFY(endAt(game, 3));
    game.setBestName(QStringLiteral("Ann"));
    QCOMPARE(game.leader(), QStringLiteral("Ann: \u00a34"));
    QVERIFY(!endAt(game, 3)); // equal: no name asked
    QVERIFY(!endAt(game, 2));
    QCOMPARE(game.bestCount(), 3);
    QCOMPARE(game.leader(), QStringLiteral("Ann: \u00a34"));

    // With the best score hidden a new best is kept without a name.
    world.state.run.showBestScore = false;
    QVERIFY(!endAt(game, 5));
    QCOMPARE(game.bestCount(), 5);
    QCOMPARE(game.leader(), QStringLiteral("\u00a316"));

    // An empty name shows the prize alone.
    world.state.run.showBestScore = true;
    QVERIFY(endAt(game, 9));
    game.setBestName(QString());
    QCOMPARE(game.leader(), QStringLiteral("\u00a3250"));

    // The prize text stays from game to game; opening a file leaves the best.
    QVERIFY(game.start());
    QCOMPARE(game.prizeText(), QStringLiteral("250"));
    world.open();
    QCOMPARE(game.bestCount(), 9);
}

void TestSkyGame::stopAbandonsAtAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    for (const char *m : {"appearing", "checking", "deciding", "passing", "between", "ending"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestSkyGame::stopAbandonsAtAnyMoment()
{
    QFETCH(QString, moment);
    SkyWorld world;
    SkyGame game(world.state);
    climb(game, 4);
    if (moment != QLatin1String("appearing"))
        showAnswers(game);
    if (moment == QLatin1String("checking") || moment == QLatin1String("deciding"))
        QVERIFY(game.choose(correctBox(game)));
    if (moment == QLatin1String("deciding"))
        QVERIFY(game.check());
    if (moment == QLatin1String("passing"))
        QVERIFY(game.pass(0));
    if (moment == QLatin1String("between"))
        QCOMPARE(answer(game, true), Step::Won);
    if (moment == QLatin1String("ending"))
        QCOMPARE(answer(game, false), Step::End);

    game.stop();
    QCOMPARE(game.phase(), Phase::Idle);
    QVERIFY(!game.clockRunning());
    QVERIFY(!game.round().accepting());
    QCOMPARE(game.decide(), Step::None);
    QCOMPARE(game.passDone(), Step::None);
    world.advance(600);
    QCOMPARE(game.tick(), Step::None);
    QVERIFY(!game.next());
    QVERIFY(!game.closeEnd());
    QCOMPARE(game.bestCount(), 0);
}

void TestSkyGame::eightDifferentAfterTheMarksTurnOver()
{
    // Eight Easy questions: a first game uses five of them, so the second
    // game's Easy stage runs through the rest, the marks turn over, and only
    // the repeat guard keeps the stage's first three from coming back.
    SkyWorld world(8, 10, 15);
    SkyGame game(world.state);
    QVERIFY(endAt(game, 4));
    QVERIFY(game.start());
    QList<int> asked;
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            QVERIFY(game.next());
        asked << game.round().lastPosition();
        QCOMPARE(answer(game, true), Step::Won);
    }
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestSkyGame::noGameWithoutAFile()
{
    SkyWorld world;
    SkyGame game(world.state);
    world.state.closeGameFile();
    QVERIFY(!game.start());
    QCOMPARE(game.phase(), Phase::Idle);
    QVERIFY(!game.clockRunning());

    // A file that can no longer be read stops the game between questions.
    world.open();
    QVERIFY(game.start());
    QCOMPARE(answer(game, true), Step::Won);
    QVERIFY(QFile::remove(world.path));
    QVERIFY(!game.next());
    QCOMPARE(game.phase(), Phase::Idle);
    QVERIFY(!game.clockRunning());
}

QTEST_GUILESS_MAIN(TestSkyGame)
#include "test_skygame.moc"
