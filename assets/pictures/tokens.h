#pragma once

#include <QColor>
#include <QImage>

// The marker Snakes and Ladders shows when both tokens stand on one square:
// two overlapping tokens, the first player's in front, in its colour, on a
// transparent ground. `side` is the picture's side in pixels.
QImage TwoTokensPicture(const QColor &first, int side = 32);
