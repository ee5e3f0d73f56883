// The sound module: wave files played through Qt Multimedia. It is built as a
// library of its own and loaded by QtSoundPlayer at the first sound.
#include "shell/waveplayback.h"

#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

class SoundEffectPlayback final : public WavePlayback
{
public:
    void play(const QString &path) override
    {
        if (m_playing)
            m_playing->stop();
        m_playing = nullptr;
        if (path.isEmpty())
            return;
        std::unique_ptr<QSoundEffect> &effect = m_effects[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(path));
        }
        m_playing = effect.get();
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect *m_playing = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT WavePlayback *pondera_make_wave_playback()
{
    return new SoundEffectPlayback;
}
