/*
 * WriteGif turns a list of equally sized frames into GIF89a bytes held in memory. It converts
 * every frame to ARGB32 and builds one shared palette from their opaque pixels with chooseTable,
 * keeping index 0 for transparency. giflib then emits bytes through writeBytes into a QByteArray:
 * the screen descriptor, an optional NETSCAPE loop block, and for each frame a graphics control
 * block and its pixel rows, mapped to palette indices by nearest with a shared memo. WriteGifFile
 * wraps this and stores the bytes through QSaveFile.
 */
#include "gifwriter.h"

#include <QHash>
#include <QSaveFile>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

int writeBytes(GifFileType *gif, const GifByteType *data, int length)
{
    // UserData is the QByteArray handed to EGifOpen; returning length tells giflib that every byte
    // was taken.
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

bool opaque(QRgb c)
{
    // The one half-opacity threshold used both for choosing the palette and for writing pixels, so
    // transparent pixels never take a palette entry.
    return qAlpha(c) >= 128;
}

// Colours are grouped by their top five bits of each channel; the most used
// groups (their average colour) make the table.
QList<QRgb> chooseTable(const std::vector<QImage> &images)
{
    struct Group
    {
        qint64 r = 0, g = 0, b = 0, n = 0;
    };
    QHash<quint32, Group> groups;
    for (const QImage &image : images)
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = line[x];
                if (!opaque(c))
                    continue;
                // Packs five bits of each channel into 15 bits, e.g. (200, 100, 50) gives (25 <<
                // 10) | (12 << 5) | 6 = 25990.
                const quint32 key = ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
                Group &g = groups[key];
                g.r += qRed(c);
                g.g += qGreen(c);
                g.b += qBlue(c);
                ++g.n;
            }
        }
    std::vector<Group> sorted;
    sorted.reserve(static_cast<size_t>(groups.size()));
    for (const Group &g : std::as_const(groups))
        sorted.push_back(g);
    std::sort(sorted.begin(), sorted.end(), [](const Group &a, const Group &b) { return a.n > b.n; });
    // The 255 most used groups are kept, leaving room for transparent index 0; each group has n of
    // at least 1, so the averages never divide by zero.
    if (sorted.size() > 255)
        sorted.resize(255);
    QList<QRgb> table;
    for (const Group &g : sorted)
        table.append(qRgb(int(g.r / g.n), int(g.g / g.n), int(g.b / g.n)));
    return table;
}

// The index of the table's colour nearest to c; the table starts at index 1.
int nearest(const QList<QRgb> &table, QRgb c, QHash<QRgb, int> &memo)
{
    // Alpha is forced to full, so one colour at different opacities shares a memo entry.
    const QRgb key = c | 0xff000000u;
    auto it = memo.constFind(key);
    if (it != memo.constEnd())
        return *it;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(c) - qRed(table[i]);
        const int dg = qGreen(c) - qGreen(table[i]);
        const int db = qBlue(c) - qBlue(table[i]);
        // Squared channel differences, weighted with green most and blue least.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // Indices are shifted by one to step past the transparent entry.
    memo.insert(key, best + 1);
    return best + 1;
}

} // namespace

QByteArray WriteGif(const std::vector<GifWriteFrame> &frames, int loops)
{
    // An empty list, a null first frame or a frame of another size gives an empty array.
    if (frames.empty() || frames.front().image.isNull())
        return {};
    const QSize size = frames.front().image.size();
    std::vector<QImage> images;
    for (const GifWriteFrame &f : frames) {
        if (f.image.size() != size)
            return {};
        images.push_back(f.image.convertToFormat(QImage::Format_ARGB32));
    }
    const QList<QRgb> table = chooseTable(images);

    // Index 0 is the transparent colour; the table is padded to a power of two.
    int bits = 1;
    // The smallest power of two holding the table plus the transparent entry, e.g. 200 colours
    // need 201 entries, so bits becomes 8 (256).
    while ((1 << bits) < table.size() + 1)
        ++bits;
    ColorMapObject *map = GifMakeMapObject(1 << bits, nullptr);
    if (!map)
        return {};
    map->Colors[0] = GifColorType{0, 0, 0};
    for (int i = 0; i < table.size(); ++i)
        map->Colors[i + 1] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                          GifByteType(qBlue(table[i]))};
    for (int i = table.size() + 1; i < (1 << bits); ++i)
        map->Colors[i] = GifColorType{0, 0, 0};

    QByteArray out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, writeBytes, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return {};
    }
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) == GIF_OK;
    GifFreeMapObject(map);

    if (ok && loops >= 0) {
        // Sub-block id 1, then the count as 16-bit little endian, e.g. loops 1 gives {1, 1, 0}; 0
        // means without end.
        const GifByteType count[3] = {1, GifByteType(loops & 0xff), GifByteType((loops >> 8) & 0xff)};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
             EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
             EGifPutExtensionBlock(gif, 3, count) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }

    QHash<QRgb, int> memo;
    std::vector<GifPixelType> line(static_cast<size_t>(size.width()));
    for (size_t i = 0; ok && i < frames.size(); ++i) {
        GraphicsControlBlock control{};
        control.DisposalMode = frames[i].disposal;
        control.UserInputFlag = false;
        // The delay field is 16 bits wide.
        control.DelayTime = std::clamp(frames[i].delayCs, 0, 65535);
        // Matches the palette's reserved index 0.
        control.TransparentColor = 0;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < size.height(); ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(images[i].constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[static_cast<size_t>(x)] =
                    opaque(pixels[x]) ? GifPixelType(nearest(table, pixels[x], memo)) : GifPixelType(0);
            ok = EGifPutLine(gif, line.data(), size.width()) == GIF_OK;
        }
    }
    // Called even after a failure, so that giflib releases its state; a failed close also makes
    // the result empty.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    return ok ? out : QByteArray();
}

bool WriteGifFile(const QString &path, const std::vector<GifWriteFrame> &frames, int loops)
{
    const QByteArray bytes = WriteGif(frames, loops);
    // An empty result from WriteGif means failure, so no file is created.
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
