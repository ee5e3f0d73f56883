// The GIF reader and the animated picture control, with small pictures written
// byte by byte by the test, and the dice pictures the program draws.
#include "dice.h"
#include "gifbuilder.h"
#include "gifwriter.h"
#include "support/firetimer.h"
#include "widgets/animatedpicture.h"
#include "widgets/gifdecoder.h"
#include "widgets/uikit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Checks the GIF reader, the frame composer, the AnimatedPicture control and the GIF writer
// against small pictures that GifBuilder assembles from colour indices. The four-colour table
// below is the palette they share. The helpers build frames of one index and whole pictures from
// them. Each test either passes the bytes to ReadGif and ComposeGifFrames, or loads them into a
// control and inspects its state and what its parent grabs on screen. Playback is stepped by
// firing the control's timers by their object names instead of waiting on a clock, and the last
// tests write pictures with WriteGif, dice rolls included, then read them back.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
// With four entries, colour indices 0 to 3 map to red, green, blue and white, and any index of 4
// or more has no colour.
const QList<QRgb> kTable{Red, Green, Blue, White};

// A frame of one colour index.
BuiltFrame solid(int left, int top, int width, int height, int index, int delayCs = -1, int disposal = 0)
{
    BuiltFrame f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    // One byte per pixel, each holding the same index; the product is taken in qsizetype, not int.
    f.indices = QByteArray(qsizetype(width) * height, char(index));
    // A delay of -1, as in the GIF87a row of readsPictures, reads back as 0 ms.
    f.delayCs = delayCs;
    f.disposal = disposal;
    return f;
}

// Three frames of a 4 x 4 picture: red all over, then a blue square at the top
// left that goes away as `disposal` says, then one green pixel at the bottom right.
QByteArray disposalPicture(int disposal)
{
    GifBuilder gif(4, 4, kTable);
    // Frame 1 is index 0 (red) over all 16 pixels, for 10 hundredths.
    gif.frame(solid(0, 0, 4, 4, 0, 10));
    // Frame 2 is index 2 (blue) over the 2 x 2 square at (0, 0) and carries the disposal under
    // test, which decides what lies at (0, 0) while frame 3 shows.
    gif.frame(solid(0, 0, 2, 2, 2, 10, disposal));
    // Frame 3 paints only (3, 3), so every other pixel of the third composed frame shows what the
    // disposal left.
    gif.frame(solid(3, 3, 1, 1, 1, 10));
    return gif.bytes();
}

// Three frames of 2 x 2 with the given delays (hundredths) and loop block.
QByteArray threeFrames(int loops, std::array<int, 3> delays = {10, 2, 0})
{
    GifBuilder gif(2, 2, kTable);
    // A negative count writes no loop block, and the reader then reports loopCount -1.
    if (loops >= 0)
        gif.loops(loops);
    for (int i = 0; i < 3; ++i)
        gif.frame(solid(0, 0, 2, 2, i, delays[static_cast<size_t>(i)]));
    return gif.bytes();
}

// One frame covering the whole picture, with the default delay and no loop block.
QByteArray oneFrame(int width, int height, int index = 0)
{
    GifBuilder gif(width, height, kTable);
    gif.frame(solid(0, 0, width, height, index));
    return gif.bytes();
}

QRgb pixel(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

// How many pixels of two pictures of one size differ plainly (a pip that is
// in one and not in the other), not by the rounding of a colour table.
int differingPixels(const QImage &a, const QImage &b)
{
    // Both images are converted to ARGB32 so pixel() compares like with like; the loops use the
    // first image's size, so the second must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            // d sums the absolute differences of the four channels, from 0 to 1020. White against
            // red gives 0 + 255 + 255 + 0 = 510, far past 150, while a colour a few steps off in
            // each channel stays well under it.
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            if (d > 150)
                ++count;
        }
    return count;
}

} // namespace

// Qt Test object: each private slot is a test, and a slot named X_data supplies the rows that
// QFETCH reads in X.
class AnimatedPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- The reader ---

    void readsPictures_data()
    {
        // Columns are the GIF bytes, the expected frame count, the picture size, each frame's
        // delay in milliseconds and the loop count, which is -1 where there is no loop block.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("delays");
        QTest::addColumn<int>("loopCount");

        {
            GifBuilder gif(3, 2, kTable, "GIF87a");
            gif.frame(solid(0, 0, 3, 2, 1));
            // No delay is written, so the frame reads back as 0 ms, and with no loop block the
            // count is -1.
            QTest::newRow("GIF87a, one frame") << gif.bytes() << 1 << QSize(3, 2) << QList<int>{0} << -1;
        }
        {
            GifBuilder gif(3, 2, kTable, "gif89A");
            gif.frame(solid(0, 0, 3, 2, 1, 7));
            // The signature is matched without regard to case, and 7 hundredths come back as 70
            // ms.
            QTest::newRow("signature in any case") << gif.bytes() << 1 << QSize(3, 2) << QList<int>{70} << -1;
        }
        // Delays in hundredths are multiplied by 10, so 10, 2, 0 become 100, 20, 0; the loop count
        // passes through unchanged, 0 included.
        QTest::newRow("loop block of 1") << threeFrames(1) << 3 << QSize(2, 2) << QList<int>{100, 20, 0} << 1;
        QTest::newRow("loop block of 2") << threeFrames(2) << 3 << QSize(2, 2) << QList<int>{100, 20, 0} << 2;
        QTest::newRow("loop block of 0") << threeFrames(0) << 3 << QSize(2, 2) << QList<int>{100, 20, 0} << 0;
        {
            // The whole picture is what the frames cover, whatever the screen says.
            GifBuilder gif(100, 100, kTable);
            gif.frame(solid(0, 0, 2, 2, 0, 5));
            gif.frame(solid(5, 1, 3, 4, 1, 5));
            // The frames span x 0..1 and 5..7 and y 0..1 and 1..4, so the size is 8 x 5 (right
            // edge 5 + 3, bottom edge 1 + 4), not the 100 x 100 screen.
            QTest::newRow("frames set the size")
                << gif.bytes() << 2 << QSize(8, 5) << QList<int>{50, 50} << -1;
        }
        {
            GifBuilder gif(2, 2, kTable);
            gif.frame(solid(0, 0, 2, 2, 0, 5));
            BuiltFrame empty = solid(0, 0, 2, 2, 0, 9);
            empty.rawData = QByteArray("\x02\x00", 2); // the code size and the end: no pixels
            gif.frame(empty);
            gif.frame(solid(0, 0, 2, 2, 1, 6));
            // The pixel-less image is dropped together with its 9-hundredth delay, leaving delays
            // of 50 and 60 ms.
            QTest::newRow("an image without pixels makes no frame")
                << gif.bytes() << 2 << QSize(2, 2) << QList<int>{50, 60} << -1;
        }
        {
            GifBuilder gif(2, 1, kTable);
            gif.frame(solid(0, 0, 2, 1, 3, 4));
            // unfinished() gives the bytes without the trailer; a frame already read whole is
            // still kept.
            QTest::newRow("no trailer after a whole frame")
                << gif.unfinished() << 1 << QSize(2, 1) << QList<int>{40} << -1;
        }
    }

    void readsPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, frames);
        QFETCH(QSize, size);
        QFETCH(QList<int>, delays);
        QFETCH(int, loopCount);
        QString error;
        // ReadGif returns an empty optional and fills error with a message on failure, which
        // QVERIFY2 prints.
        const auto picture = ReadGif(bytes, &error);
        QVERIFY2(picture.has_value(), qPrintable(error));
        QCOMPARE(int(picture->frames.size()), frames);
        QCOMPARE(picture->size, size);
        QList<int> read;
        // Delays are compared in reading order, which checks both the conversion to milliseconds
        // and that dropped images leave no gap.
        for (const GifFrame &f : picture->frames)
            read << f.delayMs;
        QCOMPARE(read, delays);
        QCOMPARE(picture->loopCount, loopCount);
    }

    void refusesDamagedPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty") << QByteArray();
        // A PNG signature padded out to 21 bytes, so the length alone does not reject it.
        QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1a\n0000000000000", 21);
        // Bytes 3 to 5 of the signature, the version, become 90a instead of 87a or 89a.
        QTest::newRow("another version") << oneFrame(2, 2).replace(3, 3, "90a");
        // A header and colour table with no image block: a picture needs at least one frame.
        QTest::newRow("no frame at all") << GifBuilder(4, 4, kTable).bytes();
        {
            // Cutting 12 bytes off the end stops inside the LZW sub-blocks of the 20 x 20 frame. 9
            // bytes stop inside the 13-byte signature and screen descriptor, and 16 bytes stop
            // inside the 12-byte colour table that follows them.
            const QByteArray whole = oneFrame(20, 20);
            QTest::newRow("truncated in the image data") << whole.left(whole.size() - 12);
            QTest::newRow("truncated in the header") << whole.left(9);
            QTest::newRow("truncated in the colour table") << whole.left(16);
        }
        {
            GifBuilder gif(2, 2, kTable);
            BuiltFrame f = solid(0, 0, 0, 0, 0);
            // A frame of 0 x 0 is refused even with four pixels of data behind it.
            f.rawData = GifBuilder::lzwData(QByteArray(4, 0), 2);
            gif.frame(f);
            QTest::newRow("a frame of no size") << gif.bytes();
        }
        {
            GifBuilder gif(2, 2, kTable);
            // Only the header declares the size: the pixels would be 4 GB.
            BuiltFrame f = solid(0, 0, 2, 2, 0);
            // The descriptor declares 65535 x 65535, which is 4,294,836,225 pixels, against 16
            // pixels of data.
            f.width = 65535;
            f.height = 65535;
            f.indices.clear();
            f.rawData = GifBuilder::lzwData(QByteArray(16, 0), 2);
            gif.frame(f);
            QTest::newRow("a huge declared size") << gif.bytes();
        }
        {
            GifBuilder gif(2, 2, kTable);
            // A 2 x 2 frame with its left edge at 65000 would make the picture 65002 pixels wide.
            BuiltFrame f = solid(65000, 0, 2, 2, 0);
            gif.frame(f);
            QTest::newRow("a frame placed far out") << gif.bytes();
        }
        {
            // The first code after a clear must be a colour; 7 is not yet defined.
            GifBuilder gif(2, 2, kTable);
            BuiltFrame f = solid(0, 0, 2, 2, 0);
            // packCodes takes the codes, the code size 2 and a code width of 3 bits; at code size
            // 2, 4 is the clear code and 5 the end code.
            f.rawData = GifBuilder::packCodes({4, 7, 0, 0, 0, 5}, 2, 3);
            gif.frame(f);
            QTest::newRow("a code before any colour") << gif.bytes();
        }
        {
            // After one colour the next free code is 6: 7 is not defined.
            GifBuilder gif(2, 1, kTable);
            BuiltFrame f = solid(0, 0, 2, 1, 0);
            // The frame wants 2 pixels; the stream gives clear, colour 0, the undefined 7, then
            // end.
            f.rawData = GifBuilder::packCodes({4, 0, 7, 5}, 2, 3);
            gif.frame(f);
            QTest::newRow("a code beyond the dictionary") << gif.bytes();
        }
        {
            GifBuilder gif(2, 2, kTable);
            BuiltFrame f = solid(0, 0, 2, 2, 0);
            // Indices 0, 5, 0, 1 are coded at size 3, and 5 lies past the four entries of kTable,
            // whose last index is 3.
            f.rawData = GifBuilder::lzwData(QByteArray("\x00\x05\x00\x01", 4), 3);
            gif.frame(f);
            QTest::newRow("a colour index outside the table") << gif.bytes();
        }
        {
            // There is neither a global table nor a frame table, so no index has a colour.
            GifBuilder gif(2, 2);
            gif.frame(solid(0, 0, 2, 2, 0));
            QTest::newRow("no colour table at all") << gif.bytes();
        }
        {
            GifBuilder gif(2, 2, kTable);
            BuiltFrame f = solid(0, 0, 2, 2, 0);
            f.rawData = GifBuilder::packCodes({4, 0, 5}, 2, 3); // one pixel of four
            gif.frame(f);
            QTest::newRow("fewer pixels than the frame") << gif.bytes();
        }
        {
            QByteArray bytes = oneFrame(2, 2);
            // Inserted before the last byte, the trailer, 0x07 stands where an image, an extension
            // or the trailer must begin.
            bytes.insert(bytes.size() - 1, "\x07");
            QTest::newRow("an unknown block") << bytes;
        }
    }

    void refusesDamagedPictures()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(!ReadGif(bytes, &error).has_value());
        // Every damaged row must be refused with a message that is not empty.
        QVERIFY(!error.isEmpty());

        // The control shows nothing and says so.
        QWidget parent;
        setBackground(&parent, QColor(10, 20, 30));
        parent.resize(40, 40);
        AnimatedPicture picture(&parent);
        picture.setGeometry(0, 0, 40, 40);
        // A good one-frame picture is loaded first, so the test shows that a failed load clears
        // what was shown, not merely that nothing was ever loaded.
        QVERIFY(picture.LoadGifBytes(oneFrame(2, 2, 1)));
        QVERIFY(!picture.LoadGifBytes(bytes));
        // After the failure the control reports its empty state: no frames, frame 0, loops
        // remaining -1 and a null image.
        QCOMPARE(picture.frameCount(), 0);
        QCOMPARE(picture.currentFrame(), 0);
        QCOMPARE(picture.loopsRemaining(), -1);
        QVERIFY(picture.animatedGif().isNull());
        // (5, 5) lies inside the control; finding the parent's colour there means the control
        // draws nothing, not the green picture loaded before.
        QCOMPARE(parent.grab().toImage().pixel(5, 5), qRgb(10, 20, 30));
    }

    // A small file of many large frames: the reader adds the frames up as it
    // reads them and refuses the picture once they pass what it allows,
    // before it decodes another frame. Each frame is 2000 x 2000 pixels of one
    // colour in a few kilobytes, so the file stays small; the test never
    // holds more than the reader decodes itself.
    void refusesManyLargeFramesBeforeDecodingThem()
    {
        constexpr int kSide = 2000;
        // At 4 bytes per pixel, 2000 x 2000 x 4 = 16,000,000 bytes per decoded frame.
        constexpr qint64 kFrameBytes = qint64(kSide) * kSide * 4; // one frame decoded
        // fitting is how many such frames the limit admits, and the next check holds it between 1
        // and 149.
        const qint64 fitting = kGifMaxDecodedBytes / kFrameBytes;
        QVERIFY(fitting >= 1 && fitting < 150);
        // One index over 4,000,000 pixels at code size 2, which stays under 8000 bytes, as
        // checked.
        const QByteArray data = GifBuilder::oneColourData(qint64(kSide) * kSide, 1, 2);
        QVERIFY(data.size() < 8000);
        // framed builds `good` frames of that data, then `damaged` frames of undecodable data, all
        // declared 2000 x 2000.
        auto framed = [&](qint64 good, qint64 damaged) {
            GifBuilder gif(kSide, kSide, kTable);
            BuiltFrame f;
            f.width = kSide;
            f.height = kSide;
            f.delayCs = 5;
            f.rawData = data;
            for (qint64 i = 0; i < good; ++i)
                gif.frame(f);
            // Data that no decoder could make pixels of: codes past the end
            // of the dictionary.
            f.rawData = GifBuilder::subBlocks(2, QByteArray(200, char(0xff)));
            for (qint64 i = 0; i < damaged; ++i)
                gif.frame(f);
            return gif.bytes();
        };

        // As many frames as are allowed: read whole, in their colour.
        QString error;
        auto picture = ReadGif(framed(fitting, 0), &error);
        QVERIFY2(picture.has_value(), qPrintable(error));
        QCOMPARE(qint64(picture->frames.size()), fitting);
        QCOMPARE(picture->size, QSize(kSide, kSide));
        // The last allowed frame's indices are all 1, so each of its 4,000,000 pixels was decoded.
        QCOMPARE(picture->frames.back().indices.count(char(1)), qsizetype(kSide) * kSide);
        // Frees the decoded frames before the larger files are built.
        picture.reset();

        // One frame too many is refused; so are 150, a file of under a megabyte.
        QVERIFY(!ReadGif(framed(fitting + 1, 0), &error).has_value());
        QCOMPARE(error, QStringLiteral("frames that take more memory than the program allows"));
        const QByteArray many = framed(150, 0);
        QVERIFY(many.size() < 1024 * 1024);
        QVERIFY(!ReadGif(many, &error).has_value());
        QCOMPARE(error, QStringLiteral("frames that take more memory than the program allows"));
        // The frame past the limit is never decoded: its damaged data is not
        // even looked at.
        QVERIFY(!ReadGif(framed(fitting, 149 - fitting), &error).has_value());
        // The error names memory, not damage, so the damaged frames past the limit were never
        // decoded.
        QCOMPARE(error, QStringLiteral("frames that take more memory than the program allows"));
        // Damage within the limit is found as before.
        QVERIFY(!ReadGif(framed(fitting - 1, 1), &error).has_value());
        // With fitting - 1 good frames, the damaged one falls within the limit, is decoded and
        // gives a different message.
        QVERIFY(error != QStringLiteral("frames that take more memory than the program allows"));
    }

    void composesByDisposal_data()
    {
        QTest::addColumn<int>("disposal");
        QTest::addColumn<QRgb>("underTheSquare"); // at (0, 0) while frame 3 shows
        QTest::newRow("0 none") << 0 << Blue;
        QTest::newRow("1 leave") << 1 << Blue;
        // Disposal 2 leaves (0, 0) fully transparent, written here as 0.
        QTest::newRow("2 clear to transparent") << 2 << QRgb(0);
        QTest::newRow("3 restore the previous") << 3 << Red;
        QTest::newRow("5 counts as none") << 5 << Blue;
    }

    void composesByDisposal()
    {
        QFETCH(int, disposal);
        QFETCH(QRgb, underTheSquare);
        const auto picture = ReadGif(disposalPicture(disposal));
        QVERIFY(picture);
        const auto frames = ComposeGifFrames(*picture);
        // One composed image per frame, each the whole 4 x 4 picture.
        QCOMPARE(frames.size(), size_t(3));
        QCOMPARE(pixel(frames[1], 0, 0), Blue | 0xff000000u);
        // An expected 0 means fully transparent; any other value is compared as an opaque colour.
        QCOMPARE(pixel(frames[2], 0, 0), underTheSquare ? (underTheSquare | 0xff000000u) : 0u);
        // (3, 0) was never under the square, so it keeps frame 1's red whatever the disposal.
        QCOMPARE(pixel(frames[2], 3, 0), Red | 0xff000000u);
        QCOMPARE(pixel(frames[2], 3, 3), Green | 0xff000000u);
    }

    void restoreOnTheFirstFrameCountsAsNone()
    {
        GifBuilder gif(2, 1, kTable);
        // Frame 1 is blue over both pixels with disposal 3, though nothing comes before it to
        // restore.
        gif.frame(solid(0, 0, 2, 1, 2, 5, 3));
        gif.frame(solid(1, 0, 1, 1, 1, 5));
        const auto picture = ReadGif(gif.bytes());
        QVERIFY(picture);
        // The reader stores the disposal as 0, so the blue stays under frame 2, which paints only
        // (1, 0) green.
        QCOMPARE(picture->frames[0].disposal, 0);
        QCOMPARE(pixel(ComposeGifFrames(*picture)[1], 0, 0), Blue | 0xff000000u);
    }

    void transparentPixelsShowWhatIsBehind()
    {
        GifBuilder gif(2, 1, kTable);
        gif.frame(solid(0, 0, 2, 1, 0, 5));
        BuiltFrame top = solid(0, 0, 2, 1, 3, 5);
        // Index 3 (white) at (0, 0) is the transparent one, and index 2 (blue) at (1, 0) is drawn.
        top.indices = QByteArray("\x03\x02", 2);
        top.transparent = 3;
        gif.frame(top);
        const auto picture = ReadGif(gif.bytes());
        QVERIFY(picture);
        QCOMPARE(picture->frames[1].transparentIndex, 3);
        const auto frames = ComposeGifFrames(*picture);
        QCOMPARE(pixel(frames[1], 0, 0), Red | 0xff000000u); // frame 1 shows through
        QCOMPARE(pixel(frames[1], 1, 0), Blue | 0xff000000u);

        // On the screen, a transparent pixel shows the control's container.
        GifBuilder single(2, 1, kTable);
        BuiltFrame half = top;
        half.indices = QByteArray("\x03\x02", 2);
        single.frame(half);
        QWidget parent;
        setBackground(&parent, QColor(10, 20, 30));
        parent.resize(20, 20);
        AnimatedPicture control(&parent);
        // Stretch 4 gives the control the picture's own 2 x 1 size, so the grabbed pixels map one
        // to one.
        control.setStretch(4);
        QVERIFY(control.LoadGifBytes(single.bytes()));
        const QImage shown = parent.grab().toImage();
        // The transparent pixel shows the parent's background, not white.
        QCOMPARE(shown.pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(shown.pixel(1, 0), Blue | 0xff000000u);
    }

    void readsInterlacedRowsInPlace()
    {
        BuiltFrame f;
        f.width = 1;
        f.height = 10;
        // Rows hold 0, 1, 2, 3, 0, 1, ... in turn, so rows left in their stored order would not
        // match.
        for (int y = 0; y < 10; ++y)
            f.indices.append(char(y % 4));
        // Interlaced rows are stored in four passes: rows 0 and 8, then 4, then 2 and 6, then the
        // odd rows. The reader must put each row back in its place.
        f.interlaced = true;
        GifBuilder gif(1, 10, kTable);
        gif.frame(f);
        const auto picture = ReadGif(gif.bytes());
        QVERIFY(picture);
        QCOMPARE(picture->frames[0].indices, f.indices);
    }

    void framesWithTheirOwnTable()
    {
        GifBuilder gif(1, 1, kTable);
        BuiltFrame f = solid(0, 0, 1, 1, 1);
        // The frame's own table maps index 1 to (1, 2, 3) where kTable gives green, so the
        // composed pixel shows which table was used.
        f.ownTable = {White, qRgb(1, 2, 3)};
        gif.frame(f);
        const auto picture = ReadGif(gif.bytes());
        QVERIFY(picture);
        QVERIFY(picture->frames[0].hasOwnTable);
        QCOMPARE(pixel(ComposeGifFrames(*picture)[0], 0, 0), qRgb(1, 2, 3));
    }

    // --- The control ---

    void playsEachFrameForItsDelayAndStopsAfterItsLoops()
    {
        AnimatedPicture picture;
        picture.show();
        QSignalSpy ended(&picture, &AnimatedPicture::LoopsEnded);
        QSignalSpy changed(&picture, &AnimatedPicture::FrameChanged);
        // Two loops of frames delayed 100, 20 and 0 ms.
        QVERIFY(picture.LoadGifBytes(threeFrames(2)));
        QCOMPARE(picture.loops(), 2);
        QCOMPARE(picture.loopsRemaining(), 2);
        // Frames are counted from 1, and the first is shown on load.
        QCOMPARE(picture.currentFrame(), 1);
        QVERIFY(!picture.isPlaying()); // it starts 20 ms after the first frame is shown
        // fireTimer is checked to succeed here, and the firing of TimerPrepare is what starts
        // playback.
        QVERIFY(fireTimer(&picture, QStringLiteral("TimerPrepare")));
        QVERIFY(picture.isPlaying());

        auto *timer = picture.findChild<QTimer *>(QStringLiteral("TimerFrame"));
        QList<int> shown;
        QList<int> intervals;
        // The cap of 20 steps ends the loop even if playback never stops.
        while (picture.isPlaying() && shown.size() < 20) {
            // The interval is read before each firing, so it is the delay of the frame then on
            // show.
            intervals << timer->interval();
            fireTimer(&picture, QStringLiteral("TimerFrame"));
            shown << picture.currentFrame();
        }
        // The 20 ms and 0 ms frames stay the least delay, 50 ms.
        QCOMPARE(intervals, (QList<int>{100, 50, 50, 100, 50, 50}));
        // Two loops of three frames take six steps, and the last one returns to frame 1, where
        // playback stops.
        QCOMPARE(shown, (QList<int>{2, 3, 1, 2, 3, 1}));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!timer->isActive());
        // After the loops end, the remaining count is back at 2, ready for the next play.
        QCOMPARE(picture.loopsRemaining(), 2);
        // The last FrameChanged carries 1, the frame it stops on.
        QCOMPARE(changed.last().at(0).toInt(), 1);

        // Played again, it counts its loops afresh.
        picture.setAction(1);
        for (int i = 0; i < 3; ++i)
            fireTimer(&picture, QStringLiteral("TimerFrame"));
        QCOMPARE(picture.loopsRemaining(), 1);
        QVERIFY(picture.isPlaying());
    }

    void loopsWithoutEndWhenLoopsIsZero()
    {
        AnimatedPicture picture;
        picture.show();
        // With a start delay of 0 it plays as soon as it is loaded, with no firing of
        // TimerPrepare.
        picture.setDelayAnimation(0);
        QSignalSpy ended(&picture, &AnimatedPicture::LoopsEnded);
        QVERIFY(picture.LoadGifBytes(threeFrames(0)));
        QVERIFY(picture.isPlaying());
        // 30 steps are ten whole loops of three, so it is back on frame 1, still playing, with no
        // LoopsEnded and loopsRemaining still 0.
        for (int i = 0; i < 30; ++i)
            fireTimer(&picture, QStringLiteral("TimerFrame"));
        QVERIFY(picture.isPlaying());
        QCOMPARE(picture.currentFrame(), 1);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(picture.loopsRemaining(), 0);
    }

    void loopsSetByTheProgram_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("loops");
        QTest::newRow("3") << 3 << 3;
        // A negative count is taken by its magnitude, so -32768 gives 32768. The least int, whose
        // magnitude no int can hold, gives 65535.
        QTest::newRow("-3 counts as 3") << -3 << 3;
        QTest::newRow("-32768") << -32768 << 32768;
        QTest::newRow("the least int") << std::numeric_limits<int>::min() << 65535;
    }

    void loopsSetByTheProgram()
    {
        QFETCH(int, set);
        QFETCH(int, loops);
        AnimatedPicture picture;
        picture.setLoops(set);
        QCOMPARE(picture.loops(), loops);
    }

    void actionsStopPauseAndStep()
    {
        AnimatedPicture picture;
        picture.show();
        // A start delay of 2 waits for action 1, and TimerPrepare is not even started.
        picture.setDelayAnimation(2);
        QVERIFY(picture.LoadGifBytes(threeFrames(0)));
        QVERIFY(!picture.isPlaying()); // waits for Action = 1
        QVERIFY(!picture.findChild<QTimer *>(QStringLiteral("TimerPrepare"))->isActive());
        // Action 1 plays, and one step moves from frame 1 to frame 2.
        picture.setAction(1);
        QVERIFY(picture.isPlaying());
        fireTimer(&picture, QStringLiteral("TimerFrame"));
        QCOMPARE(picture.currentFrame(), 2);
        // Action 2 pauses, and a firing of TimerFrame then leaves the frame as it is.
        picture.setAction(2);
        QVERIFY(picture.isPaused());
        fireTimer(&picture, QStringLiteral("TimerFrame"));
        QCOMPARE(picture.currentFrame(), 2);
        // Action 3 steps one frame at a time and wraps from 3 back to 1.
        picture.setAction(3);
        QCOMPARE(picture.currentFrame(), 3);
        picture.setAction(3);
        QCOMPARE(picture.currentFrame(), 1);
        picture.setAction(3);
        // Action 0 stops and goes back to frame 1, neither playing nor paused.
        picture.setAction(0);
        QCOMPARE(picture.currentFrame(), 1);
        QVERIFY(!picture.isPlaying() && !picture.isPaused());
        picture.setAction(3);
        // Action 4, after a step to frame 2, goes back to frame 1 and plays.
        picture.setAction(4);
        QCOMPARE(picture.currentFrame(), 1);
        QVERIFY(picture.isPlaying());

        // A picture of one frame is shown and never plays.
        QVERIFY(picture.LoadGifBytes(oneFrame(2, 2)));
        picture.setAction(1);
        QVERIFY(!picture.isPlaying());
        QCOMPARE(picture.currentFrame(), 1);
    }

    void hidingPausesAndShowingResumes()
    {
        QWidget parent;
        AnimatedPicture picture(&parent);
        parent.show();
        picture.setDelayAnimation(0);
        QVERIFY(picture.LoadGifBytes(threeFrames(0)));
        auto *timer = picture.findChild<QTimer *>(QStringLiteral("TimerFrame"));
        QVERIFY(timer->isActive());
        fireTimer(&picture, QStringLiteral("TimerFrame"));
        // Hiding pauses and stops TimerFrame; showing plays on from the same frame, 2.
        picture.hide();
        QVERIFY(picture.isPaused());
        QVERIFY(!timer->isActive());
        picture.show();
        QVERIFY(picture.isPlaying());
        QCOMPARE(picture.currentFrame(), 2);
        // The window that holds it going away pauses it too.
        parent.hide();
        QVERIFY(!timer->isActive());
        parent.show();
        QVERIFY(timer->isActive());

        // Loaded while hidden, it waits until it is shown.
        picture.hide();
        QVERIFY(picture.LoadGifBytes(threeFrames(0)));
        QVERIFY(!timer->isActive());
        picture.show();
        QVERIFY(timer->isActive());
    }

    void aNewLoadCancelsThePendingStart()
    {
        AnimatedPicture picture;
        picture.show();
        QVERIFY(picture.LoadGifBytes(threeFrames(0)));
        auto *prepare = picture.findChild<QTimer *>(QStringLiteral("TimerPrepare"));
        QVERIFY(prepare->isActive());
        // Loading a one-frame picture stops the pending start of the three-frame one.
        QVERIFY(picture.LoadGifBytes(oneFrame(3, 3)));
        QVERIFY(!prepare->isActive());
        // A bare signature fails to load and leaves no frames.
        QVERIFY(!picture.LoadGifBytes("GIF89a"));
        // Firing the stopped timer by hand still starts nothing, and there are no frames to play.
        fireTimer(&picture, QStringLiteral("TimerPrepare"));
        QVERIFY(!picture.isPlaying());
        QCOMPARE(picture.frameCount(), 0);
    }

    void stretchFitsFromTheDesignedSize_data()
    {
        QTest::addColumn<int>("stretch");
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("control");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        // Columns are the stretch mode, the size the control is given, the picture's size, the
        // size the control takes and its two scales.
        QTest::newRow("0 own size, shrinks to the picture")
            << 0 << QSize(40, 40) << QSize(10, 5) << QSize(10, 5) << 1.0 << 1.0;
        // Mode 0 takes each side as the smaller of the given side and the picture's, so 4 x 40
        // with 10 x 5 gives 4 x 5 at scale 1.
        QTest::newRow("0 own size, a small control stays")
            << 0 << QSize(4, 40) << QSize(10, 5) << QSize(4, 5) << 1.0 << 1.0;
        // Mode 1 keeps the shape: scale min(40/10, 40/5) = 4 gives 40 x 20, and for 80 x 160,
        // min(0.5, 0.25) = 0.25 gives 20 x 40.
        QTest::newRow("1 grows to fit") << 1 << QSize(40, 40) << QSize(10, 5) << QSize(40, 20) << 4.0 << 4.0;
        QTest::newRow("1 shrinks to fit")
            << 1 << QSize(40, 40) << QSize(80, 160) << QSize(20, 40) << 0.25 << 0.25;
        // Mode 2 scales each side on its own: 40/10 = 4 and 30/5 = 6.
        QTest::newRow("2 fills the control")
            << 2 << QSize(40, 30) << QSize(10, 5) << QSize(40, 30) << 4.0 << 6.0;
        // Mode 3 fits like mode 1 but never above scale 1, so 10 x 5 stays, and 80 x 20 takes
        // min(0.5, 2) = 0.5 to 40 x 10.
        QTest::newRow("3 never grows") << 3 << QSize(40, 40) << QSize(10, 5) << QSize(10, 5) << 1.0 << 1.0;
        QTest::newRow("3 shrinks to fit")
            << 3 << QSize(40, 40) << QSize(80, 20) << QSize(40, 10) << 0.5 << 0.5;
        QTest::newRow("4 takes the picture's size")
            << 4 << QSize(40, 40) << QSize(80, 20) << QSize(80, 20) << 1.0 << 1.0;
    }

    void stretchFitsFromTheDesignedSize()
    {
        QFETCH(int, stretch);
        QFETCH(QSize, design);
        QFETCH(QSize, picture);
        QFETCH(QSize, control);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QWidget parent;
        parent.resize(200, 200);
        AnimatedPicture p(&parent);
        p.setStretch(stretch);
        // The geometry given before loading is the designed size that each picture is fit from.
        p.setGeometry(QRect(QPoint(5, 5), design));
        parent.show();
        QVERIFY(p.LoadGifBytes(oneFrame(picture.width(), picture.height())));
        QCOMPARE(p.size(), control);
        QCOMPARE(p.scaleX(), scaleX);
        QCOMPARE(p.scaleY(), scaleY);
        // actualWidth and actualHeight report the picture, not the control.
        QCOMPARE(p.actualWidth(), picture.width());
        QCOMPARE(p.actualHeight(), picture.height());
        // Another picture fits the same designed size, not the size the
        // control took for the first one.
        QVERIFY(p.LoadGifBytes(oneFrame(picture.height(), picture.width())));
        QVERIFY(p.LoadGifBytes(oneFrame(picture.width(), picture.height())));
        QCOMPARE(p.size(), control);
    }

    void aWideThenATallPictureInTheSameControl()
    {
        AnimatedPicture p;
        // 100 x 100 is the designed size, and both pictures below fit at scale 1.
        p.resize(100, 100);
        p.show();
        QVERIFY(p.LoadGifBytes(oneFrame(100, 25)));
        QCOMPARE(p.size(), QSize(100, 25));
        QVERIFY(p.LoadGifBytes(oneFrame(25, 100)));
        QCOMPARE(p.size(), QSize(25, 100));
        // A size the program gives is the new designed size.
        p.resize(50, 50);
        // 50 x 50 fits the 25 x 100 picture at scale 0.5, which is 12.5 x 50 shown as 13 x 50; the
        // wide picture then gives 50 x 12.5, shown as 50 x 13.
        QCOMPARE(p.size(), QSize(13, 50));
        QVERIFY(p.LoadGifBytes(oneFrame(100, 25)));
        QCOMPARE(p.size(), QSize(50, 13));
    }

    void drawsMirroredAndScaled()
    {
        GifBuilder gif(2, 1, kTable);
        BuiltFrame f = solid(0, 0, 2, 1, 0);
        // Red at the left, blue at the right.
        f.indices = QByteArray("\x00\x02", 2);
        gif.frame(f);
        QWidget parent;
        setBackground(&parent, Qt::black);
        parent.resize(40, 40);
        AnimatedPicture p(&parent);
        p.setGeometry(0, 0, 20, 20);
        QVERIFY(p.LoadGifBytes(gif.bytes()));
        // 2 x 1 fit into 20 x 20 at one scale gives scale 10, so each source pixel is a 10 x 10
        // block: (2, 5) lies in the red one and (17, 5) in the blue.
        QCOMPARE(p.size(), QSize(20, 10));
        QImage shown = parent.grab().toImage();
        QCOMPARE(shown.pixel(2, 5), Red | 0xff000000u);
        QCOMPARE(shown.pixel(17, 5), Blue | 0xff000000u);
        QCOMPARE(shown.pixel(10, 15), qRgb(0, 0, 0)); // below the picture, the container
        // Mirroring swaps the halves on screen and in animatedGif too, whose (0, 0) becomes blue.
        p.setMirrored(1);
        shown = parent.grab().toImage();
        QCOMPARE(shown.pixel(2, 5), Blue | 0xff000000u);
        QCOMPARE(shown.pixel(17, 5), Red | 0xff000000u);
        QCOMPARE(p.animatedGif().pixel(0, 0), Blue | 0xff000000u);
        p.setMirrored(7); // ignored
        QCOMPARE(p.mirrored(), 1);
    }

    void coloursTablesCanBeReadReplacedAndRestored()
    {
        AnimatedPicture p;
        p.setStretch(4);
        // One frame of index 1, green, with no table of its own.
        QVERIFY(p.LoadGifBytes(oneFrame(2, 2, 1)));
        QList<QRgb> table;
        // Index 0 is the global table; higher indexes ask for frames' own tables, which this frame
        // lacks, and 2 lies past the only frame.
        QVERIFY(p.GetPalette(0, table));
        QCOMPARE(table, kTable);
        QVERIFY(!p.GetPalette(1, table)); // the frame has no table of its own
        QVERIFY(!p.GetPalette(2, table));
        // Caching succeeds once, and a second call while the tables are cached returns false.
        QVERIFY(p.CacheColorTables());
        QVERIFY(!p.CacheColorTables());
        QVERIFY(!p.SetPalette(0, {Red, Red})); // shorter than the table
        // Replacing entry 1 recolours the shown picture at once.
        QVERIFY(p.SetPalette(0, {Red, qRgb(9, 9, 9), Blue, White}));
        QCOMPARE(p.animatedGif().pixel(0, 0), qRgb(9, 9, 9));
        // Restoring brings the green back and uses up the cache, so a second restore fails.
        QVERIFY(p.RestoreColorTables(true));
        QCOMPARE(p.animatedGif().pixel(0, 0), Green | 0xff000000u);
        QVERIFY(!p.RestoreColorTables(true));
    }

    void filesAndRemotePictures()
    {
        QTemporaryDir dir;
        AnimatedPicture p;
        // A missing file and an empty file both fail to load.
        QVERIFY(!p.LoadGifFile(dir.filePath(QStringLiteral("missing.gif"))));
        QFile empty(dir.filePath(QStringLiteral("empty.gif")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(!p.LoadGifFile(empty.fileName()));
        QFile good(dir.filePath(QStringLiteral("good.gif")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(threeFrames(1));
        good.close();
        QVERIFY(p.LoadGifFile(good.fileName()));
        QCOMPARE(p.frameCount(), 3);

        QSignalSpy failed(&p, &AnimatedPicture::RemoteLoadFailure);
        QSignalSpy complete(&p, &AnimatedPicture::RemoteLoadComplete);
        // The .invalid domain never resolves, so the request fails, and one pass of processEvents
        // delivers the failure signal here.
        p.LoadGifRemote(QStringLiteral("http://example.invalid/a.gif"));
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(p.frameCount(), 3); // the picture it had stays
    }

    // --- The pictures the program writes ---

    void theWriterRoundTrips()
    {
        std::vector<GifWriteFrame> frames;
        for (int i = 0; i < 3; ++i) {
            // Each 5 x 4 frame is transparent but for one pixel at (i, 1), coloured by i.
            QImage image(5, 4, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            image.setPixel(i, 1, qRgb(200, 10 * i, 30));
            // Each entry gives the image, a delay of 7 + i hundredths and a disposal of 2 for the
            // middle frame, 1 for the others.
            frames.push_back({image, 7 + i, i == 1 ? 2 : 1});
        }
        // 3 is the loop count written.
        const QByteArray bytes = WriteGif(frames, 3);
        const auto picture = ReadGif(bytes);
        QVERIFY(picture);
        QCOMPARE(picture->loopCount, 3);
        QCOMPARE(picture->size, QSize(5, 4));
        const auto composed = ComposeGifFrames(*picture);
        QCOMPARE(composed.size(), size_t(3));
        // 8 hundredths read back as 80 ms.
        QCOMPARE(picture->frames[1].delayMs, 80);
        QCOMPARE(picture->frames[1].disposal, 2);
        QCOMPARE(composed[0].pixel(0, 1), qRgb(200, 0, 30));
        // Transparent pixels read back as 0.
        QCOMPARE(composed[0].pixel(1, 1), 0u);
        // Disposal 1 leaves the pixel of the first frame under the second.
        QCOMPARE(composed[1].pixel(0, 1), qRgb(200, 0, 30));
        QCOMPARE(composed[1].pixel(1, 1), qRgb(200, 10, 30));
        // Frame 2 covers the whole picture and is cleared after it shows.
        QCOMPARE(composed[2].pixel(0, 1), 0u);
        QCOMPARE(composed[2].pixel(1, 1), 0u);
        QCOMPARE(composed[2].pixel(2, 1), qRgb(200, 20, 30));
        // No frames give no bytes.
        QVERIFY(WriteGif({}, 0).isEmpty());
    }

    void eachDiceRollIsShortAndStopsOnItsFace()
    {
        std::array<QImage, 6> firstFrames;
        for (int face = 1; face <= 6; ++face) {
            // Each roll is written with one loop and read back.
            const auto picture = ReadGif(WriteGif(DiceRollFrames(face), 1));
            QVERIFY(picture);
            QCOMPARE(picture->size, QSize(kDicePixels, kDicePixels));
            QCOMPARE(picture->loopCount, 1);
            int total = 0;
            for (const GifFrame &f : picture->frames)
                total += std::max(f.delayMs, 50);
            QVERIFY2(total < 4000, qPrintable(QString::number(total)));
            QVERIFY(picture->frames.size() > 8);
            // Composed frame 0 is kept for the comparison below.
            firstFrames[static_cast<size_t>(face - 1)] = ComposeGifFrames(*picture).front();
        }
        // The first frame, where the roll stops, is the still die of its face
        // and of no other.
        for (int face = 1; face <= 6; ++face)
            for (int other = 1; other <= 6; ++other) {
                // Fewer than 5 differing pixels count as the same face, and more than 30 count as
                // pips that differ.
                const int d = differingPixels(firstFrames[static_cast<size_t>(face - 1)], StillDie(other));
                if (face == other)
                    QVERIFY2(d < 5, qPrintable(QString::number(d)));
                else
                    QVERIFY2(d > 30, qPrintable(QStringLiteral("%1 vs %2: %3").arg(face).arg(other).arg(d)));
            }
    }
};

// Expands to a main that creates the application object, which the widget tests need, and runs
// every test slot.
QTEST_MAIN(AnimatedPictureTest)
#include "test_animatedpicture.moc"
