#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QList>
#include <random>

// The outside world as the program's logic sees it. Each seam has a real
// implementation and a test one, so that a test can script what happens.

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

// Plays back a scripted sequence over and over.
class ScriptedRandom final : public Random
{
public:
    explicit ScriptedRandom(QList<double> values = {0.0}) : m_values(std::move(values)) {}
    void setValues(QList<double> values) { m_values = std::move(values); m_next = 0; }
    double next() override;
    int drawn() const { return m_drawn; }

private:
    QList<double> m_values;
    qsizetype m_next = 0;
    int m_drawn = 0;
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

// Stands still until moved: set() changes the time of day alone (as when
// someone sets the computer's clock), advance() moves both on together.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime t) : m_time(std::move(t)) {}
    QDateTime now() const override { return m_time; }
    qint64 steadyMs() const override { return m_steadyMs; }
    void set(QDateTime t) { m_time = std::move(t); }
    void advance(qint64 ms)
    {
        m_time = m_time.addMSecs(ms);
        m_steadyMs += ms;
    }

private:
    QDateTime m_time;
    qint64 m_steadyMs = 0;
};

// Plays a wave file of the Sounds folder, by name, without waiting.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &fileName) = 0;
};

class RecordingSoundPlayer final : public SoundPlayer
{
public:
    void play(const QString &fileName) override { played.append(fileName); }
    QStringList played;
};
