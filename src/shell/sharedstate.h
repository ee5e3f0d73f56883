#pragma once

#include "questions/questionbank.h"
#include "questions/questionround.h"
#include "questions/seams.h"
#include "shell/settings.h"
#include "shell/viewsettings.h"

#include <QString>
#include <array>
#include <functional>

class Prompts;

// The two sides of the two-player games.
struct TwoPlayerState
{
    std::array<QString, 2> names;
    int sideToMove = 0; // 1 or 2; 0 before the first game
};

// The one state that all windows share. The application owns it and hands it
// to every window; each test builds its own.
class SharedState
{
public:
    SharedState(Random &random, SoundPlayer &sound, Clock &clock);

    AppFolders folders;
    QuestionBank bank;
    UsedMarks usedMarks;
    AppSettings settings;
    RunSettings run;
    ViewSettings view; // the user's own: full screen or not
    TwoPlayerState twoPlayer;
    int helpPage = 0;
    QString editorFolder; // the editors' and tests' current folder

    Random &random;
    SoundPlayer &sound;
    Clock &clock;
    Prompts *prompts = nullptr; // set by the user-interface layer
    // Asked by every window before it quits the program (a live test with
    // pupils still answering asks the teacher); false keeps it running.
    std::function<bool()> quitGuard;
    bool mayQuit() const { return !quitGuard || quitGuard(); }

    // A game file is open while the bank holds questions: every window asks
    // here before it lets a game start.
    bool gameFileOpen() const { return bank.isOpen(); }
    // Forgets the open game file's questions; the path and font stay, so the
    // open dialog and the editors still know where and how it was.
    void closeGameFile();

    // Plays a game sound when sound is on.
    void playGameSound(const QString &fileName);

    // Sets every default of a fresh start (settings, run settings, display font).
    void resetDefaults();
};
