/*
 * Reads and writes the user's view choices as a small text file of "fullScreen=" and "language="
 * lines. Reading only updates fields from lines it recognises and keeps everything else, while
 * writing always rebuilds the whole file from the struct.
 */
#include "shell/viewsettings.h"

#include "questions/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
const QByteArray kFullScreen = QByteArrayLiteral("fullScreen=");
const QByteArray kLanguage = QByteArrayLiteral("language=");
} // namespace

QString viewSettingsFile(const QString &configFolder)
{
    // An empty result makes ReadViewSettings and WriteViewSettings do nothing.
    if (configFolder.isEmpty())
        return {};
    return QDir(configFolder).filePath(QStringLiteral("view.ini"));
}

void ReadViewSettings(ViewSettings &view)
{
    if (view.file.isEmpty() || !QFileInfo(view.file).isFile())
        return;
    QFile file(view.file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A few short lines; anything longer is not ours to read.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    // Lines are taken in order, so the last valid line for each key wins.
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith(kLanguage)) {
            const QByteArray code = line.mid(kLanguage.size()).trimmed();
            // A language code is a few letters, nothing else.
            if (code.size() <= 8 && std::all_of(code.begin(), code.end(), [](char c) {
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                }))
                view.language = QString::fromLatin1(code).toLower();
            continue;
        }
        if (!line.startsWith(kFullScreen))
            continue;
        const QByteArray value = line.mid(kFullScreen.size()).trimmed();
        // Any other value, such as "yes", leaves fullScreen as it was.
        if (value == "1" || value == "true")
            view.fullScreen = true;
        else if (value == "0" || value == "false")
            view.fullScreen = false;
    }
}

bool WriteViewSettings(const ViewSettings &view)
{
    if (view.file.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(view.file).absolutePath());
    // An empty language, meaning the system's, writes only the fullScreen line.
    QByteArray bytes = kFullScreen + (view.fullScreen ? "1" : "0") + '\n';
    if (!view.language.isEmpty())
        bytes += kLanguage + view.language.toLatin1() + '\n';
    return writeWholeFile(view.file, bytes);
}
