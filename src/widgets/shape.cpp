/*
 * Paints one filled shape whose kind is fixed at construction; setFill and setBorder store their
 * colours and call update, so the next paintEvent draws with them.
 */
#include "widgets/shape.h"

#include <QPainter>

ShapeWidget::ShapeWidget(Kind kind, const QColor &fill, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void ShapeWidget::setFill(const QColor &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void ShapeWidget::setBorder(const QColor &colour, int width)
{
    m_border = colour;
    m_borderWidth = width;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_kind != Kind::Rectangle);
    p.setBrush(m_fill);
    if (m_borderWidth > 0)
        p.setPen(QPen(m_border, m_borderWidth));
    else
        p.setPen(Qt::NoPen);
    // The pen straddles the outline, so insetting by half its width keeps the border inside the
    // widget: width 4 on 100x50 gives a box at (2,2), 96x46.
    const qreal inset = m_borderWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (m_kind) {
    case Kind::Rectangle:
        p.drawRect(box);
        break;
    case Kind::RoundedRectangle: {
        // The corner radius is a quarter of the shorter side: 11.5 for 96x46.
        const qreal r = std::min(box.width(), box.height()) / 4.0;
        p.drawRoundedRect(box, r, r);
        break;
    }
    case Kind::Circle:
        p.drawEllipse(box);
        break;
    }
}
