#pragma once

#include "questions/questionround.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class SharedState;

inline constexpr int kSkyTop = 30;      // right answers that end a game at the top
inline constexpr int kSkyMaxPasses = 5; // pass labels on the window
inline constexpr int kSkyUnlimited = 7; // time limit setting meaning "no clock"

// What comes next after an operation; the window runs each as its timer or
// shows it at once.
enum class SkyStep {
    None, // nothing happened, or the game waits for the player
    Won,  // right: "You have won" with the prize, and Next
    Next, // a pass: the right answer is shown, and Next
    End   // the game is over: the end window after endDelayMs()
};

enum class SkyPhase {
    Idle,             // no game: the window's entry state
    Asking,           // a question is shown (its answers appearing, then waiting)
    Checking,         // an answer was chosen; the right one is about to show
    Deciding,         // the right answer shows; right or wrong is about to be told
    Passing,          // a pass was used; the right answer is about to show
    BetweenQuestions, // waiting for Next
    Ending            // the game is over; the end window is to come
};

// The end window's lines.
struct SkyEnd
{
    QString ratingLine;
    QString prizeLine;
};

// A game of Vuz Ivu'v aze Zazid: up to thirty questions, each right answer
// doubling the prize, a few passes and a clock for the whole game. It holds
// every rule of the game; the window calls one operation for each event and
// shows what the game holds.
class SkyGame
{
public:
    explicit SkyGame(SharedState &state);

    // The prize text after `count` right answers ("1", ..., "125", ...,
    // "500 Million"); nothing for a count off the ladder.
    static std::optional<QString> FindWinnings(int count);
    // The end of a game: its rating, and the prize line of the end window.
    static QString RatingLine(int count, bool timeUp);
    static QString PrizeLine(int count);
    // Remaining seconds as the clock shows them ("5:00", "4:07", "0:59"),
    // never below "0:00".
    static QString ClockText(int remainingSeconds);
    // The time limits of the options window's Timer list, item by item:
    // " 4 minutes", " 5 minutes", " 6 minutes", " Unlimited".
    static const QStringList &TimerItems();
    // The item a text typed into that list names, its blanks trimmed and its
    // case ignored ("4 minutes", " UNLIMITED "); -1 when it names none.
    static int TimerItemFor(const QString &typed);

    QuestionRound &round() { return m_round; }
    const QuestionRound &round() const { return m_round; }

    // --- Operations, one for each event of the window ---

    // A new game at count 0: the passes and the clock as the settings stand,
    // and the first question drawn. False when no file is open or the
    // question could not be read (the game is then idle).
    bool start();
    // The next question for the current count; false when it could not be read.
    bool next();
    // The player's pick; false unless answers are being accepted.
    bool choose(int box);
    // The first part of the check delay has passed: the right answer shows.
    bool check();
    // The second part has passed: right doubles the prize, wrong ends the game.
    SkyStep decide();
    // Uses pass label i (0 to 4) while answers are accepted.
    bool pass(int i);
    // A second after a pass: the right answer shows and Next is offered.
    SkyStep passDone();
    // The clock's tick: the remaining time, and the end when it has run out.
    SkyStep tick();
    // The end window is due: its lines.
    SkyEnd showEnd();
    // The end window was closed: the game is over and a new best recorded.
    // True when the player's name is to be asked for the scoreboard.
    bool closeEnd();
    // The name for the scoreboard of a new best (empty: no name).
    void setBestName(const QString &name);
    // Abandons the game, or tidies up after its end: no game, the best unchanged.
    void stop();

    // --- What the window shows ---
    SkyPhase phase() const { return m_phase; }
    bool playing() const { return m_phase != SkyPhase::Idle; }
    int count() const { return m_count; }
    const QString &prizeText() const { return m_prize; }
    bool passShown(int i) const { return m_passes[static_cast<size_t>(i)]; }
    bool clockRunning() const { return m_clockRunning; }
    int remainingSeconds() const { return m_remaining; }
    QString clockText() const { return ClockText(m_remaining); }
    bool timeUp() const { return m_timeUp; }
    int bestCount() const { return m_best; }
    const QString &leader() const { return m_leader; }
    // The wait before the end window: a second after the first end of the
    // run, two after later ones.
    int endDelayMs() const { return m_endDelay; }

private:
    bool ask();
    SkyStep end();
    int elapsedSeconds() const;

    SharedState &m_state;
    QuestionRound m_round;
    SkyPhase m_phase = SkyPhase::Idle;
    qint16 m_count = 0;
    QString m_prize; // empty until the first right answer of the run
    std::array<bool, kSkyMaxPasses> m_passes{};
    std::vector<int> m_asked; // the questions asked or passed in this game, oldest first
    bool m_clockRunning = false;
    qint64 m_startMs = 0; // the steady clock when the game started
    int m_limit = 0;
    int m_remaining = 0;
    bool m_timeUp = false;
    QString m_rating;
    int m_best = 0;
    QString m_leader;
    int m_endDelay = 1000;
};
