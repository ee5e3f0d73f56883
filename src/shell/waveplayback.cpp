// The sound module: wave files played through Qt Multimedia. It is built as a
// library of its own and loaded by QtSoundPlayer at the first sound.
#include "shell/waveplayback.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <map>
#include <memory>

namespace {

class SoundEffectPlayback final : public WavePlayback
{
public:
    ~SoundEffectPlayback() override
    {
        // Qt's sample cache, torn down at exit, waits for its loading thread
        // while holding the lock that thread needs to finish a sample: a sound
        // still loading when the program ends would hang it there. So a sound
        // still loading is given a moment to finish first.
        const QDeadlineTimer deadline(2000);
        while (stillLoading() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
    }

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
    bool stillLoading() const
    {
        for (const auto &[path, effect] : m_effects)
            if (effect->status() == QSoundEffect::Loading)
                return true;
        return false;
    }

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect *m_playing = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT WavePlayback *pondera_make_wave_playback()
{
    return new SoundEffectPlayback;
}
