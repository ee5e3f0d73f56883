// Whole races of At the races played through the logic, without a window.
#include "games/connections/connectionsgame.h"
#include "games/races/racegame.h"
#include "racefixture.h"

#include <QFile>
#include <QtTest>

using namespace racetrack;
using Step = RaceStep;
Q_DECLARE_METATYPE(RaceStep)

namespace {

// The announced side is asked and answers, right or wrong; returns what the
// check delay brings.
Step answer(RaceGame &game, bool right)
{
    if (!game.ask())
        return Step::None;
    while (game.round().showNextAnswer() >= 0) {
    }
    const int correct = game.round().current().correctBox;
    if (!game.choose(right ? correct : (correct + 1) % 4))
        return Step::None;
    return game.confirm();
}

// The gallop's ticks, to its end; returns how it ended (Announce or Win).
Step gallop(RaceGame &game)
{
    Step step = Step::None;
    for (int i = 0; i < 1000 && step == Step::None && game.gallopingHorse() >= 0; ++i)
        step = game.gallopTick();
    return step;
}

// One turn: a right answer gallops to its end, a wrong one is followed by
// Next. Returns Announce when the next side has been named, or Win.
Step turn(RaceGame &game, bool right)
{
    const Step step = answer(game, right);
    if (step == Step::Gallop)
        return gallop(game);
    if (step == Step::Next && game.next())
        return Step::Announce;
    return Step::None;
}

// Plays until a side wins: `winner` answers right, the other side wrong.
// Returns the number of turns, or -1 when the race did not end in a win.
int playToWin(RaceGame &game, int winner)
{
    for (int turns = 1; turns <= 40; ++turns) {
        const Step step = turn(game, game.side() == winner);
        if (step == Step::Win)
            return turns;
        if (step != Step::Announce)
            return -1;
    }
    return -1;
}

} // namespace

class TestRaceGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whoIsAskedFirst_data();
    void whoIsAskedFirst();
    void eachSideCanWin_data();
    void eachSideCanWin();
    void wrongAnswerMovesNoHorseAndPassesTheTurn();
    void rightAnswersRaiseTheStage();
    void creepOnlyWhileBothHorsesAreBehindItsLimit();
    void runOutLastsUntilBothHorsesPassTheLine();
    void fenceWrapsAndStartLineScrollsAway();
    void stopAtAnyMoment_data();
    void stopAtAnyMoment();
    void soundsFollowTheSetting_data();
    void soundsFollowTheSetting();
    void noRaceWithoutAReadableFile();
};

// Each letter is what happened before the race looked at: "1" and "2" a race
// won by that side, "s" a race stopped without a winner, "c" a new game of
// Connections (which flips the same starting toggle).
void TestRaceGame::whoIsAskedFirst_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("sameNames");
    QTest::addColumn<int>("firstSide");
    QTest::newRow("first race of the run") << "" << false << 1;
    QTest::newRow("after player 1 won") << "1" << false << 2;
    QTest::newRow("after player 2 won") << "2" << false << 1;
    QTest::newRow("after a stopped race") << "s" << false << 2;
    QTest::newRow("after two stopped races") << "ss" << false << 1;
    QTest::newRow("a win, then a stopped race") << "1s" << false << 1;
    QTest::newRow("player 2 won twice") << "22" << false << 1;
    QTest::newRow("after a game of Connections") << "c" << false << 2;
    QTest::newRow("Connections, then a stopped race") << "cs" << false << 1;
    QTest::newRow("a win, then Connections") << "2c" << false << 1;
    // The winner is remembered as a side: two players of one name still
    // give the loser the first question.
    QTest::newRow("player 2 won, both of one name") << "2" << true << 1;
    QTest::newRow("player 1 won, both of one name") << "1" << true << 2;
}

void TestRaceGame::whoIsAskedFirst()
{
    QFETCH(QString, before);
    QFETCH(bool, sameNames);
    QFETCH(int, firstSide);
    RaceWorld world;
    if (sameNames)
        world.state.twoPlayer.names = {QStringLiteral("Sam"), QStringLiteral("Sam")};
    RaceGame game(world.state);
    for (const QChar c : before) {
        if (c == u'c') {
            ConnectionsGame connections(world.state);
            QVERIFY(connections.start());
            connections.stop();
            continue;
        }
        QVERIFY(game.start());
        if (c != u's')
            QVERIFY(playToWin(game, c.digitValue()) > 0);
        game.stop();
    }
    QVERIFY(game.start());
    QCOMPARE(game.phase(), RacePhase::Announcing);
    QCOMPARE(game.side(), firstSide);
    QCOMPARE(world.state.twoPlayer.sideToMove, firstSide);
    QCOMPARE(game.winnerSide(), 0);
}

void TestRaceGame::eachSideCanWin_data()
{
    QTest::addColumn<int>("winner");
    QTest::addColumn<QString>("text");
    QTest::newRow("player 1") << 1 << "Ann wins.";
    QTest::newRow("player 2") << 2 << "Bob wins.";
}

void TestRaceGame::eachSideCanWin()
{
    QFETCH(int, winner);
    QFETCH(QString, text);
    RaceWorld world;
    RaceGame game(world.state);
    QVERIFY(game.start());
    const int horse = winner - 1;
    const int loser = 1 - horse;
    // Without the creep, a horse from the start needs eight gallops of 1800
    // twips: seven leave it at 12720, short of the winning mark.
    for (int gallops = 1; gallops <= 8; ++gallops) {
        while (game.side() != winner)
            QCOMPARE(turn(game, false), Step::Announce);
        QCOMPARE(answer(game, true), Step::Gallop);
        QCOMPARE(game.gallopingHorse(), horse);
        const Step end = gallop(game);
        QCOMPARE(game.horseLeft(horse), kHorseStart + 1800 * gallops);
        QCOMPARE(game.horseLeft(loser), kHorseStart);
        QCOMPARE(game.rightAnswers(), gallops);
        QCOMPARE(end, gallops < 8 ? Step::Announce : Step::Win);
    }
    QCOMPARE(game.phase(), RacePhase::Won);
    QCOMPARE(game.winnerSide(), winner);
    QVERIFY(!game.crowdCheering());
    QVERIFY(game.finishShown());
    QCOMPARE(game.finishLineLeft(), kFinishLine);
    QCOMPARE(game.finishSignLeft(), kFinishSign);
    QVERIFY(game.runningOut());
    QVERIFY(game.winDue());
    QCOMPARE(game.winGame(), text);
    // The win window is shown once.
    QVERIFY(!game.winDue());
    QCOMPARE(game.winGame(), QString());
    // No more answers or gallops once the race is won.
    QVERIFY(!game.ask());
    QCOMPARE(game.gallopTick(), Step::None);
}

void TestRaceGame::wrongAnswerMovesNoHorseAndPassesTheTurn()
{
    RaceWorld world;
    RaceGame game(world.state);
    QVERIFY(game.start());
    QCOMPARE(game.side(), 1);
    QVERIFY(!game.next()); // Next belongs after a wrong answer only
    QCOMPARE(answer(game, false), Step::Next);
    QCOMPARE(game.phase(), RacePhase::WaitingNext);
    QCOMPARE(game.gallopingHorse(), -1);
    QCOMPARE(game.gallopTick(), Step::None);
    QCOMPARE(game.horseLeft(0), kHorseStart);
    QCOMPARE(game.horseLeft(1), kHorseStart);
    QCOMPARE(game.rightAnswers(), 0);
    QVERIFY(!game.creeping());
    QVERIFY(game.next());
    QCOMPARE(game.side(), 2);
    QVERIFY(game.ask());
    QVERIFY(game.round().current().text.startsWith(QStringLiteral("Easy")));
    // A second pick is not taken; the first one is confirmed.
    while (game.round().showNextAnswer() >= 0) {
    }
    const int correct = game.round().current().correctBox;
    QVERIFY(game.choose((correct + 1) % 4));
    QVERIFY(!game.choose(correct));
    QCOMPARE(game.confirm(), Step::Next);
    QCOMPARE(game.confirm(), Step::None);
}

void TestRaceGame::rightAnswersRaiseTheStage()
{
    RaceWorld world;
    RaceGame game(world.state);
    QVERIFY(game.start());
    // Both sides answer right, in turn: Easy for the first four right answers
    // of the race, Medium for the next four, then Difficult.
    for (int L = 0; L < 10; ++L) {
        QVERIFY(game.ask());
        const QString expected = L < 4   ? QStringLiteral("Easy")
                                 : L < 8 ? QStringLiteral("Medium")
                                         : QStringLiteral("Difficult");
        QVERIFY2(game.round().current().text.startsWith(expected), qPrintable(game.round().current().text));
        while (game.round().showNextAnswer() >= 0) {
        }
        QVERIFY(game.choose(game.round().current().correctBox));
        QCOMPARE(game.confirm(), Step::Gallop);
        QCOMPARE(gallop(game), Step::Announce);
    }
    QCOMPARE(game.rightAnswers(), 10);
    QCOMPARE(game.horseLeft(0), kHorseStart + 5 * 1800);
    QCOMPARE(game.horseLeft(1), kHorseStart + 5 * 1800);
    // Wrong answers keep the stage.
    QCOMPARE(turn(game, false), Step::Announce);
    QVERIFY(game.ask());
    QVERIFY(game.round().current().text.startsWith(QStringLiteral("Difficult")));
}

void TestRaceGame::creepOnlyWhileBothHorsesAreBehindItsLimit()
{
    RaceWorld world;
    RaceGame game(world.state);
    QVERIFY(game.start());
    QVERIFY(!game.creeping()); // not before the first gallop

    // Player 1's first gallop ends with both horses behind the limit: the
    // creep moves both alike, and the next gallop's first tick stops it.
    QCOMPARE(turn(game, true), Step::Announce);
    QVERIFY(game.creeping());
    game.creepTick();
    game.creepTick();
    QCOMPARE(game.horseLeft(0), kHorseStart + 1800 + 30);
    QCOMPARE(game.horseLeft(1), kHorseStart + 30);
    QCOMPARE(answer(game, true), Step::Gallop); // player 2
    QVERIFY(game.creeping());                   // the creep runs until the horse moves
    game.gallopTick();
    QVERIFY(!game.creeping());
    game.creepTick();
    QCOMPARE(game.horseLeft(0), kHorseStart + 1800 + 30);
    QCOMPARE(game.horseLeft(1), kHorseStart + 30 + 30);
    QCOMPARE(gallop(game), Step::Announce);
    QVERIFY(game.creeping());
    QCOMPARE(game.horseLeft(1), kHorseStart + 30 + 1800);

    // Player 1 gallops three more times, player 2 missing: 7350 at the end,
    // still behind the limit, so the creep runs until player 1 is beyond 8100.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(turn(game, true), Step::Announce);
        QCOMPARE(turn(game, false), Step::Announce);
    }
    QCOMPARE(game.horseLeft(0), 7350);
    QVERIFY(game.creeping());
    int ticks = 0;
    while (game.creeping() && ticks < 100) {
        game.creepTick();
        ++ticks;
    }
    QCOMPARE(game.horseLeft(0), 8115);
    QCOMPARE(ticks, 51);
    QCOMPARE(game.horseLeft(1), kHorseStart + 30 + 1800 + 51 * 15);
    game.creepTick();
    QCOMPARE(game.horseLeft(0), 8115); // it stays stopped

    // Player 2 gallops while player 1 stands between 8100 and 8400: one step
    // of the creep follows, and it stops again.
    QCOMPARE(turn(game, false), Step::Announce); // player 1 misses
    QCOMPARE(turn(game, true), Step::Announce);  // player 2's gallop
    QVERIFY(game.creeping());
    game.creepTick();
    QVERIFY(!game.creeping());
    QCOMPARE(game.horseLeft(0), 8130);

    // Once a horse ends a gallop beyond 8400 the creep never starts again.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(turn(game, true), Step::Announce);
        QVERIFY(!game.creeping());
        QCOMPARE(turn(game, true), Step::Announce);
        QVERIFY(!game.creeping());
    }
}

void TestRaceGame::runOutLastsUntilBothHorsesPassTheLine()
{
    RaceWorld world;
    RaceGame game(world.state);
    QVERIFY(game.start());
    QVERIFY(playToWin(game, 1) > 0);
    const int winnerAt = game.horseLeft(0);
    const int loserAt = game.horseLeft(1);
    QVERIFY(winnerAt > kWinningMark);
    QCOMPARE(loserAt, kHorseStart); // player 2 never answered right
    int ticks = 0;
    while (game.runningOut() && ticks < 1000) {
        // Until the last tick, a horse is still at or before the line.
        QVERIFY(game.horseLeft(0) <= game.finishLineLeft() || game.horseLeft(1) <= game.finishLineLeft());
        QVERIFY(game.horsesRunning());
        QVERIFY(game.fenceMoving());
        game.runOutTick();
        ++ticks;
    }
    QVERIFY(!game.runningOut());
    QVERIFY(game.horseLeft(0) > game.finishLineLeft());
    QVERIFY(game.horseLeft(1) > game.finishLineLeft());
    // Horses, line and sign all moved 30 a tick.
    QCOMPARE(game.horseLeft(1), loserAt + 30 * ticks);
    QCOMPARE(game.horseLeft(0), winnerAt + 30 * ticks);
    QCOMPARE(game.finishLineLeft(), kFinishLine - 30 * ticks);
    QCOMPARE(game.finishSignLeft(), kFinishSign - 30 * ticks);
    QVERIFY(!game.fenceMoving());
    QVERIFY(!game.finishShown());
    QVERIFY(!game.horsesRunning());
    // The win window is still to come; the run-out does not end the race.
    QCOMPARE(game.phase(), RacePhase::Won);
    QVERIFY(game.winDue());
    const int fence = game.fenceLeft();
    game.fenceTick();
    game.runOutTick();
    QCOMPARE(game.fenceLeft(), fence);
    QCOMPARE(game.horseLeft(1), loserAt + 30 * ticks);
}

void TestRaceGame::fenceWrapsAndStartLineScrollsAway()
{
    RaceWorld world;
    RaceGame game(world.state);
    game.fenceTick();
    game.startLineTick();
    QCOMPARE(game.fenceLeft(), 0); // nothing moves before a race
    QCOMPARE(game.startLineLeft(), kStartLine);
    QVERIFY(game.start());
    QVERIFY(game.fenceMoving());
    QVERIFY(game.startLineMoving());
    for (int i = 0; i < 59; ++i)
        game.startLineTick();
    QCOMPARE(game.startLineLeft(), -15);
    QVERIFY(game.startLineMoving());
    game.startLineTick();
    QCOMPARE(game.startLineLeft(), kStartLineGone);
    QVERIFY(!game.startLineMoving());
    game.startLineTick();
    QCOMPARE(game.startLineLeft(), kStartLineGone);

    for (int i = 0; i < 360; ++i)
        game.fenceTick();
    QCOMPARE(game.fenceLeft(), -16200);
    game.fenceTick(); // below -16230: back to the start of the pattern
    QCOMPARE(game.fenceLeft(), 0);
    game.fenceTick();
    QCOMPARE(game.fenceLeft(), -45);
    QVERIFY(game.fenceMoving());
}

// Where a race is when Stop comes.
void TestRaceGame::stopAtAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("nextFirstSide");
    // Without a winner the toggle decides: side 2 in the second race.
    QTest::newRow("announced") << "announced" << 2;
    QTest::newRow("answers appearing") << "appearing" << 2;
    QTest::newRow("answers awaited") << "awaited" << 2;
    QTest::newRow("answer chosen") << "chosen" << 2;
    QTest::newRow("waiting for Next") << "next" << 2;
    QTest::newRow("galloping") << "galloping" << 2;
    QTest::newRow("creeping") << "creeping" << 2;
    // After a win the loser, player 1, begins; the win is not forgotten.
    QTest::newRow("won, running out") << "won" << 1;
    QTest::newRow("won, run out") << "ranout" << 1;
    QTest::newRow("won, win window shown") << "shown" << 1;
}

void TestRaceGame::stopAtAnyMoment()
{
    QFETCH(QString, moment);
    QFETCH(int, nextFirstSide);
    RaceWorld world;
    RaceGame game(world.state);
    QVERIFY(game.start());
    if (moment != QLatin1String("announced"))
        QVERIFY(game.ask());
    if (moment == QLatin1String("appearing")) {
        game.round().showNextAnswer();
    } else if (moment == QLatin1String("awaited") || moment == QLatin1String("chosen")) {
        while (game.round().showNextAnswer() >= 0) {
        }
        if (moment == QLatin1String("chosen"))
            QVERIFY(game.choose(0));
    } else if (moment == QLatin1String("next")) {
        QVERIFY(game.round().current().text.size() > 0);
        while (game.round().showNextAnswer() >= 0) {
        }
        QVERIFY(game.choose((game.round().current().correctBox + 1) % 4));
        QCOMPARE(game.confirm(), Step::Next);
    } else if (moment == QLatin1String("galloping") || moment == QLatin1String("creeping")) {
        while (game.round().showNextAnswer() >= 0) {
        }
        QVERIFY(game.choose(game.round().current().correctBox));
        QCOMPARE(game.confirm(), Step::Gallop);
        for (int i = 0; i < 10; ++i)
            game.gallopTick();
        if (moment == QLatin1String("creeping")) {
            QCOMPARE(gallop(game), Step::Announce);
            game.creepTick();
            QVERIFY(game.creeping());
        }
    } else if (moment == QLatin1String("won") || moment == QLatin1String("ranout") ||
               moment == QLatin1String("shown")) {
        QVERIFY(game.round().current().text.size() > 0);
        // The race begins with the question already drawn: answer it wrong.
        while (game.round().showNextAnswer() >= 0) {
        }
        QVERIFY(game.choose((game.round().current().correctBox + 1) % 4));
        QCOMPARE(game.confirm(), Step::Next);
        QVERIFY(game.next());
        QVERIFY(playToWin(game, 2) > 0);
        for (int i = 0; i < 20; ++i)
            game.runOutTick();
        if (moment != QLatin1String("won"))
            while (game.runningOut())
                game.runOutTick();
        if (moment == QLatin1String("shown"))
            QCOMPARE(game.winGame(), QStringLiteral("Bob wins."));
    }
    world.sound.played.clear();

    game.stop();
    QCOMPARE(game.phase(), RacePhase::Idle);
    QVERIFY(!game.racing());
    QCOMPARE(game.horseLeft(0), kHorseStart);
    QCOMPARE(game.horseLeft(1), kHorseStart);
    QCOMPARE(game.gallopingHorse(), -1);
    QVERIFY(!game.creeping());
    QVERIFY(!game.fenceMoving());
    QVERIFY(!game.startLineMoving());
    QVERIFY(!game.runningOut());
    QVERIFY(!game.finishShown());
    QVERIFY(!game.horsesRunning());
    QVERIFY(!game.crowdCheering());
    QCOMPARE(game.fenceLeft(), 0);
    QCOMPARE(game.startLineLeft(), kStartLine);
    QVERIFY(!game.round().accepting());
    QVERIFY(game.round().current().text.isEmpty());
    QCOMPARE(world.sound.played, QStringList{QStringLiteral("Blank.wav")});
    // A win window due when Stop came still comes, once; none other does.
    const bool due = moment == QLatin1String("won") || moment == QLatin1String("ranout");
    QCOMPARE(game.winDue(), due);
    QCOMPARE(game.winGame(), due ? QStringLiteral("Bob wins.") : QString());
    QVERIFY(!game.winDue());
    QCOMPARE(game.winGame(), QString());
    // Nothing of the old race moves the horses any more.
    game.gallopTick();
    game.creepTick();
    game.runOutTick();
    QCOMPARE(game.horseLeft(0), kHorseStart);
    QCOMPARE(game.horseLeft(1), kHorseStart);
    QCOMPARE(game.confirm(), Step::None);

    // Start at once: a fresh race.
    QVERIFY(game.start());
    QCOMPARE(game.side(), nextFirstSide);
    QCOMPARE(game.phase(), RacePhase::Announcing);
    QVERIFY(!game.winDue());
    QCOMPARE(game.winnerSide(), 0);
    QCOMPARE(game.rightAnswers(), 0);
    QVERIFY(game.fenceMoving());
    QVERIFY(game.startLineMoving());
    QVERIFY(game.horsesRunning());
    QVERIFY(game.ask());
    QVERIFY(game.round().current().text.startsWith(QStringLiteral("Easy")));
}

void TestRaceGame::soundsFollowTheSetting_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("expected");
    // Two races won in a row: the win is cheered every time; Stop's silence
    // plays whatever the setting.
    const QString crowd = QStringLiteral("Crowd.wav");
    const QString success = QStringLiteral("success.wav");
    const QString blank = QStringLiteral("Blank.wav");
    QTest::newRow("sound on") << true
                              << QStringList{crowd, crowd, success, blank, crowd, crowd, success, blank};
    QTest::newRow("sound off") << false << QStringList{blank, blank};
}

void TestRaceGame::soundsFollowTheSetting()
{
    QFETCH(bool, soundOn);
    QFETCH(QStringList, expected);
    RaceWorld world;
    world.state.settings.soundOn = soundOn ? -1 : 0;
    RaceGame game(world.state);
    for (int race = 0; race < 2; ++race) {
        QVERIFY(game.start());
        game.crowdTick();
        // No right or wrong sound in this game.
        QVERIFY(playToWin(game, race + 1) > 0);
        game.crowdTick(); // the crowd is quiet once a horse has won
        while (game.runningOut())
            game.runOutTick();
        game.stop();
    }
    QCOMPARE(world.sound.played, expected);
}

void TestRaceGame::noRaceWithoutAReadableFile()
{
    RaceWorld world;
    RaceGame game(world.state);
    world.state.closeGameFile();
    QVERIFY(!game.start());
    QVERIFY(!game.racing());
    QVERIFY(!game.fenceMoving());
    QVERIFY(world.sound.played.isEmpty());

    // A file that cannot be read again when the question is due stops the race.
    world.open();
    QVERIFY(game.start());
    QVERIFY(QFile::remove(world.path));
    QVERIFY(!game.ask());
    QVERIFY(!game.racing());
    QVERIFY(!game.fenceMoving());
    QVERIFY(!game.crowdCheering());
}

QTEST_GUILESS_MAIN(TestRaceGame)
#include "test_racegame.moc"
