#include "tokens.h"

#include <QPainter>

QImage TwoTokensPicture(const QColor &first, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(20, 20, 20), std::max(1.0, side / 24.0));
    // A white badge the size of a token covers both tokens under it.
    p.setPen(outline);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    // On it, two small tokens: the other side's behind, in grey (the picture
    // is chosen by the first player's colour alone), the first player's in front.
    const double d = side * 0.5;
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(side * 0.42, side * 0.14, d, d));
    p.setBrush(first);
    p.drawEllipse(QRectF(side * 0.08, side * 0.36, d, d));
    p.end();
    return image;
}
