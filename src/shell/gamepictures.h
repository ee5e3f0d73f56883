#pragma once

#include "questions/gamekind.h"

#include <QLabel>
#include <QPixmap>
#include <QSize>

class QPainter;

// The pictures of the five games on the games menu, drawn by the program.
QPixmap drawGamePicture(GameKind game, QSize size);

// Paints a game's picture filling a rectangle of the given size at the
// painter's origin.
void paintGamePicture(QPainter &painter, GameKind game, QSize size);

// A game's picture on the games menu. It is drawn whenever it is painted and
// kept nowhere else: the window's own backing store already holds it, and
// nothing is drawn before the menu is first shown.
class GamePictureLabel final : public QLabel
{
public:
    GamePictureLabel(GameKind game, QWidget *parent);
    GameKind game() const { return m_game; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GameKind m_game;
};
