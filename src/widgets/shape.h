#pragma once

#include <QColor>
#include <QWidget>

// A filled shape drawn on a window: a rectangle, a rounded rectangle or a
// circle (an ellipse filling the box).
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };

    ShapeWidget(Kind kind, const QColor &fill, QWidget *parent = nullptr);

    void setFill(const QColor &fill);
    QColor fill() const { return m_fill; }
    void setBorder(const QColor &colour, int width);
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_fill;
    QColor m_border;
    int m_borderWidth = 0;
};
