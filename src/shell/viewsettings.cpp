#include "shell/viewsettings.h"

#include "questions/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QByteArray kFullScreen = QByteArrayLiteral("fullScreen=");
} // namespace

QString viewSettingsFile(const QString &configFolder)
{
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
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith(kFullScreen))
            continue;
        const QByteArray value = line.mid(kFullScreen.size()).trimmed();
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
    return writeWholeFile(view.file, kFullScreen + (view.fullScreen ? "1" : "0") + '\n');
}
