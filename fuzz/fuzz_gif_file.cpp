// Feeds arbitrary bytes to the GIF reader and composes what it accepts: no
// input may crash, hang or allocate without bound, and a picture that reads
// holds frames inside its size, within the limits, with sound colour indices.
#include "widgets/gifdecoder.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto picture =
        ReadGif(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!picture)
        return 0;
    check(!picture->frames.empty() && picture->frames.size() <= size_t(kGifMaxFrames));
    check(picture->size.width() <= kGifMaxSide && picture->size.height() <= kGifMaxSide);
    check(qint64(picture->size.width()) * picture->size.height() * 4 * qint64(picture->frames.size()) <=
          kGifMaxDecodedBytes);
    const QRect whole(QPoint(0, 0), picture->size);
    for (size_t i = 0; i < picture->frames.size(); ++i) {
        const GifFrame &f = picture->frames[i];
        check(!f.rect.isEmpty() && whole.contains(f.rect));
        check(f.indices.size() == qsizetype(f.rect.width()) * f.rect.height());
        check(f.disposal >= 0 && f.disposal <= 3);
        const qsizetype colours = picture->tableOf(i).size();
        for (char c : f.indices)
            check(static_cast<quint8>(c) < colours || static_cast<quint8>(c) == f.transparentIndex);
    }
    const auto frames = ComposeGifFrames(*picture);
    check(frames.size() == picture->frames.size());
    return 0;
}
