#include "games/sky/skypictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// A star of `points` points inscribed in an oval: the tips on the outer oval,
// the notches between them on an inner one.
QPainterPath starburst(QPointF centre, double rx, double ry, int points, double inner)
{
    QPainterPath path;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = -M_PI / 2 + k * M_PI / points;
        const double f = k % 2 ? inner : 1.0;
        const QPointF at(centre.x() + rx * f * std::cos(a), centre.y() + ry * f * std::sin(a));
        if (k == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// A small four-pointed twinkle.
void twinkle(QPainter &p, QPointF at, double size)
{
    QPainterPath path;
    path.moveTo(at.x(), at.y() - size);
    path.quadTo(at, QPointF(at.x() + size, at.y()));
    path.quadTo(at, QPointF(at.x(), at.y() + size));
    path.quadTo(at, QPointF(at.x() - size, at.y()));
    path.quadTo(at, QPointF(at.x(), at.y() - size));
    p.drawPath(path);
}

} // namespace

QPixmap drawTimeStar(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), QSizeF(size));
    const QPointF centre = box.center();
    const double rx = box.width() / 2 - 2;
    const double ry = box.height() / 2 - 2;

    // A glow behind the burst.
    QRadialGradient glow(centre, rx);
    glow.setColorAt(0.0, QColor(255, 220, 120, 120));
    glow.setColorAt(1.0, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, rx, ry);

    // The burst: long golden points, and shorter orange ones between them.
    QRadialGradient gold(centre, rx);
    gold.setColorAt(0.0, QColor(255, 250, 190));
    gold.setColorAt(0.45, QColor(255, 215, 50));
    gold.setColorAt(1.0, QColor(225, 140, 0));
    p.setBrush(QColor(240, 120, 20));
    p.setPen(QPen(QColor(120, 50, 0), 1.0));
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(180.0 / 12);
    turn.translate(-centre.x(), -centre.y());
    p.drawPath(turn.map(starburst(centre, rx * 0.86, ry * 0.86, 12, 0.62)));
    p.setBrush(gold);
    p.setPen(QPen(QColor(150, 80, 0), 1.2));
    p.drawPath(starburst(centre, rx, ry, 12, 0.6));

    // The cream middle that the time stands on.
    const double mx = box.width() * 0.27;
    const double my = box.height() * 0.25;
    p.setBrush(QColor(255, 255, 230));
    p.setPen(QPen(QColor(150, 80, 0), 1.5));
    p.drawEllipse(centre, mx, my);

    // A few twinkles on the points.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    twinkle(p, QPointF(centre.x() - rx * 0.62, centre.y() - ry * 0.55), ry * 0.12);
    twinkle(p, QPointF(centre.x() + rx * 0.7, centre.y() + ry * 0.45), ry * 0.1);
    twinkle(p, QPointF(centre.x() + rx * 0.35, centre.y() - ry * 0.78), ry * 0.08);
    return pixmap;
}
