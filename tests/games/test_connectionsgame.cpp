// Whole games of Connections played through its logic, without a window.
#include "connectionsfixture.h"
#include "games/connections/connectionsgame.h"

#include <QtTest>

using Step = ConnectionsStep;

namespace {

struct Asked
{
    int cellsWon;
    QString category;
};

// One turn as the window's timers run it: the side to play chooses a cell,
// the question comes, its answers appear, the side answers right or wrong
// and the staged steps follow. Returns the last step: Turn (the other side
// is to play) or WinGame; None when something was refused.
Step playTurn(ConnectionsGame &game, int cell, bool right, QList<Asked> *asked = nullptr)
{
    if (game.chooseCell(cell) != CellChoice::Chosen || !game.ask())
        return Step::None;
    if (asked)
        asked->append({game.cellsWon(), ConnectionsWorld::categoryOf(game.round().current())});
    while (game.round().showNextAnswer() >= 0) {
    }
    const int correct = game.round().current().correctBox;
    if (!game.choose(right ? correct : (correct + 1) % 4))
        return Step::None;
    Step step = game.confirm();
    if (step == Step::WinBox)
        step = game.winBox();
    if (step == Step::Continue)
        step = game.continueTurn();
    if (step == Step::Next)
        step = game.next() ? Step::Turn : Step::None;
    return step;
}

// Plays a game that `winner` wins along the given chain while the other
// side answers wrong on `spare`; returns the side that began.
int playWin(ConnectionsGame &game, int winner, const QList<int> &chain, int spare)
{
    if (!game.start())
        return -1;
    const int first = game.side();
    for (int i = 0; i < chain.size();) {
        const bool mine = game.side() == winner;
        const Step step = playTurn(game, mine ? chain[i] : spare, mine);
        if (step == Step::None)
            return -1;
        if (mine)
            ++i;
        if (step == Step::WinGame)
            break;
    }
    if (game.phase() != ConnectionsPhase::Won)
        return -1;
    game.showWin();
    game.stop();
    return first;
}

const QList<int> kTopRow{13, 4, 16, 19, 2};  // side 1 joins left and right along it
const QList<int> kLeftColumn{13, 5, 17, 10}; // side 2 joins top and bottom down it

} // namespace

class TestConnectionsGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachSideWinsAlongItsChain_data();
    void eachSideWinsAlongItsChain();
    void wrongAnswerLeavesTheCellForTheOtherSide();
    void cellsThatCannotBeChosen();
    void loserOfTheLastGameStarts();
    void sidesWithTheSameNameStillHandOverTheStart();
    void categoryFollowsTheCellsWon();
};

void TestConnectionsGame::eachSideWinsAlongItsChain_data()
{
    QTest::addColumn<int>("winner");
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("side 1 along the top row") << 1 << true;
    QTest::newRow("side 2 down the left column") << 2 << true;
    QTest::newRow("side 1 without sound") << 1 << false;
}

void TestConnectionsGame::eachSideWinsAlongItsChain()
{
    QFETCH(int, winner);
    QFETCH(bool, soundOn);
    ConnectionsWorld world;
    world.state.settings.soundOn = soundOn ? -1 : 0;
    ConnectionsGame game(world.state);
    const QList<int> chain = winner == 1 ? kTopRow : kLeftColumn;
    const int spare = 20; // the loser keeps trying cell 20 and missing

    QVERIFY(game.start());
    QCOMPARE(game.side(), 1); // the first game of the run
    QCOMPARE(game.turnText(), QStringLiteral("Ann's turn. Choose a number:"));
    int claimed = 0;
    int turns = 0;
    while (game.phase() != ConnectionsPhase::Won) {
        const int side = game.side();
        const bool mine = side == winner;
        const Step step = playTurn(game, mine ? chain[claimed] : spare, mine);
        ++turns;
        if (mine)
            ++claimed;
        QCOMPARE(game.cellsWon(), claimed);
        QVERIFY(game.board().isFree(spare));
        if (claimed < chain.size()) {
            // Not yet joined: the turn passes, whether the answer was right or wrong.
            QCOMPARE(step, Step::Turn);
            QCOMPARE(game.side(), 3 - side);
            QVERIFY(game.winnerName().isEmpty());
        } else {
            QCOMPARE(step, Step::WinGame);
        }
        QVERIFY(turns < 20);
    }
    for (int n : chain)
        QCOMPARE(game.board().owner(n), winner);
    QCOMPARE(game.winnerSide(), winner);
    const QString name = winner == 1 ? QStringLiteral("Ann") : QStringLiteral("Bob");
    QCOMPARE(game.showWin(), name + QStringLiteral(" wins."));

    QStringList expected;
    if (soundOn) {
        // The loser's misses and the winner's hits, turn by turn, then the win.
        for (int i = 0, c = 0; c < chain.size(); ++i) {
            const bool mine = (i % 2 == 0) == (winner == 1);
            expected << (mine ? QStringLiteral("dingdong.wav") : QStringLiteral("error.wav"));
            c += mine ? 1 : 0;
        }
        expected << QStringLiteral("success.wav");
    }
    QCOMPARE(world.sound.played, expected);

    // The end of the game keeps the winner (for who starts next) and the marks.
    game.stop();
    QCOMPARE(game.phase(), ConnectionsPhase::Idle);
    QCOMPARE(game.winnerName(), name);
    QCOMPARE(game.board().owner(chain.first()), winner);
}

void TestConnectionsGame::wrongAnswerLeavesTheCellForTheOtherSide()
{
    ConnectionsWorld world;
    ConnectionsGame game(world.state);
    QVERIFY(game.start());
    QCOMPARE(game.side(), 1);
    QCOMPARE(game.chooseCell(8), CellChoice::Chosen);
    QVERIFY(game.ask());
    while (game.round().showNextAnswer() >= 0) {
    }
    QVERIFY(game.choose((game.round().current().correctBox + 2) % 4));
    QCOMPARE(game.confirm(), Step::Continue);
    QCOMPARE(game.continueTurn(), Step::Next);
    QCOMPARE(game.phase(), ConnectionsPhase::AwaitingNext);
    QVERIFY(game.board().isFree(8));
    QCOMPARE(game.cellsWon(), 0);
    QCOMPARE(game.chooseCell(8), CellChoice::Ignored); // nobody's turn until Next
    QVERIFY(game.next());
    QCOMPARE(game.side(), 2);
    QCOMPARE(playTurn(game, 8, true), Step::Turn);
    QCOMPARE(game.board().owner(8), 2);
    QCOMPARE(game.cellsWon(), 1);
    QCOMPARE(game.side(), 1);
}

void TestConnectionsGame::cellsThatCannotBeChosen()
{
    ConnectionsWorld world;
    ConnectionsGame game(world.state);
    QCOMPARE(game.chooseCell(5), CellChoice::Ignored); // no game
    QVERIFY(game.start());
    QCOMPARE(playTurn(game, 5, true), Step::Turn);
    for (int n : {0, 21, -3, 5})
        QCOMPARE(game.chooseCell(n), CellChoice::Refused);
    QCOMPARE(game.phase(), ConnectionsPhase::ChoosingCell);
    QCOMPARE(game.chooseCell(6), CellChoice::Chosen);
    QCOMPARE(game.chooseCell(7), CellChoice::Ignored); // one cell a turn
    QCOMPARE(game.chosenCell(), 6);
    // Without a game file there is no game.
    game.stop();
    world.state.closeGameFile();
    QVERIFY(!game.start());
    QCOMPARE(game.phase(), ConnectionsPhase::Idle);
}

void TestConnectionsGame::loserOfTheLastGameStarts()
{
    ConnectionsWorld world;
    ConnectionsGame game(world.state);
    QCOMPARE(world.state.twoPlayer.sideToMove, 0);
    // The first game of the run: side 1. Side 2 wins it, so side 1 starts
    // the next (where the toggle alone would give side 2); side 1 wins that,
    // so side 2 starts the third.
    QCOMPARE(playWin(game, 2, kLeftColumn, 20), 1);
    QCOMPARE(playWin(game, 1, kTopRow, 20), 1);
    QVERIFY(game.start());
    QCOMPARE(game.side(), 2);
    QCOMPARE(playTurn(game, 7, true), Step::Turn);
    // Stopped: no winner, and the board keeps its marks until the next start.
    game.stop();
    QCOMPARE(game.winnerSide(), 0);
    QCOMPARE(game.board().owner(7), 2);
    // Without a winner the toggle decides, alternating from game to game.
    QVERIFY(game.start());
    QCOMPARE(game.side(), 2);
    QVERIFY(game.board().isFree(7));
    game.stop();
    QVERIFY(game.start());
    QCOMPARE(game.side(), 1);
    game.stop();
    // Another two-sided game started in between flips the shared toggle too.
    world.state.run.startingSide = 1 - world.state.run.startingSide;
    QVERIFY(game.start());
    QCOMPARE(game.side(), 1);
}

void TestConnectionsGame::sidesWithTheSameNameStillHandOverTheStart()
{
    ConnectionsWorld world;
    world.state.twoPlayer.names = {QStringLiteral("Sam"), QStringLiteral("Sam")};
    ConnectionsGame game(world.state);
    QCOMPARE(playWin(game, 2, kLeftColumn, 20), 1);
    QCOMPARE(game.winnerName(), QStringLiteral("Sam"));
    // Side 2 won, so side 1 starts, although both are called Sam.
    QVERIFY(game.start());
    QCOMPARE(game.side(), 1);
}

void TestConnectionsGame::categoryFollowsTheCellsWon()
{
    ConnectionsWorld world;
    ConnectionsGame game(world.state);
    QVERIFY(game.start());
    // Thirteen cells won without a chain: side 1 holds the two left columns,
    // side 2 the top of the two right ones (not down to the bottom row).
    // Wrong answers in between keep the count where it is.
    const QList<std::pair<int, bool>> side1 = {{13, true}, {5, false}, {5, true}, {17, true},
                                               {10, true}, {4, false}, {4, true}, {9, true},
                                               {1, false}, {1, true},  {15, true}};
    const QList<std::pair<int, bool>> side2 = {{19, true},  {6, true},   {18, false}, {18, true},
                                               {2, true},   {14, true},  {20, false}, {20, false},
                                               {20, false}, {20, false}, {20, false}};
    QList<Asked> asked;
    for (int i = 0; i < side1.size(); ++i) {
        for (const auto &[cell, right] : {side1[i], side2[i]}) {
            const int before = game.cellsWon();
            QCOMPARE(playTurn(game, cell, right, &asked), Step::Turn);
            QCOMPARE(game.cellsWon(), before + (right ? 1 : 0));
        }
    }
    QCOMPARE(game.cellsWon(), 13);
    QCOMPARE(game.winnerSide(), 0);
    QSet<int> countsAsked;
    for (const Asked &a : asked) {
        const QString expected = a.cellsWon < 5    ? QStringLiteral("Easy")
                                 : a.cellsWon < 10 ? QStringLiteral("Medium")
                                                   : QStringLiteral("Difficult");
        QVERIFY2(a.category == expected,
                 qPrintable(QStringLiteral("%1 cells won: a %2 question").arg(a.cellsWon).arg(a.category)));
        countsAsked << a.cellsWon;
    }
    // Every count from 0 to 13 was asked at, the Difficult ones included.
    QCOMPARE(countsAsked.size(), 14);
    QCOMPARE(asked.size(), 22);
}

QTEST_GUILESS_MAIN(TestConnectionsGame)
#include "test_connectionsgame.moc"
