/*
 * Holds the references it is given and offers three helpers: a sound that plays only when the
 * settings allow it, a reset of the defaults, and clearing the bank's counts.
 */
#include "shell/sharedstate.h"

SharedState::SharedState(Random &r, SoundPlayer &s, Clock &c) : random(r), sound(s), clock(c) {}

void SharedState::playGameSound(const QString &fileName)
{
    if (settings.isSoundOn())
        sound.play(fileName);
}

void SharedState::resetDefaults()
{
    bank.font = DisplayFont{};
    settings = AppSettings{};
    run = RunSettings{};
    editorFolder.clear();
}

void SharedState::closeGameFile()
{
    bank.questionCount = 0;
    bank.categoryCounts = {0, 0, 0};
}
