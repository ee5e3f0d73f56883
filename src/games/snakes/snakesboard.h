#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class SharedState;

// The timers of the Snakes and Ladders window, as the game's logic sees them:
// the logic starts and stops them, and the window keeps a QTimer of the same
// name running exactly while the logic says so. Every handler first stops its
// own timer; an animation that goes on starts it again.
enum class SnakesTimer {
    MoveToken, // starts one forward step a tick
    MoveIt,    // animates one forward step, every 20 ms
    TokenBack, // starts one back step a tick
    MoveBack,  // animates one back step
    UpLadder,  // animates a climb
    DownSnake, // animates a slide
    Question,  // the question a second after the landing check asked for it
    Continue,  // the landing check, a second after a movement has finished
    WinGame,   // the win window, a second after the finish
};
inline constexpr int kSnakesTimerCount = 9;
// The timer's name in the window ("TimerMoveToken", ...).
const char *snakesTimerName(SnakesTimer timer);

class SnakesTimers
{
public:
    SnakesTimers();
    void start(SnakesTimer t);
    void stop(SnakesTimer t);
    void setInterval(SnakesTimer t, int ms);
    bool isActive(SnakesTimer t) const { return m_timers[index(t)].active; }
    int interval(SnakesTimer t) const { return m_timers[index(t)].intervalMs; }
    // How often the timer has been started: a new count is a fresh start.
    int starts(SnakesTimer t) const { return m_timers[index(t)].starts; }
    bool anyActive() const;
    void stopAll();

private:
    struct Timer
    {
        bool active = false;
        int intervalMs = 0;
        int starts = 0;
    };
    static size_t index(SnakesTimer t) { return static_cast<size_t>(t); }
    std::array<Timer, kSnakesTimerCount> m_timers{};
};

// What a square of the board does to a token that lands on it.
enum class SquareKind { Plain, LadderFoot, SnakeHead, Back, Forward, MissTurn, PlayAgain, Finish };

struct SquareEffect
{
    SquareKind kind = SquareKind::Plain;
    int target = 0; // a ladder's top or a snake's tail
    int count = 0;  // the squares of a back or forward square

    friend bool operator==(const SquareEffect &, const SquareEffect &) = default;
};

SquareEffect squareEffect(int square);
// The words printed on a square ("Back 1", "Miss a turn", ...), or nothing.
QString squareWords(int square);

inline constexpr int kSnakesFinish = 100;
inline constexpr int kTokenSize = 495; // twips, either way

// Where a token rests on square n (0 is the start, left of square 1), in twips
// within the play area: the left of n's column and the top of n's row.
QPointF restingPosition(int square);
// The squares of the ladders (foot to top) and snakes (head to tail).
const std::vector<std::pair<int, int>> &ladders();
const std::vector<std::pair<int, int>> &snakes();

// One side's token: the square it stands on, apart from where its animation
// has brought it on the screen.
struct Token
{
    int square = 0;
    QPointF position = restingPosition(0);
};

// What the end of an animation tick means for the game.
enum class BoardEvent {
    None,             // the movement goes on
    MovementFinished, // the token has come to rest: the landing check follows
    ReachedFinish,    // the moving side has reached square 100 and won
};

// The board of Snakes and Ladders: the two tokens, and the movement of the
// side that moves, square by square, up ladders and down snakes, each tick of
// each animation one call. It plays the note of each step and the sounds of
// the climbs and slides, and keeps the two-tokens marker.
//
// A step starts only when the step before it has ended: a tick of
// TimerMoveToken or TimerTokenBack that comes while a step is still moving
// starts the next step as soon as that one ends. A landing is decided by the
// square the token stands on, never by where its picture is.
class SnakesBoard
{
public:
    SnakesBoard(SharedState &state, SnakesTimers &timers);

    // Both tokens back to the start, the marker hidden, no movement.
    void reset();
    const Token &token(int side) const { return m_tokens[static_cast<size_t>(side)]; }
    int square(int side) const { return token(side).square; }
    // Puts a token on a square at its resting position (for a game set up in
    // a test or a picture).
    void placeToken(int side, int square);
    // The same at a given place (a token that a snake left below its square).
    void placeToken(int side, int square, QPointF position);

    // The side (0 or 1) whose token moves.
    void setMovingSide(int side) { m_side = side; }
    int movingSide() const { return m_side; }

    // Movements. Each ends with BoardEvent::MovementFinished from one of the
    // ticks below, or ReachedFinish.
    void moveForward(int steps);   // a throw: the first step after TimerMoveToken's interval
    void forwardEffect(int steps); // a forward square: the first step a second later
    void backEffect(int steps);    // a back square
    void climb();                  // from a ladder's foot to its top
    void slide();                  // from a snake's head to its tail

    // A tick of one of the board's six timers.
    BoardEvent tick(SnakesTimer timer);
    // Stops every movement at once, wherever the token is.
    void halt();

    bool twoTokensShown() const { return m_twoTokensShown; }
    QPointF twoTokensPosition() const { return m_tokens[0].position; }
    void clearForwardEffect() { m_forwardEffect = false; }
    int stepCount() const { return m_stepCount; }
    bool moving() const;

    // The token's places on each tick of a climb or slide, from the foot's or
    // head's resting position to the end; the board picture draws the ladders
    // and snakes along them.
    static std::vector<QPointF> climbPath(int foot);
    static std::vector<QPointF> slidePath(int head);

private:
    Token &mover() { return m_tokens[static_cast<size_t>(m_side)]; }
    void beginForwardStep();
    void beginBackStep();
    BoardEvent tickForwardStep();
    BoardEvent tickBackStep();
    BoardEvent tickClimb();
    BoardEvent tickSlide();
    BoardEvent endOfForwardStep();
    BoardEvent endOfBackStep();
    BoardEvent endOfClimbOrSlide(int square);
    void playNote(int n);
    void checkTwoTokens();

    SharedState &m_state;
    SnakesTimers &m_timers;
    std::array<Token, 2> m_tokens{};
    int m_side = 0;
    int m_stepCount = 0;
    int m_stepsToDo = 0;
    int m_savedCount = 0;
    bool m_forwardEffect = false;
    bool m_stepPending = false; // a step is due as soon as the one moving ends
    int m_tickCount = 0;
    double m_stepStartLeft = 0;
    double m_stepStartTop = 0;
    int m_target = 0;
    bool m_twoTokensShown = false;
};
