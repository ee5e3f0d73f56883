#pragma once

#include "games/millionaire/millionairegame.h"
#include "shell/gamewindowframe.h"
#include "widgets/answerarea.h"

#include <array>
#include <memory>

class AskTheAudDialog;
class BestScoreBoard;
class LineShape;
class MillOptionsDialog;
class PhoneFriendDialog;
class QLabel;
class QPushButton;
class QTimer;
class SharedState;
class ShapeWidget;
class SharedDialogs;

// The window "Millionaire": the question area, the money ladder, the three
// lifelines, the buttons and the scoreboard. Every event calls one operation
// of MillionaireGame; the window shows what the game holds. Staged sequences
// run as a chain of named timers: TimerDisplay (the answers appearing),
// TimerCheck and TimerCheck2 (the check delay), TimerMoneyDown and TimerDing
// (the step down) and TimerEnd (the end window).
class MillionaireWindow : public GameWindowFrame
{
    Q_OBJECT
public:
    // Where the question area stands in the game.
    static AnswerAreaPlaces answerPlaces();

    // The end window (WinGame2) and the name window (GetName) are the
    // program's shared dialogs.
    MillionaireWindow(SharedState &state, SharedDialogs &dialogs, MillOptionsDialog &options,
                      QWidget *parent = nullptr);
    ~MillionaireWindow() override;

    MillionaireGame &game() { return m_game; }

    // The controls, by their names in the window: Command1 Start, Command2
    // Stop, Command3 Next, Command4 "Take the money", Command5 "Menu".
    AnswerArea *answerArea = nullptr;
    QWidget *ladder = nullptr; // Picture2
    std::array<QLabel *, kMillionaireTop> money{};
    std::array<ShapeWidget *, kMillionaireTop> stars{};
    std::array<QLabel *, 3> assist{};
    std::array<LineShape *, 3> crossLine1{};
    std::array<LineShape *, 3> crossLine2{};
    QPushButton *nextButton = nullptr;
    QPushButton *takeMoneyButton = nullptr;
    BestScoreBoard *bestScore = nullptr; // Shape2 and Scoreboard
    QTimer *timerCheck = nullptr;
    QTimer *timerCheck2 = nullptr;
    QTimer *timerMoneyDown = nullptr;
    QTimer *timerDing = nullptr;
    QTimer *timerEnd = nullptr;
    std::unique_ptr<PhoneFriendDialog> phoneFriend;
    std::unique_ptr<AskTheAudDialog> askTheAud;

    // Events, as the user causes them.
    void clickStart() override;
    void clickStop() override;
    void clickNext();
    void clickTakeMoney();
    void clickLifeline(int i);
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
    void buildLadder();
    void buildLifelines();
    void buildButtons();

    void onAnswersShown();
    void onAnswerChosen();
    void onTimerCheck();
    void onTimerCheck2();
    void onTimerMoneyDown();
    void onTimerDing();
    void onTimerEnd();
    void follow(MillionaireStep step);

    void showLadder();
    void showLifelines();

    MillionaireGame m_game;
};
