#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

// The board of Snakes and Ladders, drawn by the program: ten rows of ten
// numbered pastel squares, the words of the squares that carry one, and the
// ladders and snakes drawn along the paths the tokens take up and down them.
// `size` is the picture's size in pixels (862 x 787 at 15 twips a pixel).
// The numbers and words are drawn last, over what lies under them; without
// the snakes and ladders the board is the bare squares and their texts.
QPixmap drawSnakesBoard(QSize size, bool withSnakesAndLadders = true);
// Where the board's numbers and words are written: a box a text, with its square.
std::vector<std::pair<int, QRect>> boardTextPlaces(QSize size);

// Where a token's centre is, in the board picture's pixels, when its top left
// is at `tokenPlace` twips.
QPointF tokenCentrePixels(QPointF tokenPlace, QSize size);
