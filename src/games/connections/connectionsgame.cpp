/*
 * Runs one game of Connections as a phase machine. Each operation acts only in its own phase and
 * moves m_phase on; in any other phase it returns None, Ignored, false or an empty string. A turn
 * runs chooseCell, ask, choose and confirm, then winBox when the answer is right. After that comes
 * continueTurn, plus next after a wrong answer. The board, the question round and the cell count
 * belong to the game. The side to move, the names and the sounds go through the shared state.
 */
#include "games/connections/connectionsgame.h"

#include "shell/sharedstate.h"
#include "shell/twoplayer.h"

#include <QCoreApplication>

ConnectionsGame::ConnectionsGame(SharedState &state)
    : m_state(state), m_round(scheduleFor(GameKind::Connections), state.bank, state.usedMarks, state.random)
{
}

int ConnectionsGame::side() const
{
    return m_state.twoPlayer.sideToMove;
}

QString ConnectionsGame::sideName(int side) const
{
    // Any side but 2, including 0, reads the first name.
    return m_state.twoPlayer.names[side == 2 ? 1 : 0];
}

int ConnectionsGame::sideColourIndex(int side) const
{
    return SideColourIndex(m_state.settings, side);
}

QString ConnectionsGame::turnText() const
{
    return QCoreApplication::translate("Connections", "%1's turn. Choose a number:").arg(sideName(side()));
}

QString ConnectionsGame::winnerName() const
{
    return m_winner == 0 ? QString() : sideName(m_winner);
}

bool ConnectionsGame::start()
{
    if (!m_state.gameFileOpen())
        return false;
    m_board.reset();
    m_round.clear();
    // Before the first turn the side to play holds the side before the first
    // player, so that the turn's step lands on the first player.
    const int first = FirstSideOfNewGame(m_state.run.startingSide, m_winner);
    m_state.twoPlayer.sideToMove = first - 1;
    m_winner = 0;
    m_cellsWon = 0;
    m_chosen = 0;
    beginTurn();
    return true;
}

void ConnectionsGame::beginTurn()
{
    // Clearing the chosen cell and the round keeps a question or pick from carrying into the other
    // side's turn.
    m_state.twoPlayer.sideToMove = OtherSide(m_state.twoPlayer.sideToMove);
    m_chosen = 0;
    m_round.clear();
    m_phase = ConnectionsPhase::ChoosingCell;
}

CellChoice ConnectionsGame::chooseCell(int n)
{
    if (m_phase != ConnectionsPhase::ChoosingCell)
        return CellChoice::Ignored;
    // isFree is false both for a number outside 1 to 20 and for a held cell, so both are Refused.
    if (!m_board.isFree(n))
        return CellChoice::Refused;
    m_chosen = n;
    m_phase = ConnectionsPhase::CellChosen;
    return CellChoice::Chosen;
}

bool ConnectionsGame::ask()
{
    if (m_phase != ConnectionsPhase::CellChosen)
        return false;
    // A wrong answer leaves the count as it was, so the next question of the
    // same count takes the same place in the stage history.
    if (!m_round.prepare(m_cellsWon)) {
        stop();
        return false;
    }
    m_phase = ConnectionsPhase::Asking;
    return true;
}

bool ConnectionsGame::choose(int box)
{
    if (m_phase != ConnectionsPhase::Asking || !m_round.choose(box))
        return false;
    m_phase = ConnectionsPhase::Checking;
    return true;
}

ConnectionsStep ConnectionsGame::confirm()
{
    if (m_phase != ConnectionsPhase::Checking)
        return ConnectionsStep::None;
    // Acceptance stops before the result is read.
    m_round.stopAccepting();
    m_lastRight = m_round.isRight();
    if (!m_lastRight) {
        m_state.playGameSound(QStringLiteral("error.wav"));
        m_phase = ConnectionsPhase::Continuing;
        return ConnectionsStep::Continue;
    }
    m_state.playGameSound(QStringLiteral("dingdong.wav"));
    m_phase = ConnectionsPhase::Right;
    return ConnectionsStep::WinBox;
}

ConnectionsStep ConnectionsGame::winBox()
{
    if (m_phase != ConnectionsPhase::Right)
        return ConnectionsStep::None;
    const auto winner = m_board.claim(m_chosen, side());
    // claim gives nothing when the cell is no longer free or the side is not 1 or 2. Only a real
    // claim advances the count that sets the schedule.
    if (winner)
        ++m_cellsWon;
    // Winner::None means the claim reached no goal, so play continues as after any right answer.
    if (winner && *winner != ConnectionsBoard::Winner::None) {
        m_winner = static_cast<int>(*winner);
        m_phase = ConnectionsPhase::Won;
        return ConnectionsStep::WinGame;
    }
    m_phase = ConnectionsPhase::Continuing;
    return ConnectionsStep::Continue;
}

ConnectionsStep ConnectionsGame::continueTurn()
{
    if (m_phase != ConnectionsPhase::Continuing)
        return ConnectionsStep::None;
    // A wrong answer waits for Next; a right one passes the turn at once.
    if (!m_lastRight) {
        m_phase = ConnectionsPhase::AwaitingNext;
        return ConnectionsStep::Next;
    }
    beginTurn();
    return ConnectionsStep::Turn;
}

bool ConnectionsGame::next()
{
    if (m_phase != ConnectionsPhase::AwaitingNext)
        return false;
    beginTurn();
    return true;
}

QString ConnectionsGame::showWin()
{
    if (m_phase != ConnectionsPhase::Won)
        return QString();
    m_state.playGameSound(QStringLiteral("success.wav"));
    return QCoreApplication::translate("Connections", "%1 wins.").arg(winnerName());
}

void ConnectionsGame::stop()
{
    // m_winner is kept, so the next start can choose the first side from it.
    m_phase = ConnectionsPhase::Idle;
    m_round.clear();
    m_chosen = 0;
}
