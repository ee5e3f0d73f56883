#pragma once

#include <QLine>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QtGlobal>
#include <array>
#include <optional>

// Where a cell stands: its column and row, the corner of its hexagon (the
// left end of its top edge), its slot in the mark array and the places of its
// click area and number label, all in twips within the board box.
struct CellPlace
{
    int number = 0;
    int column = 0;
    int row = 0;
    QPoint corner;
    int slot = 0;
    QPoint clicker;
    QPoint numberLabel;
};

// The board of Connections: 20 hexagonal cells in 5 columns and 4 rows,
// columns 1 and 3 standing half a cell higher than the others. Player 1 joins
// the left edge to the right edge, Player 2 the top edge to the bottom edge.
//
// The cells live in a mark array of 57 slots: cell (c, r) is slot
// 8 + c + 7 * (c div 2) + 7 * r, so that the six neighbours of every cell are
// the slots at -8, -7, -1, +1, +7 and +8, and the slots that are not cells
// make a border. A slot holds 0 (free, or plain border), 1 or 2 (won by that
// player) or 3 or 4 (won by player 1 or 2 and joined to that player's
// starting edge: the right edge for player 1, the bottom edge for player 2).
// The border slots 34 and 48 (right edge) hold 3 and 37 and 46 (bottom edge)
// hold 4, so a chain grows from them.
class ConnectionsBoard
{
public:
    static constexpr int kCellCount = 20;
    static constexpr int kSlotCount = 57;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    // The board box, in twips.
    static constexpr int kBoxWidth = 7935;
    static constexpr int kBoxHeight = 6975;
    // The click area and the number label of a cell, in twips.
    static constexpr int kClickerWidth = 1110;
    static constexpr int kClickerHeight = 1035;
    static constexpr int kNumberLabelSize = 375;

    using Marks = std::array<qint8, kSlotCount>;
    enum class Winner { None = 0, Player1 = 1, Player2 = 2 };

    ConnectionsBoard();

    // Every cell free, the edges marked.
    void reset();

    // The place of cell n; nothing for a number outside 1 to 20.
    static std::optional<CellPlace> lookUp(int n);
    // The cell at a column and row; 0 outside the board.
    static int cellAt(int column, int row);
    static int slotOf(int column, int row);

    // Whether cell n is on the board and free.
    bool isFree(int n) const;
    // Who holds cell n: 0 (free or no such cell), 1 or 2.
    int owner(int n) const;

    // Claims free cell n for player 1 or 2, spreads that player's joined
    // mark and tells who has won. Nothing (and no change) for a cell that is
    // not free, a number outside 1 to 20 or another player.
    std::optional<Winner> claim(int n, int player);

    const Marks &marks() const { return m_marks; }

    // The spread of player p's joined mark after a claim: two passes, each a
    // sweep over the columns right to left and then over the rows bottom to
    // top. A cell of p's that touches a joined slot becomes joined, and the
    // change counts at once for the cells visited after it.
    static void spreadJoinedMark(Marks &marks, int player);
    // Player 1 has won when a joined cell of his is in the left column,
    // player 2 when a joined cell of hers is in the top row.
    static Winner winnerOf(const Marks &marks);

    // --- Drawing, in twips within the board box ---

    // The six corners of the hexagon whose top edge starts at `corner`,
    // clockwise from there.
    static QPolygon hexagon(QPoint corner);
    // Every edge of the grid that passes through the box, cut at the box's
    // left and right sides: the outline drawn over the fills.
    static QList<QLine> outline();
    // The corners of the border hexagons filled in a player's colour: the
    // left and right edges for player 1, the top and bottom for player 2.
    static QList<QPoint> borderCorners(int player);

private:
    Marks m_marks{};
};
