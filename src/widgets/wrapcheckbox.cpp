/*
 * Paints a check box whose caption wraps at word breaks, with the indicator at the left edge and
 * centred vertically. captionRect gives paintEvent the text area that follows the indicator and
 * the style's label spacing. hitButton makes the whole widget clickable.
 */
#include "widgets/wrapcheckbox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrapCheckBox::WrapCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}

QRect WrapCheckBox::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    // For example, an indicator spanning x 0 to 12 with spacing 4 starts the caption at x 17, at
    // full height, up to the right edge.
    return rect().adjusted(box.right() + 1 + gap, 0, 0, 0);
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The box alone, centred down the left edge.
    QStyleOptionButton box = option;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Only the top moves, so the style's horizontal place is kept: a height of 40 and an indicator
    // of 13 give a top of 13.
    box.rect.moveTop((height() - box.rect.height()) / 2);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    // The caption wrapped at word breaks, in the text colour of the state.
    const QRect caption = captionRect();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, caption, flags, option.palette, isEnabled(), text(),
                          QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame follows the text as actually laid out, widened a pixel each side and
        // clipped to the widget.
        focus.rect = painter.boundingRect(caption, flags, text()).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
