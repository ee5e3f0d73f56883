// Snakes and Ladders through its logic alone: the board's squares and paths,
// the walk of a token, the notes, and whole games with scripted dice.
#include "games/snakes/snakesboard.h"
#include "games/snakes/snakesgame.h"
#include "snakesfixture.h"

#include <QtTest>

namespace {

// Moves one token by itself on the board, timer by timer, until it rests.
// Returns the board events seen.
QList<BoardEvent> runBoard(SnakesTimers &timers, SnakesBoard &board)
{
    // Collects only the events that are not BoardEvent::None, in the order the ticks return them.
    QList<BoardEvent> events;
    // The guard caps the run at 10000 ticks, so a token that never comes to rest ends the loop
    // instead of hanging the test; the events seen so far are then returned.
    for (int guard = 0; guard < 10000; ++guard) {
        // The animation ticks come before the next step's tick, as 20 ms
        // comes before 1020 ms.
        std::optional<SnakesTimer> next;
        // Each pass ticks exactly one timer: the first active one in this list. The loop goes on
        // until no board timer is active.
        for (SnakesTimer t : {SnakesTimer::MoveIt, SnakesTimer::MoveBack, SnakesTimer::UpLadder,
                              SnakesTimer::DownSnake, SnakesTimer::MoveToken, SnakesTimer::TokenBack})
            if (timers.isActive(t)) {
                next = t;
                break;
            }
        // No board timer is active, so the token rests and the walk is over.
        if (!next)
            return events;
        const BoardEvent e = board.tick(*next);
        if (e != BoardEvent::None)
            events << e;
    }
    // Reached only when the guard runs out.
    return events;
}

// Keeps the played sounds that start with "Note" and cuts four characters from each end, so an
// entry such as Note12.wav becomes "12". The order of play is kept.
QStringList notes(const QStringList &played)
{
    QStringList out;
    for (const QString &s : played)
        if (s.startsWith(QLatin1String("Note")))
            out << s.mid(4).chopped(4);
    return out;
}

} // namespace

// A Qt Test class: each private slot is a test, and each slot ending in _data adds the rows that
// QFETCH reads in the slot of the same name.
class SnakesGameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- The board ---

    void squaresAndTheirEffects_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<int>("kind");
        // For ladders and snakes, the square the token ends on; for Back and Forward, the number
        // of squares; 0 for every other kind.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("words");
        // Each row is named after its square, and the kind is stored as an int so that it can be
        // fetched and compared as a plain number.
        const auto row = [](int square, SquareKind kind, int value, const char *words) {
            QTest::addRow("%d", square) << square << int(kind) << value << QString::fromLatin1(words);
        };
        // Feet and tops are paired by index: 2 leads to 37, 4 to 14, and so on up to 79 leading to
        // 98.
        const int ladderFeet[] = {2, 4, 9, 21, 28, 32, 51, 71, 79};
        const int ladderTops[] = {37, 14, 31, 42, 84, 49, 67, 91, 98};
        for (int i = 0; i < 9; ++i)
            row(ladderFeet[i], SquareKind::LadderFoot, ladderTops[i], "");
        // Heads and tails are paired by index: the snake at 17 ends on 7 and the one at 99 ends on
        // 80.
        const int heads[] = {17, 27, 44, 54, 62, 64, 87, 93, 95, 99};
        const int tails[] = {7, 8, 25, 34, 19, 60, 24, 68, 75, 80};
        for (int i = 0; i < 10; ++i)
            row(heads[i], SquareKind::SnakeHead, tails[i], "");
        row(3, SquareKind::Back, 1, "Back 1");
        row(57, SquareKind::Back, 3, "Back 3");
        row(73, SquareKind::Back, 2, "Back 2");
        row(97, SquareKind::Back, 2, "Back 2");
        for (int s : {20, 26, 50, 92})
            row(s, SquareKind::Forward, 1, "Forward 1");
        row(41, SquareKind::Forward, 3, "Forward 3");
        for (int s : {10, 61, 94})
            row(s, SquareKind::MissTurn, 0, "Miss a turn");
        for (int s : {35, 70, 78})
            row(s, SquareKind::PlayAgain, 0, "Play again");
        row(100, SquareKind::Finish, 0, "");
        // Square 1 and the tops or tails 7, 37, 42, 80, 91 and 98 must carry no effect of their
        // own.
        for (int s : {1, 5, 7, 37, 42, 80, 91, 96, 98})
            row(s, SquareKind::Plain, 0, "");
    }

    void squaresAndTheirEffects()
    {
        QFETCH(int, square);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(QString, words);
        const SquareEffect e = squareEffect(square);
        QCOMPARE(int(e.kind), kind);
        // The kind decides which field holds the value, so a Plain, MissTurn, PlayAgain or Finish
        // square must report a target of 0.
        QCOMPARE(e.kind == SquareKind::Back || e.kind == SquareKind::Forward ? e.count : e.target, value);
        QCOMPARE(squareWords(square), words);
    }

    void noLadderTopOrSnakeTailCarriesAnEffect()
    {
        // Keeps a climb or a slide from ending on a square that would set off a second effect.
        for (const auto &[foot, top] : ladders())
            QCOMPARE(squareEffect(top).kind, SquareKind::Plain);
        for (const auto &[head, tail] : snakes())
            QCOMPARE(squareEffect(tail).kind, SquareKind::Plain);
    }

    void restingPlaces_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<QPointF>("place");
        // The start sits to the left of square 1 on the same row.
        QTest::newRow("start") << 0 << QPointF(-780, 10920);
        QTest::newRow("1 bottom left") << 1 << QPointF(480, 10920);
        QTest::newRow("2") << 2 << QPointF(1770, 10920);
        QTest::newRow("10 bottom right") << 10 << QPointF(11970, 10920);
        // Rows snake: 11 sits straight above 10 at the right edge, and 20 ends at the left, above
        // 1.
        QTest::newRow("11 above 10") << 11 << QPointF(11970, 9750);
        QTest::newRow("20") << 20 << QPointF(480, 9750);
        QTest::newRow("55, a row that runs right to left") << 55 << QPointF(6870, 5070);
        QTest::newRow("100 top left") << 100 << QPointF(480, 390);
    }

    void restingPlaces()
    {
        QFETCH(int, square);
        QFETCH(QPointF, place);
        QCOMPARE(restingPosition(square), place);
    }

    // Each ladder and snake ends where its top or tail rests (snake 17 a
    // little lower), after the number of ticks its table gives, and comes
    // within a third of a square of the end before the token is placed
    // there: a wrong sign or figure in a path would leave it far away.
    void pathsEndWhereTheyShould_data()
    {
        QTest::addColumn<bool>("ladder");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The ladder and snake tick counts differ because a ladder path holds three points besides
        // its moving ticks.
        QTest::addColumn<int>("movingTicks"); // ladders: the moving ticks; snakes: all ticks
        // at() throws for a foot missing from the map, so this table must list every ladder that
        // ladders() returns; the same holds for the snake table below.
        const std::map<int, int> ladderTicks = {{2, 59},  {4, 56},  {9, 59},  {21, 39}, {28, 115},
                                                {32, 19}, {51, 24}, {71, 38}, {79, 39}};
        for (const auto &[foot, top] : ladders())
            QTest::addRow("ladder %d", foot) << true << foot << top << ladderTicks.at(foot);
        const std::map<int, int> snakeTicks = {{17, 68}, {27, 54},  {44, 52}, {54, 65}, {62, 107},
                                               {64, 67}, {87, 142}, {93, 88}, {95, 74}, {99, 56}};
        for (const auto &[head, tail] : snakes())
            QTest::addRow("snake %d", head) << false << head << tail << snakeTicks.at(head);
    }

    void pathsEndWhereTheyShould()
    {
        QFETCH(bool, ladder);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, movingTicks);
        // A ladder row takes the climb path from its foot, and a snake row takes the slide path
        // from its head.
        const std::vector<QPointF> path =
            ladder ? SnakesBoard::climbPath(from) : SnakesBoard::slidePath(from);
        // More than two points means the path has at least one point between its start and its
        // end.
        QVERIFY(path.size() > 2);
        QPointF end = restingPosition(to);
        // The slide of snake 17 ends 52 twips below the resting place of square 7; the whole-game
        // test makes the same allowance when a token ends on 7.
        if (from == 17)
            end.ry() += 52;
        QCOMPARE(path.back(), end);
        // Ladders: the resting place, the place at the foot, the moving ticks,
        // the end. Snakes: the resting place and one place a tick.
        QCOMPARE(int(path.size()), ladder ? movingTicks + 3 : movingTicks + 1);
        // The last point before the end must lie within 400 twips of it, measured as a
        // straight-line distance.
        const QPointF before = path[path.size() - 2];
        const double gap = std::hypot(before.x() - end.x(), before.y() - end.y());
        QVERIFY2(gap < 400, qPrintable(QStringLiteral("%1 twips from the end").arg(gap)));
    }

    // A token walks the whole board square by square, up and back down,
    // and rests exactly on each square's place.
    void aTokenWalksTheBoardSquareBySquare()
    {
        SnakesWorld w;
        SnakesBoard &board = w.game.board();
        SnakesTimers &timers = w.game.timers();
        // The token that moves is token 0.
        board.reset();
        board.setMovingSide(0);
        // One hundred single steps take the token from the start, 0, to 100, and each step is run
        // until the token rests.
        for (int n = 1; n <= 100; ++n) {
            board.moveForward(1);
            const QList<BoardEvent> events = runBoard(timers, board);
            // Going up, only the number of events is checked; going down, the single event must be
            // MovementFinished.
            QCOMPARE(events.size(), 1);
            QCOMPARE(board.square(0), n);
            QCOMPARE(board.token(0).position, restingPosition(n));
        }
        for (int n = 99; n >= 1; --n) {
            // backEffect(1) moves the token one square back, as a Back 1 square would, from 100
            // down to 1.
            board.backEffect(1);
            const QList<BoardEvent> events = runBoard(timers, board);
            QCOMPARE(events, QList<BoardEvent>{BoardEvent::MovementFinished});
            QCOMPARE(board.square(0), n);
            QCOMPARE(board.token(0).position, restingPosition(n));
        }
    }

    // A token that is off its place by a few twips still stops after one
    // step, on the next square: a landing is decided by the square.
    void aTokenOffItsPlaceStillStopsAfterOneStep_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<double>("offset");
        // Offsets of a few twips either way, both going forward and going back.
        QTest::newRow("forward, right of its place") << 5 << true << 7.0;
        QTest::newRow("forward, left of its place") << 14 << true << -13.0;
        QTest::newRow("back, right of its place") << 5 << false << 11.0;
        QTest::newRow("back, left of its place") << 15 << false << -7.5;
    }

    void aTokenOffItsPlaceStillStopsAfterOneStep()
    {
        QFETCH(int, square);
        QFETCH(bool, forward);
        QFETCH(double, offset);
        SnakesWorld w;
        SnakesBoard &board = w.game.board();
        board.reset();
        // The token is placed on the square but at a shifted position, so the square and the drawn
        // position disagree.
        board.placeToken(0, square, restingPosition(square) + QPointF(offset, 0));
        board.setMovingSide(0);
        if (forward)
            board.moveForward(1);
        else
            board.backEffect(1);
        QCOMPARE(runBoard(w.game.timers(), board), QList<BoardEvent>{BoardEvent::MovementFinished});
        QCOMPARE(board.square(0), forward ? square + 1 : square - 1);
        // After the step, the token must lie within 60 twips of its new square's place across the
        // board.
        QVERIFY(std::abs(board.token(0).position.x() - restingPosition(board.square(0)).x()) < 60);
    }

    // A tick of TimerMoveToken that comes while a step still moves does not
    // start a second step on top of it: the next starts when this one ends,
    // and the movement is finished only when the last step has ended.
    void stepsNeverOverlap()
    {
        SnakesWorld w;
        SnakesBoard &board = w.game.board();
        SnakesTimers &timers = w.game.timers();
        board.reset();
        board.setMovingSide(0);
        // A three-square move, driven tick by tick here instead of through runBoard.
        board.moveForward(3);
        // stepCount() counts the steps started so far in this move.
        board.tick(SnakesTimer::MoveToken); // step 1 starts
        QCOMPARE(board.stepCount(), 1);
        board.tick(SnakesTimer::MoveIt);
        board.tick(SnakesTimer::MoveToken); // a late machine: step 1 still moves
        QCOMPARE(board.stepCount(), 1);
        QCOMPARE(board.square(0), 0);
        int ticks = 0;
        // Ticks the animation until the second step begins; every tick before that must return
        // None, and 100 ticks bound the wait.
        while (board.stepCount() == 1 && ticks < 100) {
            QCOMPARE(board.tick(SnakesTimer::MoveIt), BoardEvent::None);
            ++ticks;
        }
        QCOMPARE(board.square(0), 1); // step 1 ended and step 2 began at once
        QCOMPARE(board.stepCount(), 2);
        // runBoard plays out the rest of the move, and only a single MovementFinished may come out
        // of it.
        QList<BoardEvent> events = runBoard(timers, board);
        QCOMPARE(events, QList<BoardEvent>{BoardEvent::MovementFinished});
        QCOMPARE(board.square(0), 3);
        QCOMPARE(board.token(0).position, restingPosition(3));
        QVERIFY(!board.moving());
    }

    void theTwoTokensMarker()
    {
        SnakesWorld w;
        SnakesBoard &board = w.game.board();
        board.reset();
        // Both tokens share square 0 at the start, yet the marker stays hidden.
        QVERIFY(!board.twoTokensShown()); // both at the start
        // Token 1 waits on 6 while token 0 steps from 5 onto it.
        board.placeToken(1, 6);
        board.placeToken(0, 5);
        board.setMovingSide(0);
        board.moveForward(1);
        runBoard(w.game.timers(), board);
        QVERIFY(board.twoTokensShown());
        // The marker is drawn at the shared square's resting place.
        QCOMPARE(board.twoTokensPosition(), restingPosition(6));
        // Hidden again on the next tick of either token.
        board.setMovingSide(1);
        board.moveForward(1);
        // The tick that starts token 1's step leaves the marker shown; the first animation tick of
        // that step hides it.
        board.tick(SnakesTimer::MoveToken);
        QVERIFY(board.twoTokensShown());
        board.tick(SnakesTimer::MoveIt);
        QVERIFY(!board.twoTokensShown());
    }

    // --- Notes ---

    void notesOfAThrowRiseOneAStep()
    {
        SnakesWorld w;
        w.start();
        // A throw of 5 plays five notes, 1 up to 5, one for each square.
        w.play({5});
        QCOMPARE(notes(w.sound.played), (QStringList{"1", "2", "3", "4", "5"}));
        w.sound.played.clear();
        // With the sound setting at 0, a throw plays no notes at all.
        w.state.settings.soundOn = 0;
        w.play({6});
        QVERIFY(notes(w.sound.played).isEmpty());
    }

    // 11 ends on 41, "Forward 3": notes 12, 13 and 13, up to the snake at 44.
    void aForwardSquareGoesOnWithTheThrowsNotes()
    {
        SnakesWorld w;
        // Two dice are used here, so 5 and 6 make a throw of 11, which is not a double.
        w.state.run.snakesTwoDice = true;
        w.start();
        // From 30, eleven squares reach 41.
        w.game.board().placeToken(0, 30);
        w.answers = {true};
        w.play({5, 6});
        QCOMPARE(notes(w.sound.played),
                 (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "13"}));
        QCOMPARE(w.square(1), 44); // a right answer: the snake does not bite
        QCOMPARE(w.questionsShown, 1);
    }

    // --- Whole games ---

    // Every ladder with a right and a wrong answer, every snake too.
    void laddersAndSnakesAnswerTheQuestion_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("endsOn");
        // Each ladder and each snake gives two rows. A ladder ends on its top only with a right
        // answer, and a snake ends on its tail only with a wrong one; otherwise the token stays
        // where it landed.
        for (const auto &[foot, top] : ladders()) {
            QTest::addRow("ladder %d, right", foot) << foot << true << top;
            QTest::addRow("ladder %d, wrong", foot) << foot << false << foot;
        }
        for (const auto &[head, tail] : snakes()) {
            QTest::addRow("snake %d, right", head) << head << true << head;
            QTest::addRow("snake %d, wrong", head) << head << false << tail;
        }
    }

    void laddersAndSnakesAnswerTheQuestion()
    {
        QFETCH(int, square);
        QFETCH(bool, right);
        QFETCH(int, endsOn);
        SnakesWorld w;
        w.start();
        // The token starts up to four squares short, so one throw lands exactly on the square:
        // ladder 2 is reached with a throw of 2 from 0, and ladder 28 with a throw of 4 from 24.
        const int throwOf = std::min(square, 4);
        w.game.board().placeToken(0, square - throwOf);
        w.answers = {right};
        w.play({throwOf});
        QCOMPARE(w.questionsShown, 1);
        QCOMPARE(w.square(1), endsOn);
        // Only the height is compared, with the 52-twip allowance for snake 17's tail on square 7.
        QCOMPARE(w.game.board().token(0).position.y(), restingPosition(endsOn).y() + (endsOn == 7 ? 52 : 0));
        // Sides are numbered 1 and 2, and side n moves token n - 1.
        QCOMPARE(w.game.sideToMove(), 2); // the turn passes on
        QVERIFY(w.game.throwEnabled());
        QCOMPARE(w.game.questionsAsked(), 1);
        // A climb happens only for a ladder with a right answer, and a slide only for a snake with
        // a wrong one.
        const bool climbOrSlide = endsOn != square;
        QCOMPARE(w.sound.played.contains(QStringLiteral("blank.wav")), climbOrSlide);
        // Ladders 28 and 32 and snake 87 have sounds of their own; every other ladder or snake
        // takes the general climbing or sliding sound.
        const QString slideSound = square == 28   ? QStringLiteral("slideuplong.wav")
                                   : square == 32 ? QStringLiteral("slideupshort.wav")
                                   : square == 87 ? QStringLiteral("slidedownlong.wav")
                                   : squareEffect(square).kind == SquareKind::LadderFoot
                                       ? QStringLiteral("slideup.wav")
                                       : QStringLiteral("slidedown.wav");
        QCOMPARE(w.sound.played.contains(slideSound), climbOrSlide);
        // Whether or not the token moves, the answer plays its own sound.
        QVERIFY(
            w.sound.played.contains(right ? QStringLiteral("dingdong.wav") : QStringLiteral("error.wav")));
    }

    void effectsLeadOnToLaddersAndSnakes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("throwOf");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("endsOn");
        // Each move is recorded as "side: from->to" and each question as "question right" or
        // "question wrong".
        QTest::addColumn<QStringList>("moves");
        // 0 + 3 lands on 3, Back 1, which leads to the ladder foot at 2; the right answer climbs
        // to 37.
        QTest::newRow("3 back to the ladder at 2, right")
            << 0 << 3 << true << 37
            << QStringList{"1: 0->1", "1: 1->2", "1: 2->3", "1: 3->2", "question right", "1: 2->37"};
        // 16 + 4 lands on 20, Forward 1, which leads to the ladder foot at 21; the wrong answer
        // stays there.
        QTest::newRow("20 on to the ladder at 21, wrong")
            << 16 << 4 << false << 21
            << QStringList{"1: 16->17", "1: 17->18", "1: 18->19", "1: 19->20", "1: 20->21", "question wrong"};
        // 38 + 3 lands on 41, Forward 3, which leads to the snake head at 44; the wrong answer
        // slides to 25.
        QTest::newRow("41 on three to the snake at 44, wrong")
            << 38 << 3 << false << 25 << QStringList{"1: 38->39", "1: 39->40", "1: 40->41",      "1: 41->42",
                                                     "1: 42->43", "1: 43->44", "question wrong", "1: 44->25"};
        // 53 + 4 lands on 57, Back 3, which leads back to the snake head at 54; the right answer
        // stays there.
        QTest::newRow("57 back three to the snake at 54, right")
            << 53 << 4 << true << 54 << QStringList{"1: 53->54", "1: 54->55", "1: 55->56", "1: 56->57",
                                                    "1: 57->56", "1: 56->55", "1: 55->54", "question right"};
    }

    void effectsLeadOnToLaddersAndSnakes()
    {
        QFETCH(int, from);
        QFETCH(int, throwOf);
        QFETCH(bool, right);
        QFETCH(int, endsOn);
        QFETCH(QStringList, moves);
        SnakesWorld w;
        w.start();
        w.game.board().placeToken(0, from);
        w.answers = {right};
        w.play({throwOf});
        // The whole list is compared, so the order of the steps and the question matters too.
        QCOMPARE(w.events, moves);
        QCOMPARE(w.square(1), endsOn);
        QCOMPARE(w.game.sideToMove(), 2);
    }

    void finishingOnTheExactNumber_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<int>("endsOn");
        QTest::addColumn<QString>("winner");
        // From 99, an exact finish reaches 100 and then walks back the other 11 squares to 89.
        // Without the exact rule, reaching 100 wins. From 88, 12 lands exactly on 100 and wins
        // under either rule.
        QTest::newRow("99 + 12, exact: back to 89") << true << 99 << QList<int>{6, 6, 6} << 89 << "";
        QTest::newRow("99 + 12, not exact: a win") << false << 99 << QList<int>{6, 6, 6} << 0 << "Ann";
        QTest::newRow("88 + 12 lands on 100, exact: a win")
            << true << 88 << QList<int>{6, 6, 6} << 0 << "Ann";
        QTest::newRow("88 + 12 lands on 100, not exact: a win")
            << false << 88 << QList<int>{6, 6, 6} << 0 << "Ann";
    }

    void finishingOnTheExactNumber()
    {
        QFETCH(bool, exact);
        QFETCH(int, from);
        QFETCH(QList<int>, dice);
        QFETCH(int, endsOn);
        QFETCH(QString, winner);
        SnakesWorld w;
        w.state.run.snakesExactFinish = exact;
        w.state.run.snakesTwoDice = true;
        w.start();
        w.game.board().placeToken(0, from);
        w.dice.setValues([&] {
            QList<double> v;
            // Each wanted face d becomes a fraction just above the start of the d-th sixth of 0 to
            // 1: 6 gives about 0.843 and 1 gives 0.01.
            for (int d : dice)
                v << (d - 1) / 6.0 + 0.01;
            return v;
        }());
        QVERIFY(w.game.throwDice());
        // Three values are drawn for two dice, and the two dice shown add up to 12.
        QCOMPARE(w.game.die(0) + w.game.die(1), 12); // the double was thrown again
        QCOMPARE(w.dice.drawn(), 3);
        w.sync();
        w.settle();
        QCOMPARE(w.game.winner(), winner);
        if (winner.isEmpty()) {
            QCOMPARE(w.square(1), endsOn);
            QCOMPARE(w.game.board().token(0).position, restingPosition(endsOn));
            // The bounce passes 100 first, and 91 to 90 is one of its steps back.
            QVERIFY(w.events.contains(QStringLiteral("1: 99->100")));
            QVERIFY(w.events.contains(QStringLiteral("1: 91->90")));
            QCOMPARE(w.winsShown, 0);
            // The notes fall back from the bounce.
            QCOMPARE(notes(w.sound.played).mid(1),
                     (QStringList{"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        } else {
            QCOMPARE(w.winsShown, 1);
            QVERIFY(w.events.contains(QStringLiteral("win: Ann wins.")));
            QVERIFY(w.sound.played.contains(QStringLiteral("success.wav")));
            QVERIFY(!w.game.playing()); // the win window closed: the game stopped
            // After the win the board is emptied, so token 1 is back on 0.
            QCOMPARE(w.square(1), 0);
        }
    }

    void aBounceThatEndsOnTheSnakeAt99()
    {
        SnakesWorld w;
        w.state.run.snakesExactFinish = true;
        w.start();
        w.game.board().placeToken(0, 99);
        w.answers = {false};
        // 99 + 2 reaches 100 and bounces back to 99, the snake head; the wrong answer then slides
        // the token to 80.
        w.play({2});
        QCOMPARE(w.events, (QStringList{"1: 99->100", "1: 100->99", "question wrong", "1: 99->80"}));
    }

    void playAgain()
    {
        SnakesWorld w;
        w.start();
        w.game.board().placeToken(0, 31);
        // 31 + 4 lands on 35, and 66 + 4 lands on 70; both are Play again squares, so side 1 keeps
        // the turn. From 70, a throw of 2 reaches plain 72 and the turn passes on.
        w.play({4}); // 35: play again
        QCOMPARE(w.game.sideToMove(), 1);
        w.game.board().placeToken(0, 66);
        w.play({4}); // 70: again
        QCOMPARE(w.game.sideToMove(), 1);
        w.play({2}); // 72: plain
        QCOMPARE(w.game.sideToMove(), 2);
    }

    // Player 1 misses a turn: player 2 moves twice. A Miss a turn square on
    // player 2's first move of the two gives the turn straight back; on the
    // second, player 1 then moves twice.
    void missATurn_data()
    {
        QTest::addColumn<int>("bobFrom");
        QTest::addColumn<QList<int>>("bobThrows");
        // The side on turn after each throw, starting with Ann's throw from 6 onto the Miss a turn
        // square at 10.
        QTest::addColumn<QList<int>>("sidesAfter");
        // Bob goes 45, 47, 49 on plain squares: he plays twice, then Ann plays.
        QTest::newRow("plain moves") << 45 << QList<int>{2, 2} << QList<int>{2, 2, 1};
        // Bob lands on 61, a Miss a turn square, with his first throw, so the turn goes straight
        // back to Ann.
        QTest::newRow("Bob misses with the first") << 59 << QList<int>{2} << QList<int>{2, 1};
        // Bob reaches 58 and then 61 with his second throw, so Ann plays twice before Bob again.
        QTest::newRow("Bob misses with the second") << 56 << QList<int>{2, 3} << QList<int>{2, 2, 1, 1, 2};
    }

    void missATurn()
    {
        QFETCH(int, bobFrom);
        QFETCH(QList<int>, bobThrows);
        QFETCH(QList<int>, sidesAfter);
        SnakesWorld w;
        w.start();
        w.game.board().placeToken(0, 6);
        w.game.board().placeToken(1, bobFrom);
        QList<int> sides;
        w.play({4}); // Ann lands on 10
        sides << w.game.sideToMove();
        for (int t : bobThrows) {
            w.play({t});
            sides << w.game.sideToMove();
            // The loop stops once the expected number of turns has been recorded, so throws left
            // over in the row are never played.
            if (sides.size() >= sidesAfter.size())
                break;
        }
        // Any turns still to record are Ann's throws of 1.
        while (sides.size() < sidesAfter.size()) {
            w.play({1}); // Ann, from 10, on plain squares
            sides << w.game.sideToMove();
        }
        QCOMPARE(sides, sidesAfter);
    }

    void theFirstGameBeginsWithPlayerOneAndLaterOnesPassTheTurnOn()
    {
        SnakesWorld w;
        // Before any game, no side is on turn.
        QCOMPARE(w.game.sideToMove(), 0);
        w.start();
        QCOMPARE(w.game.sideToMove(), 1);
        w.play({1});
        QCOMPARE(w.game.sideToMove(), 2);
        w.game.stop();
        w.start();
        // A new game starts with the side after the one that was on turn when the last game
        // stopped: 2 gives 1 here, and 1 gives 2 below.
        QCOMPARE(w.game.sideToMove(), 1); // 2 was on turn when the game ended
        w.game.stop();
        w.start();
        QCOMPARE(w.game.sideToMove(), 2);
    }

    // Stop halts a slide at once and empties the board.
    void stopInTheMiddleOfASlide()
    {
        SnakesWorld w;
        w.start();
        // 95 + 4 lands on the snake head at 99, and the wrong answer starts a slide to 80.
        w.game.board().placeToken(0, 95);
        w.answers = {false};
        w.setDice({4});
        QVERIFY(w.game.throwDice());
        w.sync();
        // Plays the move timer by timer until the slide timer starts; 5000 fires bound the wait.
        for (int guard = 0; guard < 5000 && !w.game.timers().isActive(SnakesTimer::DownSnake); ++guard)
            w.fire(*w.nextTimer());
        // Thirty slide ticks leave the token partway down, while its square still reads 99.
        for (int i = 0; i < 30; ++i)
            w.fire(SnakesTimer::DownSnake);
        QCOMPARE(w.square(1), 99);
        w.game.stop();
        QVERIFY(!w.game.timers().anyActive());
        QCOMPARE(w.square(1), 0);
        QCOMPARE(w.square(2), 0);
        QVERIFY(!w.game.playing());
        QVERIFY(!w.game.board().twoTokensShown());
        // After the stop, the step timer holds the 4000 ms interval used after later throws.
        QCOMPARE(w.game.timers().interval(SnakesTimer::MoveToken), 4000);
    }

    // Ctrl+N: no questions, every ladder climbed and every snake biting, and
    // a game without a question file.
    void playingWithoutQuestions()
    {
        SnakesWorld w;
        // With no question file open, a game cannot start until questions are switched off.
        w.state.closeGameFile();
        QVERIFY(!w.game.canStart());
        QVERIFY(!w.game.start());
        w.game.toggleNoQuestions();
        QVERIFY(w.game.canStart());
        w.start();
        // 0 + 2 lands on the ladder at 2, which climbs to 37 with no question.
        w.play({2});
        QCOMPARE(w.square(1), 37);
        w.game.board().placeToken(1, 95);
        // Side 2 goes from 95 to 99, and the snake slides it to 80.
        w.play({4});
        QCOMPARE(w.square(2), 80);
        // Switched back on with no file open: still no question is asked.
        w.game.toggleNoQuestions();
        QVERIFY(!w.game.canStart());
        // Side 1 goes from 48 + 3 to the ladder at 51, which climbs to 67.
        w.game.board().placeToken(0, 48);
        w.play({3});
        QCOMPARE(w.square(1), 67);
        QCOMPARE(w.questionsShown, 0);
    }

    void withAFileOpenTheSwitchStillSkipsQuestions()
    {
        SnakesWorld w;
        w.game.toggleNoQuestions();
        w.start();
        w.game.board().placeToken(0, 95);
        // With a file open and questions off, 99 still slides to 80 with no question.
        w.play({4});
        QCOMPARE(w.square(1), 80);
        w.game.toggleNoQuestions();
        w.game.board().placeToken(1, 0);
        w.answers = {false};
        // With questions back on, side 2 lands on the ladder at 2 and answers wrong, so it stays
        // on 2 after one question.
        w.play({2});
        QCOMPARE(w.square(2), 2);
        QCOMPARE(w.questionsShown, 1);
    }

    // The progress count of the questions: the first four Easy, then Medium.
    void questionsGetHarder()
    {
        SnakesWorld w;
        w.start();
        QStringList asked;
        for (int i = 0; i < 6; ++i) {
            // Each round puts the token of the side on turn back on 0, so a throw of 2 always
            // lands on the ladder at 2 and asks a question.
            w.game.board().placeToken(w.game.sideToMove() - 1, 0);
            w.answers = {false};
            w.play({2});
            // Records the text of the question just asked, whose first word names its level.
            asked << w.game.round().current().text;
        }
        for (int i = 0; i < 4; ++i)
            QVERIFY2(asked[i].startsWith(QLatin1String("Easy")), qPrintable(asked[i]));
        for (int i = 4; i < 6; ++i)
            QVERIFY2(asked[i].startsWith(QLatin1String("Medium")), qPrintable(asked[i]));
    }

    void doublesAreThrownAgain()
    {
        SnakesWorld w;
        w.state.run.snakesTwoDice = true;
        // A fixed seed makes the count the same on every run.
        SeededRandom random(7);
        w.game.setDiceRandom(&random);
        int doubles = 0;
        // 36000 / 36 = 1000, so the window runs from 800 to 1200; about 6000 doubles would fail
        // it.
        const int throws = 36000;
        w.start();
        for (int i = 0; i < throws; ++i) {
            // Stopping and starting before each throw makes every throw the first of a fresh game,
            // with no move left to play out.
            w.game.stop();
            w.start();
            QVERIFY(w.game.throwDice());
            if (w.game.die(0) == w.game.die(1))
                ++doubles;
        }
        // About one throw in 36, not one in six.
        QVERIFY2(doubles > 800 && doubles < 1200, qPrintable(QString::number(doubles)));
    }

    // The step timings: the first step 3.5 s after the first throw, 4 s after
    // later throws, 1.02 s between steps, the landing check a second after
    // the last step has ended.
    void theTimingOfAMove()
    {
        SnakesWorld w;
        w.start();
        w.setDice({5});
        QVERIFY(w.game.throwDice());
        w.sync();
        QList<qint64> stepStarts;
        qint64 lastStepEnd = 0;
        qint64 landing = -1;
        // Fires the timer that is due soonest, each at its due time, until no timer is left.
        while (const auto next = w.nextTimer()) {
            const qint64 at = w.due[static_cast<size_t>(*next)];
            const int before = w.square(1);
            if (*next == SnakesTimer::MoveToken)
                stepStarts << at;
            if (*next == SnakesTimer::Continue)
                landing = at;
            w.fire(*next);
            // The time of the last fire that changed token 1's square.
            if (w.square(1) != before)
                lastStepEnd = at;
        }
        // The first step starts at 3500 ms and each later one 1020 ms after the one before, for
        // five steps.
        QCOMPARE(stepStarts, (QList<qint64>{3500, 4520, 5540, 6560, 7580}));
        // A step lasts 22 animation ticks of 20 ms, so the last one ends at 8020.
        QCOMPARE(lastStepEnd, 7580 + 22 * 20);
        // The landing check comes 1000 ms later, at 9020.
        QCOMPARE(landing, lastStepEnd + 1000);
        QCOMPARE(w.game.timers().interval(SnakesTimer::MoveToken), 4000);
        const qint64 secondThrow = w.now;
        w.setDice({1});
        QVERIFY(w.game.throwDice());
        w.sync();
        // A later throw schedules its first step 4000 ms ahead.
        QCOMPARE(w.due[static_cast<size_t>(SnakesTimer::MoveToken)], secondThrow + 4000);
    }

    void aThrowOnlyWhenItIsTime()
    {
        SnakesWorld w;
        QVERIFY(!w.game.throwDice()); // no game
        w.start();
        QVERIFY(w.game.throwDice());
        // A second throw is refused while the first throw's move is still under way.
        QVERIFY(!w.game.throwDice()); // already moving
    }

    void aQuestionThatCannotBeReadIsReported()
    {
        SnakesWorld w;
        w.start();
        // The question file is removed after the game has started, so the question can no longer
        // be read when the token reaches the ladder at 2.
        QFile::remove(w.path);
        w.answers = {true};
        w.game.board().placeToken(0, 0);
        w.setDice({2});
        QVERIFY(w.game.throwDice());
        w.sync();
        w.settle();
        QVERIFY(w.events.contains(QStringLiteral("question failed")));
        QCOMPARE(w.questionsShown, 0);
    }
};

// QTEST_MAIN supplies main(), and the moc file included below is needed because a Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(SnakesGameTest)
#include "test_snakesgame.moc"
