#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <random>

// The outside world as the program's logic sees it. Each seam has a real
// implementation and a test one (the tests' own, in tests/support), so that
// a test can script what happens.

// A uniform number r with 0 <= r < 1.
class Random
{
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // A position among n, from 1 to n.
    int position(int n) { return static_cast<int>(n * next()) + 1; }
};

class ClockRandom final : public Random
{
public:
    ClockRandom();
    double next() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_dist{0.0, 1.0};
};

// The time of day, for what is dated (a results file), and a steady count
// of milliseconds, for what is timed (a game's clock): the steady count
// never jumps when the computer's clock is set.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from some fixed moment, never going back.
    virtual qint64 steadyMs() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 steadyMs() const override;
};

// Plays a wave file of the Sounds folder, by name, without waiting.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &fileName) = 0;
};
