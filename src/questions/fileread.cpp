#include "questions/fileread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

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

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    // Never write straight into the old file, even where no temporary file
    // can be made beside it: then the write fails and the old file stays.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Unbuffered, a short write is seen here and not lost in a later flush.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && syncFile(file) &&
                         file.size() == bytes.size() && file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

bool copyWholeFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const qint64 expected = in.size();
    const QByteArray bytes = in.readAll();
    if (bytes.size() != expected || in.error() != QFileDevice::NoError)
        return false;
    return writeWholeFile(target, bytes);
}

bool syncFile(QFileDevice &file)
{
    const int handle = file.handle();
    if (handle < 0)
        return false;
#if defined(Q_OS_UNIX)
    return ::fsync(handle) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(handle) == 0;
#else
    return true;
#endif
}

bool syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(QDir(folder).absolutePath());
    const int handle = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
#else
    // Elsewhere a rename is on the disk once the call returns.
    Q_UNUSED(folder);
    return true;
#endif
}

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return {info.size(), info.lastModified(), hash.result()};
}
