#pragma once

#include "games/connections/connectionsboard.h"
#include "questions/questionround.h"

#include <QString>

class SharedState;

enum class ConnectionsPhase {
    Idle,         // no game: the window's entry state
    ChoosingCell, // a turn waits for a cell
    CellChosen,   // a cell is chosen; its question comes a second later
    Asking,       // the question is shown (its answers appearing, then waiting)
    Checking,     // an answer was chosen; the right one is about to show
    Right,        // right: the cell is about to be won
    Continuing,   // a pause before the turn passes on
    AwaitingNext, // wrong: Next is offered
    Won           // a side has won; the end window is to come
};

// What comes next in a staged sequence; the window runs each as its timer.
enum class ConnectionsStep {
    None,     // nothing happened
    WinBox,   // the cell is won in a moment (TimerWinBox)
    Continue, // a second's pause (TimerContinue)
    Next,     // Next is offered
    Turn,     // the other side's turn has begun
    WinGame   // the end window, a second from now (TimerWinGame)
};

// What became of a chosen cell number.
enum class CellChoice {
    Ignored, // no turn is waiting for a cell
    Refused, // not a cell of the board, or not free: the window beeps
    Chosen   // the question follows
};

// A game of Connections for two sides that take turns. The side to play picks
// a free cell; a right answer wins it, a wrong one leaves it free, and the
// turn passes. Side 1 joins the left and right edges, side 2 the top and
// bottom. The names, colours and the side to play are the shared two-player
// state; the window calls one operation for each event and shows what the
// game holds.
class ConnectionsGame
{
public:
    explicit ConnectionsGame(SharedState &state);

    QuestionRound &round() { return m_round; }
    const QuestionRound &round() const { return m_round; }
    const ConnectionsBoard &board() const { return m_board; }

    // --- Operations, one for each event of the window ---

    // A new game: the board cleared, no cells won, the first side decided
    // (the loser of the last game, else the starting toggle) and its turn
    // begun. False when no game file is open.
    bool start();
    // The side to play picks cell n.
    CellChoice chooseCell(int n);
    // A second after the choice: the question for the cells won so far.
    // False when it could not be read (the game is then idle).
    bool ask();
    // The player's pick of an answer box; false unless answers are accepted.
    bool choose(int box);
    // The check delay has passed: right leads to the cell being won, wrong
    // to a pause and then Next.
    ConnectionsStep confirm();
    // The right answer's cell is won; the game may be won with it.
    ConnectionsStep winBox();
    // The pause is over: after a wrong answer Next is offered, after a right
    // one the other side's turn begins.
    ConnectionsStep continueTurn();
    // After a wrong answer: the other side's turn.
    bool next();
    // The end window is due: its line ("Ann wins.").
    QString showWin();
    // Abandons the game, or tidies up after its end. The board keeps its
    // marks and the winner is remembered until the next start.
    void stop();

    // --- What the window shows ---
    ConnectionsPhase phase() const { return m_phase; }
    bool playing() const { return m_phase != ConnectionsPhase::Idle; }
    // The side to play (1 or 2; 0 before the first game of the run).
    int side() const;
    QString sideName(int side) const;
    int sideColourIndex(int side) const;
    // "Ann's turn. Choose a number:"
    QString turnText() const;
    // Cells won so far in this game by either side: the question schedule
    // follows it.
    int cellsWon() const { return m_cellsWon; }
    int chosenCell() const { return m_chosen; }
    // The side that won the last game (0: none since the last start).
    int winnerSide() const { return m_winner; }
    QString winnerName() const;

private:
    void beginTurn();

    SharedState &m_state;
    QuestionRound m_round;
    ConnectionsBoard m_board;
    ConnectionsPhase m_phase = ConnectionsPhase::Idle;
    qint16 m_cellsWon = 0;
    int m_chosen = 0;
    int m_winner = 0;
    bool m_lastRight = false;
};
