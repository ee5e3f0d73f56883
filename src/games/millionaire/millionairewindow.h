#pragma once

#include "games/millionaire/millionairegame.h"
#include "widgets/answerarea.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class AskTheAudDialog;
class LineShape;
class MillOptionsDialog;
class PhoneFriendDialog;
class QAction;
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
class MillionaireWindow : public QMainWindow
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

    // Back to the games menu: receives this window, for the menu to take its
    // place. Left empty, "Menu" only stops the game.
    std::function<void(QWidget *)> showMenu;

    // The start-up timer: the games menu starts it when it shows the window.
    void startTimer1();

    // The controls, by their names in the window: Command1 Start, Command2
    // Stop, Command3 Next, Command4 "Take the money", Command5 "Menu".
    QWidget *background = nullptr; // Background
    AnswerArea *answerArea = nullptr;
    QWidget *ladder = nullptr; // Picture2
    std::array<QLabel *, kMillionaireTop> money{};
    std::array<ShapeWidget *, kMillionaireTop> stars{};
    std::array<QLabel *, 3> assist{};
    std::array<LineShape *, 3> crossLine1{};
    std::array<LineShape *, 3> crossLine2{};
    QPushButton *startButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *takeMoneyButton = nullptr;
    QPushButton *menuButton = nullptr;
    ShapeWidget *scoreboardFrame = nullptr; // Shape2
    QWidget *scoreboard = nullptr;
    QLabel *scoreLabel = nullptr; // Label1
    QLabel *leaderLabel = nullptr;
    QAction *openFileAction = nullptr;
    QAction *closeFileAction = nullptr;
    QAction *menuAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *optionsAction = nullptr;
    QTimer *timer1 = nullptr;
    QTimer *timerCheck = nullptr;
    QTimer *timerCheck2 = nullptr;
    QTimer *timerMoneyDown = nullptr;
    QTimer *timerDing = nullptr;
    QTimer *timerEnd = nullptr;
    std::unique_ptr<PhoneFriendDialog> phoneFriend;
    std::unique_ptr<AskTheAudDialog> askTheAud;

    // Events, as the user causes them.
    void clickStart();
    void clickStop();
    void clickNext();
    void clickTakeMoney();
    void clickMenu();
    void clickLifeline(int i);
    void openFile();
    void closeFile();
    void showOptions();
    // A key, as the window sees it before its controls: Enter (13) and Space
    // (32) press Next or Start, "a" to "d" choose an answer.
    void pressKey(int keyCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLadder();
    void buildLifelines();
    void buildButtons();
    void buildScoreboard();
    void buildMenus();

    void onTimer1();
    void onAnswersShown();
    void onAnswerChosen();
    void onTimerCheck();
    void onTimerCheck2();
    void onTimerMoneyDown();
    void onTimerDing();
    void onTimerEnd();
    void follow(MillionaireStep step);

    void enterEntryState();
    void stopGame();
    void askQuestionFailed();
    void showLadder();
    void showLifelines();
    void showFileOpen();
    void runOpenGameFile();

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    MillOptionsDialog &m_options;
    MillionaireGame m_game;
};
