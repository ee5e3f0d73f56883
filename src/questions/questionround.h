#pragma once

#include "questions/gamekind.h"
#include "questions/questionbank.h"
#include "questions/seams.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Which questions were drawn lately, shared by all five games: a question
// drawn in one game is not drawn again, in any game, until its category has
// been used up. Cleared whenever a game question file is opened.
struct UsedMarks
{
    std::array<bool, kMaxQuestions + 1> used{}; // index = position 1 to 500
    std::array<int, 3> counters{0, 0, 0};       // marked questions per category

    bool isUsed(int position) const { return position >= 1 && position <= kMaxQuestions && used[position]; }
};

void ClearUsedMarks(UsedMarks &marks);

// How a game asks its questions: where its stages begin, how many questions of
// a stage are remembered, when a question may not come back within a stage,
// and how long it waits before showing the right answer.
struct GameSchedule
{
    GameKind game;
    int mediumFrom;    // first progress count of the Medium stage
    int difficultFrom; // first progress count of the Difficult stage
    int slotCount;     // size of the stage history
    int stored;        // how many questions of a stage are remembered (-1: all)
    // The repeat guard of each stage is on while the category count exceeds
    // its threshold; -1 means the stage has no guard.
    std::array<int, 3> guardThreshold;
    // Connections' Difficult stage compares only with the first four questions
    // of the stage and only while the progress count is below the Difficult count.
    bool difficultGuardBelowCount;
    int checkDelayMs;    // from the choice until the right answer is shown
    int decisionDelayMs; // from then until the game is told (0: at once)
};

// One row a game, in the order of GameKind.
extern const std::array<GameSchedule, kGameCount> GameSchedules;
const GameSchedule &scheduleFor(GameKind game);

Category categoryFor(int L, const GameSchedule &schedule);
int stageStart(int L, const GameSchedule &schedule);

// The positions asked earlier in the current stage, one slot a question.
struct StageHistory
{
    explicit StageHistory(int slotCount = 4) : positions(static_cast<size_t>(slotCount), 0) {}
    std::vector<int> positions; // 0 = empty
    void clear() { std::fill(positions.begin(), positions.end(), 0); }
};

// Draws the position of the next question for progress count L: in the
// stage's category, not marked used, and not asked earlier in this stage while
// the stage's repeat guard is on, chosen at random among the positions that
// qualify. When none does (a pass or a wrong answer draws again at the same
// count), the category's used marks are cleared first, and if the guard still
// forbids them all it is set aside for this draw. Marks it used and records
// it in the stage history. Returns 0 when the category is empty.
//
// A game that keeps the questions it has asked (`askedInGame`, oldest first)
// never gets one of them back while the category holds a question it has not
// asked yet, whatever the used marks and the stage history say. Once it has
// asked the whole category, the question it asked longest ago comes back.
int DrawPosition(int L, const GameSchedule &schedule, const QuestionBank &bank, UsedMarks &marks,
                 StageHistory &history, Random &random, const std::vector<int> *askedInGame = nullptr);

// The question being asked, as shown: texts in caption form, order[i] the
// answer shown in box i.
struct CurrentQuestion
{
    QString text;
    std::array<QString, 4> answers; // answers[0] is the correct one
    std::array<int, 4> order{0, 1, 2, 3};
    int correctBox = 0;
    bool accepting = false;
    int displayStep = -1;
    int chosenBox = -1;
};

// Fills the order of the four answers at random and finds the correct box.
void ShuffleAnswers(CurrentQuestion &question, Random &random);

// A key of the answer keys: the box it chooses (0 to 3), if any. Capitals
// count as their small letters.
std::optional<int> answerKeyBox(int keyCode);

// One question round of a game: draw, read, shuffle, show answer by answer,
// choose and confirm. Windows call it and show what it holds.
class QuestionRound
{
public:
    QuestionRound(const GameSchedule &schedule, QuestionBank &bank, UsedMarks &marks, Random &random);

    const GameSchedule &schedule() const { return m_schedule; }
    const CurrentQuestion &current() const { return m_current; }
    const StageHistory &history() const { return m_history; }
    StageHistory &history() { return m_history; }

    // Draws, reads and shuffles the next question for progress count L.
    // False when the file could not be read; the round is then clear. With
    // `askedInGame` the draw keeps away from the questions the game has
    // asked (see DrawPosition), and the question drawn is added to them.
    bool prepare(int L, std::vector<int> *askedInGame = nullptr);
    // Takes a given question (used when a game reads a record itself).
    void setQuestion(const GameQuestion &question);

    // Shows the next answer; returns its box, or -1 when all four are shown.
    // After box 3 answers are accepted.
    int showNextAnswer();
    bool accepting() const { return m_current.accepting; }
    // The player's pick; false (and nothing changes) unless answers are accepted.
    bool choose(int box);
    bool isRight() const { return m_current.chosenBox == m_current.correctBox; }
    int lastPosition() const { return m_lastPosition; }
    void stopAccepting() { m_current.accepting = false; }
    void clear();

private:
    const GameSchedule &m_schedule;
    QuestionBank &m_bank;
    UsedMarks &m_marks;
    Random &m_random;
    StageHistory m_history;
    CurrentQuestion m_current;
    int m_lastPosition = 0;
};
