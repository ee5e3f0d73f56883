#pragma once

#include "games/millionaire/lifelines.h"
#include "questions/questionround.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class SharedState;

// The money ladder: the prize text for L right answers ("0", "100", ...,
// "1 million").
QString FindWinnings(int L);
// The ladder label of rung 1 to 15 ("1       £100", ..., "15      £1 Million").
QString LadderLabel(int rung);
// Levels that a wrong answer cannot take the player below: 0, 5 and 10.
bool isGuaranteedLevel(int L);
// The end window's two lines for a game that ended at L.
QString RatingLine(int L);
QString PrizeLine(int L);

inline constexpr int kMillionaireTop = 15;

// How a rung of the ladder looks.
enum class RungLook {
    Normal,              // light orange text on navy
    Reached,             // the top rung reached while climbing: white on light orange
    Descending,          // the rung reached while stepping down: navy on light orange
    DescendingGuaranteed // a guaranteed rung reached while stepping down: navy on white
};

enum class Lifeline { Survey = 0, Expert = 1, CutTheOdds = 2 };

// What comes next in a staged sequence; the window runs each as its timer.
enum class MillionaireStep {
    None,      // nothing: the game waits for the player, or nothing happened
    Next,      // between questions: Next is offered
    MoneyDown, // one rung down, a second from now
    Ding,      // the ding of a step down, at once
    End        // the end window, after endDelayMs()
};

enum class MillionairePhase {
    Idle,             // no game: the window's entry state
    Asking,           // a question is shown (its answers appearing, then waiting)
    Checking,         // an answer was chosen; the right one is about to show
    BetweenQuestions, // right: waiting for Next
    SteppingDown,     // wrong: going down the ladder
    Ending            // the game is over; the end window is to come
};

// The end window's lines.
struct MillionaireEnd
{
    QString ratingLine;
    QString prizeLine;
};

// A game of Millionaire: up to fifteen questions, a rung of the money ladder
// for each right answer, three lifelines, and a best score for the run. It
// holds every rule of the game; the window calls one operation for each event
// and shows what the game holds.
class MillionaireGame
{
public:
    explicit MillionaireGame(SharedState &state);

    QuestionRound &round() { return m_round; }
    const QuestionRound &round() const { return m_round; }

    // --- Operations, one for each event of the window ---

    // A new game at L = 0 with the lifelines as the settings stand; the first
    // question is drawn. False when no file is open or the question could not
    // be read (the game is then idle).
    bool start();
    // The next question for the current L; false when it could not be read.
    bool next();
    // The player's pick; false unless answers are being accepted.
    bool choose(int box);
    // The check delay has passed: right climbs a rung, wrong starts the step down.
    MillionaireStep confirm();
    // Ends the game with the money reached (only while answers are accepted and L > 0).
    MillionaireStep takeMoney();
    // One rung down after a wrong answer, or the end at a guaranteed level.
    MillionaireStep moneyDown();
    // The ding of a step; the step down goes on or ends.
    MillionaireStep ding();
    // The end window is due: its lines, with the prize taken from the ladder.
    MillionaireEnd showEnd();
    // The end window was closed: the game is over and a new best is recorded.
    // True when the player's name is to be asked for the scoreboard. The
    // ladder keeps its looks until stop() brings back the entry state.
    bool closeEnd();
    // The name for the scoreboard of a new best.
    void setBestName(const QString &name);
    // Abandons the game, or tidies up after its end: no game, the ladder back
    // to normal, the best unchanged.
    void stop();

    // Lifelines: use one while answers are accepted. Cut the odds hides two
    // wrong answers at once (see visible()).
    bool canUseLifeline(Lifeline lifeline) const;
    bool useLifeline(Lifeline lifeline);
    // The expert's advice, drawn when the expert speaks.
    QString expertAdvice();
    // Whether the computer does the survey (otherwise the people in the room).
    // When a class plays, the class is the audience and the survey is theirs.
    bool surveyByComputer() const;
    // The audience's votes, drawn when the survey is complete, or the class's
    // votes while a class plays and has voted.
    SurveyShares takeSurvey();
    // The class's votes on the question as shares of the boxes, when a class
    // plays the game; none leaves the survey to its own draw.
    std::function<std::optional<SurveyShares>()> classAudience;

    // --- What the window shows ---
    MillionairePhase phase() const { return m_phase; }
    bool playing() const { return m_phase != MillionairePhase::Idle; }
    int level() const { return m_L; }
    const QString &prizeText() const { return m_prize; }
    const QString &ratingLine() const { return m_rating; }
    bool takeMoneyEnabled() const;
    bool lifelineOffered(Lifeline lifeline) const { return m_offered[index(lifeline)]; }
    bool lifelineUsed(Lifeline lifeline) const { return !m_unused[index(lifeline)]; }
    const VisibleBoxes &visible() const { return m_visible; }
    const SurveyShares &shares() const { return m_shares; }
    RungLook rung(int i) const { return m_rungs[static_cast<size_t>(i)]; } // rung i + 1
    bool star(int i) const { return m_stars[static_cast<size_t>(i)]; }
    int bestCount() const { return m_best; }
    const QString &leader() const { return m_leader; }
    // The wait before the end window: a second after the first end of the
    // run, two after later ones, and at once after a step down.
    int endDelayMs() const { return m_endDelay; }

private:
    static size_t index(Lifeline l) { return static_cast<size_t>(l); }
    bool ask();
    MillionaireStep end();
    void resetLadder();

    SharedState &m_state;
    QuestionRound m_round;
    MillionairePhase m_phase = MillionairePhase::Idle;
    qint16 m_L = 0;
    QString m_prize = QStringLiteral("0");
    QString m_rating;
    std::array<bool, 3> m_offered{false, false, false};
    std::array<bool, 3> m_unused{true, true, true};
    VisibleBoxes m_visible{true, true, true, true};
    SurveyShares m_shares{0, 0, 0, 0};
    std::array<RungLook, kMillionaireTop> m_rungs{};
    std::array<bool, kMillionaireTop> m_stars{};
    int m_best = 0;
    QString m_leader;
    int m_endDelay = 1000;
};
