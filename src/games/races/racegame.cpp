/*
 * Runs a race as a phase machine. start() moves it to Announcing, ask() to Asking and choose() to
 * Checking. confirm() then leads either to WaitingNext, where next() announces again, or to
 * Galloping, whose last tick announces the other side or wins. Each operation checks the phase
 * first and, when called out of turn, returns false or RaceStep::None without changing anything.
 * The fence, start line, creep, run-out and crowd ticks each act only while their own flag is set.
 * The side to move and the names are kept in SharedState's two-player state rather than here.
 */
#include "games/races/racegame.h"

#include "shell/sharedstate.h"
#include "shell/twoplayer.h"

#include <QCoreApplication>

using namespace racetrack;

RaceGame::RaceGame(SharedState &state)
    : m_state(state), m_round(scheduleFor(GameKind::Races), state.bank, state.usedMarks, state.random)
{
}

int RaceGame::side() const
{
    return m_state.twoPlayer.sideToMove;
}

QString RaceGame::name(int side) const
{
    // Any other side, such as the 0 before the first race, gives an empty name; names[0] belongs
    // to side 1.
    return side == 1 || side == 2 ? m_state.twoPlayer.names[static_cast<size_t>(side - 1)] : QString();
}

void RaceGame::resetTrack()
{
    // The finish line and sign are left where they are; win() sets both before they are next
    // shown.
    m_horse = {kHorseStart, kHorseStart};
    m_gallopTicks = 0;
    m_creeping = false;
    m_fence = 0;
    m_fenceMoving = false;
    m_startLine = kStartLine;
    m_startLineMoving = false;
    m_finishShown = false;
    m_runningOut = false;
    m_ranOut = false;
}

bool RaceGame::start()
{
    // Without a file nothing changes, not even the side to move.
    if (!m_state.gameFileOpen())
        return false;
    // The loser of the last race is asked first; without a winner the first
    // side alternates, from race to race and with the games of Connections.
    // The side to move holds the side before it, and announcing steps on.
    m_state.twoPlayer.sideToMove = FirstSideOfNewGame(m_state.run.startingSide, m_winner) - 1;
    // The winner is read by the line above before it is cleared here.
    m_winner = 0;
    m_winDue = false;
    m_rightAnswers = 0;
    m_round.clear();
    resetTrack();
    // resetTrack() has just stopped the fence and start line; they start again for the new race.
    m_fenceMoving = true;
    m_startLineMoving = true;
    m_crowd = true;
    m_state.playGameSound(QStringLiteral("Crowd.wav"));
    announce();
    return true;
}

void RaceGame::announce()
{
    m_state.twoPlayer.sideToMove = OtherSide(m_state.twoPlayer.sideToMove);
    m_phase = RacePhase::Announcing;
}

bool RaceGame::ask()
{
    if (m_phase != RacePhase::Announcing)
        return false;
    // A failed prepare() leaves the race Idle rather than waiting in Announcing.
    if (!m_round.prepare(m_rightAnswers)) {
        stop();
        return false;
    }
    m_phase = RacePhase::Asking;
    return true;
}

bool RaceGame::choose(int box)
{
    if (m_phase != RacePhase::Asking || !m_round.choose(box))
        return false;
    m_phase = RacePhase::Checking;
    return true;
}

RaceStep RaceGame::confirm()
{
    if (m_phase != RacePhase::Checking)
        return RaceStep::None;
    m_round.stopAccepting();
    if (!m_round.isRight()) {
        m_phase = RacePhase::WaitingNext;
        return RaceStep::Next;
    }
    // Only right answers count; the total feeds the next prepare().
    ++m_rightAnswers;
    // side() is 1 or 2, so the horse index is 0 or 1.
    m_gallopHorse = side() - 1;
    m_gallopTicks = 0;
    m_phase = RacePhase::Galloping;
    return RaceStep::Gallop;
}

bool RaceGame::next()
{
    if (m_phase != RacePhase::WaitingNext)
        return false;
    m_round.clear();
    announce();
    return true;
}

RaceStep RaceGame::gallopTick()
{
    if (m_phase != RacePhase::Galloping)
        return RaceStep::None;
    ++m_gallopTicks;
    m_creeping = false;
    m_horse[static_cast<size_t>(m_gallopHorse)] += kGallopStep;
    // Example: 60 ticks of 30 give the 1800-twip gallop; the checks below run only on the 60th
    // tick.
    if (m_gallopTicks < kGallopTicks)
        return RaceStep::None;
    m_creeping = m_horse[0] <= kCreepLimit && m_horse[1] <= kCreepLimit;
    // The race goes on only while both horses are at or before the winning mark.
    if (m_horse[0] <= kWinningMark && m_horse[1] <= kWinningMark) {
        m_round.clear();
        announce();
        return RaceStep::Announce;
    }
    win();
    return RaceStep::Win;
}

void RaceGame::creepTick()
{
    if (!m_creeping)
        return;
    m_horse[0] += kCreepStep;
    m_horse[1] += kCreepStep;
    // kCreepStop is below kCreepLimit: horses at 8250 and 3000 start a creep, and the first creep
    // tick takes one to 8265 and stops it.
    if (m_horse[0] > kCreepStop || m_horse[1] > kCreepStop)
        m_creeping = false;
}

void RaceGame::win()
{
    m_phase = RacePhase::Won;
    // Horse 0 is side 1; the horse further on wins, and equal places go to side 2.
    m_winner = m_horse[0] > m_horse[1] ? 1 : 2;
    m_creeping = false;
    m_crowd = false;
    m_finishLine = kFinishLine;
    m_finishSign = kFinishSign;
    m_finishShown = true;
    m_runningOut = true;
    // Stays set until winGame() or dropWin() clears it; stop() leaves it.
    m_winDue = true;
    // Every win is cheered, wherever the last race left the finish sign.
    m_state.playGameSound(QStringLiteral("success.wav"));
}

void RaceGame::fenceTick()
{
    if (!m_fenceMoving)
        return;
    m_fence -= kFenceStep;
    // Past kFenceWrap the fence jumps back to 0, where its pattern repeats.
    if (m_fence < kFenceWrap)
        m_fence = 0;
}

void RaceGame::startLineTick()
{
    if (!m_startLineMoving)
        return;
    m_startLine -= kStartLineStep;
    if (m_startLine <= kStartLineGone)
        m_startLineMoving = false;
}

void RaceGame::runOutTick()
{
    if (!m_runningOut)
        return;
    m_horse[0] += kRunOutStep;
    m_horse[1] += kRunOutStep;
    m_finishLine -= kRunOutStep;
    m_finishSign -= kRunOutStep;
    // The line closes 60 twips a tick on each horse: a horse at 13100 meets a line at 17265 after
    // 70 ticks.
    if (m_horse[0] > m_finishLine && m_horse[1] > m_finishLine) {
        m_runningOut = false;
        // m_ranOut makes horsesRunning() false until resetTrack().
        m_ranOut = true;
        m_fenceMoving = false;
        m_finishShown = false;
    }
}

void RaceGame::crowdTick()
{
    if (m_crowd)
        m_state.playGameSound(QStringLiteral("Crowd.wav"));
}

QString RaceGame::winGame()
{
    if (!m_winDue)
        return {};
    // Cleared before the text is built, so a second call returns an empty string.
    m_winDue = false;
    return QCoreApplication::translate("Races", "%1 wins.").arg(winnerName());
}

void RaceGame::stop()
{
    // resetTrack() also clears m_runningOut, so a Stop during the run-out halts it.
    m_phase = RacePhase::Idle;
    m_round.clear();
    resetTrack();
    m_crowd = false;
    // Silence, whatever the sound setting: it cuts off the crowd.
    m_state.sound.play(QStringLiteral("Blank.wav"));
}
