#pragma once

#include "questions/seams.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// The test side of the program's seams: what a test scripts in place of the
// outside world.

// Plays back a scripted sequence over and over.
class ScriptedRandom final : public Random
{
public:
    explicit ScriptedRandom(QList<double> values = {0.0}) : m_values(std::move(values)) {}
    void setValues(QList<double> values)
    {
        m_values = std::move(values);
        m_next = 0;
    }
    double next() override;
    int drawn() const { return m_drawn; }

private:
    QList<double> m_values;
    qsizetype m_next = 0;
    int m_drawn = 0;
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

// Keeps the names of the sounds played, in order.
class RecordingSoundPlayer final : public SoundPlayer
{
public:
    void play(const QString &fileName) override { played.append(fileName); }
    QStringList played;
};
