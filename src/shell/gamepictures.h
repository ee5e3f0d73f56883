#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>

class QPainter;

// The pictures of the five games on the games menu, drawn by the program:
// 0 Millionaire, 1 Connections, 2 At the races, 3 Snakes and Ladders,
// 4 Vuz Ivu'v aze Zazid.
QPixmap drawGamePicture(int game, QSize size);

// Paints a game's picture filling a rectangle of the given size at the
// painter's origin.
void paintGamePicture(QPainter &painter, int game, QSize size);

// A game's picture on the games menu. It is drawn whenever it is painted and
// kept nowhere else: the window's own backing store already holds it, and
// nothing is drawn before the menu is first shown.
class GamePictureLabel final : public QLabel
{
public:
    GamePictureLabel(int game, QWidget *parent);
    int game() const { return m_game; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_game;
};
