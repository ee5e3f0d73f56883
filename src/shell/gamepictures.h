#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the five games on the games menu, drawn by the program:
// 0 Millionaire, 1 Connections, 2 At the races, 3 Snakes and Ladders,
// 4 Vuz Ivu'v aze Zazid.
QPixmap drawGamePicture(int game, QSize size);
