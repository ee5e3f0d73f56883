// The Connections board: its cells and places, claims, and the chain test
// checked against a flood fill over every way to claim cells.
#include "games/connections/connectionsboard.h"

#include <QSet>
#include <QtTest>
#include <algorithm>
#include <bit>
#include <functional>

using Winner = ConnectionsBoard::Winner;

namespace {

constexpr int kCells = ConnectionsBoard::kCellCount;
constexpr std::array<int, 6> kOffsets = {-8, -7, -1, 1, 7, 8};

// The board as sets of cells (bit n - 1 for cell n), worked out from the
// slots: two cells touch when their slots are one of the six offsets apart.
struct Cells
{
    std::array<quint32, kCells> neighbours{};
    quint32 column0 = 0, column4 = 0, row0 = 0, row3 = 0;

    Cells()
    {
        for (int a = 1; a <= kCells; ++a) {
            const CellPlace pa = *ConnectionsBoard::lookUp(a);
            const quint32 bit = 1u << (a - 1);
            if (pa.column == 0)
                column0 |= bit;
            if (pa.column == 4)
                column4 |= bit;
            if (pa.row == 0)
                row0 |= bit;
            if (pa.row == 3)
                row3 |= bit;
            for (int b = 1; b <= kCells; ++b) {
                const int d = ConnectionsBoard::lookUp(b)->slot - pa.slot;
                if (std::find(kOffsets.begin(), kOffsets.end(), d) != kOffsets.end())
                    neighbours[static_cast<size_t>(a - 1)] |= 1u << (b - 1);
            }
        }
    }

    // The cells of `owned` that a flood fill reaches from the player's
    // starting edge (the right column for player 1, the bottom row for 2).
    quint32 flood(quint32 owned, int player) const
    {
        quint32 reached = owned & (player == 1 ? column4 : row3);
        for (quint32 grown = reached;; reached = grown) {
            for (int i = 0; i < kCells; ++i)
                if (reached & (1u << i))
                    grown |= neighbours[static_cast<size_t>(i)] & owned;
            if (grown == reached)
                return reached;
        }
    }
    // Whether the flood fill reaches the player's goal edge.
    bool joined(quint32 owned, int player) const
    {
        return (flood(owned, player) & (player == 1 ? column0 : row0)) != 0;
    }
};

const Cells &cells()
{
    static const Cells c;
    return c;
}

Winner winnerFor(int player)
{
    return player == 1 ? Winner::Player1 : Winner::Player2;
}

// A claim as a number: -1 refused, else the winner (0 none, 1 or 2).
int claimed(ConnectionsBoard &board, int n, int player)
{
    const auto winner = board.claim(n, player);
    return winner ? static_cast<int>(*winner) : -1;
}

int slotOf(int n)
{
    return ConnectionsBoard::lookUp(n)->slot;
}

// Plays claims in order for one player; the index of the claim that won, or
// -1. Every claim before it must report no winner.
int claimsUntilWin(const QList<int> &claims, int player)
{
    ConnectionsBoard board;
    for (int i = 0; i < claims.size(); ++i) {
        const auto winner = board.claim(claims[i], player);
        if (!winner)
            return -2;
        if (*winner != Winner::None)
            return *winner == winnerFor(player) ? i : -3;
    }
    return -1;
}

} // namespace

class TestConnectionsBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsStandWhereTheBoardShowsThem_data();
    void cellsStandWhereTheBoardShowsThem();
    void numbersOffTheBoardFindNoCell();
    void neighboursInSlotsAreNeighboursOnTheBoard();
    void outlineHasEveryEdgeOnceCutAtTheSides();
    void borderHexagonsShowEachSidesEdges();

    void resetMarksTheEdges();
    void claimsThatWouldCorruptTheMarksAreRefused();
    void knownChains_data();
    void knownChains();
    void chainClaimedInAnyOrderWinsOnItsLastCell();
    void claimAmongTheOtherPlayersCellsChangesNothing();

    void chainTestAgreesWithFloodFillForEveryClaimedSet();
    void claimsInOrderWinExactlyWhenTheChainCompletes();
};

void TestConnectionsBoard::cellsStandWhereTheBoardShowsThem_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<int>("slot");
    // The board, row by row: 13 4 16 19 2 / 5 9 12 6 14 / 17 1 8 18 11 / 10 15 20 3 7.
    const struct
    {
        int cell, column, row, x, y, slot;
    } rows[] = {{1, 1, 2, 2070, 3090, 23},  {2, 4, 0, 6120, 1065, 26},  {3, 3, 3, 4770, 4440, 39},
                {4, 1, 0, 2070, 390, 9},    {5, 0, 1, 720, 2415, 15},   {6, 3, 1, 4770, 1740, 25},
                {7, 4, 3, 6120, 5115, 47},  {8, 2, 2, 3420, 3765, 31},  {9, 1, 1, 2070, 1740, 16},
                {10, 0, 3, 720, 5115, 29},  {11, 4, 2, 6120, 3765, 40}, {12, 2, 1, 3420, 2415, 24},
                {13, 0, 0, 720, 1065, 8},   {14, 4, 1, 6120, 2415, 33}, {15, 1, 3, 2070, 4440, 30},
                {16, 2, 0, 3420, 1065, 17}, {17, 0, 2, 720, 3765, 22},  {18, 3, 2, 4770, 3090, 32},
                {19, 3, 0, 4770, 390, 18},  {20, 2, 3, 3420, 5115, 38}};
    for (const auto &r : rows)
        QTest::addRow("cell %d", r.cell) << r.cell << r.column << r.row << QPoint(r.x, r.y) << r.slot;
}

void TestConnectionsBoard::cellsStandWhereTheBoardShowsThem()
{
    QFETCH(int, cell);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QPoint, corner);
    QFETCH(int, slot);
    const auto place = ConnectionsBoard::lookUp(cell);
    QVERIFY(place);
    QCOMPARE(place->column, column);
    QCOMPARE(place->row, row);
    QCOMPARE(place->corner, corner);
    QCOMPARE(place->slot, slot);
    QCOMPARE(ConnectionsBoard::cellAt(column, row), cell);
    // The click area and the number lie over the cell's hexagon.
    const QPolygon hex = ConnectionsBoard::hexagon(corner);
    const QPoint labelMiddle = place->numberLabel + QPoint(187, 187);
    QVERIFY(hex.containsPoint(labelMiddle, Qt::OddEvenFill));
    QVERIFY(hex.containsPoint(place->clicker + QPoint(555, 517), Qt::OddEvenFill));
}

void TestConnectionsBoard::numbersOffTheBoardFindNoCell()
{
    // A number off the board must not leave some other cell to be claimed.
    ConnectionsBoard board;
    for (int n : {0, -1, 21, 100}) {
        QVERIFY(!ConnectionsBoard::lookUp(n));
        QVERIFY(!board.isFree(n));
        QVERIFY(!board.claim(n, 1));
    }
    QCOMPARE(ConnectionsBoard::cellAt(5, 0), 0);
    QCOMPARE(ConnectionsBoard::cellAt(0, 4), 0);
}

void TestConnectionsBoard::neighboursInSlotsAreNeighboursOnTheBoard()
{
    // Two cells touch in the mark array exactly when their hexagons share an edge.
    auto edges = [](int n) {
        const QPolygon hex = ConnectionsBoard::hexagon(ConnectionsBoard::lookUp(n)->corner);
        QSet<QPair<QPoint, QPoint>> set;
        for (int i = 0; i < 6; ++i) {
            QPoint a = hex[i], b = hex[(i + 1) % 6];
            if (std::make_pair(b.x(), b.y()) < std::make_pair(a.x(), a.y()))
                std::swap(a, b);
            set.insert({a, b});
        }
        return set;
    };
    int touching = 0;
    for (int a = 1; a <= kCells; ++a) {
        for (int b = a + 1; b <= kCells; ++b) {
            const bool shareEdge = edges(a).intersects(edges(b));
            const bool slotNeighbours = (cells().neighbours[static_cast<size_t>(a - 1)] >> (b - 1)) & 1u;
            QVERIFY2(shareEdge == slotNeighbours,
                     qPrintable(QStringLiteral("cells %1 and %2").arg(a).arg(b)));
            touching += shareEdge ? 1 : 0;
        }
    }
    QCOMPARE(touching, 43); // 5 columns of 3 inner edges, 4 column gaps of 7
}

void TestConnectionsBoard::outlineHasEveryEdgeOnceCutAtTheSides()
{
    const QList<QLine> outline = ConnectionsBoard::outline();
    QCOMPARE(outline.size(), 101);
    int cut = 0;
    for (const QLine &line : outline) {
        QVERIFY(line.x1() >= 0 && line.x2() >= 0 && line.x1() <= 7950 && line.x2() <= 7950);
        if (line.dy() == 0 && (std::min(line.x1(), line.x2()) == 0 || std::max(line.x1(), line.x2()) == 7950))
            ++cut;
    }
    QCOMPARE(cut, 10);
    // Every edge of every cell is drawn.
    for (int n = 1; n <= kCells; ++n) {
        const QPolygon hex = ConnectionsBoard::hexagon(ConnectionsBoard::lookUp(n)->corner);
        for (int i = 0; i < 6; ++i) {
            const QLine edge(hex[i], hex[(i + 1) % 6]);
            const bool drawn = std::any_of(outline.begin(), outline.end(), [&](const QLine &l) {
                return l == edge || l == QLine(edge.p2(), edge.p1());
            });
            QVERIFY2(drawn, qPrintable(QStringLiteral("cell %1 edge %2").arg(n).arg(i)));
        }
    }
}

void TestConnectionsBoard::borderHexagonsShowEachSidesEdges()
{
    const QRect box(0, 0, ConnectionsBoard::kBoxWidth, ConnectionsBoard::kBoxHeight);
    const QList<QPoint> side1 = ConnectionsBoard::borderCorners(1);
    const QList<QPoint> side2 = ConnectionsBoard::borderCorners(2);
    QCOMPARE(side1.size(), 12);
    QCOMPARE(side2.size(), 10);
    // Side 1's lie left and right of the cells, side 2's above and below,
    // and each reaches into the box.
    for (const QPoint &c : side1) {
        QVERIFY(c.x() == -630 || c.x() == 7470);
        QVERIFY(ConnectionsBoard::hexagon(c).boundingRect().intersects(box));
    }
    for (const QPoint &c : side2) {
        QVERIFY(c.x() >= 720 && c.x() <= 6120);
        QVERIFY(c.y() < 390 || c.y() > 5115);
        QVERIFY(ConnectionsBoard::hexagon(c).boundingRect().intersects(box));
    }
}

void TestConnectionsBoard::resetMarksTheEdges()
{
    ConnectionsBoard board;
    board.claim(13, 1);
    board.claim(7, 2);
    board.reset();
    ConnectionsBoard::Marks expected{};
    expected[34] = expected[48] = 3;
    expected[37] = expected[46] = 4;
    QCOMPARE(board.marks(), expected);
    for (int n = 1; n <= kCells; ++n)
        QVERIFY(board.isFree(n));
}

void TestConnectionsBoard::claimsThatWouldCorruptTheMarksAreRefused()
{
    // Claiming adds to nothing: a second claim of a held cell, by either
    // player, would read as a joined cell (1 + 2 = 3) and a false win.
    ConnectionsBoard board;
    QCOMPARE(claimed(board, 2, 1), 0);
    const ConnectionsBoard::Marks held = board.marks();
    QCOMPARE(claimed(board, 2, 2), -1);
    QCOMPARE(claimed(board, 2, 1), -1);
    QCOMPARE(board.marks(), held);
    QCOMPARE(board.owner(2), 1);
    QCOMPARE(claimed(board, 13, 2), 0);
    for (int player : {0, 3, -1})
        QCOMPARE(claimed(board, 5, player), -1);
    QVERIFY(board.isFree(5));
    QCOMPARE(board.owner(13), 2);
    QCOMPARE(board.owner(0), 0);
}

void TestConnectionsBoard::knownChains_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QList<int>>("claims");
    QTest::addColumn<int>("winningClaim"); // index of the claim that wins; -1 none
    QTest::newRow("13 alone is not joined to the right edge") << 1 << QList<int>{13} << -1;
    QTest::newRow("13 alone is not joined to the bottom edge") << 2 << QList<int>{13} << -1;
    QTest::newRow("player 1 along the top row") << 1 << QList<int>{13, 4, 16, 19, 2} << 4;
    QTest::newRow("player 1 along the top row, right end first") << 1 << QList<int>{2, 19, 16, 4, 13} << 4;
    QTest::newRow("player 1 along the top row, middle last") << 1 << QList<int>{13, 4, 19, 2, 16} << 4;
    QTest::newRow("player 2 down the left column") << 2 << QList<int>{13, 5, 17, 10} << 3;
    QTest::newRow("player 2 down the left column, bottom first") << 2 << QList<int>{10, 17, 5, 13} << 3;
    QTest::newRow("player 2 cannot win along the top row") << 2 << QList<int>{13, 4, 16, 19, 2} << -1;
    QTest::newRow("player 1 cannot win down the left column") << 1 << QList<int>{13, 5, 17, 10} << -1;
    QTest::newRow("a winding chain for player 1") << 1 << QList<int>{10, 15, 20, 3, 18, 6, 14} << 6;
    QTest::newRow("a winding chain for player 2") << 2 << QList<int>{4, 9, 12, 6, 18, 3} << 5;
}

void TestConnectionsBoard::knownChains()
{
    QFETCH(int, player);
    QFETCH(QList<int>, claims);
    QFETCH(int, winningClaim);
    QCOMPARE(claimsUntilWin(claims, player), winningClaim);
}

void TestConnectionsBoard::chainClaimedInAnyOrderWinsOnItsLastCell()
{
    // Player 1's chain 7, 3, 8, 12, 9, 5, in each of its 720 orders.
    QList<int> chain{3, 5, 7, 8, 9, 12};
    int orders = 0;
    do {
        QCOMPARE(claimsUntilWin(chain, 1), 5);
        ++orders;
    } while (std::next_permutation(chain.begin(), chain.end()));
    QCOMPARE(orders, 720);
}

void TestConnectionsBoard::claimAmongTheOtherPlayersCellsChangesNothing()
{
    // Cell 8 is surrounded by player 2's cells joined to the bottom edge.
    ConnectionsBoard board;
    for (int n : {20, 15, 3, 1, 18, 12})
        QCOMPARE(claimed(board, n, 2), 0);
    ConnectionsBoard::Marks before = board.marks();
    QCOMPARE(claimed(board, 8, 1), 0);
    before[static_cast<size_t>(slotOf(8))] = 1;
    QCOMPARE(board.marks(), before);
}

void TestConnectionsBoard::chainTestAgreesWithFloodFillForEveryClaimedSet()
{
    // For every set of cells a player may hold, the two-pass spread run from
    // no joined cells at all (the least that earlier claims can have left)
    // must find a chain exactly when a flood fill from the player's starting
    // edge reaches the goal edge, and may join only cells the flood reaches.
    // Marks only grow and the spread only joins cells next to joined ones,
    // so from any earlier marks, whatever the order of the claims, the spread
    // joins at least as much and never more than the flood: no win is missed
    // and none is false, on the claim that completes the chain.
    for (int player : {1, 2}) {
        int wins = 0;
        for (quint32 owned = 0; owned < (1u << kCells); ++owned) {
            ConnectionsBoard::Marks marks = ConnectionsBoard().marks();
            for (int n = 1; n <= kCells; ++n)
                if (owned & (1u << (n - 1)))
                    marks[static_cast<size_t>(slotOf(n))] = static_cast<qint8>(player);
            ConnectionsBoard::spreadJoinedMark(marks, player);

            quint32 joinedCells = 0;
            for (int n = 1; n <= kCells; ++n)
                if (marks[static_cast<size_t>(slotOf(n))] == player + 2)
                    joinedCells |= 1u << (n - 1);
            const bool win = ConnectionsBoard::winnerOf(marks) == winnerFor(player);
            const bool chain = cells().joined(owned, player);
            if (win != chain || (joinedCells & ~cells().flood(owned, player)) != 0)
                QFAIL(qPrintable(QStringLiteral("player %1, cells 0x%2: spread says %3, flood fill %4")
                                     .arg(player)
                                     .arg(owned, 5, 16, QLatin1Char('0'))
                                     .arg(win)
                                     .arg(chain)));
            wins += win ? 1 : 0;
        }
        QVERIFY(wins > 0);
    }
}

void TestConnectionsBoard::claimsInOrderWinExactlyWhenTheChainCompletes()
{
    // Through the board's own claims: every set of cells, claimed one by one
    // in two orders (by number, and farthest from the starting edge first, so
    // that joins come as late as they can), wins on the claim that first
    // makes a chain and not before. A game ends at its win, so no claim
    // follows one.
    for (int player : {1, 2}) {
        QList<int> byNumber;
        for (int n = 1; n <= kCells; ++n)
            byNumber << n;
        QList<int> farFirst = byNumber;
        std::stable_sort(farFirst.begin(), farFirst.end(), [player](int a, int b) {
            const CellPlace pa = *ConnectionsBoard::lookUp(a), pb = *ConnectionsBoard::lookUp(b);
            return player == 1 ? pa.column < pb.column : pa.row < pb.row;
        });
        for (const QList<int> &order : {byNumber, farFirst}) {
            long long claims = 0;
            QString fault;
            std::function<void(const ConnectionsBoard &, int, quint32)> grow =
                [&](const ConnectionsBoard &board, int from, quint32 owned) {
                    for (int i = from; i < kCells && fault.isEmpty(); ++i) {
                        const int n = order[i];
                        ConnectionsBoard next = board;
                        const quint32 nowOwned = owned | (1u << (n - 1));
                        const auto winner = next.claim(n, player);
                        ++claims;
                        const bool chain = cells().joined(nowOwned, player);
                        if (!winner || (*winner == winnerFor(player)) != chain ||
                            (*winner != Winner::None && *winner != winnerFor(player))) {
                            fault = QStringLiteral("player %1 claiming %2 with 0x%3")
                                        .arg(player)
                                        .arg(n)
                                        .arg(owned, 5, 16, QLatin1Char('0'));
                        }
                        if (!chain)
                            grow(next, i + 1, nowOwned);
                    }
                };
            grow(ConnectionsBoard(), 0, 0);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY(claims > 100000);
        }
    }
}

QTEST_APPLESS_MAIN(TestConnectionsBoard)
#include "test_connectionsboard.moc"
