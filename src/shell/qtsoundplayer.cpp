#include "shell/qtsoundplayer.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer(QString soundsFolder, QObject *parent)
    : QObject(parent), m_folder(std::move(soundsFolder))
{
}

QString QtSoundPlayer::resolve(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\'))
        return {};
    const QString exact = folder + fileName;
    if (QFileInfo(exact).isFile())
        return exact;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString &name : names)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

void QtSoundPlayer::play(const QString &fileName)
{
    if (m_playing)
        m_playing->stop();
    m_playing = nullptr;
    const QString path = resolve(m_folder, fileName);
    if (path.isEmpty())
        return;
    QSoundEffect *&effect = m_effects[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    m_playing = effect;
    effect->play();
}
