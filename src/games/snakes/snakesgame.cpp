/*
 * Runs a two-sided Snakes and Ladders game as one operation per window event, over the shared
 * state and the board. start() resets the timers and board and begins a turn, and throwDice()
 * hands the dice total to the board. Each timer tick either drives the board's animation or one of
 * the game's own timers: Continue, Question or WinGame. When the board reports a finished
 * movement, follow() starts Continue, and its tick runs landingCheck(). That check asks a
 * question, climbs, slides, applies a back or forward square, or begins the next turn. The
 * m_skipAdvance and m_missTurn flags carry a repeated or lost turn from one beginTurn() to the
 * next.
 */
#include "games/snakes/snakesgame.h"

#include "shell/sharedstate.h"
#include "shell/twoplayer.h"

#include <QCoreApplication>
#include <algorithm>

// m_timers is declared before m_board, so it is already built when the board takes a reference to
// it.
SnakesGame::SnakesGame(SharedState &state)
    : m_state(state), m_board(state, m_timers),
      m_round(scheduleFor(GameKind::Snakes), state.bank, state.usedMarks, state.random)
{
}

bool SnakesGame::canStart() const
{
    return m_state.gameFileOpen() || m_state.run.snakesWithoutQuestions;
}

bool SnakesGame::questionsOn() const
{
    return !m_state.run.snakesWithoutQuestions && m_state.gameFileOpen();
}

bool SnakesGame::twoDice() const
{
    return m_state.run.snakesTwoDice;
}

int SnakesGame::sideToMove() const
{
    return m_state.twoPlayer.sideToMove;
}

QString SnakesGame::winLine() const
{
    return QCoreApplication::translate("Snakes", "%1 wins.").arg(m_winner);
}

QString SnakesGame::sideName(int side) const
{
    if (side < 1 || side > 2)
        return {};
    return m_state.twoPlayer.names[static_cast<size_t>(side - 1)];
}

QString SnakesGame::turnCaption() const
{
    return QCoreApplication::translate("Snakes", "%1's turn.").arg(sideName(sideToMove()));
}

void SnakesGame::toggleNoQuestions()
{
    m_state.run.snakesWithoutQuestions = !m_state.run.snakesWithoutQuestions;
}

// ---------------------------------------------------------------------------
// A game

bool SnakesGame::start()
{
    if (!canStart())
        return false;
    m_timers.stopAll();
    m_board.reset();
    m_playing = true;
    m_skipAdvance = false;
    m_missTurn = false;
    m_questionAsked = false;
    m_answeredRight = false;
    m_winner.clear();
    m_questionsAsked = 0;
    m_turns = 0;
    m_round.clear();
    beginTurn();
    return true;
}

void SnakesGame::beginTurn()
{
    m_throwEnabled = true;
    int &side = m_state.twoPlayer.sideToMove;
    // The side to move is never reset: each game passes the turn on from
    // where the last one left it.
    if (!m_skipAdvance || side < 1 || side > 2)
        side = OtherSide(side);
    // A miss set by the side that just moved becomes m_skipAdvance for the following turn. The
    // other side, now moving, then also keeps the turn after this one.
    if (m_missTurn) {
        m_skipAdvance = true;
        m_missTurn = false;
    } else {
        m_skipAdvance = false;
    }
    m_board.setMovingSide(side - 1);
    ++m_turns;
}

int SnakesGame::drawDie()
{
    Random &random = m_diceRandom ? *m_diceRandom : m_state.random;
    // The clamp keeps the face in 1..6 whatever next() returns; for example, next() = 0.5 gives
    // int(3.0) + 1 = 4.
    return std::clamp(static_cast<int>(6 * random.next()) + 1, 1, 6);
}

bool SnakesGame::throwDice()
{
    // A throw is refused outside a game, between turns, or while any token animation still runs.
    if (!m_playing || !m_throwEnabled || m_board.moving())
        return false;
    m_throwEnabled = false;
    m_dice[0] = drawDie();
    // With one die the second stays 0, so the board moves by the first die alone.
    m_dice[1] = 0;
    if (twoDice()) {
        // A double is thrown again once; the second throw stands.
        m_dice[1] = drawDie();
        if (m_dice[1] == m_dice[0])
            m_dice[1] = drawDie();
    }
    // Clearing these per throw lets each throw's landing ask at most one question, and starts it
    // with no right answer.
    m_questionAsked = false;
    m_answeredRight = false;
    m_board.moveForward(m_dice[0] + m_dice[1]);
    return true;
}

SnakesStep SnakesGame::onTimer(SnakesTimer timer)
{
    switch (timer) {
    case SnakesTimer::Continue:
        m_timers.stop(timer);
        landingCheck();
        return SnakesStep::None;
    case SnakesTimer::Question:
        m_timers.stop(timer);
        if (!m_playing)
            return SnakesStep::None;
        if (!questionsOn()) {
            // Questions were switched off meanwhile: the check goes on without one.
            m_questionAsked = true;
            m_timers.start(SnakesTimer::Continue);
            return SnakesStep::None;
        }
        // A failed read returns QuestionFailed without counting a question; a success counts it
        // before the window shows it.
        if (!m_round.prepare(m_questionsAsked))
            return SnakesStep::QuestionFailed;
        ++m_questionsAsked;
        return SnakesStep::AskQuestion;
    case SnakesTimer::WinGame:
        m_timers.stop(timer);
        if (m_winner.isEmpty())
            return SnakesStep::None;
        m_state.playGameSound(QStringLiteral("success.wav"));
        return SnakesStep::ShowWin;
    default:
        // The six remaining timers are the board's animations; their tick result decides whether a
        // landing check or the win follows.
        follow(m_board.tick(timer));
        return SnakesStep::None;
    }
}

void SnakesGame::follow(BoardEvent event)
{
    switch (event) {
    case BoardEvent::None:
        break;
    case BoardEvent::MovementFinished:
        m_timers.start(SnakesTimer::Continue);
        break;
    case BoardEvent::ReachedFinish:
        m_winner = sideName(sideToMove());
        m_throwEnabled = false;
        // Stopping Continue keeps a landing check from beginning another turn after the win.
        m_timers.stop(SnakesTimer::Continue);
        m_timers.start(SnakesTimer::WinGame);
        break;
    }
}

void SnakesGame::landingCheck()
{
    if (!m_playing)
        return;
    m_board.clearForwardEffect();
    const SquareEffect effect = squareEffect(m_board.square(m_board.movingSide()));
    const bool noQuestions = !questionsOn();
    switch (effect.kind) {
    case SquareKind::LadderFoot:
    case SquareKind::SnakeHead:
        // At most one question a throw guards a ladder or a snake.
        if (!noQuestions && !m_questionAsked) {
            m_timers.start(SnakesTimer::Question);
            return;
        }
        // A ladder is climbed on a right answer or with questions off, and a snake slides on a
        // wrong answer or with questions off. Otherwise, for example a right answer on a snake's
        // head, the turn simply passes.
        if (effect.kind == SquareKind::LadderFoot && (m_answeredRight || noQuestions))
            m_board.climb();
        else if (effect.kind == SquareKind::SnakeHead && (!m_answeredRight || noQuestions))
            m_board.slide();
        else
            beginTurn();
        return;
    case SquareKind::Back:
        // The board's movement ends with MovementFinished, so the landing check runs again on the
        // new square with this throw's question flags unchanged.
        m_board.backEffect(effect.count);
        return;
    case SquareKind::Forward:
        m_board.forwardEffect(effect.count);
        return;
    case SquareKind::MissTurn:
        // A side that was to move twice, because the other missed a turn,
        // and lands here with the first of those moves loses the second.
        if (m_skipAdvance) {
            m_skipAdvance = false;
            m_missTurn = false;
        } else {
            m_missTurn = true;
        }
        beginTurn();
        return;
    case SquareKind::PlayAgain:
        // m_skipAdvance makes the next beginTurn() keep the same side moving.
        m_skipAdvance = true;
        beginTurn();
        return;
    default:
        // Plain and Finish squares come here; once a winner is set no further turn begins.
        if (!m_winner.isEmpty())
            return;
        beginTurn();
        return;
    }
}

void SnakesGame::answered(bool right)
{
    // Only recorded here; the climb or slide waits until questionClosed() restarts the landing
    // check.
    m_answeredRight = right;
    m_state.playGameSound(right ? QStringLiteral("dingdong.wav") : QStringLiteral("error.wav"));
}

void SnakesGame::questionClosed()
{
    // If answered() was never called this throw, m_answeredRight stays false, so a ladder is not
    // climbed and a snake slides.
    m_questionAsked = true;
    if (m_playing)
        m_timers.start(SnakesTimer::Continue);
}

void SnakesGame::winClosed()
{
    stop();
}

void SnakesGame::stop()
{
    m_timers.stopAll();
    m_board.reset();
    m_board.halt();
    m_playing = false;
    m_throwEnabled = false;
    m_round.clear();
}
