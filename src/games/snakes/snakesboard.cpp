/*
 * Drives the token animation of Snakes and Ladders as a state machine over named timers that
 * SnakesTimers only records as an active flag, an interval and a start count. Outside code calls
 * SnakesBoard::tick with the timer that fired and acts on the BoardEvent it returns. A move begins
 * with moveForward, forwardEffect, backEffect, climb or slide. MoveToken and TokenBack pace the
 * steps, MoveIt and MoveBack animate each step, and UpLadder and DownSnake run the climbs and
 * slides; a move ends with MovementFinished or ReachedFinish. The square tables give each square's
 * effect, restingPosition maps squares to board coordinates, and climbPath and slidePath
 * precompute the positions the live ladder and snake ticks produce.
 */
#include "games/snakes/snakesboard.h"

#include "shell/sharedstate.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

// ---------------------------------------------------------------------------
// Timers

namespace {

// The order must match SnakesTimer, because snakesTimerName indexes this array by the enum's
// value.
const char *const kTimerNames[kSnakesTimerCount] = {
    "TimerMoveToken", "TimerMoveIt",   "TimerTokenBack", "TimerMoveBack", "TimerUpLadder",
    "TimerDownSnake", "TimerQuestion", "TimerContinue",  "TimerWinGame",
};

// TimerMoveToken waits 3500 ms before the first step of the first throw after
// the window is made, 4000 ms before the first step of later throws (the dice
// roll meanwhile), 1000 ms before a forward square's first step, and 1020 ms
// between steps.
constexpr int kFirstThrowDelay = 3500;
constexpr int kThrowDelay = 4000;
constexpr int kStepDelay = 1020;
constexpr int kForwardEffectDelay = 1000;
// kTick is the interval of MoveIt, MoveBack, UpLadder and DownSnake, which each move the token
// about 60 per tick.
constexpr int kTick = 20;

} // namespace

// There is no range check, so timer must be an enumerator below kSnakesTimerCount.
const char *snakesTimerName(SnakesTimer timer)
{
    return kTimerNames[static_cast<size_t>(timer)];
}

SnakesTimers::SnakesTimers()
{
    // The intervals are in enum order. MoveToken starts at the first-throw delay, MoveIt,
    // MoveBack, UpLadder and DownSnake at kTick, TokenBack at the step delay, and Question,
    // Continue and WinGame at 1000 ms.
    const int intervals[kSnakesTimerCount] = {
        kFirstThrowDelay, kTick, kStepDelay, kTick, kTick, kTick, 1000, 1000, 1000};
    for (size_t i = 0; i < m_timers.size(); ++i)
        m_timers[i].intervalMs = intervals[i];
}

// This only marks the timer active and counts the start; starting an active timer again just adds
// to the count.
void SnakesTimers::start(SnakesTimer t)
{
    Timer &timer = m_timers[index(t)];
    timer.active = true;
    ++timer.starts;
}

void SnakesTimers::stop(SnakesTimer t)
{
    m_timers[index(t)].active = false;
}

void SnakesTimers::setInterval(SnakesTimer t, int ms)
{
    m_timers[index(t)].intervalMs = ms;
}

bool SnakesTimers::anyActive() const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [](const Timer &t) { return t.active; });
}

void SnakesTimers::stopAll()
{
    for (Timer &t : m_timers)
        t.active = false;
}

// ---------------------------------------------------------------------------
// Squares

namespace {

// The pairs are (foot, top) for ladders and (head, tail) for snakes. squareEffect checks them
// before the fixed-effect squares, so the order of checks decides which effect a listed square
// takes.
const std::vector<std::pair<int, int>> kLadders = {{2, 37},  {4, 14},  {9, 31},  {21, 42}, {28, 84},
                                                   {32, 49}, {51, 67}, {71, 91}, {79, 98}};
const std::vector<std::pair<int, int>> kSnakes = {{17, 7},  {27, 8},  {44, 25}, {54, 34}, {62, 19},
                                                  {64, 60}, {87, 24}, {93, 68}, {95, 75}, {99, 80}};

// These are column lefts and row tops in board coordinates; kRowTop[0] is the bottom row and the
// tops shrink as rows climb.
const int kColumnLeft[10] = {480, 1770, 3030, 4320, 5580, 6870, 8130, 9420, 10680, 11970};
const int kRowTop[10] = {10920, 9750, 8580, 7410, 6240, 5070, 3900, 2730, 1560, 390};

} // namespace

// A ladder's target is its top and a snake's is its tail. Back and Forward carry a count; for
// example, 57 gives Back 3 and 41 gives Forward 3. Any other square gives a default SquareEffect.
SquareEffect squareEffect(int square)
{
    for (const auto &[foot, top] : kLadders)
        if (square == foot)
            return {SquareKind::LadderFoot, top, 0};
    for (const auto &[head, tail] : kSnakes)
        if (square == head)
            return {SquareKind::SnakeHead, tail, 0};
    switch (square) {
    case 3:
        return {SquareKind::Back, 0, 1};
    case 57:
        return {SquareKind::Back, 0, 3};
    case 73:
    case 97:
        return {SquareKind::Back, 0, 2};
    case 20:
    case 26:
    case 50:
    case 92:
        return {SquareKind::Forward, 0, 1};
    case 41:
        return {SquareKind::Forward, 0, 3};
    case 10:
    case 61:
    case 94:
        return {SquareKind::MissTurn, 0, 0};
    case 35:
    case 70:
    case 78:
        return {SquareKind::PlayAgain, 0, 0};
    case kSnakesFinish:
        return {SquareKind::Finish, 0, 0};
    default:
        return {};
    }
}

// Only Back, Forward, MissTurn and PlayAgain have words; ladders, snakes, the finish and plain
// squares give an empty string.
QString squareWords(int square)
{
    const SquareEffect e = squareEffect(square);
    switch (e.kind) {
    case SquareKind::Back:
        return QCoreApplication::translate("Snakes", "Back %1").arg(e.count);
    case SquareKind::Forward:
        return QCoreApplication::translate("Snakes", "Forward %1").arg(e.count);
    case SquareKind::MissTurn:
        return QCoreApplication::translate("Snakes", "Miss a turn");
    case SquareKind::PlayAgain:
        return QCoreApplication::translate("Snakes", "Play again");
    default:
        return {};
    }
}

// Even rows run left to right and odd rows right to left. For example, square 15 is in row 1 at
// place 4, so column 9 - 4 = 5 gives (6870, 9750). Square 0 or below is the off-board start level
// with the bottom row, and squares past the finish are drawn on the finish.
QPointF restingPosition(int square)
{
    if (square <= 0)
        return QPointF(-780, 10920);
    square = std::min(square, kSnakesFinish);
    const int row = (square - 1) / 10; // 0 at the bottom
    const int place = (square - 1) % 10;
    const int column = row % 2 == 0 ? place : 9 - place;
    return QPointF(kColumnLeft[column], kRowTop[row]);
}

const std::vector<std::pair<int, int>> &ladders()
{
    return kLadders;
}

const std::vector<std::pair<int, int>> &snakes()
{
    return kSnakes;
}

// ---------------------------------------------------------------------------
// The paths of the ladders and snakes

namespace {

// A climb: the token may first be placed at the foot (either coordinate),
// then moves by (dx, dy) each tick while its left is below, or its top above,
// a limit; the first tick that finds it past the limit places it at the end
// (a coordinate left unset keeps its value).
struct LadderPath
{
    int foot;
    int top;
    std::optional<double> placeLeft, placeTop;
    bool whileLeftBelow; // else: while the top is above
    double limit;
    double dx, dy;
    std::optional<double> endLeft, endTop;
};

// Each entry holds the foot, the top, an optional foot placing, the test, the limit, the per-tick
// step and an optional end. For example, ladder 2 to 37 has no placing and moves (48, -60) while
// its top is above 7380. It then snaps to (4320, 7410), which is restingPosition(37): row 3, place
// 6, column 3.
const LadderPath kLadderPaths[] = {
    {2, 37, {}, {}, false, 7380, 48, -60, 4320, 7410},
    {4, 14, 4530, 11130, true, 7890, 60, -22.63, 8130, 9750},
    {9, 31, {}, {}, false, 7380, 20, -60, 11970, 7410},
    {21, 42, 600, {}, false, 6240, 23.3, -60, 1770, 6240},
    {28, 84, 9270, {}, false, 1680, -45, -60, 4320, 1560},
    {32, 49, {}, {}, false, 6270, 0, -60, {}, 6240},
    {51, 67, 11850, 5385, false, 3945, -147.5, -60, 8130, 3900},
    {71, 91, 12375, 2880, false, 600, -18.8, -60, 11970, 390},
    {79, 98, 2010, {}, false, 390, 20.7, -60, 3030, {}},
};

// A slide: numbered ticks, rows of ticks that move the token by (dx, dy), and
// a last tick that places it at the end.
enum class RowKind {
    Move,
    Place,     // placed at (dx, dy)
    TopToLeft, // the new left is the top + 60, then the new top that left + 4.5
};

struct SnakeRow
{
    int from;
    int to;
    double dx;
    double dy;
    RowKind kind = RowKind::Move;
};

struct SnakePath
{
    int head;
    int tail;
    std::vector<SnakeRow> rows;
    int lastTick;
    QPointF end;
};

// The table is built once, on the first call. Each row covers ticks from to to inclusive, and a
// tick that no row covers leaves the token where it is.
const std::vector<SnakePath> &snakePaths()
{
    static const std::vector<SnakePath> paths = {
        {17,
         7,
         {{1, 11, 60, 15},
          {12, 29, 45, 60},
          {30, 40, 60, 0},
          {41, 49, 60, -15},
          {50, 55, 60, 0},
          {56, 67, 60, 20}},
         68,
         {8130, 10972}},
        {27,
         8,
         {{1, 11, 60, 15},
          {12, 17, 0, 0, RowKind::TopToLeft},
          {18, 31, -30, 60},
          {32, 46, 60, 36},
          {47, 48, 0, 45},
          {49, 53, -33.3, 60}},
         54,
         {9420, 10920}},
        {44,
         25,
         {{1, 11, 60, 20},
          {12, 17, 20, 60},
          {18, 27, -24, 60},
          {28, 33, 0, 60},
          {34, 45, 60, 25.714},
          {46, 51, -30, 60}},
         52,
         {5580, 8580}},
        {54,
         34,
         {{1, 16, 60, 15},
          {17, 22, 40, 60},
          {23, 32, -48, 60},
          {33, 42, -60, 12},
          {43, 48, -40, 60},
          {49, 58, 60, 34},
          {59, 64, -60, 40}},
         65,
         {8130, 7410}},
        {62,
         19,
         {{1, 24, 44.4, 60},
          {25, 38, -51.43, 60},
          {39, 58, 36, 60},
          {59, 74, -60, 60},
          {75, 92, 51.1, 60},
          {93, 106, -60, 25.72}},
         107,
         {1770, 9750}},
        {64,
         60,
         {{1, 13, -60, 8.57}, {14, 31, -40, 60}, {32, 36, -60, -5}, {37, 55, -60, -7}, {56, 66, -60, 24}},
         67,
         {480, 5070}},
        {87,
         24,
         {{1, 7, -60, 50},
          {8, 16, 60, 75},
          {17, 31, -60, 50},
          {32, 49, 20, 60},
          {50, 54, -30, 60},
          {55, 78, -60, 32.72},
          {79, 84, -30, 60},
          {85, 111, 2.5, 60},
          {112, 132, -60, 25},
          {133, 141, -25, 60}},
         142,
         {4320, 8580}},
        {93,
         68,
         {{1, 10, 36, 60},
          {11, 22, 0, 60},
          {23, 44, 60, 21.8},
          {45, 52, 0, 60},
          {53, 56, -60, 60},
          {57, 72, -60, 7.5},
          {73, 76, -60, 30},
          {77, 82, 0, 60},
          {83, 87, -60, 75}},
         88,
         {9420, 3900}},
        {95,
         75,
         {{1, 2, -60, 60},
          {3, 12, -60, -12},
          {13, 20, -60, 60},
          {21, 32, 60, 50},
          {33, 42, -36, 60},
          {43, 54, 60, 10},
          {55, 58, 30, 60},
          {59, 66, -45, 60},
          {67, 73, 60, 20}},
         74,
         {6870, 2730}},
        {99,
         80,
         {{1, 1, 1800, 600, RowKind::Place},
          {2, 12, -60, 0},
          {13, 20, -60, 45},
          {21, 36, 22.5, 60},
          {37, 50, -60, 40},
          {51, 55, 30, 60}},
         56,
         {480, 2730}},
    };
    return paths;
}

// This is a linear search; it returns nullptr when the square has no ladder, and callers then do
// nothing.
const LadderPath *ladderAt(int foot)
{
    for (const LadderPath &l : kLadderPaths)
        if (l.foot == foot)
            return &l;
    return nullptr;
}

const SnakePath *snakeAt(int head)
{
    for (const SnakePath &s : snakePaths())
        if (s.head == head)
            return &s;
    return nullptr;
}

// The first placing of a climb.
void placeAtFoot(const LadderPath &l, QPointF &p)
{
    if (l.placeLeft)
        p.setX(*l.placeLeft);
    if (l.placeTop)
        p.setY(*l.placeTop);
}

// One tick of a climb; true when it has ended (the token is at the top).
bool climbTick(const LadderPath &l, QPointF &p)
{
    // For example, ladder 4 is placed at (4530, 11130) and moves (60, -22.63) while its left is
    // below 7890. The tick whose test fails does not move the token; it only places it at (8130,
    // 9750).
    const bool goesOn = l.whileLeftBelow ? p.x() < l.limit : p.y() > l.limit;
    if (goesOn) {
        p += QPointF(l.dx, l.dy);
        return false;
    }
    if (l.endLeft)
        p.setX(*l.endLeft);
    if (l.endTop)
        p.setY(*l.endTop);
    return true;
}

// Tick n (from 1) of a slide; true when it has ended (the token is at the tail).
bool slideTick(const SnakePath &s, int n, QPointF &p)
{
    // A tick at or past lastTick snaps the token to end whatever the rows say, so slide 17 ends on
    // tick 68.
    if (n >= s.lastTick) {
        p = s.end;
        return true;
    }
    for (const SnakeRow &row : s.rows) {
        if (n < row.from || n > row.to)
            continue;
        switch (row.kind) {
        case RowKind::Move:
            p += QPointF(row.dx, row.dy);
            break;
        case RowKind::Place:
            p = QPointF(row.dx, row.dy);
            break;
        case RowKind::TopToLeft:
            p.setX(p.y() + 60);
            p.setY(p.x() + 4.5);
            break;
        }
        // Only the first row whose range holds n applies, so overlapping ranges never add up.
        break;
    }
    return false;
}

} // namespace

// The path holds the foot's resting spot, then the foot placing (the same point when nothing is
// set), then each moving tick, then the end. The 1000-point cap bounds the loop if a climb's test
// never fails. A square without a ladder gives an empty path.
std::vector<QPointF> SnakesBoard::climbPath(int foot)
{
    std::vector<QPointF> path;
    const LadderPath *l = ladderAt(foot);
    if (!l)
        return path;
    QPointF p = restingPosition(foot);
    path.push_back(p);
    placeAtFoot(*l, p);
    path.push_back(p);
    while (!climbTick(*l, p) && path.size() < 1000)
        path.push_back(p);
    path.push_back(p);
    return path;
}

// No cap is needed here, because slideTick always ends at lastTick. The path holds the head's
// resting spot, one point per tick before lastTick, and then end.
std::vector<QPointF> SnakesBoard::slidePath(int head)
{
    std::vector<QPointF> path;
    const SnakePath *s = snakeAt(head);
    if (!s)
        return path;
    QPointF p = restingPosition(head);
    path.push_back(p);
    for (int n = 1; !slideTick(*s, n, p); ++n)
        path.push_back(p);
    path.push_back(p);
    return path;
}

// ---------------------------------------------------------------------------
// The board

SnakesBoard::SnakesBoard(SharedState &state, SnakesTimers &timers) : m_state(state), m_timers(timers) {}

// Only the six movement timers stop; Question, Continue and WinGame are left as they are.
void SnakesBoard::reset()
{
    // TimerMoveToken keeps its interval: the first throw after the window
    // is made waits less than later ones.
    for (SnakesTimer t : {SnakesTimer::MoveToken, SnakesTimer::MoveIt, SnakesTimer::TokenBack,
                          SnakesTimer::MoveBack, SnakesTimer::UpLadder, SnakesTimer::DownSnake})
        m_timers.stop(t);
    m_stepPending = false;
    for (Token &t : m_tokens)
        t = Token{};
    m_twoTokensShown = false;
    m_stepCount = m_stepsToDo = m_savedCount = 0;
    m_forwardEffect = false;
}

void SnakesBoard::placeToken(int side, int square)
{
    placeToken(side, square, restingPosition(square));
}

void SnakesBoard::placeToken(int side, int square, QPointF position)
{
    Token &t = m_tokens[static_cast<size_t>(side)];
    // The square is clamped to 0 to the finish, but the position is stored as given. The
    // one-argument form takes its position from restingPosition, which clamps too.
    t.square = std::clamp(square, 0, kSnakesFinish);
    t.position = position;
    checkTwoTokens();
}

bool SnakesBoard::moving() const
{
    for (SnakesTimer t : {SnakesTimer::MoveToken, SnakesTimer::MoveIt, SnakesTimer::TokenBack,
                          SnakesTimer::MoveBack, SnakesTimer::UpLadder, SnakesTimer::DownSnake})
        if (m_timers.isActive(t))
            return true;
    return false;
}

// Unlike reset, halt restores the normal throw delay, so the next throw after a halt waits 4000
// ms.
void SnakesBoard::halt()
{
    for (SnakesTimer t : {SnakesTimer::MoveToken, SnakesTimer::MoveIt, SnakesTimer::TokenBack,
                          SnakesTimer::MoveBack, SnakesTimer::UpLadder, SnakesTimer::DownSnake})
        m_timers.stop(t);
    m_timers.setInterval(SnakesTimer::MoveToken, kThrowDelay);
    m_stepPending = false;
}

// beginForwardStep runs when MoveToken next fires, after whatever interval MoveToken has at that
// moment.
void SnakesBoard::moveForward(int steps)
{
    m_stepCount = 0;
    m_stepsToDo = steps;
    m_stepPending = false;
    m_timers.start(SnakesTimer::MoveToken);
}

// The throw's step count is saved so that the notes go on from it, and the first bonus step waits
// only 1000 ms. For example, a throw of 5 that lands on 41 plays notes 6, 7 and 8 for the three
// bonus steps.
void SnakesBoard::forwardEffect(int steps)
{
    m_stepCount = 0;
    m_savedCount = m_stepsToDo;
    m_forwardEffect = true;
    m_stepsToDo = steps;
    m_stepPending = false;
    m_timers.setInterval(SnakesTimer::MoveToken, kForwardEffectDelay);
    m_timers.start(SnakesTimer::MoveToken);
}

// TokenBack paces each back step at its own interval, and m_savedCount keeps the throw's count for
// the notes in endOfBackStep.
void SnakesBoard::backEffect(int steps)
{
    m_savedCount = m_stepsToDo;
    m_stepsToDo = steps;
    m_stepCount = 0;
    m_stepPending = false;
    m_timers.start(SnakesTimer::TokenBack);
}

// The sound is picked by foot: 28 plays the long one, 32 the short one and the rest the default.
// The token is placed at the foot, and each UpLadder tick then runs climbTick.
void SnakesBoard::climb()
{
    const LadderPath *l = ladderAt(mover().square);
    if (!l)
        return;
    if (l->foot == 28)
        m_state.playGameSound(QStringLiteral("slideuplong.wav"));
    else if (l->foot == 32)
        m_state.playGameSound(QStringLiteral("slideupshort.wav"));
    else
        m_state.playGameSound(QStringLiteral("slideup.wav"));
    m_tickCount = 0;
    placeAtFoot(*l, mover().position);
    m_timers.start(SnakesTimer::UpLadder);
}

void SnakesBoard::slide()
{
    if (!snakeAt(mover().square))
        return;
    // Square 87's snake has the longest path, at 142 ticks, and plays the long sound.
    m_state.playGameSound(mover().square == 87 ? QStringLiteral("slidedownlong.wav")
                                               : QStringLiteral("slidedown.wav"));
    m_tickCount = 0;
    m_timers.start(SnakesTimer::DownSnake);
}

BoardEvent SnakesBoard::tick(SnakesTimer timer)
{
    // Every handler stops its own timer first; an animation that goes on
    // starts it again.
    m_timers.stop(timer);
    switch (timer) {
    case SnakesTimer::MoveToken:
        // While the previous step's MoveIt animation still runs, the next step waits in
        // m_stepPending and begins when that step ends, so steps never overlap.
        if (m_timers.isActive(SnakesTimer::MoveIt))
            m_stepPending = true;
        else
            beginForwardStep();
        return BoardEvent::None;
    case SnakesTimer::TokenBack:
        if (m_timers.isActive(SnakesTimer::MoveBack))
            m_stepPending = true;
        else
            beginBackStep();
        return BoardEvent::None;
    case SnakesTimer::MoveIt:
        return tickForwardStep();
    case SnakesTimer::MoveBack:
        return tickBackStep();
    case SnakesTimer::UpLadder:
        return tickClimb();
    case SnakesTimer::DownSnake:
        return tickSlide();
    // Question, Continue and WinGame are stopped here and give no board event.
    default:
        return BoardEvent::None;
    }
}

// A step moves the mover one square. It records where it starts, targets square + 1 and starts
// MoveIt. After the last step, MoveToken stays stopped with the throw delay ready for the next
// throw.
void SnakesBoard::beginForwardStep()
{
    m_timers.setInterval(SnakesTimer::MoveToken, kStepDelay);
    ++m_stepCount;
    m_tickCount = 0;
    m_stepStartLeft = mover().position.x();
    m_stepStartTop = mover().position.y();
    m_target = mover().square + 1;
    m_timers.start(SnakesTimer::MoveIt);
    // The next step's tick; the last step starts none.
    if (m_stepCount < m_stepsToDo)
        m_timers.start(SnakesTimer::MoveToken);
    else
        m_timers.setInterval(SnakesTimer::MoveToken, kThrowDelay);
}

// This works like beginForwardStep but toward square - 1, and TokenBack keeps its own interval.
void SnakesBoard::beginBackStep()
{
    ++m_stepCount;
    m_tickCount = 0;
    m_stepStartLeft = mover().position.x();
    m_stepStartTop = mover().position.y();
    m_target = mover().square - 1;
    m_timers.start(SnakesTimer::MoveBack);
    if (m_stepCount < m_stepsToDo)
        m_timers.start(SnakesTimer::TokenBack);
}

BoardEvent SnakesBoard::tickForwardStep()
{
    m_twoTokensShown = false;
    ++m_tickCount;
    Token &t = mover();
    QPointF &p = t.position;
    const int from = t.square;
    bool ended = false;
    // A step from a square ending in 0 climbs a row. Nineteen ticks of 60 plus 30 make 1170, the
    // gap between row tops, for example 10920 to 9750.
    if (from > 0 && from % 10 == 0) {
        // Up a row: 19 ticks of 60, and 30 more on the last.
        p.ry() -= 60;
        if (m_tickCount >= 19) {
            p.ry() -= 30;
            ended = true;
        }
    } else {
        // Rows of squares 1 to 10, 21 to 30 and so on run right, and so does the step from square
        // 0. Columns alternate 1290 and 1260 apart, so an even target adds 30 to the 1260: step 1
        // to 2 moves 1290 and step 2 to 3 moves 1260.
        const bool right = from == 0 || ((from - 1) / 10) % 2 == 0;
        const bool there = right ? p.x() >= m_stepStartLeft + 1260 : p.x() <= m_stepStartLeft - 1260;
        if (!there) {
            p.rx() += right ? 60 : -60;
        } else {
            if (m_target % 2 == 0)
                p.rx() += right ? 30 : -30;
            ended = true;
        }
    }
    if (!ended) {
        m_timers.start(SnakesTimer::MoveIt);
        return BoardEvent::None;
    }
    // The square changes only when the step's animation has ended.
    t.square = m_target;
    return endOfForwardStep();
}

BoardEvent SnakesBoard::endOfForwardStep()
{
    // During a forward bonus the notes run on past the throw; playNote clamps the number to 1 to
    // 13.
    const int n = m_forwardEffect ? m_savedCount + m_stepCount : m_stepCount;
    playNote(n);
    checkTwoTokens();
    if (mover().square == kSnakesFinish) {
        // With exact finish on, reaching the finish with steps left turns the rest into back
        // steps. For example, a throw of 5 from 97 reaches 100 on step 3, then goes back 2 to 98
        // with notes 2 and 1.
        if (m_state.run.snakesExactFinish && m_stepCount < m_stepsToDo) {
            // Too far: the token bounces back for the steps that remain.
            m_timers.stop(SnakesTimer::MoveToken);
            m_savedCount = m_stepCount;
            m_stepsToDo -= m_stepCount;
            m_stepCount = 0;
            m_stepPending = false;
            m_timers.setInterval(SnakesTimer::MoveToken, kThrowDelay);
            m_timers.start(SnakesTimer::TokenBack);
            return BoardEvent::None;
        }
        halt();
        return BoardEvent::ReachedFinish;
    }
    // A MoveToken tick that came during this step is acted on now.
    if (m_stepPending) {
        m_stepPending = false;
        beginForwardStep();
        return BoardEvent::None;
    }
    if (m_stepCount >= m_stepsToDo) {
        m_timers.stop(SnakesTimer::MoveToken);
        m_timers.setInterval(SnakesTimer::MoveToken, kThrowDelay);
        return BoardEvent::MovementFinished;
    }
    return BoardEvent::None;
}

BoardEvent SnakesBoard::tickBackStep()
{
    m_twoTokensShown = false;
    ++m_tickCount;
    Token &t = mover();
    QPointF &p = t.position;
    const int from = t.square;
    bool ended = false;
    // A step back from 11, 21 and so on drops a row by 19 ticks of 60 plus 30.
    if (from > 1 && from % 10 == 1) {
        // Down a row.
        p.ry() += 60;
        if (m_tickCount >= 19) {
            p.ry() += 30;
            ended = true;
        }
    } else {
        // Squares 2 to 10 of a row that runs left to right lead left.
        const bool left = ((from - 1) / 10) % 2 == 0;
        const bool there = left ? p.x() <= m_stepStartLeft - 1260 : p.x() >= m_stepStartLeft + 1260;
        if (!there) {
            p.rx() += left ? -60 : 60;
        } else {
            // The odd target takes the extra 30 here, because going back the wider gap leads to
            // the odd square; for example, 2 to 1 spans 1290.
            if (m_target % 2 != 0)
                p.rx() += left ? -30 : 30;
            ended = true;
        }
    }
    if (!ended) {
        m_timers.start(SnakesTimer::MoveBack);
        return BoardEvent::None;
    }
    t.square = m_target;
    return endOfBackStep();
}

BoardEvent SnakesBoard::endOfBackStep()
{
    checkTwoTokens();
    // The notes count down from base. For example, after a throw of 4 onto 57, saved 4 and back 3
    // give base 4 and notes 3, 2 and 1; without a larger saved count, base is the back count + 1.
    const int base = m_stepsToDo < m_savedCount ? m_savedCount : m_stepsToDo + 1;
    playNote(base - m_stepCount);
    if (m_stepPending) {
        m_stepPending = false;
        beginBackStep();
        return BoardEvent::None;
    }
    if (m_stepCount >= m_stepsToDo) {
        m_timers.stop(SnakesTimer::TokenBack);
        m_timers.setInterval(SnakesTimer::MoveToken, kThrowDelay);
        return BoardEvent::MovementFinished;
    }
    return BoardEvent::None;
}

BoardEvent SnakesBoard::tickClimb()
{
    m_twoTokensShown = false;
    // The ladder is found from the mover's square on each tick; that square stays at the foot
    // until the climb ends.
    const LadderPath *l = ladderAt(mover().square);
    if (!l)
        return BoardEvent::None;
    ++m_tickCount;
    if (!climbTick(*l, mover().position)) {
        m_timers.start(SnakesTimer::UpLadder);
        return BoardEvent::None;
    }
    return endOfClimbOrSlide(l->top);
}

BoardEvent SnakesBoard::tickSlide()
{
    m_twoTokensShown = false;
    // The snake is found from the head square on each tick, which holds until the slide ends, so
    // m_tickCount alone tracks progress.
    const SnakePath *s = snakeAt(mover().square);
    if (!s)
        return BoardEvent::None;
    ++m_tickCount;
    if (!slideTick(*s, m_tickCount, mover().position)) {
        m_timers.start(SnakesTimer::DownSnake);
        return BoardEvent::None;
    }
    return endOfClimbOrSlide(s->tail);
}

BoardEvent SnakesBoard::endOfClimbOrSlide(int square)
{
    // The square becomes the top or tail only when the path has finished.
    mover().square = square;
    // The silent sound, whatever the sound setting: it cuts the slide short.
    m_state.sound.play(QStringLiteral("blank.wav"));
    checkTwoTokens();
    return BoardEvent::MovementFinished;
}

// For example, n = 15 plays Note13.wav and n = 0 plays Note1.wav.
void SnakesBoard::playNote(int n)
{
    m_state.playGameSound(QStringLiteral("Note%1.wav").arg(std::clamp(n, 1, 13)));
}

// Two tokens count as shown together only on the same square on the board; both waiting at 0 do
// not count. Each animation tick clears this flag, and the end of each step recomputes it.
void SnakesBoard::checkTwoTokens()
{
    m_twoTokensShown = m_tokens[0].square > 0 && m_tokens[0].square == m_tokens[1].square;
}
