#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto as many lines as its width needs, the
// box beside the caption's middle. Clicking anywhere on it toggles it, as on
// an ordinary check box.
class WrapCheckBox final : public QCheckBox
{
public:
    explicit WrapCheckBox(const QString &text, QWidget *parent = nullptr);

    // The rectangle the caption is drawn in, beside the box.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};
