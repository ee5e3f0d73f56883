/*
 * Draws the four small pictures with QPainter on a 100 by 100 canvas, which drawSmallPicture
 * scales into the requested pixmap. Each draw function paints its shapes in order, so later fills
 * cover earlier ones.
 */
#include "shell/smallpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

// Every picture is drawn on a 100 x 100 canvas and scaled to the size asked for.
constexpr double kCanvas = 100.0;

// The bar narrows from 12 units at the top to 6 at its foot, then a 7-unit gap and an 11-unit dot
// end at bottom; with top 32 and bottom 82, the bar ends at 64 and the dot spans 71 to 82.
void drawExclamation(QPainter &p, const QColor &colour, double top, double bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double dot = 11.0;
    const double barBottom = bottom - dot - 7.0;
    QPainterPath bar;
    bar.moveTo(44.0, top);
    bar.lineTo(56.0, top);
    bar.lineTo(53.0, barBottom);
    bar.lineTo(47.0, barBottom);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QRectF(50.0 - dot / 2, bottom - dot, dot, dot));
}

void drawWarning(QPainter &p)
{
    QPainterPath triangle;
    triangle.moveTo(50, 6);
    triangle.lineTo(95, 90);
    triangle.lineTo(5, 90);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(60, 40, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 210, 0));
    p.drawPath(triangle);
    drawExclamation(p, Qt::black, 32, 82);
}

void drawQuestion(QPainter &p)
{
    QRadialGradient shade(QPointF(38, 32), 70);
    shade.setColorAt(0, QColor(90, 150, 255));
    shade.setColorAt(1, QColor(0, 50, 170));
    p.setPen(QPen(QColor(0, 30, 110), 3));
    p.setBrush(shade);
    p.drawEllipse(QRectF(4, 4, 92, 92));

    // The question mark: a hook and a dot.
    QPainterPath hook;
    hook.moveTo(34, 38);
    hook.cubicTo(34, 16, 68, 14, 68, 36);
    hook.cubicTo(68, 50, 50, 50, 50, 64);
    // With no brush the hook is only stroked, as a wide white line with round caps.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(44, 72, 12, 12));
}

void drawStop(QPainter &p)
{
    QPolygonF octagon;
    // Eight corners lie at radius 46 round the centre, starting at 22.5 degrees so that the edges
    // lie flat at the top, bottom and sides, about 42.5 units from the centre.
    for (int k = 0; k < 8; ++k) {
        const double angle = (22.5 + 45.0 * k) * M_PI / 180.0;
        octagon << QPointF(50 + 46 * std::cos(angle), 50 + 46 * std::sin(angle));
    }
    p.setPen(QPen(QColor(120, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 42, 60, 16), 4, 4);
}

void drawSave(QPainter &p)
{
    // Body with a cut corner.
    QPainterPath body;
    body.moveTo(8, 8);
    body.lineTo(80, 8);
    body.lineTo(92, 20);
    body.lineTo(92, 92);
    body.lineTo(8, 92);
    body.closeSubpath();
    p.setPen(QPen(QColor(10, 20, 70), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 70, 170));
    p.drawPath(body);
    // Metal shutter with its window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(26, 8, 46, 28));
    // The shutter's window is drawn over the shutter in the body colour, so it must come after the
    // shutter.
    p.setBrush(QColor(40, 70, 170));
    p.drawRect(QRectF(56, 13, 10, 18));
    // Label.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(20, 50, 60, 38));
    p.setPen(QPen(QColor(150, 150, 160), 3));
    for (double y : {60.0, 69.0, 78.0})
        p.drawLine(QPointF(27, y), QPointF(73, y));
}

} // namespace

QPixmap drawSmallPicture(SmallPicture picture, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing uses the shorter side and is centred along the longer one: for 200 by 100, side
    // is 100, the canvas moves 50 to the right and is scaled by 1.
    const double side = std::min(size.width(), size.height());
    p.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    p.scale(side / kCanvas, side / kCanvas);
    switch (picture) {
    case SmallPicture::Warning:
        drawWarning(p);
        break;
    case SmallPicture::Question:
        drawQuestion(p);
        break;
    case SmallPicture::Stop:
        drawStop(p);
        break;
    case SmallPicture::Save:
        drawSave(p);
        break;
    }
    return pixmap;
}
