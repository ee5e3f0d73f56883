#pragma once

#include "gifwriter.h"

#include <QColor>
#include <QImage>
#include <vector>

// The dice of Snakes and Ladders, drawn here: a white die with black pips (a
// red one for the one), on the grey of the game's board panel.

// The side of a dice picture, in pixels (1125 twips).
inline constexpr int kDicePixels = 75;

// The roll that ends on `face` (1 to 6): the first frame shows the face, still,
// as the roll ends on it; then the die tumbles and bounces, slowing down, and
// settles on the face again. It plays once, in under 2.5 seconds.
std::vector<GifWriteFrame> DiceRollFrames(int face);

// A still die showing `face`.
QImage StillDie(int face);
