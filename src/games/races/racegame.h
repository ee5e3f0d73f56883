#pragma once

#include "questions/questionround.h"

#include <QString>
#include <array>

class SharedState;

// Places and steps on the track, in twips from the track panel's left edge.
namespace racetrack {
inline constexpr int kHorseStart = 120;         // both horses' left at the start
inline constexpr int kStartLine = 2640;         // the start line, before it scrolls away
inline constexpr int kStartLineStep = 45;       // how far it scrolls a tick
inline constexpr int kStartLineGone = -60;      // where it stops, off the track
inline constexpr int kFenceStep = 45;           // how far the fence scrolls a tick
inline constexpr int kFenceWrap = -16230;       // the fence's pattern repeats after this
inline constexpr int kGallopStep = 30;          // a galloping horse's step a tick
inline constexpr int kGallopTicks = 60;         // ticks of one gallop: 1800 twips in 6 seconds
inline constexpr int kCreepStep = 15;           // both horses' step a creep tick
inline constexpr int kCreepLimit = 8400;        // the creep starts only while both are at most here
inline constexpr int kCreepStop = 8100;         // and stops once either is beyond here
inline constexpr int kWinningMark = 12990;      // a gallop that ends beyond this wins
inline constexpr int kRunOutStep = 30;          // horses, finish line and sign a run-out tick
inline constexpr int kFinishLine = 17265;       // the finish line as it scrolls in
inline constexpr int kFinishSign = 16965;       // the finish sign as it scrolls in
inline constexpr int kFinishSignAtRest = 15885; // the sign's place before any race
} // namespace racetrack

// Where a race stands.
enum class RacePhase {
    Idle,        // no race: the window's ready state
    Announcing,  // a side has been named; its question follows shortly
    Asking,      // the question is shown: answers appearing, then awaited
    Checking,    // an answer is chosen; the right one shows after the check delay
    WaitingNext, // a wrong answer: the race waits for Next
    Galloping,   // a right answer: that side's horse gallops
    Won          // a horse has won: the run-out, then the win window
};

// What follows an operation of the race.
enum class RaceStep {
    None,     // nothing new: a tick went by, or the call did not apply
    Announce, // the next side is named and its question is due
    Gallop,   // a right answer: a gallop starts
    Next,     // a wrong answer: Next is offered
    Win       // the race is won: the run-out starts and the win window is due
};

// A race of At the races: two horses, one a side, and the sides answer in
// turn. A right answer makes the side's horse gallop 1800 twips; between
// gallops both horses creep forward together while they are still in the
// first half of the track. The first horse whose gallop ends beyond the
// winning mark wins, and both run on past the finish line.
//
// It holds every rule and every place on the track: the window calls one
// operation an event or a timer tick and shows what the race holds, with its
// timers running exactly while the race says they should (fenceMoving(),
// creeping(), galloping(), ...).
class RaceGame
{
public:
    explicit RaceGame(SharedState &state);

    QuestionRound &round() { return m_round; }
    const QuestionRound &round() const { return m_round; }

    // --- Operations, one for each event of the window ---

    // A new race: who is asked first is decided, the horses line up, the
    // fence and the start line begin to move and the crowd cheers; the first
    // side is announced. False (and no race) when no game file is open.
    bool start();
    // The announced side's question: drawn for the right answers so far,
    // read and shuffled. False when the file could not be read; the race has
    // then stopped.
    bool ask();
    // The player's pick; false unless answers are being accepted.
    bool choose(int box);
    // The check delay has passed: a right answer starts a gallop, a wrong
    // one waits for Next.
    RaceStep confirm();
    // After a wrong answer: the other side is announced.
    bool next();
    // A tick of the gallop: the galloping horse moves on. On the last tick
    // the next side is announced (Announce), or the race is won (Win).
    RaceStep gallopTick();
    // A tick of the creep: both horses move on together.
    void creepTick();
    // A tick of the fence: it scrolls left and wraps round.
    void fenceTick();
    // A tick of the start line: it scrolls left until it is off the track.
    void startLineTick();
    // A tick of the run-out after a win: the horses run on, the finish line
    // and sign come towards them; it ends once both horses are past the line.
    void runOutTick();
    // The crowd's cheer comes round again.
    void crowdTick();
    // The win window is due: its text ("Ann wins."). Nothing is due any more.
    QString winGame();
    // Ends the race, or tidies up after it: no race, the horses back at the
    // start, everything still. The winner is kept: it decides who is asked
    // first next time. Every way a race ends (Stop, Open, Close, Menu, the
    // win window closing) comes here. A win window still due (Stop during
    // the run-out) still comes when its time is up: the win it tells of
    // decides who starts the next race.
    void stop();
    // The win window still due is not to come: the race was left (Menu,
    // Open file, Close file), or a new one started.
    void dropWin() { m_winDue = false; }

    // --- What the window shows ---
    RacePhase phase() const { return m_phase; }
    bool racing() const { return m_phase != RacePhase::Idle; }
    // The side to move, 1 or 2 (0 before the first race of the run).
    int side() const;
    // The name of a side (1 or 2).
    QString name(int side) const;
    int rightAnswers() const { return m_rightAnswers; }
    int horseLeft(int horse) const { return m_horse[static_cast<size_t>(horse)]; }
    // The horse galloping (0 or 1), or -1.
    int gallopingHorse() const { return m_phase == RacePhase::Galloping ? m_gallopHorse : -1; }
    int gallopTicks() const { return m_gallopTicks; }
    bool creeping() const { return m_creeping; }
    int fenceLeft() const { return m_fence; }
    bool fenceMoving() const { return m_fenceMoving; }
    int startLineLeft() const { return m_startLine; }
    bool startLineMoving() const { return m_startLineMoving; }
    // The finish line and sign, shown from the win until the run-out is over.
    bool finishShown() const { return m_finishShown; }
    int finishLineLeft() const { return m_finishLine; }
    int finishSignLeft() const { return m_finishSign; }
    bool runningOut() const { return m_runningOut; }
    // The running horses are seen during a race until the run-out is over.
    bool horsesRunning() const { return racing() && !m_ranOut; }
    bool crowdCheering() const { return m_crowd; }
    bool winDue() const { return m_winDue; }
    // The side that won the last race (0: none since the last start).
    int winnerSide() const { return m_winner; }
    QString winnerName() const { return m_winner ? name(m_winner) : QString(); }

private:
    void announce();
    void win();
    void resetTrack();

    SharedState &m_state;
    QuestionRound m_round;
    RacePhase m_phase = RacePhase::Idle;
    int m_rightAnswers = 0;
    int m_winner = 0;
    std::array<int, 2> m_horse{racetrack::kHorseStart, racetrack::kHorseStart};
    int m_gallopHorse = 0;
    int m_gallopTicks = 0;
    bool m_creeping = false;
    int m_fence = 0;
    bool m_fenceMoving = false;
    int m_startLine = racetrack::kStartLine;
    bool m_startLineMoving = false;
    bool m_finishShown = false;
    int m_finishLine = racetrack::kFinishLine;
    int m_finishSign = racetrack::kFinishSignAtRest;
    bool m_runningOut = false;
    bool m_ranOut = false;
    bool m_crowd = false;
    bool m_winDue = false;
};
