#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QWidget>

// The pictures of Millionaire, drawn by the program: the three lifelines and
// the expert.

// Lifeline 0 a survey (a bar chart), 1 the expert (a telephone), 2 cut the
// odds ("50:50").
QPixmap drawLifelinePicture(int lifeline, QSize size);

// The expert at a desk, with a speech bubble whose inside is the given
// rectangle (where the advice is written).
QPixmap drawExpertPicture(QSize size, const QRect &bubble);

// A straight line drawn across a control from one corner or side to another.
class LineShape : public QWidget
{
    Q_OBJECT
public:
    enum class Direction {
        Horizontal,   // across the middle, left to right
        DownDiagonal, // top left to bottom right
        UpDiagonal    // bottom left to top right
    };

    LineShape(Direction direction, const QColor &colour, int width, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Direction m_direction;
    QColor m_colour;
    int m_width;
};
