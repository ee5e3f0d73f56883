/*
 * Plays sound files by name through a playback object made by a module loaded on demand. play
 * finds the file with resolve, trying the exact name first and then ignoring case, and only then
 * calls playback, which loads the module once.
 */
#include "shell/qtsoundplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QtSoundPlayer::QtSoundPlayer(QString soundsFolder, QString moduleFolder)
    : m_folder(std::move(soundsFolder)), m_moduleFolder(std::move(moduleFolder))
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

QString QtSoundPlayer::resolve(const QString &folder, const QString &fileName)
{
    // A name holding a slash or backslash is refused, so only files directly in the folder can be
    // found.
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

WavePlayback *QtSoundPlayer::playback()
{
    if (m_tried)
        return m_playback.get();
    m_tried = true;
    const QString folder = m_moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_moduleFolder;
    m_module.setFileName(QDir(folder).filePath(QStringLiteral("pondera_sound")));
    // If the module or its function cannot be found, m_playback stays null; m_tried is already
    // set, so later calls return null without loading again.
    if (const auto make = reinterpret_cast<MakeWavePlayback>(m_module.resolve(kMakeWavePlayback)))
        m_playback.reset(make());
    return m_playback.get();
}

void QtSoundPlayer::play(const QString &fileName)
{
    const QString path = resolve(m_folder, fileName);
    // Nothing has played before the first file is found: no need for the module yet.
    if (path.isEmpty() && !m_playback)
        return;
    if (WavePlayback *sound = playback())
        sound->play(path);
}
