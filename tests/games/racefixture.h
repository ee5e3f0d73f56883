#pragma once

// A small world for At the races tests: a shared state with scripted seams,
// two named players and a question file of six questions in each category,
// each question telling its category in its text ("Medium question 3?").

#include "questions/questionbank.h"
#include "questions/questionround.h"
#include "questions/seams.h"
#include "shell/sharedstate.h"
#include "support/testseams.h"

#include <QTemporaryDir>
#include <QtTest>

struct RaceWorld
{
    ScriptedRandom random{{0.1, 0.6, 0.3, 0.8, 0.5, 0.95, 0.05, 0.45, 0.7, 0.25, 0.9, 0.15, 0.55}};
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 30, 0))};
    SharedState state{random, sound, clock};
    QTemporaryDir dir;
    QString path;

    RaceWorld()
    {
        state.resetDefaults();
        state.twoPlayer.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        path = dir.filePath(QStringLiteral("quiz.pdg"));
        QList<GameQuestion> questions;
        const std::array<std::pair<Category, const char *>, 3> stages = {
            {{Category::Easy, "Easy"}, {Category::Medium, "Medium"}, {Category::Difficult, "Difficult"}}};
        for (const auto &[category, name] : stages) {
            for (int i = 1; i <= 6; ++i) {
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
};
