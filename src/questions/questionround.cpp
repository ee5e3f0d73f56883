#include "questions/questionround.h"

#include <algorithm>
#include <vector>

const std::array<GameSchedule, kGameCount> GameSchedules = {{
    //  game                 medium difficult slots stored thresholds   conn.  check decision
    {GameKind::Millionaire, 5, 10, 4, 4, {4, 4, 4}, false, 1200, 1000},
    {GameKind::Connections, 5, 10, 10, 4, {4, 4, -1}, true, 1800, 0},
    {GameKind::Races, 4, 8, 4, 3, {4, 4, -1}, false, 1800, 0},
    {GameKind::Snakes, 4, 8, 4, 3, {3, 3, -1}, false, 1800, 0},
    {GameKind::Sky, 8, 16, 20, -1, {7, 7, 13}, false, 1200, 1000},
}};

const GameSchedule &scheduleFor(GameKind game)
{
    return GameSchedules[static_cast<size_t>(gameNumber(game))];
}

void ClearUsedMarks(UsedMarks &marks)
{
    marks.used.fill(false);
    marks.counters = {0, 0, 0};
}

Category categoryFor(int L, const GameSchedule &s)
{
    if (L < s.mediumFrom)
        return Category::Easy;
    if (L < s.difficultFrom)
        return Category::Medium;
    return Category::Difficult;
}

int stageStart(int L, const GameSchedule &s)
{
    if (L < s.mediumFrom)
        return 0;
    if (L < s.difficultFrom)
        return s.mediumFrom;
    return s.difficultFrom;
}

namespace {

// Whether position k was asked earlier in this stage and the stage's guard
// forbids it coming back.
bool guardForbids(int k, int L, int s, Category category, int count, const GameSchedule &schedule,
                  const QuestionBank &bank, const StageHistory &history)
{
    const int stage = static_cast<int>(category) - 1;
    int compared = L - s; // the slots of the questions asked earlier in this stage
    if (category == Category::Difficult && schedule.difficultGuardBelowCount) {
        if (L >= bank.count(Category::Difficult))
            return false;
        compared = std::min(compared, 4);
    } else {
        const int threshold = schedule.guardThreshold[static_cast<size_t>(stage)];
        if (threshold < 0 || count <= threshold)
            return false;
    }
    compared = std::min<int>(compared, static_cast<int>(history.positions.size()));
    for (int i = 0; i < compared; ++i)
        if (history.positions[static_cast<size_t>(i)] == k)
            return true;
    return false;
}

// Forgets which questions of one category were asked.
void clearCategory(UsedMarks &marks, Category category, int offset, int count)
{
    for (int p = offset + 1; p <= offset + count && p <= kMaxQuestions; ++p)
        marks.used[static_cast<size_t>(p)] = false;
    marks.counters[static_cast<size_t>(category) - 1] = 0;
}

} // namespace

int DrawPosition(int L, const GameSchedule &schedule, const QuestionBank &bank, UsedMarks &marks,
                 StageHistory &history, Random &random, const std::vector<int> *askedInGame)
{
    const Category category = categoryFor(L, schedule);
    const int s = stageStart(L, schedule);
    const int count = bank.count(category);
    if (count <= 0)
        return 0;
    int offset = 0;
    if (category != Category::Easy)
        offset += bank.count(Category::Easy);
    if (category == Category::Difficult)
        offset += bank.count(Category::Medium);

    if (L == s)
        history.clear();

    // Whether the game has asked position k already; while the category
    // holds a question it has not, none of those it has may come back.
    auto askedBefore = [&](int k) {
        return askedInGame && std::find(askedInGame->begin(), askedInGame->end(), k) != askedInGame->end();
    };
    bool freshLeft = false;
    for (int p = offset + 1; p <= offset + count && !freshLeft; ++p)
        freshLeft = !askedBefore(p);

    auto acceptable = [&](int k) {
        return !marks.isUsed(k) && !guardForbids(k, L, s, category, count, schedule, bank, history) &&
               !(freshLeft && askedBefore(k));
    };

    // One draw over the whole category; when it lands on a position that may
    // not be asked, choose at random among those that may. Either way each
    // allowed position is equally likely, and the draw always ends.
    int k = std::clamp(random.position(count) + offset, offset + 1, offset + count);
    if (askedInGame && !freshLeft) {
        // The game has asked every question of the category: the one it asked
        // longest ago comes back, one the stage's guard allows if it can.
        int oldest = 0;
        for (const int p : *askedInGame) {
            if (p <= offset || p > offset + count)
                continue;
            if (oldest == 0)
                oldest = p;
            if (!guardForbids(p, L, s, category, count, schedule, bank, history)) {
                oldest = p;
                break;
            }
        }
        k = oldest > 0 ? oldest : k;
    } else if (!acceptable(k)) {
        auto allowedPositions = [&](bool withGuard) {
            std::vector<int> allowed;
            for (int p = offset + 1; p <= offset + count; ++p)
                if (withGuard ? acceptable(p) : !marks.isUsed(p))
                    allowed.push_back(p);
            return allowed;
        };
        std::vector<int> allowed = allowedPositions(true);
        if (allowed.empty()) {
            // Every unused question was asked earlier in this stage (a pass or
            // a wrong answer draws again at the same count): start the
            // category afresh.
            clearCategory(marks, category, offset, count);
            allowed = allowedPositions(true);
        }
        if (allowed.empty()) // the guard forbids the whole category
            allowed = allowedPositions(false);
        const int n = static_cast<int>(allowed.size());
        k = allowed[static_cast<size_t>(std::clamp(random.position(n), 1, n) - 1)];
    }

    if (k >= 1 && k <= kMaxQuestions && !marks.used[static_cast<size_t>(k)]) {
        marks.used[static_cast<size_t>(k)] = true;
        int &counter = marks.counters[static_cast<size_t>(category) - 1];
        if (++counter >= count)
            clearCategory(marks, category, offset, count);
    }

    const int slot = L - s; // 0-based
    const bool stored = schedule.stored < 0 || slot < schedule.stored;
    if (stored && slot < static_cast<int>(history.positions.size()))
        history.positions[static_cast<size_t>(slot)] = k;
    return k;
}

void ShuffleAnswers(CurrentQuestion &q, Random &random)
{
    for (int i = 0; i < 4; ++i) {
        int pick = 0;
        for (int attempt = 0;; ++attempt) {
            pick = std::clamp(static_cast<int>(4 * random.next()), 0, 3);
            const bool taken = std::find(q.order.begin(), q.order.begin() + i, pick) != q.order.begin() + i;
            if (!taken)
                break;
            if (attempt >= 100000) { // a generator that never lands on a free answer
                for (pick = 0; std::find(q.order.begin(), q.order.begin() + i, pick) != q.order.begin() + i;
                     ++pick) {
                }
                break;
            }
        }
        q.order[static_cast<size_t>(i)] = pick;
        if (pick == 0)
            q.correctBox = i;
    }
}

std::optional<int> answerKeyBox(int keyCode)
{
    if (keyCode < 97)
        keyCode += 32;
    if (keyCode >= 97 && keyCode <= 100)
        return keyCode - 97;
    return std::nullopt;
}

QuestionRound::QuestionRound(const GameSchedule &schedule, QuestionBank &bank, UsedMarks &marks,
                             Random &random)
    : m_schedule(schedule), m_bank(bank), m_marks(marks), m_random(random), m_history(schedule.slotCount)
{
}

bool QuestionRound::prepare(int L, std::vector<int> *askedInGame)
{
    clear();
    const int k = DrawPosition(L, m_schedule, m_bank, m_marks, m_history, m_random, askedInGame);
    m_lastPosition = k;
    if (askedInGame && k > 0) {
        // Kept oldest first, each question once: one asked again moves to the end.
        askedInGame->erase(std::remove(askedInGame->begin(), askedInGame->end(), k), askedInGame->end());
        askedInGame->push_back(k);
    }
    const auto question = k > 0 ? ReadQuestionRecord(m_bank, k) : std::nullopt;
    if (!question)
        return false;
    setQuestion(*question);
    return true;
}

void QuestionRound::setQuestion(const GameQuestion &question)
{
    clear();
    m_current.text = CaptionForm(question.text);
    for (size_t i = 0; i < 4; ++i)
        m_current.answers[i] = CaptionForm(question.answers[i]);
    ShuffleAnswers(m_current, m_random);
}

int QuestionRound::showNextAnswer()
{
    if (m_current.displayStep >= 3)
        return -1;
    const int box = ++m_current.displayStep;
    if (box == 3)
        m_current.accepting = true;
    return box;
}

bool QuestionRound::choose(int box)
{
    if (!m_current.accepting || box < 0 || box > 3)
        return false;
    m_current.accepting = false;
    m_current.chosenBox = box;
    return true;
}

void QuestionRound::clear()
{
    m_current = CurrentQuestion{};
}
