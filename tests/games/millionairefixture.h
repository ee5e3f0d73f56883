#pragma once

// A small world for Millionaire tests: a shared state with scripted seams and
// a question file of five questions in each category.

#include "questions/questionbank.h"
#include "questions/questionround.h"
#include "questions/seams.h"
#include "shell/sharedstate.h"
#include "support/testseams.h"

#include <QTemporaryDir>
#include <QtTest>
#include <random>

// A repeatable stream of uniform numbers, for tests that look at odds.
class SeededRandom final : public Random
{
public:
    explicit SeededRandom(unsigned seed) : m_engine(seed) {}
    double next() override { return m_dist(m_engine); }

private:
    std::mt19937 m_engine;
    std::uniform_real_distribution<double> m_dist{0.0, 1.0};
};

// Values that cover every position among 4 and among 5, so that draws of
// positions and shuffles always come to an end.
inline QList<double> mixedValues()
{
    return {0.1, 0.6, 0.3, 0.8, 0.5, 0.95, 0.05, 0.45, 0.7, 0.25, 0.9, 0.15, 0.55};
}

struct MillionaireWorld
{
    ScriptedRandom random{mixedValues()};
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 30, 0))};
    SharedState state{random, sound, clock};
    QTemporaryDir dir;
    QString path;

    MillionaireWorld()
    {
        state.resetDefaults();
        path = dir.filePath(QStringLiteral("quiz.pdg"));
        QList<GameQuestion> questions;
        const std::array<std::pair<Category, const char *>, 3> stages = {
            {{Category::Easy, "Easy"}, {Category::Medium, "Medium"}, {Category::Difficult, "Difficult"}}};
        for (const auto &[category, name] : stages) {
            for (int i = 1; i <= 5; ++i) {
                const QString q = QStringLiteral("%1 question %2").arg(QLatin1String(name)).arg(i);
                questions.append({q + QStringLiteral("?"),
                                  {q + QStringLiteral(" right"), q + QStringLiteral(" wrong 1"),
                                   q + QStringLiteral(" wrong 2"), q + QStringLiteral(" wrong 3")},
                                  category});
            }
        }
        const auto written = WriteQuestionFile(path, questions, DisplayFont{});
        if (written != WriteStatus::Ok)
            qFatal("cannot write the test question file");
        open();
    }

    void open()
    {
        OpenQuestionBank(state.bank, path);
        ClearUsedMarks(state.usedMarks);
    }
};
