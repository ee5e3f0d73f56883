#pragma once

#include <QString>

// What the sound module gives: plays a wave file by its full path without
// waiting, a new sound cutting off the one playing; an empty path only stops
// the sound playing.
class WavePlayback
{
public:
    virtual ~WavePlayback() = default;
    virtual void play(const QString &path) = 0;
};

// The sound module's one entry point, looked up by this name.
using MakeWavePlayback = WavePlayback *(*)();
inline constexpr const char *kMakeWavePlayback = "pondera_make_wave_playback";
