#pragma once

#include <QPixmap>
#include <QPointF>
#include <QSize>

// The board of Snakes and Ladders, drawn by the program: ten rows of ten
// numbered pastel squares, the words of the squares that carry one, and the
// ladders and snakes drawn along the paths the tokens take up and down them.
// `size` is the picture's size in pixels (862 x 787 at 15 twips a pixel).
QPixmap drawSnakesBoard(QSize size);

// Where a token's centre is, in the board picture's pixels, when its top left
// is at `tokenPlace` twips.
QPointF tokenCentrePixels(QPointF tokenPlace, QSize size);
