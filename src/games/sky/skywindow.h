#pragma once

#include "games/sky/skygame.h"
#include "shell/gamewindowframe.h"
#include "widgets/answerarea.h"

#include <array>

class BestScoreBoard;
class QLabel;
class QPushButton;
class QTimer;
class SharedState;
class ShapeWidget;
class SkyOptionsDialog;
class SharedDialogs;

// The window "Sky", Vuz Ivu'v aze Zazid: the question area, the passes, the
// clock on its star, "You have won" with the prize, the buttons and the
// scoreboard. Every event calls one operation of SkyGame; the window shows
// what the game holds. Staged steps run as named timers: TimerDisplay (the
// answers appearing), TimerCheck and TimerCheck2 (the check delay), TimerPass
// (the right answer after a pass), TimerTime (the clock) and TimerEnd (the
// end window).
class SkyWindow : public GameWindowFrame
{
    Q_OBJECT
public:
    // Where the question area stands in the game.
    static AnswerAreaPlaces answerPlaces();

    // The end window (WinGame) and the name window (GetName) are the
    // program's shared dialogs.
    SkyWindow(SharedState &state, SharedDialogs &dialogs, SkyOptionsDialog &options,
              QWidget *parent = nullptr);
    ~SkyWindow() override;

    SkyGame &game() { return m_game; }

    // The controls, by their names in the window: Command1 Start, Command2
    // Stop, Command3 Next, Command4 Menu.
    AnswerArea *answerArea = nullptr;
    std::array<QLabel *, kSkyMaxPasses> passLabels{};      // Pass(1) to Pass(5)
    std::array<ShapeWidget *, kSkyMaxPasses> passShapes{}; // PassShape(1) to PassShape(5)
    QLabel *timeStar = nullptr;                            // TimeStar
    QLabel *showTime = nullptr;                            // ShowTime
    ShapeWidget *wonFrame = nullptr;                       // Shape3
    QWidget *wonPanel = nullptr;                           // Picture1
    QLabel *wonLabel = nullptr;                            // Label5
    QLabel *amountLabel = nullptr;                         // Label2
    BestScoreBoard *bestScore = nullptr;                   // Shape2 and Scoreboard
    QPushButton *nextButton = nullptr;
    QTimer *timerCheck = nullptr;
    QTimer *timerCheck2 = nullptr;
    QTimer *timerPass = nullptr;
    QTimer *timerTime = nullptr;
    QTimer *timerEnd = nullptr;

    // Events, as the user causes them.
    void clickStart() override;
    void clickStop() override;
    void clickNext();
    void clickPass(int i); // i = 0 to 4, for Pass(1) to Pass(5)
    // A key, as the window sees it before its controls: Enter (13) and Space
    // (32) press Next or Start, "a" to "d" choose an answer.
    void pressKey(int keyCode) override;

protected:
    void stopGame() override;
    bool gameInProgress() const override { return m_game.playing(); }
    void enterEntryState() override;
    void optionsClosed() override;
    bool clickControl(QObject *watched) override;

private:
    void buildPasses();
    void buildClock();
    void buildWonPanel();
    void buildButtons();

    void onAnswersShown();
    void onAnswerChosen();
    void onTimerCheck();
    void onTimerCheck2();
    void onTimerPass();
    void onTimerTime();
    void onTimerEnd();
    void follow(SkyStep step);

    void endGame();
    void showPasses();
    void showWon(bool shown);

    SkyGame m_game;
};
