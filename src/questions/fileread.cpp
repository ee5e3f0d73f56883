#include "questions/fileread.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> readWholeFile(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > limit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read what the file holds, piece by piece, and stop past the limit: asking
    // for the whole limit at once would set that much memory aside each time.
    QByteArray bytes;
    bytes.reserve(info.size() + 1);
    char piece[16384];
    while (bytes.size() <= limit) {
        const qint64 n = file.read(piece, sizeof piece);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(piece, n);
    }
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}
