#pragma once

#include "games/snakes/snakesgame.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class AnimatedPicture;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class QuestionsWindow;
class SharedState;
class ShapeWidget;
class SnakeOptionsDialog;
class SharedDialogs;

// The window "Snakes": the board with the two tokens, the buttons, the turn
// panel and the dice. Every event calls one operation of SnakesGame; the
// window shows what the game holds and keeps a QTimer of each of the game's
// timers (TimerMoveToken, TimerMoveIt, TimerTokenBack, TimerMoveBack,
// TimerUpLadder, TimerDownSnake, TimerQuestion, TimerContinue, TimerWinGame)
// running exactly while the game says so. Questions are asked in the window
// "Questions"; the win is told in the shared WinGame window.
class SnakesWindow : public QMainWindow
{
    Q_OBJECT
public:
    SnakesWindow(SharedState &state, SharedDialogs &dialogs, SnakeOptionsDialog &options,
                 QWidget *parent = nullptr);
    ~SnakesWindow() override;

    SnakesGame &game() { return m_game; }

    // Back to the games menu: receives this window, for the menu to take its
    // place. Left empty, "Menu" only stops the game.
    std::function<void(QWidget *)> showMenu;

    // The start-up timer: the games menu starts it when it shows the window.
    void startTimer1();

    QWidget *background = nullptr;               // Background, the play area
    QLabel *boardPicture = nullptr;              // Board
    QPushButton *menuButton = nullptr;           // Command3
    QPushButton *stopButton = nullptr;           // Command2
    QPushButton *startButton = nullptr;          // Command1
    QPushButton *throwButton = nullptr;          // ComDice
    QWidget *playerFrame = nullptr;              // PlayerFrame, the turn panel
    std::array<ShapeWidget *, 2> turnCircles{};  // Shape1, Shape2
    QLabel *turnLabel = nullptr;                 // Label3
    QLabel *noQuestionsSign = nullptr;           // NoQuestions: shown while Ctrl+N has the questions off
    std::array<AnimatedPicture *, 2> diceStop{}; // DiceStop(i)
    std::array<AnimatedPicture *, 2> diceRoll{}; // DiceRoll(i)
    std::array<ShapeWidget *, 2> tokens{};       // Token(i)
    QLabel *twoTokens = nullptr;                 // TwoTokens
    QAction *openFileAction = nullptr;           // mnuOpen
    QAction *closeFileAction = nullptr;          // mnuClose
    QAction *menuAction = nullptr;               // mnuMenu
    QAction *exitAction = nullptr;               // mnuExit
    QAction *optionsAction = nullptr;            // mnuOptions, "Settings"
    QTimer *timer1 = nullptr;
    std::array<QTimer *, kSnakesTimerCount> timers{};
    std::unique_ptr<QuestionsWindow> questions;

    // Events, as the user causes them.
    void clickStart();
    void clickStop();
    void clickMenu();
    void clickThrow();
    void openFile();
    void closeFile();
    void showOptions();
    void toggleNoQuestions(); // Ctrl+N
    // Shows the tokens, the marker and the turn as the game holds them (after
    // a game was set up directly, in a test or a picture).
    void refreshBoard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildButtons();
    void buildTurnPanel();
    void buildDice();
    void buildBoard();
    void buildMenus();

    void onTimer1();
    void onGameTimer(SnakesTimer timer);
    void follow(SnakesStep step);
    void syncTimers();
    void showBoard();
    void showTurn();
    void applyColours();
    void layDice();
    void stopGame();
    void showStopped();
    void showFileState();
    void askQuestion();
    void showWin();

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    SnakeOptionsDialog &m_options;
    SnakesGame m_game;
    std::array<int, kSnakesTimerCount> m_seenStarts{};
    int m_shownTurn = -1;
};
