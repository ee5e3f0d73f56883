#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <vector>

// The pictures of At the races, drawn by the program: the horses with their
// jockeys (written to the Pictures folder as "Horse<i>.gif" and
// "Racehorse<i>.gif" by the picture generator), the fence with its crowd, the
// finish sign and the small horses of the options window.

// The horse pictures are 180 x 88 pixels (2700 x 1320 twips).
inline constexpr int kHorseWidth = 180;
inline constexpr int kHorseHeight = 88;
// The track's light green, on which every horse is drawn.
inline const QColor kTrackGreen(128, 255, 128);

// One stride of the galloping horse whose jockey wears `silks`, a frame a
// step, meant to loop without end. Transparent around the horse; the edges
// are blended on the track's green, so no pixel is half transparent.
std::vector<QImage> RacehorseFrames(const QColor &silks);
// How long each frame of the stride stays, in hundredths of a second.
inline constexpr int kRacehorseFrameDelayCs = 7;

// The horse standing still, transparent around it; the edges are blended
// on the track's green.
QImage StillHorse(const QColor &silks);

// A galloping horse fitted into `size`, on `background` (which may be
// transparent), for the options window's choice of colour.
QImage SmallRacehorse(const QColor &silks, QSize size, const QColor &background);

// The crowd in a stand behind a white rail, above a strip of the track's
// green. Its pattern repeats every `period` pixels, so that the strip can
// scroll by one period and start again without a jump.
QImage FenceStrip(QSize size, int period);

// The finish sign: a round chequered sign in a red rim on a white post,
// transparent around it.
QImage FinishSign(QSize size);
