#pragma once

#include "games/races/racegame.h"
#include "shell/gamewindowframe.h"
#include "widgets/answerarea.h"

#include <array>

class AnimatedPicture;
class QLabel;
class QPushButton;
class QTimer;
class RaceOptionsDialog;
class SharedState;
class SharedDialogs;

// The window "Races" (At the races): the track with its fence, start and
// finish lines and the two horses, the side to answer, the question area and
// the buttons. Every event calls one operation of RaceGame and the window
// shows what the race holds.
//
// Timers, by name: Timer1 (the show sequence), TimerAsk (from naming a side
// to its question), TimerDisplay (the answers appearing), TimerCheck (the
// check delay), TimerMoveHorse(0) and (1) (a gallop), TimerMoveHorse2 (the
// creep), TimerMoveFence, TimerMoveStart, TimerCrowd, TimerEnd (the run-out)
// and TimerWinGame (the win window). The moving ones run exactly while the
// race says their motion goes on; each handler stops its timer, moves the
// race a tick, and starts it again if the motion is not over.
class RacesWindow : public GameWindowFrame
{
    Q_OBJECT
public:
    // Where the question area stands in this game.
    static AnswerAreaPlaces answerPlaces();

    RacesWindow(SharedState &state, SharedDialogs &dialogs, RaceOptionsDialog &options,
                QWidget *parent = nullptr);
    ~RacesWindow() override;

    RaceGame &game() { return m_game; }

    // The controls, by their names in the window (Command1 Start, Command2
    // Stop, Command4 Menu).
    QWidget *track = nullptr;                    // Picture1
    QLabel *fence = nullptr;                     // Fence
    QWidget *startLine = nullptr;                // StartLine
    QWidget *finishLine = nullptr;               // FinishLine
    QLabel *finishSign = nullptr;                // FinishSign
    std::array<AnimatedPicture *, 2> horseRun{}; // HorseRun(i)
    std::array<QLabel *, 2> horseStop{};         // HorseStop(i)
    QWidget *colourMarker = nullptr;             // ColourMarker
    QLabel *label1 = nullptr;                    // Label1
    AnswerArea *answerArea = nullptr;
    QPushButton *nextButton = nullptr; // Command3
    QTimer *timerAsk = nullptr;
    QTimer *timerCheck = nullptr;
    std::array<QTimer *, 2> timerMoveHorse{};
    QTimer *timerMoveHorse2 = nullptr;
    QTimer *timerMoveFence = nullptr;
    QTimer *timerMoveStart = nullptr;
    QTimer *timerCrowd = nullptr;
    QTimer *timerEnd = nullptr;
    QTimer *timerWinGame = nullptr;

    // Events, as the user causes them.
    void clickStart() override;
    void clickStop() override;
    void clickNext();
    // A key, as the window sees it before its controls: Enter (13) and Space
    // (32) press Next or Start, "a" to "d" choose an answer.
    void pressKey(int keyCode) override;
    // Whether the window sees keys before its controls: not from the moment a
    // side is named until its answers are accepted.
    bool keyPreview() const override { return m_keyPreview; }

protected:
    void stopGame() override { stopRace(); }
    bool gameInProgress() const override { return m_game.racing(); }
    void enterEntryState() override;
    bool needsTwoNames() const override { return true; }
    void fileChanged() override;
    void optionsOpening() override;
    void optionsClosed() override;

private:
    void buildTrack();
    void buildButtons();

    void onTimerAsk();
    void onAnswersShown();
    void onAnswerChosen();
    void onTimerCheck();
    void onTimerMoveHorse(int horse);
    void onTimerMoveHorse2();
    void onTimerMoveFence();
    void onTimerMoveStart();
    void onTimerCrowd();
    void onTimerEnd();
    void onTimerWinGame();

    void announce();
    // Stops the race; a win window still due comes only with `keepWinWindow`.
    void stopRace(bool keepWinWindow = false);
    void loadHorsePictures();
    // Places everything on the track where the race has it, and shows what
    // is to be seen.
    void showTrack();
    // Runs each moving timer exactly while the race says its motion goes on.
    void runTimers();

    RaceGame m_game;
    bool m_keyPreview = true;
};
