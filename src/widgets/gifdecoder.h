#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// Reading GIF87a and GIF89a pictures (with giflib) into frames that keep their
// colour indices, and composing those frames into whole images by the GIF
// rules of disposal and transparency. No window is involved, so the reader can
// be tested and fuzzed on its own.
//
// The reader trusts nothing in the file: a picture or frame larger than the
// limits below, a frame of no size, a colour index outside its table, an LZW
// code that the decoder has not defined yet, a truncated file or a picture
// without any frame makes the whole read fail.

// One frame as stored in the file.
struct GifFrame
{
    QRect rect;                // place and size within the whole picture, in pixels
    int delayMs = 0;           // the file's delay (hundredths of a second) times 10
    int disposal = 0;          // 0 to 3; other values read as 0, and 3 on the first frame as 0
    int transparentIndex = -1; // the colour index not painted, or -1
    bool hasOwnTable = false;  // whether the frame brings its own colour table
    QList<QRgb> ownTable;      // that table, when it has one
    QByteArray indices;        // width x height colour indices, rows top to bottom
};

// A whole picture: its frames and what the file says about playing them.
struct GifPicture
{
    QSize size; // the smallest rectangle from (0, 0) holding every frame
    bool hasGlobalTable = false;
    QList<QRgb> globalTable;
    int loopCount = -1; // the NETSCAPE2.0 loop count, -1 without one
    std::vector<GifFrame> frames;

    // The colour table frame i (from 0) is painted with.
    const QList<QRgb> &tableOf(size_t i) const
    {
        return frames[i].hasOwnTable ? frames[i].ownTable : globalTable;
    }
};

// Limits of a picture the program accepts.
inline constexpr int kGifMaxSide = 4096;             // pixels, either way
inline constexpr qint64 kGifMaxArea = 4096LL * 4096; // pixels of the whole picture
inline constexpr int kGifMaxFrames = 2000;
// All frames decoded, each as an image of the whole picture at 4 bytes a
// pixel (what the control keeps to play them). The reader adds each frame up
// before decoding it, and refuses the picture as soon as this is passed.
inline constexpr qint64 kGifMaxDecodedBytes = 64LL << 20;

// Reads a picture from the bytes of a GIF file. The signature may be in any
// case ("gif89a", "GIF87a"). An image whose data is two bytes or less (no
// pixels) makes no frame. Returns nothing when the bytes are not a valid
// picture; `error` then says why.
std::optional<GifPicture> ReadGif(QByteArrayView bytes, QString *error = nullptr);

// Composes every frame over the frames before it: frame i's image is what the
// viewer sees while frame i shows, the size of the whole picture, transparent
// where nothing has been painted. Disposal 2 clears the frame's area to
// transparent after it has shown; disposal 3 puts back what was there before.
std::vector<QImage> ComposeGifFrames(const GifPicture &picture);
