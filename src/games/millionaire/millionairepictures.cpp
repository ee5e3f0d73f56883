/*
 * Draws the Millionaire artwork with QPainter at whatever pixel size the caller asks, so each
 * picture scales with its control. drawLifelinePicture paints a navy square, a glowing oval inset
 * by two pixels and one of three icons in it; drawExpertPicture paints a study, the expert and a
 * speech bubble framed around the caller's rectangle. Shapes are sized as fractions of the box or
 * of the head radius. LineShape is a widget that strokes one line across its own rectangle.
 */
#include "games/millionaire/millionairepictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor Gold(255, 204, 51);
const QColor Silver(200, 210, 230);
const QColor DeepBlue(10, 20, 90);

// The oval that every lifeline picture stands on.
void drawLifelineOval(QPainter &p, const QRectF &box)
{
    // Lighter blue at the centre, DeepBlue at the rim; the rim pen is 1/18 of the height but never
    // under 1.5 px, so a 45 px oval gets 2.5 px.
    QRadialGradient glow(box.center(), box.width() / 2);
    glow.setColorAt(0.0, QColor(40, 70, 170));
    glow.setColorAt(1.0, DeepBlue);
    p.setBrush(glow);
    p.setPen(QPen(Silver, std::max(1.5, box.height() / 18)));
    p.drawEllipse(box);
}

void drawSurveyIcon(QPainter &p, const QRectF &box)
{
    // Four bars of a vote, the second the tallest.
    const double heights[4] = {0.35, 0.8, 0.5, 0.25};
    // Bars step 1.35 bar widths from a start 2.7 bar widths left of centre: in a 90 px box a bar
    // is 10 px and the four span from centre - 25 to centre + 25.5, so the chart sits centred.
    const double barWidth = box.width() / 9;
    // The baseline sits 22% of the height above the bottom and a full bar would reach 56% of it,
    // leaving the top of the oval clear.
    const double base = box.bottom() - box.height() * 0.22;
    const double full = box.height() * 0.56;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const double left = box.center().x() - 2 * barWidth * 1.35 + i * barWidth * 1.35 + barWidth * 0.2;
        p.setBrush(i == 1 ? Gold : Silver);
        p.drawRect(QRectF(left, base - full * heights[i], barWidth, full * heights[i]));
    }
    p.setPen(QPen(Silver, 1.2));
    p.drawLine(QPointF(box.center().x() - box.width() * 0.3, base),
               QPointF(box.center().x() + box.width() * 0.3, base));
}

void drawTelephoneIcon(QPainter &p, const QRectF &box)
{
    // An old telephone: a handset resting on a body with a dial.
    const QPointF c = box.center();
    // Sized from the box height only, so the telephone keeps its shape in a wide oval.
    const double w = box.height() * 1.1;
    const double h = box.height() * 0.62;
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    QPainterPath body;
    // A trapezoid from just above the centre to half h below it, wider at the foot.
    body.moveTo(c.x() - w * 0.42, c.y() + h * 0.5);
    body.lineTo(c.x() - w * 0.28, c.y() - h * 0.05);
    body.lineTo(c.x() + w * 0.28, c.y() - h * 0.05);
    body.lineTo(c.x() + w * 0.42, c.y() + h * 0.5);
    body.closeSubpath();
    p.drawPath(body);
    // The handset: a thick arc with its two ends.
    QPainterPath handset;
    const QRectF arc(c.x() - w * 0.45, c.y() - h * 0.62, w * 0.9, h * 0.7);
    // Qt measures these angles in degrees anticlockwise from three o'clock, so 10 to 170 is the
    // upper arc, stroked with round caps before the two earpieces are added.
    handset.arcMoveTo(arc, 10);
    handset.arcTo(arc, 10, 160);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, h * 0.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handset);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawRoundedRect(QRectF(c.x() - w * 0.5, c.y() - h * 0.42, w * 0.22, h * 0.2), 2, 2);
    p.drawRoundedRect(QRectF(c.x() + w * 0.28, c.y() - h * 0.42, w * 0.22, h * 0.2), 2, 2);
    // The dial.
    p.setBrush(DeepBlue);
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.22), h * 0.2, h * 0.2);
    p.setBrush(Silver);
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.22), h * 0.07, h * 0.07);
}

void drawFiftyFifty(QPainter &p, const QRectF &box)
{
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    // The pixel size is 42% of the oval height, never under 8.
    font.setPixelSize(std::max(8, static_cast<int>(box.height() * 0.42)));
    p.setFont(font);
    p.setPen(Gold);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("50:50"));
}

} // namespace

QPixmap drawLifelinePicture(int lifeline, QSize size)
{
    QPixmap pixmap(size);
    // The fill shows only in the corners outside the oval.
    pixmap.fill(QColor(0, 0, 128));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF oval = QRectF(pixmap.rect()).adjusted(2, 2, -2, -2);
    drawLifelineOval(p, oval);
    // Any number other than 0 or 1 gets the 50:50 text.
    switch (lifeline) {
    case 0:
        drawSurveyIcon(p, oval);
        break;
    case 1:
        drawTelephoneIcon(p, oval);
        break;
    default:
        drawFiftyFifty(p, oval);
        break;
    }
    return pixmap;
}

QPixmap drawExpertPicture(QSize size, const QRect &bubble)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();

    // A study: a blue wall, a shelf of books, a wooden desk.
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(70, 110, 180));
    wall.setColorAt(1, QColor(25, 45, 110));
    p.fillRect(pixmap.rect(), wall);
    const QColor bookColours[] = {QColor(170, 40, 40), QColor(40, 120, 60), QColor(200, 160, 40),
                                  QColor(60, 60, 150), QColor(130, 70, 30)};
    const double shelfY = h * 0.62;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 35));
    p.drawRect(QRectF(w * 0.45, shelfY, w * 0.5, h * 0.03));
    // Twelve books each 3.5% of the width and 1.5 px apart, their heights cycling through 11%, 14%
    // and 17% of the height and their colours through five.
    for (int i = 0; i < 12; ++i) {
        const double bw = w * 0.035;
        const double bh = h * (0.11 + 0.03 * (i % 3));
        p.setBrush(bookColours[i % 5]);
        p.drawRect(QRectF(w * 0.47 + i * (bw + 1.5), shelfY - bh, bw, bh));
    }
    p.setBrush(QColor(120, 75, 40));
    p.drawRect(QRectF(0, h * 0.84, w, h * 0.16));
    p.setBrush(QColor(150, 100, 55));
    p.drawRect(QRectF(0, h * 0.84, w, h * 0.025));

    // The expert: shoulders in a jacket, a white collar and a red bow tie,
    // a face with glasses and grey hair.
    const QPointF head(w * 0.2, h * 0.36);
    // The whole figure is measured in r, 14% of the height, from a head 20% across and 36% down,
    // so it scales with the height.
    const double r = h * 0.14;
    QPainterPath jacket;
    jacket.moveTo(head.x() - r * 2.3, h * 0.84);
    jacket.cubicTo(head.x() - r * 2.3, head.y() + r * 1.6, head.x() - r * 1.2, head.y() + r * 1.3, head.x(),
                   head.y() + r * 1.3);
    jacket.cubicTo(head.x() + r * 1.2, head.y() + r * 1.3, head.x() + r * 2.3, head.y() + r * 1.6,
                   head.x() + r * 2.3, h * 0.84);
    jacket.closeSubpath();
    p.setBrush(QColor(60, 60, 70));
    p.drawPath(jacket);
    QPainterPath collar;
    collar.moveTo(head.x() - r * 0.55, head.y() + r * 1.3);
    collar.lineTo(head.x(), head.y() + r * 2.4);
    collar.lineTo(head.x() + r * 0.55, head.y() + r * 1.3);
    collar.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(collar);
    p.setBrush(QColor(200, 30, 30));
    QPainterPath bow;
    const QPointF knot(head.x(), head.y() + r * 1.55);
    bow.moveTo(knot);
    bow.lineTo(knot + QPointF(-r * 0.45, -r * 0.22));
    bow.lineTo(knot + QPointF(-r * 0.45, r * 0.22));
    bow.closeSubpath();
    bow.moveTo(knot);
    bow.lineTo(knot + QPointF(r * 0.45, -r * 0.22));
    bow.lineTo(knot + QPointF(r * 0.45, r * 0.22));
    bow.closeSubpath();
    p.drawPath(bow);
    p.setBrush(QColor(240, 200, 160));
    p.drawRect(QRectF(head.x() - r * 0.35, head.y() + r * 0.8, r * 0.7, r * 0.5));
    p.drawEllipse(head, r * 0.9, r);
    p.setBrush(QColor(200, 200, 205));
    p.drawEllipse(QPointF(head.x() - r * 0.85, head.y() - r * 0.1), r * 0.3, r * 0.45);
    p.drawEllipse(QPointF(head.x() + r * 0.85, head.y() - r * 0.1), r * 0.3, r * 0.45);
    // drawChord takes sixteenths of a degree: 0 to 180 degrees is the top half of the ellipse, the
    // hair over the forehead.
    p.drawChord(QRectF(head.x() - r * 0.85, head.y() - r * 1.05, r * 1.7, r * 0.9), 0, 180 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, r * 0.08)));
    p.drawEllipse(QPointF(head.x() - r * 0.35, head.y()), r * 0.27, r * 0.22);
    p.drawEllipse(QPointF(head.x() + r * 0.35, head.y()), r * 0.27, r * 0.22);
    p.drawLine(QPointF(head.x() - r * 0.08, head.y()), QPointF(head.x() + r * 0.08, head.y()));
    // From 200 degrees through 140 more is the lower part of the ellipse: the mouth.
    p.drawArc(QRectF(head.x() - r * 0.3, head.y() + r * 0.3, r * 0.6, r * 0.35), 200 * 16, 140 * 16);

    // The speech bubble, its tail towards the expert's mouth.
    const QRectF inside = QRectF(bubble).adjusted(-6, -6, 6, 6);
    QPainterPath speech;
    speech.addRoundedRect(inside, 12, 12);
    QPainterPath tail;
    // The tail's base lies on the bubble's left edge between 45% and 20% of its height up from the
    // bottom; its point lies just right of the face.
    tail.moveTo(inside.left() + 2, inside.bottom() - inside.height() * 0.45);
    tail.lineTo(head.x() + r * 1.1, head.y() + r * 0.45);
    tail.lineTo(inside.left() + 2, inside.bottom() - inside.height() * 0.2);
    tail.closeSubpath();
    // Uniting the two gives one outline with no stroke where tail and bubble meet.
    speech = speech.united(tail);
    p.setPen(QPen(QColor(20, 20, 60), 2));
    p.setBrush(Qt::white);
    p.drawPath(speech);
    return pixmap;
}

LineShape::LineShape(Direction direction, const QColor &colour, int width, QWidget *parent)
    : QWidget(parent), m_direction(direction), m_colour(colour), m_width(width)
{
    // Clicks pass through to the widget underneath, so a crossed-out lifeline picture still gets
    // them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only diagonals are antialiased, so a horizontal line stays sharp; flat caps stop the pen at
    // the widget's edges.
    p.setRenderHint(QPainter::Antialiasing, m_direction != Direction::Horizontal);
    p.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    const QRectF r = QRectF(rect());
    switch (m_direction) {
    case Direction::Horizontal:
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case Direction::DownDiagonal:
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    case Direction::UpDiagonal:
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    }
}
