/*
 * Decodes a GIF held in memory through giflib, then composites its frames. ReadGif checks the
 * signature and opens giflib on a Source that serves the buffer and tracks the read position. It
 * then walks the records. Extensions fill a PendingControl with the delay, disposal and
 * transparency, and set the NETSCAPE loop count. Each image takes that control, checks size and
 * memory limits, reads its rows in interlaced or plain order, and checks the raw LZW codes again.
 * ComposeGifFrames paints the index frames in order onto one ARGB canvas, applying each frame's
 * disposal before the next frame.
 */
#include "widgets/gifdecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

// The bytes giflib reads, served from memory. The position tells where giflib
// stands in the file, so that the image data it has read can be checked.
struct Source
{
    // The whole file; giflib reads it only through readBytes.
    QByteArrayView bytes;
    // Offset of the next byte giflib will receive; readImage uses it to find where an image's data
    // starts and ends.
    qsizetype pos = 0;
};

// giflib's input callback: copies up to length bytes from the current position and advances it.
// Near the end of the buffer it returns fewer bytes, and it returns 0 for a request of zero or
// less.
int readBytes(GifFileType *gif, GifByteType *buffer, int length)
{
    auto *source = static_cast<Source *>(gif->UserData);
    if (length <= 0)
        return 0;
    const qsizetype left = source->bytes.size() - source->pos;
    const int n = static_cast<int>(std::min<qsizetype>(left, length));
    for (int i = 0; i < n; ++i) {
        const qsizetype at = source->pos + i;
        // The signature may be in any case; giflib wants "GIF".
        char c = source->bytes[at];
        // ReadGif accepts the signature in any case by lowercasing its own copy. The three bytes
        // served here are uppercase whatever the file holds, and bytes from offset 3 on pass
        // through unchanged.
        if (at < 3)
            c = "GIF"[at];
        buffer[i] = static_cast<GifByteType>(c);
    }
    source->pos += n;
    return n;
}

// Deleter for ReadGif's unique_ptr, so giflib's state is released on every early return; the close
// error is ignored.
struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

QList<QRgb> tableFrom(const ColorMapObject *map)
{
    QList<QRgb> table;
    // A missing, empty or oversized map gives an empty table, which callers take as no table or as
    // a damaged one.
    if (!map || !map->Colors || map->ColorCount <= 0 || map->ColorCount > 256)
        return table;
    table.reserve(map->ColorCount);
    for (int i = 0; i < map->ColorCount; ++i)
        table.append(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    return table;
}

// Walks the LZW codes of one image's data sub-blocks, as far as the decoder
// needs them for `pixels` pixels, and says whether every code was one the
// decoder had defined (giflib turns some undefined codes into stray pixels
// instead of refusing them). `data` is the sub-blocks, lengths included.
bool codesAreSound(QByteArrayView data, int minCodeSize, qint64 pixels)
{
    // With minCodeSize 2, for example: clear is 4, end is 5, the first free code is 6, and codes
    // start 3 bits wide.
    if (minCodeSize < 1 || minCodeSize > 8)
        return false;
    const int clear = 1 << minCodeSize;
    const int endCode = clear + 1;
    int width = minCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    // length[c] is the number of pixels code c expands to. Colour codes expand to 1; a slot stays
    // 0 until a code defines it.
    std::array<qint32, 4096> length{};
    for (int i = 0; i < clear; ++i)
        length[static_cast<size_t>(i)] = 1;

    qint64 produced = 0;
    quint32 bits = 0;
    int bitCount = 0;
    qsizetype at = 0;
    int blockLeft = 0;
    // Gives the next data byte, stepping over the sub-block length bytes. It returns false at the
    // end of the buffer or at the zero-length terminator.
    auto nextByte = [&](quint8 &byte) {
        while (blockLeft == 0) {
            if (at >= data.size())
                return false;
            blockLeft = static_cast<quint8>(data[at++]);
            if (blockLeft == 0)
                return false; // the data ended
        }
        if (at >= data.size())
            return false;
        byte = static_cast<quint8>(data[at++]);
        --blockLeft;
        return true;
    };

    while (produced < pixels) {
        while (bitCount < width) {
            quint8 byte = 0;
            if (!nextByte(byte))
                return false; // ran out before every pixel was decoded
            // Codes are packed least significant bit first, so a new byte goes above the bits
            // still held.
            bits |= quint32(byte) << bitCount;
            bitCount += 8;
        }
        const int code = static_cast<int>(bits & ((1u << width) - 1));
        bits >>= width;
        bitCount -= width;

        if (code == clear) {
            width = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == endCode)
            return false; // the image ended before its pixels did
        // code == next is the case where the new entry is used at once, which needs a previous
        // code to build from.
        if (code > next || (code == next && previous < 0) || code >= 4096)
            return false; // a code the decoder has not defined
        if (code < clear)
            ; // a colour index
        else if (code < clear + 2 || (code != next && length[static_cast<size_t>(code)] == 0))
            return false;
        // For code == next the output is the previous string plus one pixel, so a previous of
        // length 2 gives 3.
        qint64 out =
            code == next ? length[static_cast<size_t>(previous)] + 1 : length[static_cast<size_t>(code)];
        // Each code after the first since a clear defines one entry. The width grows when next
        // reaches 1 << width: with width 3, next reaching 8 makes it 4. The width stops at 12, and
        // from 4096 on no entries are added until a clear.
        if (previous >= 0 && next < 4096) {
            length[static_cast<size_t>(next)] = length[static_cast<size_t>(previous)] + 1;
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        previous = code;
        produced += out;
    }
    // Reached once the codes cover at least `pixels` pixels; codes after that are not examined.
    return true;
}

// Stores the reason if the caller asked for one and returns false, so callers can write return
// fail(...).
bool fail(QString *error, const char *why)
{
    if (error)
        *error = QString::fromLatin1(why);
    return false;
}

// The graphic control extension that applies to the next image.
struct PendingControl
{
    // GIF stores the delay in hundredths of a second; it is kept here in milliseconds.
    int delayMs = 0;
    int disposal = 0;
    int transparentIndex = -1;
};

bool readExtension(GifFileType *gif, GifPicture &picture, PendingControl &control, QString *error)
{
    int code = 0;
    GifByteType *block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        return fail(error, "a damaged extension");
    // Needs at least 4 bytes. Byte 1 holds the flags: bit 0 marks transparency and bits 2–4 hold
    // the disposal. Bytes 2–3 are the delay, little-endian, and byte 4 is the transparent index.
    // For example, delay bytes 0x0A, 0x00 give 10, so 100 ms.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        const int packed = block[1];
        control.disposal = (packed >> 2) & 7;
        control.delayMs = (block[2] | (block[3] << 8)) * 10;
        control.transparentIndex = (packed & 1) ? block[4] : -1;
    }
    // In the NETSCAPE2.0 application extension, the sub-block whose first byte is 1 carries the
    // loop count, little-endian.
    const bool netscape = code == APPLICATION_EXT_FUNC_CODE && block && block[0] == 11 &&
                          std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
    // Every sub-block is read, so giflib stands at the next record when this returns.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return fail(error, "a damaged extension");
        if (netscape && block && block[0] == 3 && block[1] == 1)
            picture.loopCount = block[2] | (block[3] << 8);
    }
    return true;
}

bool readImage(GifFileType *gif, Source &source, GifPicture &picture, PendingControl &control, qint64 &right,
               qint64 &bottom, QString *error)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return fail(error, "a damaged image descriptor");
    const GifImageDesc &desc = gif->Image;
    // The control belongs to this image only. It is reset, so a later image without its own
    // extension gets the defaults.
    const PendingControl frameControl = control;
    control = PendingControl{};

    // giflib has read the LZW code size; the data's first sub-block follows.
    const qsizetype dataStart = source.pos;
    if (dataStart >= source.bytes.size())
        return fail(error, "the file ends inside an image");
    if (source.bytes[dataStart] == 0) {
        // Two bytes of data: an image without pixels makes no frame.
        int codeSize = 0;
        GifByteType *block = nullptr;
        // Lets giflib consume the empty data, so the next record can be read.
        if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR)
            return fail(error, "a damaged image");
        return true;
    }

    if (desc.Width <= 0 || desc.Height <= 0)
        return fail(error, "a frame of no size");
    // The frame must fit within kGifMaxSide on both axes, measured from the canvas origin.
    if (desc.Left < 0 || desc.Top < 0 || desc.Left + desc.Width > kGifMaxSide ||
        desc.Top + desc.Height > kGifMaxSide)
        return fail(error, "a frame larger than the program accepts");
    if (picture.frames.size() >= static_cast<size_t>(kGifMaxFrames))
        return fail(error, "too many frames");
    // What the frames read so far and this one take once decoded, before any
    // of this frame's pixels are: a small file of many large frames is
    // refused here, not after all of them have been decoded.
    const qint64 newRight = std::max<qint64>(right, desc.Left + desc.Width);
    const qint64 newBottom = std::max<qint64>(bottom, desc.Top + desc.Height);
    // Counts every frame at the running canvas size, 4 bytes a pixel. A 500×400 canvas with 9
    // frames already read makes the 10th 500·400·4·10 = 8,000,000 bytes.
    const qint64 decodedBytes = newRight * newBottom * 4 * qint64(picture.frames.size() + 1);
    if (decodedBytes > kGifMaxDecodedBytes)
        return fail(error, "frames that take more memory than the program allows");

    GifFrame frame;
    frame.rect = QRect(desc.Left, desc.Top, desc.Width, desc.Height);
    frame.delayMs = frameControl.delayMs;
    // Disposal values above 3 become 0. Restore-to-previous on the first frame also becomes 0, as
    // nothing precedes it.
    frame.disposal = frameControl.disposal > 3 ? 0 : frameControl.disposal;
    if (frame.disposal == 3 && picture.frames.empty())
        frame.disposal = 0;
    frame.transparentIndex = frameControl.transparentIndex;
    if (desc.ColorMap) {
        frame.hasOwnTable = true;
        frame.ownTable = tableFrom(desc.ColorMap);
        if (frame.ownTable.isEmpty())
            return fail(error, "a damaged colour table");
    } else if (!picture.hasGlobalTable) {
        return fail(error, "a frame without a colour table");
    }
    // The frame's own table takes precedence; the indices are checked against the size of
    // whichever table applies.
    const qsizetype tableSize = frame.hasOwnTable ? frame.ownTable.size() : picture.globalTable.size();
    // The byte just before the data is the LZW minimum code size that giflib has already read.
    const int minCodeSize = static_cast<quint8>(source.bytes[dataStart - 1]);

    const int w = desc.Width;
    const int h = desc.Height;
    // One byte per pixel, row by row, w bytes to a row.
    frame.indices = QByteArray(qsizetype(w) * h, Qt::Uninitialized);
    // Interlaced rows come in four passes: every 8th row from 0, every 8th
    // from 4, every 4th from 2, every 2nd from 1.
    std::vector<int> rowOrder;
    rowOrder.reserve(static_cast<size_t>(h));
    // With h = 10 and interlacing, the rows come as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    if (desc.Interlace) {
        const int starts[4] = {0, 4, 2, 1};
        const int steps[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = starts[pass]; y < h; y += steps[pass])
                rowOrder.push_back(y);
    } else {
        for (int y = 0; y < h; ++y)
            rowOrder.push_back(y);
    }
    for (int y : rowOrder) {
        auto *row = reinterpret_cast<GifPixelType *>(frame.indices.data() + qsizetype(y) * w);
        if (DGifGetLine(gif, row, w) == GIF_ERROR)
            return fail(error, "damaged image data");
        // A transparent index may lie outside the table; any other index out of range refuses the
        // image.
        for (int x = 0; x < w; ++x)
            if (row[x] >= tableSize && row[x] != frame.transparentIndex)
                return fail(error, "a colour index outside its table");
    }
    // giflib has read the data up to its end; check its codes too.
    if (!codesAreSound(source.bytes.sliced(dataStart, source.pos - dataStart), minCodeSize, qint64(w) * h))
        return fail(error, "an undefined LZW code");

    // The extent grows only after the frame is accepted.
    right = newRight;
    bottom = newBottom;
    picture.frames.push_back(std::move(frame));
    return true;
}

} // namespace

std::optional<GifPicture> ReadGif(QByteArrayView bytes, QString *error)
{
    // Fewer than six bytes cannot hold the signature.
    if (bytes.size() < 6) {
        fail(error, "not a GIF picture");
        return std::nullopt;
    }
    const QByteArray signature = bytes.first(6).toByteArray().toLower();
    if (signature != "gif89a" && signature != "gif87a") {
        fail(error, "not a GIF picture");
        return std::nullopt;
    }

    Source source{bytes, 0};
    int openError = 0;
    // giflib keeps &source as its UserData, so source must outlive gif. It does, being declared
    // before it.
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readBytes, &openError));
    if (!gif) {
        fail(error, "a damaged GIF header");
        return std::nullopt;
    }

    GifPicture picture;
    // A damaged global table leaves hasGlobalTable false, so any frame without its own table then
    // fails.
    if (gif->SColorMap) {
        picture.globalTable = tableFrom(gif->SColorMap);
        picture.hasGlobalTable = !picture.globalTable.isEmpty();
    }
    PendingControl control;
    qint64 right = 0;
    qint64 bottom = 0;
    for (;;) {
        // A file that stops cleanly between blocks, without its trailer,
        // still gives the frames it holds.
        if (source.pos >= bytes.size())
            break;
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            fail(error, "an unknown block");
            return std::nullopt;
        }
        if (type == TERMINATE_RECORD_TYPE)
            break;
        bool ok = false;
        if (type == EXTENSION_RECORD_TYPE)
            ok = readExtension(gif.get(), picture, control, error);
        else if (type == IMAGE_DESC_RECORD_TYPE)
            ok = readImage(gif.get(), source, picture, control, right, bottom, error);
        else
            ok = fail(error, "an unknown block");
        if (!ok)
            return std::nullopt;
    }

    if (picture.frames.empty()) {
        fail(error, "no frame");
        return std::nullopt;
    }
    // The size is the union of the frame extents from the origin, not the screen size in the
    // header.
    picture.size = QSize(static_cast<int>(right), static_cast<int>(bottom));
    const qint64 area = right * bottom;
    if (area > kGifMaxArea || area * 4 * qint64(picture.frames.size()) > kGifMaxDecodedBytes) {
        fail(error, "a picture larger than the program accepts");
        return std::nullopt;
    }
    return picture;
}

std::vector<QImage> ComposeGifFrames(const GifPicture &picture)
{
    std::vector<QImage> out;
    if (picture.size.isEmpty())
        return out;
    out.reserve(picture.frames.size());
    // The canvas starts transparent, so pixels no frame has painted stay clear.
    QImage canvas(picture.size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QImage previous;
    for (size_t i = 0; i < picture.frames.size(); ++i) {
        const GifFrame &frame = picture.frames[i];
        const QList<QRgb> &table = picture.tableOf(i);
        // Snapshot taken before painting, for restoring after this frame.
        if (frame.disposal == 3)
            previous = canvas.copy();
        const QRect r = frame.rect.intersected(canvas.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(y));
            // src is shifted back by the frame's left edge, so it can be indexed with canvas x
            // directly.
            const auto *src = reinterpret_cast<const quint8 *>(frame.indices.constData()) +
                              qsizetype(y - frame.rect.top()) * frame.rect.width() - frame.rect.left();
            for (int x = r.left(); x <= r.right(); ++x) {
                const int index = src[x];
                // Skipped pixels keep whatever the canvas already holds there.
                if (index == frame.transparentIndex || index >= table.size())
                    continue;
                // Forced to full alpha, as GIF colours carry no alpha.
                line[x] = table[index] | 0xff000000u;
            }
        }
        // Each output image is the canvas after this frame is painted and before its disposal.
        out.push_back(canvas.copy());
        // Disposal 2 clears the frame's area to transparent; disposal 3 puts back the snapshot
        // taken before the frame.
        if (frame.disposal == 2) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(y));
                std::fill(line + r.left(), line + r.right() + 1, QRgb(0));
            }
        } else if (frame.disposal == 3) {
            canvas = previous;
        }
    }
    return out;
}
