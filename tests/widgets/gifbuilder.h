#pragma once

// Writes small GIF files byte by byte, so that a test can make any picture it
// needs, damaged ones included. The LZW data is written without compression:
// every pixel is its own code, with a clear code often enough that the code
// width never grows.

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <algorithm>

struct BuiltFrame
{
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    QByteArray indices; // width x height, rows top to bottom
    int delayCs = -1;   // with a graphic control block when 0 or more
    int disposal = 0;
    int transparent = -1;
    bool interlaced = false;
    QList<QRgb> ownTable; // empty: the global table
    QByteArray rawData;   // written as the image data when set (code size byte included)
};

class GifBuilder
{
public:
    explicit GifBuilder(int width, int height, QList<QRgb> globalTable = {}, const char *signature = "GIF89a")
        : m_global(std::move(globalTable))
    {
        m_bytes.append(signature, 6);
        word(width);
        word(height);
        if (m_global.isEmpty()) {
            m_bytes.append(char(0));
        } else {
            m_bytes.append(char(0x80 | 0x70 | (tableBits(m_global) - 1)));
        }
        m_bytes.append(char(0)); // background
        m_bytes.append(char(0)); // aspect
        table(m_global);
    }

    GifBuilder &loops(int count)
    {
        m_bytes.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
        word(count);
        m_bytes.append(char(0));
        return *this;
    }

    GifBuilder &frame(const BuiltFrame &f)
    {
        if (f.delayCs >= 0) {
            m_bytes.append("\x21\xf9\x04", 3);
            m_bytes.append(char(((f.disposal & 7) << 2) | (f.transparent >= 0 ? 1 : 0)));
            word(f.delayCs);
            m_bytes.append(char(f.transparent >= 0 ? f.transparent : 0));
            m_bytes.append(char(0));
        }
        m_bytes.append(',');
        word(f.left);
        word(f.top);
        word(f.width);
        word(f.height);
        int flags = f.interlaced ? 0x40 : 0;
        if (!f.ownTable.isEmpty())
            flags |= 0x80 | (tableBits(f.ownTable) - 1);
        m_bytes.append(char(flags));
        table(f.ownTable);
        if (!f.rawData.isEmpty()) {
            m_bytes.append(f.rawData);
            return *this;
        }
        QByteArray rows;
        if (f.interlaced) {
            const int starts[4] = {0, 4, 2, 1};
            const int steps[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = starts[pass]; y < f.height; y += steps[pass])
                    rows.append(f.indices.mid(qsizetype(y) * f.width, f.width));
        } else {
            rows = f.indices;
        }
        const QList<QRgb> &t = f.ownTable.isEmpty() ? m_global : f.ownTable;
        m_bytes.append(lzwData(rows, std::max(2, tableBits(t))));
        return *this;
    }

    // The bytes so far, with the trailer.
    QByteArray bytes() const { return m_bytes + ';'; }
    // The bytes so far, without the trailer.
    QByteArray unfinished() const { return m_bytes; }

    // Image data of the indices with the given minimum code size: the code
    // size byte, the sub-blocks and their terminator.
    static QByteArray lzwData(const QByteArray &indices, int codeSize)
    {
        const int clear = 1 << codeSize;
        const int width = codeSize + 1;
        QList<int> codes{clear};
        int run = 0;
        for (char c : indices) {
            if (run == clear - 2) {
                codes.append(clear);
                run = 0;
            }
            codes.append(static_cast<quint8>(c));
            ++run;
        }
        codes.append(clear + 1);
        return packCodes(codes, codeSize, width);
    }

    // Image data of `pixels` pixels of one colour, compressed as LZW does it:
    // each code stands for a run one pixel longer than the one before, so a
    // frame of millions of pixels takes a few kilobytes. The code width grows
    // as the dictionary does.
    static QByteArray oneColourData(qint64 pixels, int colour, int codeSize)
    {
        const int clear = 1 << codeSize;
        QList<std::pair<int, int>> codes{{clear, codeSize + 1}}; // code and width
        int width = codeSize + 1;
        int next = clear + 2;
        qint64 done = 0;
        for (qint64 run = 1; done < pixels; ++run) {
            const qint64 length = std::min(run, pixels - done);
            // A run of one is the colour; the entry made after the n-th code
            // is a run of n + 1.
            const int code = length == 1 ? colour : clear + 2 + int(length) - 2;
            codes.append({code, width});
            done += length;
            if (run > 1 && next < 4096) {
                ++next;
                if (next == (1 << width) && width < 12)
                    ++width;
            }
        }
        codes.append({clear + 1, width});
        QByteArray packed;
        quint32 bits = 0;
        int count = 0;
        for (const auto &[code, w] : codes) {
            bits |= quint32(code) << count;
            count += w;
            while (count >= 8) {
                packed.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            packed.append(char(bits & 0xff));
        return subBlocks(codeSize, packed);
    }

    // Codes of one fixed width packed into sub-blocks after the code size byte.
    static QByteArray packCodes(const QList<int> &codes, int codeSize, int width)
    {
        QByteArray packed;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= quint32(code) << count;
            count += width;
            while (count >= 8) {
                packed.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            packed.append(char(bits & 0xff));
        return subBlocks(codeSize, packed);
    }

    // The code size byte, the packed codes in sub-blocks, and the terminator.
    static QByteArray subBlocks(int codeSize, const QByteArray &packed)
    {
        QByteArray out(1, char(codeSize));
        for (qsizetype at = 0; at < packed.size(); at += 255) {
            const QByteArray block = packed.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
        return out;
    }

private:
    static int tableBits(const QList<QRgb> &t)
    {
        int bits = 1;
        while ((1 << bits) < t.size())
            ++bits;
        return bits;
    }
    void word(int v)
    {
        m_bytes.append(char(v & 0xff));
        m_bytes.append(char((v >> 8) & 0xff));
    }
    void table(const QList<QRgb> &t)
    {
        if (t.isEmpty())
            return;
        const int n = 1 << tableBits(t);
        for (int i = 0; i < n; ++i) {
            const QRgb c = i < t.size() ? t[i] : 0;
            m_bytes.append(char(qRed(c)));
            m_bytes.append(char(qGreen(c)));
            m_bytes.append(char(qBlue(c)));
        }
    }

    QList<QRgb> m_global;
    QByteArray m_bytes;
};
