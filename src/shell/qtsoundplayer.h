#pragma once

#include "questions/seams.h"

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

// Plays wave files of the Sounds folder without waiting. Starting a sound
// stops the one still playing; a file that is missing plays nothing.
class QtSoundPlayer final : public QObject, public SoundPlayer
{
public:
    explicit QtSoundPlayer(QString soundsFolder, QObject *parent = nullptr);
    void play(const QString &fileName) override;

    // The file of that name in the folder, found without regard to case; empty
    // when there is none.
    static QString resolve(const QString &folder, const QString &fileName);

private:
    QString m_folder;
    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
};
