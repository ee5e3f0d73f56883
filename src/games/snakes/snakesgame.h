#pragma once

#include "games/snakes/snakesboard.h"
#include "questions/questionround.h"

#include <QString>

class Random;
class SharedState;

// What the window is to do after an operation of the game.
enum class SnakesStep {
    None,
    AskQuestion,    // show the question window modally, then call questionClosed()
    QuestionFailed, // the question could not be read from the file: the file is to be closed
    ShowWin,        // show the win window with winLine(), then call winClosed()
};

// A game of Snakes and Ladders for two sides: turns, dice, the landing check
// on each square, the question that guards each ladder and snake, and the win.
// Each event of the window is one operation; the board's and the game's
// timers are in timers(), which the window mirrors.
class SnakesGame
{
public:
    explicit SnakesGame(SharedState &state);

    SnakesBoard &board() { return m_board; }
    const SnakesBoard &board() const { return m_board; }
    SnakesTimers &timers() { return m_timers; }
    const SnakesTimers &timers() const { return m_timers; }
    QuestionRound &round() { return m_round; }

    // The dice come from the shared random numbers, or from these (tests).
    void setDiceRandom(Random *random) { m_diceRandom = random; }

    // --- Operations, one for each event of the window ---

    // Whether a game may start: a question file is open, or the game is
    // played without questions.
    bool canStart() const;
    // A new game: both tokens at the start, the flags cleared, and the first
    // turn, which passes the turn on from the side that moved last.
    bool start();
    // The side to move throws one or two dice; its token starts to move.
    bool throwDice();
    // One of the nine timers has fired.
    SnakesStep onTimer(SnakesTimer timer);
    // The question window's verdict, when it shows the right answer.
    void answered(bool right);
    // The question window has closed: the landing check comes again a second later.
    void questionClosed();
    // The win window has closed: the game stops.
    void winClosed();
    // Abandons the game at once, wherever the tokens are.
    void stop();
    // Ctrl+N: questions off or on.
    void toggleNoQuestions();

    // --- What the window shows ---
    bool playing() const { return m_playing; }
    // Questions are asked only with the switch off and a question file open.
    bool questionsOn() const;
    int sideToMove() const; // 1 or 2 (0 before the first game of the run)
    QString sideName(int side) const;
    // "<name>'s turn."
    QString turnCaption() const;
    bool throwEnabled() const { return m_throwEnabled; }
    int die(int i) const { return m_dice[static_cast<size_t>(i)]; }
    bool twoDice() const;
    const QString &winner() const { return m_winner; }
    // "<name> wins."
    QString winLine() const;
    int questionsAsked() const { return m_questionsAsked; }
    // The number of turns begun in this game (a side that plays again begins a new one).
    int turnsBegun() const { return m_turns; }

private:
    void beginTurn();
    void landingCheck();
    void follow(BoardEvent event);
    int drawDie();

    SharedState &m_state;
    SnakesTimers m_timers;
    SnakesBoard m_board;
    QuestionRound m_round;
    Random *m_diceRandom = nullptr;
    bool m_playing = false;
    bool m_throwEnabled = false;
    bool m_skipAdvance = false;
    bool m_missTurn = false;
    bool m_questionAsked = false;
    bool m_answeredRight = false;
    int m_questionsAsked = 0;
    int m_turns = 0;
    std::array<int, 2> m_dice{6, 6};
    QString m_winner;
};
