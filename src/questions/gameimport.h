#pragma once

#include "questions/questionbank.h"
#include "questions/questionimport.h"

#include <QList>
#include <QString>

// Questions of another program made into game questions, and game questions
// made ready to be written for another program.

struct GameImport
{
    QList<GameQuestion> questions;
    ImportReport report;
};

// The questions of a file that fit a game question (exactly one correct
// answer and three wrong ones), each at the level the file gives it, or at
// defaultLevel. At most room questions are taken; the rest are left out with
// their reasons. With replace, a character that a Pondera file cannot store
// becomes the closest letter it can.
GameImport FitForGames(const ImportRead &read, Category defaultLevel, bool replace, int room);

// What the games will make of a quiz of these questions, by level: empty
// when every level has questions enough for a full game; else a line that
// says the games cannot play it (a level has none: *playable is set false)
// or will warn that there are not enough, and a line naming how many more
// each level needs.
QStringList LevelShortfall(const QList<GameQuestion> &questions, bool *playable = nullptr);

// A list of game questions as exchange questions, under the category named
// after the file and each question's level.
QList<ImportedQuestion> GameQuestionsForExport(const QList<GameQuestion> &questions, const QString &fileName);
