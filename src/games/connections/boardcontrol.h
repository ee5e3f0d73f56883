#pragma once

#include "games/connections/connectionsboard.h"

#include <QColor>
#include <QWidget>
#include <array>

class QLabel;

// The board box "BlockBox": a white box with the cells of ConnectionsBoard,
// the border hexagons in the two sides' colours, the cells' fills and the
// black outline drawn over them. Over each cell lie its click area
// "Clicker(n - 1)" and its number "NumberLabel(n - 1)".
//
// The fills and the edge colours are kept here, apart from the board's
// marks, and every repaint draws them again, so the board looks the same
// after it has been covered.
class ConnectionsBoardControl final : public QWidget
{
    Q_OBJECT
public:
    explicit ConnectionsBoardControl(QWidget *parent = nullptr);

    // Fills cell n's hexagon with a colour.
    void fillCell(int n, const QColor &colour);
    QColor cellFill(int n) const;
    // Every cell back to the window background colour.
    void clearFills();
    // The colours of the border hexagons: the left and right edges show
    // side 1's colour, the top and bottom side 2's.
    void drawEdges(const QColor &side1, const QColor &side2);
    QColor edgeColour(int side) const;

    // The colour a cell shows in the picture, read from what was painted
    // (at the middle of its hexagon), and an edge colour likewise.
    QColor paintedCellColour(int n);
    QColor paintedEdgeColour(int side);

    std::array<QWidget *, ConnectionsBoard::kCellCount> clickers{};
    std::array<QLabel *, ConnectionsBoard::kCellCount> numberLabels{};

Q_SIGNALS:
    void cellClicked(int n);
    void cellDoubleClicked(int n);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int cellOf(QObject *watched) const;
    QColor paintedAt(QPoint twips);

    std::array<QColor, ConnectionsBoard::kCellCount> m_fills;
    QColor m_edge1;
    QColor m_edge2;
    QList<QLine> m_outline;
};
