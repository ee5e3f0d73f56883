#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QFileDevice;
#include <optional>

// Reads a whole file of at most `limit` bytes; empty when the path is not a
// readable file or the file is larger, so that no reader ever takes in a file
// that cannot be what it expects.
std::optional<QByteArray> readWholeFile(const QString &path, qint64 limit);

// Writes a whole file so that it is known to be on the disk before it takes
// the place of the old one. Every file the program writes goes through here.
//
// The bytes go to a temporary file beside the target without a buffer, so a
// full disk shows at the write itself; the file is flushed and synced, and the
// size the disk holds is compared with what was meant, before the temporary
// file is renamed over the old one and the folder is synced. A save file's
// own commit is not enough: on a full disk it reports success for a small
// file that was written empty or cut short. On any failure the old file is
// left whole, nothing temporary stays behind, and the answer is false.
bool writeWholeFile(const QString &path, const QByteArray &bytes);

// Copies a file byte for byte in the same way; false when the source cannot
// be read whole or the copy cannot be written.
bool copyWholeFile(const QString &source, const QString &target);

// Asks the system to put what was written to an open file on the disk.
bool syncFile(QFileDevice &file);

// Makes the renames and removals of files in a folder last through a power
// cut (where the system asks for it); true when there was nothing to do.
bool syncFolder(const QString &folder);

// What a file was when the program last read or wrote it, so that a save can
// tell whether someone else has written it since: its size, the time it was
// last written and a hash of its bytes. A missing file has a null stamp.
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;

    static FileStamp of(const QString &path);
    bool isNull() const { return size < 0; }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
