#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// Writes animated GIF pictures (GIF89a) with giflib, for the pictures the
// program draws for itself: the dice, and any other animation of the games.

// One frame: a picture the size of the whole animation, how long it stays (in
// hundredths of a second) and what happens to it when the next frame comes
// (1 leave it, 2 clear it, 3 put back what was before).
struct GifWriteFrame
{
    QImage image;
    int delayCs = 10;
    int disposal = 1;
};

// The frames are drawn on a transparent background: a pixel less than half
// opaque is written transparent, any other as its colour at full opacity. All
// frames share one colour table of at most 255 colours (and the transparent
// one), chosen from the colours the frames use most.
// loops: -1 writes no loop block (the picture plays once in most viewers, and
// without end in AnimatedPicture), 0 a block that plays without end, n a block
// that plays n times. Returns nothing (an empty array) on failure.
QByteArray WriteGif(const std::vector<GifWriteFrame> &frames, int loops);
bool WriteGifFile(const QString &path, const std::vector<GifWriteFrame> &frames, int loops);
