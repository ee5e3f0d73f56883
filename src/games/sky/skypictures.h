#pragma once

#include <QPixmap>
#include <QSize>

// The star behind the game's clock: a golden burst of points around a cream
// middle, where the time is written. Outside the burst the picture is
// transparent, so the window's maroon shows through.
QPixmap drawTimeStar(QSize size);
