#pragma once

// A small world for Vuz Ivu'v aze Zazid tests: a shared state with scripted
// seams, a fixed clock and a question file with enough questions in each
// category for a whole game of thirty.

#include "questions/questionbank.h"
#include "questions/questionround.h"
#include "questions/seams.h"
#include "shell/sharedstate.h"

#include <QTemporaryDir>
#include <QtTest>

// Thirty values, one in each thirtieth of [0, 1), in a mixed order: every
// run of thirty draws lands on every position among 4, 10, 15 or 30, so
// that no draw and no shuffle has to wait.
inline QList<double> coveringValues()
{
    QList<double> values;
    for (int i = 0; i < 30; ++i)
        values << ((7 * i) % 30 + 0.5) / 30.0;
    return values;
}

struct SkyWorld
{
    ScriptedRandom random{coveringValues()};
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 30, 0))};
    SharedState state{random, sound, clock};
    QTemporaryDir dir;
    QString path;

    // Easy, Medium and Difficult counts of the question file.
    explicit SkyWorld(int easy = 10, int medium = 10, int difficult = 15)
    {
        state.resetDefaults();
        path = dir.filePath(QStringLiteral("quiz.pdg"));
        QList<GameQuestion> questions;
        const std::array<std::tuple<Category, const char *, int>, 3> stages = {
            {{Category::Easy, "Easy", easy},
             {Category::Medium, "Medium", medium},
             {Category::Difficult, "Difficult", difficult}}};
        for (const auto &[category, name, n] : stages) {
            for (int i = 1; i <= n; ++i) {
                const QString q = QStringLiteral("%1 question %2").arg(QLatin1String(name)).arg(i);
                questions.append({q + QStringLiteral("?"),
                                  {q + QStringLiteral(" right"), q + QStringLiteral(" wrong 1"),
                                   q + QStringLiteral(" wrong 2"), q + QStringLiteral(" wrong 3")},
                                  category});
            }
        }
        if (WriteQuestionFile(path, questions, DisplayFont{}) != WriteStatus::Ok)
            qFatal("cannot write the test question file");
        open();
    }

    void open()
    {
        OpenQuestionBank(state.bank, path);
        ClearUsedMarks(state.usedMarks);
    }

    // Lets some seconds go by.
    void advance(int seconds) { clock.advance(seconds * qint64(1000)); }
};

// The prize ladder as players see it, after 1 to 30 right answers.
inline const QStringList &skyLadder()
{
    static const QStringList ladder = {
        "1",          "2",          "4",          "8",           "16",          "32",
        "64",         "125",        "250",        "500",         "1,000",       "2,000",
        "4,000",      "8,000",      "16,000",     "32,000",      "64,000",      "125,000",
        "250,000",    "500,000",    "1 Million",  "2 Million",   "4 Million",   "8 Million",
        "16 Million", "32 Million", "64 Million", "125 Million", "250 Million", "500 Million"};
    return ladder;
}
