/*
 * Draws the Connections board from colours it keeps itself: a fill for each cell and the two edge
 * colours. Each setter calls update, so paintEvent redraws everything in twips, scaled to the
 * widget's size. A click area and a number label cover each cell. eventFilter maps a mouse press
 * on either one back to its cell number and emits it as a signal. The painted* methods read back a
 * pixel from a grab of the widget.
 */
#include "games/connections/boardcontrol.h"

#include "widgets/uikit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Empty cells show the background of the system's windows.
QColor windowBackground()
{
    return QApplication::palette().color(QPalette::Base);
}

// A point well inside cell n's hexagon and clear of its number, in twips.
QPoint insideCell(int n)
{
    // The corner is the left end of the top edge, so this offset moves down and right into the
    // hexagon. Cell 1's corner (2070, 3090) gives (2170, 3290).
    const QPoint corner = ConnectionsBoard::lookUp(n)->corner;
    return corner + QPoint(100, 200);
}

} // namespace

ConnectionsBoardControl::ConnectionsBoardControl(QWidget *parent)
    : QWidget(parent), m_edge1(colours::Red), m_edge2(colours::Blue), m_outline(ConnectionsBoard::outline())
{
    setObjectName(QStringLiteral("BlockBox"));
    resize(tw(ConnectionsBoard::kBoxWidth), tw(ConnectionsBoard::kBoxHeight));
    // paintEvent covers every pixel with white first, so Qt is told it need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_fills.fill(windowBackground());

    // The click areas first, so that each number lies over its area.
    for (int n = 1; n <= ConnectionsBoard::kCellCount; ++n) {
        const CellPlace place = *ConnectionsBoard::lookUp(n);
        auto *clicker = new QWidget(this);
        clicker->setObjectName(QStringLiteral("Clicker(%1)").arg(n - 1));
        placeTw(clicker, place.clicker.x(), place.clicker.y(), ConnectionsBoard::kClickerWidth,
                ConnectionsBoard::kClickerHeight);
        // Routes this area's mouse presses to eventFilter, which turns them into the cell signals.
        clicker->installEventFilter(this);
        clickers[static_cast<size_t>(n - 1)] = clicker;
    }
    const QFont numberFont = pointFont(QStringLiteral("Verdana"), 18);
    const QFontMetrics metrics(numberFont);
    for (int n = 1; n <= ConnectionsBoard::kCellCount; ++n) {
        const CellPlace place = *ConnectionsBoard::lookUp(n);
        auto *label = new QLabel(QString::number(n), this);
        label->setObjectName(QStringLiteral("NumberLabel(%1)").arg(n - 1));
        label->setFont(numberFont);
        label->setAlignment(Qt::AlignCenter);
        QRect box = twRect(place.numberLabel.x(), place.numberLabel.y(), ConnectionsBoard::kNumberLabelSize,
                           ConnectionsBoard::kNumberLabelSize);
        // Two digits of this size are wider than the label's square: widen it
        // about its middle, so the number stays centred and whole.
        const int needed = metrics.horizontalAdvance(label->text()) + 2;
        if (needed > box.width()) {
            const QPoint middle = box.center();
            box.setWidth(needed);
            box.moveCenter(middle);
        }
        label->setGeometry(box);
        // Labels are filtered too, so a press on a cell's number counts as a press on that cell.
        label->installEventFilter(this);
        numberLabels[static_cast<size_t>(n - 1)] = label;
    }
}

void ConnectionsBoardControl::fillCell(int n, const QColor &colour)
{
    // Numbers outside 1 to 20 are ignored, and the fills stay unchanged.
    if (n < 1 || n > ConnectionsBoard::kCellCount)
        return;
    m_fills[static_cast<size_t>(n - 1)] = colour;
    update();
}

QColor ConnectionsBoardControl::cellFill(int n) const
{
    if (n < 1 || n > ConnectionsBoard::kCellCount)
        return {};
    return m_fills[static_cast<size_t>(n - 1)];
}

void ConnectionsBoardControl::clearFills()
{
    m_fills.fill(windowBackground());
    update();
}

void ConnectionsBoardControl::drawEdges(const QColor &side1, const QColor &side2)
{
    m_edge1 = side1;
    m_edge2 = side2;
    update();
}

QColor ConnectionsBoardControl::edgeColour(int side) const
{
    // Any side other than 2, including 0, reads side 1's colour.
    return side == 2 ? m_edge2 : m_edge1;
}

void ConnectionsBoardControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::White);
    // The board is laid out in twips and drawn for the size it is shown at.
    p.setRenderHint(QPainter::Antialiasing, uiScale(this) != 1.0);
    // This maps twips to pixels. A box shown 529 pixels wide gives 529 / 7935, one pixel per 15
    // twips, so every coordinate below stays in twips.
    p.scale(width() / double(ConnectionsBoard::kBoxWidth), height() / double(ConnectionsBoard::kBoxHeight));
    // With no pen, the fills carry no edges of their own; the single outline comes last.
    p.setPen(Qt::NoPen);
    for (int side : {1, 2}) {
        p.setBrush(edgeColour(side));
        for (const QPoint &corner : ConnectionsBoard::borderCorners(side))
            p.drawPolygon(ConnectionsBoard::hexagon(corner));
    }
    for (int n = 1; n <= ConnectionsBoard::kCellCount; ++n) {
        p.setBrush(m_fills[static_cast<size_t>(n - 1)]);
        p.drawPolygon(ConnectionsBoard::hexagon(ConnectionsBoard::lookUp(n)->corner));
    }
    // The outline last, over the fills, so that the grid always shows.
    QPen pen(colours::Black);
    // A cosmetic pen stays one pixel wide whatever the scale set above.
    pen.setCosmetic(true);
    pen.setWidth(1);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const QLine &line : m_outline)
        p.drawLine(line);
}

int ConnectionsBoardControl::cellOf(QObject *watched) const
{
    // Index i stands for cell i + 1 in both arrays. 0 means the object is none of the board's cell
    // children.
    for (size_t i = 0; i < clickers.size(); ++i)
        if (watched == clickers[i] || watched == numberLabels[i])
            return static_cast<int>(i) + 1;
    return 0;
}

bool ConnectionsBoardControl::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (press || doubleClick) {
        const int n = cellOf(watched);
        auto *widget = qobject_cast<QWidget *>(watched);
        // A disabled child, or a button other than the left one, falls through to the default
        // handling.
        if (n > 0 && widget && widget->isEnabled() &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (press)
                Q_EMIT cellClicked(n);
            else
                Q_EMIT cellDoubleClicked(n);
            // Returning true consumes the event, so the child itself never sees the press.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QColor ConnectionsBoardControl::paintedAt(QPoint twips)
{
    // grab renders at the shown size, so twAt turns the twip point into pixels before the read. A
    // point outside the picture gives an invalid QColor.
    const QImage picture = grab().toImage();
    const QPoint at(twAt(this, twips.x()), twAt(this, twips.y()));
    return picture.valid(at) ? picture.pixelColor(at) : QColor();
}

QColor ConnectionsBoardControl::paintedCellColour(int n)
{
    // Gives an invalid QColor for a number that is not a cell, without grabbing.
    if (n < 1 || n > ConnectionsBoard::kCellCount)
        return {};
    return paintedAt(insideCell(n));
}

QColor ConnectionsBoardControl::paintedEdgeColour(int side)
{
    // The middle of the left edge's second hexagon, or of the top edge's
    // first: both well inside the box.
    return paintedAt(side == 2 ? QPoint(1215, 300) : QPoint(150, 2415));
}
