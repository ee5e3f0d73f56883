#pragma once
// What a window test of the tests module stands on: a folder of its own, the
// test seams, and the shared state on them.

#include "shell/sharedstate.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTime>

struct McTestWorld
{
    QTemporaryDir dir;
    ScriptedRandom random{{0.1, 0.3, 0.5, 0.7, 0.9}}; // options keep their stored order
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2025, 11, 20), QTime(14, 5, 9))};
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};

    McTestWorld()
    {
        state.prompts = &prompts;
        state.folders = AppFolders::under(dir.path());
    }
};
