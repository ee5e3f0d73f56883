#pragma once

#include "games/snakes/snakesgame.h"
#include "shell/gamewindowframe.h"

#include <array>
#include <memory>

class AnimatedPicture;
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
class SnakesWindow : public GameWindowFrame
{
    Q_OBJECT
public:
    SnakesWindow(SharedState &state, SharedDialogs &dialogs, SnakeOptionsDialog &options,
                 QWidget *parent = nullptr);
    ~SnakesWindow() override;

    SnakesGame &game() { return m_game; }

    // Background is the play area; Command1 Start, Command2 Stop, Command3 Menu.
    QLabel *boardPicture = nullptr;              // Board
    QPushButton *throwButton = nullptr;          // ComDice
    QWidget *playerFrame = nullptr;              // PlayerFrame, the turn panel
    std::array<ShapeWidget *, 2> turnCircles{};  // Shape1, Shape2
    QLabel *turnLabel = nullptr;                 // Label3
    QLabel *noQuestionsSign = nullptr;           // NoQuestions: shown while Ctrl+N has the questions off
    std::array<AnimatedPicture *, 2> diceStop{}; // DiceStop(i)
    std::array<AnimatedPicture *, 2> diceRoll{}; // DiceRoll(i)
    std::array<ShapeWidget *, 2> tokens{};       // Token(i)
    QLabel *twoTokens = nullptr;                 // TwoTokens
    std::array<QTimer *, kSnakesTimerCount> timers{};
    std::unique_ptr<QuestionsWindow> questions;

    // Events, as the user causes them.
    void clickStart() override;
    void clickStop() override;
    void clickThrow();
    void toggleNoQuestions(); // Ctrl+N
    // Shows the tokens, the marker and the turn as the game holds them (after
    // a game was set up directly, in a test or a picture).
    void refreshBoard();

protected:
    void stopGame() override;
    bool gameInProgress() const override { return m_game.playing(); }
    void enterEntryState() override;
    bool needsTwoNames() const override { return true; }
    bool readyToStart() const override { return !m_game.playing() && m_game.canStart(); }
    void optionsClosed() override;
    // The window sees Ctrl+N first; every other key goes to the control with
    // the focus.
    bool keyPreview() const override { return false; }
    bool ownKey(QObject *watched, QKeyEvent *key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildButtons();
    void buildTurnPanel();
    void buildDice();
    void buildBoard();

    void onGameTimer(SnakesTimer timer);
    void follow(SnakesStep step);
    void syncTimers();
    void showBoard();
    void showTurn();
    // Sizes the turn caption to its text and centres it with its circle.
    void placeTurnCaption();
    void applyColours();
    void layDice();
    void showStopped();
    void askQuestion();
    void showWin();

    SnakesGame m_game;
    std::array<int, kSnakesTimerCount> m_seenStarts{};
    int m_shownTurn = -1;
    bool m_captionPending = false; // the caption is to be measured again
};
