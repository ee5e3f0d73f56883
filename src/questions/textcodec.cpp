#include "questions/textcodec.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace textcodec {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 marks the five bytes it leaves unassigned,
// which are read as the C1 control of the same number so that no byte is lost.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char> encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        const char16_t mapped = kHighControls[i] ? kHighControls[i] : char16_t(0x80 + i);
        if (mapped == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

bool hasHighByte(const QByteArray &bytes)
{
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return true;
    return false;
}

} // namespace

QString fromCp1252(const QByteArray &bytes)
{
    // Outside 0x80 to 0x9F Windows-1252 is Latin-1, which Qt reads fast.
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char b) {
        const auto u = static_cast<unsigned char>(b);
        return u >= 0x80 && u <= 0x9F;
    });
    if (latin1)
        return QString::fromLatin1(bytes);
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F)
            out.append(QChar(kHighControls[u - 0x80] ? kHighControls[u - 0x80] : char16_t(u)));
        else
            out.append(QChar(char16_t(u)));
    }
    return out;
}

QString decodeFile(const QByteArray &bytes)
{
    if (!hasHighByte(bytes))
        return QString::fromLatin1(bytes);
    // The decoder drops a leading byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromCp1252(bytes);
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    return marked || fitsCp1252(text) ? text : fromCp1252(bytes);
}

std::optional<QByteArray> toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const auto b = encodeChar(c.unicode());
        if (!b)
            return std::nullopt;
        out.append(*b);
    }
    return out;
}

bool fitsCp1252(const QString &text)
{
    return firstUnwritable(text).isNull();
}

QChar firstUnwritable(const QString &text)
{
    for (QChar c : text)
        if (!encodeChar(c.unicode()))
            return c;
    return QChar();
}

} // namespace textcodec
