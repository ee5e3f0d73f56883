#pragma once

#include "questions/seams.h"
#include "shell/waveplayback.h"

#include <QLibrary>
#include <QString>
#include <memory>

// Plays wave files of the Sounds folder without waiting. Starting a sound
// stops the one still playing; a file that is missing plays nothing.
//
// The audio libraries are large and most runs play no sound before the first
// question, so they live in a module of their own ("pondera_sound" beside the
// program) that is loaded at the first sound, not at start. Without the
// module the program is silent.
class QtSoundPlayer final : public SoundPlayer
{
public:
    // The module is looked for in moduleFolder, or beside the program when it is empty.
    explicit QtSoundPlayer(QString soundsFolder, QString moduleFolder = QString());
    ~QtSoundPlayer() override;
    void play(const QString &fileName) override;

    // True once the sound module is loaded (at the first sound that has a file).
    bool moduleLoaded() const { return m_playback != nullptr; }

    // The file of that name in the folder, found without regard to case; empty
    // when there is none.
    static QString resolve(const QString &folder, const QString &fileName);

private:
    WavePlayback *playback();

    QString m_folder;
    QString m_moduleFolder;
    QLibrary m_module;
    bool m_tried = false;
    std::unique_ptr<WavePlayback> m_playback;
};
