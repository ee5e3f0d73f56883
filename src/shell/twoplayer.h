#pragma once

#include "shell/settings.h"

#include <QColor>

// Rules shared by the two-sided games (Connections, At the races, Snakes and
// Ladders). Sides are numbered 1 and 2; 0 stands for "no side".

// The side that plays after `side`: 1 gives 2, 2 gives 1, and 0 (no side has
// played yet) gives 1.
int OtherSide(int side);

// Who plays first in a new game. The starting toggle (0 or 1) flips at every
// new game; the side that lost the last game begins, and when the last game
// had no winner (none yet, or it was stopped) the toggle decides: 0 gives
// side 1 and 1 gives side 2, so that play alternates from game to game.
// The last winner is a side, not a name: two sides may share a name.
int FirstSideOfNewGame(int &startingToggle, int lastWinnerSide);

// A side's colour index (0 to 6) and colour, as the settings hold them.
int SideColourIndex(const AppSettings &settings, int side);
QColor SideColour(const AppSettings &settings, int side);
