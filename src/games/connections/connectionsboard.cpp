#include "games/connections/connectionsboard.h"

#include <QSet>
#include <algorithm>

namespace {

// Each cell by number: its column and row and the corners of its click area
// and number label (the labels sit where the digits look centred in the
// cell, which is not always the same offset from its corner).
struct CellRow
{
    int column, row, clickerLeft, clickerTop, labelLeft, labelTop;
};

constexpr std::array<CellRow, ConnectionsBoard::kCellCount> kCells = {{
    {1, 2, 2010, 3240, 2370, 3510}, // 1
    {4, 0, 6060, 1200, 6420, 1500}, // 2
    {3, 3, 4710, 4590, 5070, 4920}, // 3
    {1, 0, 2010, 540, 2370, 810},   // 4
    {0, 1, 660, 2550, 1050, 2820},  // 5
    {3, 1, 4710, 1920, 5070, 2160}, // 6
    {4, 3, 6060, 5280, 6420, 5520}, // 7
    {2, 2, 3360, 3930, 3720, 4200}, // 8
    {1, 1, 2010, 1920, 2370, 2160}, // 9
    {0, 3, 660, 5280, 1050, 5520},  // 10
    {4, 2, 6060, 3930, 6420, 4200}, // 11
    {2, 1, 3360, 2550, 3720, 2820}, // 12
    {0, 0, 660, 1200, 1050, 1500},  // 13
    {4, 1, 6060, 2520, 6420, 2820}, // 14
    {1, 3, 2010, 4590, 2370, 4860}, // 15
    {2, 0, 3360, 1200, 3720, 1500}, // 16
    {0, 2, 660, 3930, 1050, 4200},  // 17
    {3, 2, 4710, 3240, 5070, 3510}, // 18
    {3, 0, 4710, 540, 5070, 819},   // 19
    {2, 3, 3360, 5280, 3720, 5520}, // 20
}};

constexpr std::array<int, 6> kNeighbours = {8, -8, 7, -7, 1, -1};

// The sweeps of the spread. Columns right to left, each top to bottom (the
// first four slots are the right-edge border and never change).
constexpr std::array<int, 24> kColumnSweep = {27, 34, 41, 48, 26, 33, 40, 47, 18, 25, 32, 39,
                                              17, 24, 31, 38, 9,  16, 23, 30, 8,  15, 22, 29};
// Rows bottom to top; within a row columns 0, 2, 4 and then 1, 3 (the last
// slot of each row is the right-edge border).
constexpr std::array<int, 24> kRowSweep = {29, 38, 47, 30, 39, 48, 22, 31, 40, 23, 32, 41,
                                           15, 24, 33, 16, 25, 34, 8,  17, 26, 9,  18, 27};

constexpr std::array<int, 4> kPlayer1Goal = {8, 15, 22, 29};    // the left column
constexpr std::array<int, 5> kPlayer2Goal = {8, 9, 17, 18, 26}; // the top row

QPoint cornerOf(int column, int row)
{
    const bool raised = (column % 2 + 2) % 2 == 1; // columns 1 and 3 (and -1, 5)
    return {720 + 1350 * column, (raised ? 390 : 1065) + 1350 * row};
}

// Liang-Barsky: the part of a segment inside a rectangle, if it has a length.
std::optional<QLine> clipped(QLine line, int left, int top, int right, int bottom)
{
    const double x1 = line.x1(), y1 = line.y1();
    const double dx = line.dx(), dy = line.dy();
    double t0 = 0, t1 = 1;
    const std::array<std::pair<double, double>, 4> sides = {
        {{-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}}};
    for (const auto &[p, q] : sides) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t1 - t0 <= 1e-9)
        return std::nullopt;
    return QLine(qRound(x1 + t0 * dx), qRound(y1 + t0 * dy), qRound(x1 + t1 * dx), qRound(y1 + t1 * dy));
}

} // namespace

ConnectionsBoard::ConnectionsBoard()
{
    reset();
}

void ConnectionsBoard::reset()
{
    m_marks.fill(0);
    m_marks[34] = m_marks[48] = 3;
    m_marks[37] = m_marks[46] = 4;
}

int ConnectionsBoard::slotOf(int column, int row)
{
    return 8 + column + 7 * (column / 2) + 7 * row;
}

int ConnectionsBoard::cellAt(int column, int row)
{
    for (int i = 0; i < kCellCount; ++i)
        if (kCells[static_cast<size_t>(i)].column == column && kCells[static_cast<size_t>(i)].row == row)
            return i + 1;
    return 0;
}

std::optional<CellPlace> ConnectionsBoard::lookUp(int n)
{
    if (n < 1 || n > kCellCount)
        return std::nullopt;
    const CellRow &c = kCells[static_cast<size_t>(n - 1)];
    CellPlace place;
    place.number = n;
    place.column = c.column;
    place.row = c.row;
    place.corner = cornerOf(c.column, c.row);
    place.slot = slotOf(c.column, c.row);
    place.clicker = {c.clickerLeft, c.clickerTop};
    place.numberLabel = {c.labelLeft, c.labelTop};
    return place;
}

bool ConnectionsBoard::isFree(int n) const
{
    const auto place = lookUp(n);
    return place && m_marks[static_cast<size_t>(place->slot)] == 0;
}

int ConnectionsBoard::owner(int n) const
{
    const auto place = lookUp(n);
    if (!place)
        return 0;
    const int mark = m_marks[static_cast<size_t>(place->slot)];
    return mark == 0 ? 0 : (mark == 1 || mark == 3) ? 1 : 2;
}

std::optional<ConnectionsBoard::Winner> ConnectionsBoard::claim(int n, int player)
{
    // A cell already held, or a player who is not one of the two, would make
    // a mark that means something else (1 + 2 reads as a joined cell of
    // player 1): such a claim changes nothing.
    if ((player != 1 && player != 2) || !isFree(n))
        return std::nullopt;
    m_marks[static_cast<size_t>(lookUp(n)->slot)] = static_cast<qint8>(player);
    spreadJoinedMark(m_marks, player);
    return winnerOf(m_marks);
}

void ConnectionsBoard::spreadJoinedMark(Marks &marks, int player)
{
    const auto joined = static_cast<qint8>(player + 2);
    auto visit = [&](int u) {
        if (marks[static_cast<size_t>(u)] != player)
            return;
        for (int d : kNeighbours) {
            const int v = u + d;
            if (v >= 0 && v < kSlotCount && marks[static_cast<size_t>(v)] == joined) {
                marks[static_cast<size_t>(u)] = joined;
                return;
            }
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int u : kColumnSweep)
            visit(u);
        for (int u : kRowSweep)
            visit(u);
    }
}

ConnectionsBoard::Winner ConnectionsBoard::winnerOf(const Marks &marks)
{
    Winner winner = Winner::None;
    if (std::any_of(kPlayer1Goal.begin(), kPlayer1Goal.end(),
                    [&](int s) { return marks[static_cast<size_t>(s)] == 3; }))
        winner = Winner::Player1;
    if (std::any_of(kPlayer2Goal.begin(), kPlayer2Goal.end(),
                    [&](int s) { return marks[static_cast<size_t>(s)] == 4; }))
        winner = Winner::Player2;
    return winner;
}

QPolygon ConnectionsBoard::hexagon(QPoint corner)
{
    const int x = corner.x(), y = corner.y();
    return QPolygon({QPoint(x, y), QPoint(x + 990, y), QPoint(x + 1350, y + 675), QPoint(x + 990, y + 1350),
                     QPoint(x, y + 1350), QPoint(x - 360, y + 675)});
}

QList<QLine> ConnectionsBoard::outline()
{
    // The edges of every hexagon of the grid near the box, each once, and
    // the part of it that lies in the box. The short top and bottom edges of
    // the left and right border hexagons end at the box's sides.
    QList<QLine> lines;
    QSet<std::pair<std::pair<int, int>, std::pair<int, int>>> seen;
    for (int column = -2; column <= kColumns + 1; ++column) {
        for (int row = -2; row <= kRows + 1; ++row) {
            const QPolygon hex = hexagon(cornerOf(column, row));
            for (int i = 0; i < 6; ++i) {
                QPoint a = hex[i], b = hex[(i + 1) % 6];
                if (std::make_pair(b.x(), b.y()) < std::make_pair(a.x(), a.y()))
                    std::swap(a, b);
                const auto key = std::make_pair(std::make_pair(a.x(), a.y()), std::make_pair(b.x(), b.y()));
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                if (const auto part = clipped(QLine(a, b), 0, 0, 7950, kBoxHeight))
                    lines.append(*part);
            }
        }
    }
    return lines;
}

QList<QPoint> ConnectionsBoard::borderCorners(int player)
{
    QList<QPoint> corners;
    if (player == 1) {
        for (int column : {-1, kColumns})
            for (int row = -1; row <= kRows; ++row)
                corners.append(cornerOf(column, row));
    } else if (player == 2) {
        for (int column = 0; column < kColumns; ++column)
            for (int row : {-1, kRows})
                corners.append(cornerOf(column, row));
    }
    return corners;
}
