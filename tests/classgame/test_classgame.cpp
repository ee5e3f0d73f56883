// The class game's rules without a window or a network: who plays, the votes
// and the class's answer, the teacher's overrule, the points by time, the
// board, late joiners, a pupil who drops and comes back, and what a pupil's
// page is told (never the right box before the game shows it).
#include "classgame/classgame.h"
#include "support/testseams.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const std::array<QString, 4> kAnswers = {QStringLiteral("Paris"), QStringLiteral("Rome"),
                                         QStringLiteral("Madrid"), QStringLiteral("Berlin")};
const std::array<bool, 4> kAll = {true, true, true, true};

struct Page
{
    int status = 0;
    QJsonObject json;
    QByteArray cookie; // "pondera_class=<token>" from Set-Cookie
};

// A class of pupils reaching the game as their pages do, through handle().
class Room
{
public:
    explicit Room(int openSeconds = 20) : game(clock, openSeconds) {}

    Page request(const QByteArray &method, const QByteArray &path, const QByteArray &body,
                 const QByteArray &cookie = {}, const QString &address = QStringLiteral("10.0.0.5"))
    {
        LiveRequest r;
        r.method = method;
        r.path = path;
        r.body = body;
        r.cookie = cookie;
        r.contentType = "application/x-www-form-urlencoded";
        r.address = address;
        const LiveResponse out = game.handle(r);
        Page page;
        page.status = out.status;
        page.json = QJsonDocument::fromJson(out.body).object();
        for (const auto &h : out.headers)
            if (h.first == "Set-Cookie")
                page.cookie = h.second.left(h.second.indexOf(';'));
        return page;
    }
    Page join(const QString &name, const QString &code = {})
    {
        const QString c = code.isEmpty() ? game.joinCode() : code;
        return request("POST", "/join", "code=" + c.toUtf8() + "&name=" + name.toUtf8().toPercentEncoding());
    }
    // Joins and keeps the pupil's cookie; the pupil's place in the game.
    size_t add(const QString &name)
    {
        const Page p = join(name);
        cookies.push_back(p.cookie);
        return game.pupils().size() - 1;
    }
    Page state(size_t pupil) { return request("GET", "/state", {}, cookies[pupil]); }
    Page vote(size_t pupil, int box, int question = -1)
    {
        const int q = question < 0 ? game.question() : question;
        return request("POST", "/vote", "q=" + QByteArray::number(q) + "&box=" + QByteArray::number(box),
                       cookies[pupil]);
    }

    FixedClock clock{QDateTime(QDate(2026, 5, 11), QTime(9, 0))};
    ClassGame game;
    std::vector<QByteArray> cookies;
};

} // namespace

class TestClassGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theClassAnswerIsTheMostVotedBox_data();
    void theClassAnswerIsTheMostVotedBox();
    void aPupilHasOneVoteThatAChangeReplaces();
    void votesAreTakenOnlyWhileTheQuestionIsOpen();
    void theVotesCloseWhenEveryoneHasVotedOrTheTimeIsUp();
    void theTeacherOverrules();
    void pointsFallWithTimeToHalf_data();
    void pointsFallWithTimeToHalf();
    void pointsGoToRightVotesOnlyAsTheGameShowsTheBox();
    void theBoardAndThePlaces();
    void aLateJoinerPlaysFromTheNextQuestion();
    void aPupilWhoDropsKeepsTheScoreAndComesBack();
    void theTeacherRemovesAName();
    void aBoxTakenOffTheQuestionLosesItsVotes();
    void theSurveyIsTheClasssVotes();
    void thePageNeverHoldsTheRightBoxBeforeItIsShown();
    void joiningFollowsTheLiveTestsRules();
    void theTableIsACsvInBoardOrder();
};

void TestClassGame::theClassAnswerIsTheMostVotedBox_data()
{
    // Each vote: pupil * 10 + box, in the order they come.
    QTest::addColumn<QList<int>>("votes");
    QTest::addColumn<int>("answer"); // -1: none
    QTest::newRow("no vote") << QList<int>{} << -1;
    QTest::newRow("a clear majority") << QList<int>{2, 11, 22, 32, 40} << 2;
    QTest::newRow("a tie goes to the box that got there first") << QList<int>{3, 13, 21, 31} << 3;
    QTest::newRow("the other order, the other box") << QList<int>{1, 11, 23, 33} << 1;
    // D reaches two; A draws level later, and B only through a change.
    QTest::newRow("a later equaliser does not win") << QList<int>{3, 10, 21, 33, 40, 11} << 3;
    // B reaches two first, loses one to a change, and reaches two again after D.
    QTest::newRow("a count reached again counts from then") << QList<int>{1, 11, 10, 23, 33, 41} << 3;
    QTest::newRow("a change moves the majority") << QList<int>{0, 10, 22, 12} << 2;
}

void TestClassGame::theClassAnswerIsTheMostVotedBox()
{
    QFETCH(QList<int>, votes);
    QFETCH(int, answer);
    Room room;
    for (int i = 0; i < 5; ++i)
        room.add(QStringLiteral("Pupil %1").arg(QChar(u'A' + i)));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    for (int v : votes) {
        room.clock.advance(100);
        QCOMPARE(room.game.vote(static_cast<size_t>(v / 10), 1, v % 10), VoteResult::Taken);
    }
    const auto got = room.game.classAnswer();
    QCOMPARE(got.value_or(-1), answer);
    QCOMPARE(room.game.lock().value_or(-1), answer);
    QCOMPARE(room.game.phase(), ClassPhase::Locked);
    QVERIFY(!room.game.overruled());
}

void TestClassGame::aPupilHasOneVoteThatAChangeReplaces()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    room.add(QStringLiteral("Ben"));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    QCOMPARE(room.vote(ann, 0).status, 200);
    QCOMPARE(room.vote(ann, 0).status, 200);
    QCOMPARE(room.game.votes(), (std::array<int, 4>{1, 0, 0, 0}));
    room.clock.advance(4000);
    QCOMPARE(room.vote(ann, 2).status, 200);
    QCOMPARE(room.game.votes(), (std::array<int, 4>{0, 0, 1, 0}));
    QCOMPARE(room.game.votedCount(), 1);
    QCOMPARE(room.state(ann).json.value(QStringLiteral("vote")).toInt(), 2);
    // The vote counts from when it was changed: 4 s of 20, 900 points.
    room.game.lock();
    room.game.reveal(2);
    QCOMPARE(room.game.pupils()[ann].gained, 900);
}

void TestClassGame::votesAreTakenOnlyWhileTheQuestionIsOpen()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    // In the lobby, and with the game started but no answers shown yet.
    QCOMPARE(room.vote(ann, 0, 0).status, 409);
    room.game.start();
    QCOMPARE(room.vote(ann, 0, 1).status, 409);
    room.game.openQuestion(kAnswers, kAll);
    // A vote for another question is refused.
    QCOMPARE(room.vote(ann, 0, 2).status, 409);
    // Not a box, or not a number.
    QCOMPARE(room.vote(ann, 4).status, 400);
    QCOMPARE(room.vote(ann, -1).status, 400);
    QCOMPARE(room.request("POST", "/vote", "q=1&box=x", room.cookies[ann]).status, 400);
    QCOMPARE(room.request("POST", "/vote", "q=1&box=1&extra=1", room.cookies[ann]).status, 400);
    QCOMPARE(room.request("GET", "/vote", {}, room.cookies[ann]).status, 405);
    // Without a session.
    QCOMPARE(room.request("POST", "/vote", "q=1&box=1").status, 401);
    QCOMPARE(room.game.votes(), (std::array<int, 4>{0, 0, 0, 0}));

    QCOMPARE(room.vote(ann, 1).status, 200);
    room.game.lock();
    const Page late = room.vote(ann, 3);
    QCOMPARE(late.status, 409);
    QCOMPARE(room.game.votes(), (std::array<int, 4>{0, 1, 0, 0}));
    room.game.reveal(1);
    QCOMPARE(room.vote(ann, 3).status, 409);
    room.game.finish();
    QCOMPARE(room.vote(ann, 3).status, 409);
    QCOMPARE(room.game.pupils()[ann].vote, 1);
}

void TestClassGame::theVotesCloseWhenEveryoneHasVotedOrTheTimeIsUp()
{
    Room room(10);
    const size_t ann = room.add(QStringLiteral("Ann"));
    const size_t ben = room.add(QStringLiteral("Ben"));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    QCOMPARE(room.game.playingCount(), 2);
    QVERIFY(!room.game.lockDue());
    QCOMPARE(room.game.msLeft(), 10000);
    room.vote(ann, 1);
    QVERIFY(!room.game.lockDue());
    room.vote(ben, 2);
    QVERIFY(room.game.everyoneVoted());
    QVERIFY(room.game.lockDue());

    // The next question: nobody votes, the time runs out.
    room.game.lock();
    room.game.reveal(1);
    room.game.openQuestion(kAnswers, kAll);
    room.clock.advance(9999);
    QVERIFY(!room.game.lockDue());
    QCOMPARE(room.game.msLeft(), 1);
    room.clock.advance(1);
    QVERIFY(room.game.timeUp());
    QVERIFY(room.game.lockDue());
    // A vote at the bell is too late, and nobody voted: the game gets no answer.
    QCOMPARE(room.vote(ann, 0).status, 409);
    QCOMPARE(room.game.lock(), std::nullopt);

    // Until the teacher locks it: no time runs out.
    Room open(0);
    const size_t cy = open.add(QStringLiteral("Cy"));
    open.add(QStringLiteral("Di"));
    open.game.start();
    open.game.openQuestion(kAnswers, kAll);
    open.clock.advance(10 * 60 * 1000);
    // Di's page has not asked for ten minutes: the class does not wait for her.
    open.state(cy);
    QVERIFY(!open.game.lockDue());
    QCOMPARE(open.vote(cy, 3).status, 200);
    QCOMPARE(open.game.playingCount(), 1);
    QVERIFY(open.game.lockDue());
}

void TestClassGame::theTeacherOverrules()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    const size_t ben = room.add(QStringLiteral("Ben"));
    const size_t cy = room.add(QStringLiteral("Cy"));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    room.vote(ann, 0);
    room.vote(ben, 0);
    room.vote(cy, 3);
    room.game.overrule(3);
    QCOMPARE(room.game.phase(), ClassPhase::Locked);
    QVERIFY(room.game.overruled());
    QCOMPARE(room.game.chosen(), std::optional<int>(3));
    // The lock that follows keeps the teacher's box.
    QCOMPARE(room.game.lock(), std::optional<int>(3));
    // The points still follow each pupil's own vote.
    room.game.reveal(0);
    QCOMPARE(room.game.pupils()[ann].right, 1);
    QCOMPARE(room.game.pupils()[ben].right, 1);
    QCOMPARE(room.game.pupils()[cy].right, 0);
    // An overrule after the lock changes nothing.
    room.game.openQuestion(kAnswers, kAll);
    room.vote(ann, 2);
    QCOMPARE(room.game.lock(), std::optional<int>(2));
    room.game.overrule(1);
    QCOMPARE(room.game.chosen(), std::optional<int>(2));
    QVERIFY(!room.game.overruled());
}

void TestClassGame::pointsFallWithTimeToHalf_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<qint64>("window");
    QTest::addColumn<int>("points");
    QTest::newRow("at once") << qint64(0) << qint64(20000) << 1000;
    QTest::newRow("a quarter") << qint64(5000) << qint64(20000) << 875;
    QTest::newRow("half") << qint64(10000) << qint64(20000) << 750;
    QTest::newRow("at the bell") << qint64(20000) << qint64(20000) << 500;
    QTest::newRow("rounded") << qint64(333) << qint64(10000) << 983;
    QTest::newRow("never under 500") << qint64(90000) << qint64(30000) << 500;
}

void TestClassGame::pointsFallWithTimeToHalf()
{
    QFETCH(qint64, ms);
    QFETCH(qint64, window);
    QFETCH(int, points);
    QCOMPARE(ClassGame::pointsFor(ms, window), points);
}

void TestClassGame::pointsGoToRightVotesOnlyAsTheGameShowsTheBox()
{
    for (const int seconds : kClassOpenSeconds) {
        Room room(seconds);
        const qint64 window = seconds > 0 ? seconds * 1000 : kClassUntilLockedSeconds * 1000;
        QCOMPARE(room.game.pointsWindowMs(), window);
        const size_t ann = room.add(QStringLiteral("Ann"));
        const size_t ben = room.add(QStringLiteral("Ben"));
        const size_t cy = room.add(QStringLiteral("Cy"));
        room.game.start();
        room.game.openQuestion(kAnswers, kAll);
        room.clock.advance(window / 4);
        room.vote(ann, 1);
        room.vote(ben, 2);
        room.game.lock();
        QCOMPARE(room.game.pupils()[ann].points, 0); // not before the box is shown
        room.game.reveal(1);
        QCOMPARE(room.game.pupils()[ann].gained, 875);
        QCOMPARE(room.game.pupils()[ann].points, 875);
        QCOMPARE(room.game.pupils()[ann].right, 1);
        QCOMPARE(room.game.pupils()[ben].points, 0);
        QCOMPARE(room.game.pupils()[cy].points, 0); // no vote, no points
        // A second question adds up.
        room.game.openQuestion(kAnswers, kAll);
        room.vote(ann, 0);
        room.game.reveal(0); // shown without a lock (the money taken): the votes count
        QCOMPARE(room.game.pupils()[ann].points, 1875);
        QCOMPARE(room.game.pupils()[ann].right, 2);
        // Shown twice, counted once.
        room.game.reveal(0);
        QCOMPARE(room.game.pupils()[ann].points, 1875);
    }
}

void TestClassGame::theBoardAndThePlaces()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    const size_t ben = room.add(QStringLiteral("Ben"));
    const size_t cy = room.add(QStringLiteral("Cy"));
    const size_t di = room.add(QStringLiteral("Di"));
    const size_t ed = room.add(QStringLiteral("Ed"));
    room.game.start();
    // Question 1: Cy at once (1000), Ben and Di after 10 s (750).
    room.game.openQuestion(kAnswers, kAll);
    room.vote(cy, 0);
    room.clock.advance(10000);
    room.vote(ben, 0);
    room.vote(di, 0);
    room.vote(ann, 3);
    room.game.lock();
    room.game.reveal(0);
    QCOMPARE(room.game.board(), (std::vector<size_t>{cy, ben, di, ann, ed}));
    QCOMPARE(room.game.placeOf(cy), 1);
    QCOMPARE(room.game.placeOf(ben), 2);
    QCOMPARE(room.game.placeOf(di), 2);
    QCOMPARE(room.game.placeOf(ann), 4);
    QCOMPARE(room.game.placeOf(ed), 4);
    // Question 2: Ann at 5 s (875), Ed at 20 s... too late; Ed at 19 s (525).
    room.game.openQuestion(kAnswers, kAll);
    room.clock.advance(5000);
    room.vote(ann, 2);
    room.clock.advance(14000);
    room.vote(ed, 2);
    room.game.lock();
    room.game.reveal(2);
    QCOMPARE(room.game.board(), (std::vector<size_t>{cy, ann, ben, di, ed}));
    QCOMPARE(room.state(ann).json.value(QStringLiteral("place")).toInt(), 2);
    QCOMPARE(room.state(ed).json.value(QStringLiteral("place")).toInt(), 5);
    // Equal points: more right answers first.
    Room tie;
    const size_t fay = tie.add(QStringLiteral("Fay"));
    const size_t gus = tie.add(QStringLiteral("Gus"));
    tie.game.start();
    tie.game.openQuestion(kAnswers, kAll);
    tie.vote(fay, 0); // 1000 in one
    tie.game.reveal(0);
    tie.game.openQuestion(kAnswers, kAll);
    tie.clock.advance(20000 - 1);
    tie.vote(gus, 0); // 500 and 500 in two
    tie.game.reveal(0);
    tie.game.openQuestion(kAnswers, kAll);
    tie.clock.advance(20000 - 1);
    tie.vote(gus, 0);
    tie.game.reveal(0);
    QCOMPARE(tie.game.pupils()[gus].points, tie.game.pupils()[fay].points);
    QCOMPARE(tie.game.board(), (std::vector<size_t>{gus, fay}));
    QCOMPARE(tie.game.placeOf(fay), 1);
}

void TestClassGame::aLateJoinerPlaysFromTheNextQuestion()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    const size_t late = room.add(QStringLiteral("Late Larry"));
    QCOMPARE(room.state(late).json.value(QStringLiteral("phase")).toString(), QStringLiteral("late"));
    QVERIFY(!room.state(late).json.contains(QStringLiteral("answers")));
    QCOMPARE(room.vote(late, 0).status, 409);
    // The class does not wait for the late joiner.
    room.vote(ann, 0);
    QCOMPARE(room.game.playingCount(), 1);
    QVERIFY(room.game.everyoneVoted());
    room.game.lock();
    room.game.reveal(0);
    QCOMPARE(room.state(late).json.value(QStringLiteral("phase")).toString(), QStringLiteral("late"));
    QCOMPARE(room.game.pupils()[late].points, 0);
    // The next question is theirs.
    room.game.openQuestion(kAnswers, kAll);
    QCOMPARE(room.state(late).json.value(QStringLiteral("phase")).toString(), QStringLiteral("open"));
    QCOMPARE(room.vote(late, 1).status, 200);
    QCOMPARE(room.game.playingCount(), 2);
    room.game.reveal(1);
    QCOMPARE(room.game.pupils()[late].right, 1);
    // One who joins between questions plays the next one.
    const size_t between = room.add(QStringLiteral("Between Bea"));
    room.game.openQuestion(kAnswers, kAll);
    QCOMPARE(room.vote(between, 1).status, 200);
}

void TestClassGame::aPupilWhoDropsKeepsTheScoreAndComesBack()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    const size_t ben = room.add(QStringLiteral("Ben"));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    room.vote(ann, 0);
    room.vote(ben, 0);
    room.game.lock();
    room.game.reveal(0);
    const int annPoints = room.game.pupils()[ann].points;
    QCOMPARE(annPoints, 1000);

    // Ann's phone drops: her page asks nothing for a while. The class plays on
    // without waiting for her.
    room.clock.advance(kClassAwayMs + 1);
    room.state(ben);
    room.game.openQuestion(kAnswers, kAll);
    QCOMPARE(room.game.playingCount(), 1);
    room.vote(ben, 1);
    QVERIFY(room.game.lockDue());
    room.game.lock();
    room.game.reveal(1);

    // The same page comes back: its session goes on, with the points.
    room.game.openQuestion(kAnswers, kAll);
    const Page back = room.state(ann);
    QCOMPARE(back.status, 200);
    QCOMPARE(back.json.value(QStringLiteral("points")).toInt(), annPoints);
    QCOMPARE(room.game.playingCount(), 2);

    // A new device: the name is refused until the teacher lets her back in.
    QCOMPARE(room.join(QStringLiteral("ann")).status, 409);
    room.game.letBackIn(ann);
    const Page again = room.join(QStringLiteral("Ann"));
    QCOMPARE(again.status, 200);
    QCOMPARE(again.json.value(QStringLiteral("points")).toInt(), annPoints);
    QCOMPARE(room.game.pupils().size(), size_t(2));
    // The old session opens nothing any more; the new one votes.
    QCOMPARE(room.state(ann).status, 401);
    room.cookies[ann] = again.cookie;
    QCOMPARE(room.vote(ann, 2).status, 200);
    // Let back in once: a third device is refused again.
    QCOMPARE(room.join(QStringLiteral("Ann")).status, 409);
}

void TestClassGame::theTeacherRemovesAName()
{
    Room room;
    const size_t rude = room.add(QStringLiteral("Rude Name"));
    const size_t ann = room.add(QStringLiteral("Ann"));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    room.vote(rude, 3);
    room.vote(ann, 0);
    room.game.remove(rude);
    QCOMPARE(room.game.votes(), (std::array<int, 4>{1, 0, 0, 0}));
    QCOMPARE(room.game.playingCount(), 1);
    QCOMPARE(room.state(rude).status, 401);
    QCOMPARE(room.vote(rude, 3).status, 401);
    room.game.reveal(0);
    QCOMPARE(room.game.board(), (std::vector<size_t>{ann}));
    QCOMPARE(room.game.placeOf(rude), 0);
    QVERIFY(!room.game.tableCsv().contains("Rude"));
    // The name is free again, as a new pupil from the next question.
    const Page again = room.join(QStringLiteral("Rude Name"));
    QCOMPARE(again.status, 200);
    QCOMPARE(again.json.value(QStringLiteral("points")).toInt(), 0);
}

void TestClassGame::aBoxTakenOffTheQuestionLosesItsVotes()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    const size_t ben = room.add(QStringLiteral("Ben"));
    room.game.start();
    // An empty answer takes no vote.
    room.game.openQuestion({QStringLiteral("Yes"), QStringLiteral("No"), QString(), QStringLiteral("Maybe")},
                           kAll);
    QCOMPARE(room.vote(ann, 2).status, 400);
    room.vote(ann, 1);
    room.vote(ben, 3);
    room.clock.advance(50);
    room.vote(ann, 3);
    // Cutting the odds takes D off: its votes go, and those pupils vote again.
    room.game.setAvailable({true, true, false, false});
    QCOMPARE(room.game.votes(), (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(room.game.votedCount(), 0);
    QCOMPARE(room.vote(ben, 3).status, 400);
    QCOMPARE(room.vote(ben, 0).status, 200);
    QCOMPARE(room.game.lock(), std::optional<int>(0));
    const QJsonArray available = room.state(ann).json.value(QStringLiteral("available")).toArray();
    QCOMPARE(available.size(), 4);
    QCOMPARE(available.at(3).toBool(), false);
    QCOMPARE(available.at(1).toBool(), true);
}

void TestClassGame::theSurveyIsTheClasssVotes()
{
    struct Case
    {
        std::array<int, 4> votes;
        std::optional<std::array<int, 4>> shares;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, std::nullopt},
        {{1, 1, 1, 0}, std::array<int, 4>{34, 33, 33, 0}},
        {{0, 2, 0, 1}, std::array<int, 4>{0, 67, 0, 33}},
        {{5, 0, 0, 0}, std::array<int, 4>{100, 0, 0, 0}},
        {{1, 2, 3, 1}, std::array<int, 4>{14, 29, 43, 14}},
    };
    for (const Case &c : cases) {
        Room room;
        room.game.start();
        std::vector<std::pair<size_t, int>> ballots;
        for (int box = 0; box < 4; ++box)
            for (int n = 0; n < c.votes[static_cast<size_t>(box)]; ++n)
                ballots.emplace_back(room.add(QStringLiteral("Pupil %1 %2").arg(box).arg(n)), box);
        room.game.openQuestion(kAnswers, kAll);
        for (const auto &[pupil, box] : ballots)
            QCOMPARE(room.vote(pupil, box).status, 200);
        QCOMPARE(room.game.shares(), c.shares);
    }
}

void TestClassGame::thePageNeverHoldsTheRightBoxBeforeItIsShown()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    QCOMPARE(room.state(ann).json.value(QStringLiteral("phase")).toString(), QStringLiteral("lobby"));
    room.game.start();
    QCOMPARE(room.state(ann).json.value(QStringLiteral("phase")).toString(), QStringLiteral("between"));
    room.game.openQuestion(kAnswers, kAll);
    for (const char *phase : {"open", "locked"}) {
        const Page page = room.state(ann);
        QCOMPARE(page.json.value(QStringLiteral("phase")).toString(), QLatin1String(phase));
        QVERIFY(!page.json.contains(QStringLiteral("correct")));
        QVERIFY(!page.json.contains(QStringLiteral("gained")));
        QCOMPARE(page.json.value(QStringLiteral("answers")).toArray().at(1).toString(),
                 QStringLiteral("Rome"));
        // The answers' order gives nothing away either: it is the game's.
        if (QLatin1String(phase) == QLatin1String("open"))
            room.vote(ann, 1);
        room.game.lock();
    }
    // Also the vote's own reply says nothing of the right box.
    room.game.openQuestion(kAnswers, kAll);
    const Page voted = room.vote(ann, 0);
    QVERIFY(!voted.json.contains(QStringLiteral("correct")));
    QVERIFY(!QJsonDocument(voted.json).toJson().contains("correct"));
    room.game.reveal(2);
    const Page shown = room.state(ann);
    QCOMPARE(shown.json.value(QStringLiteral("phase")).toString(), QStringLiteral("shown"));
    QCOMPARE(shown.json.value(QStringLiteral("correct")).toInt(), 2);
    QCOMPARE(shown.json.value(QStringLiteral("vote")).toInt(), 0);
    QCOMPARE(shown.json.value(QStringLiteral("gained")).toInt(), 0);
    room.game.finish();
    const Page over = room.state(ann);
    QCOMPARE(over.json.value(QStringLiteral("phase")).toString(), QStringLiteral("over"));
    QCOMPARE(over.json.value(QStringLiteral("place")).toInt(), 1);
    QCOMPARE(room.join(QStringLiteral("Newcomer")).status, 409);
}

void TestClassGame::joiningFollowsTheLiveTestsRules()
{
    Room room;
    room.game.setJoinCode(QStringLiteral("4321"));
    struct Case
    {
        const char *code;
        const char *name;
        int status;
    };
    const Case cases[] = {
        {"4321", "Ann", 200},
        {"4321", "ANN", 409},         // the same name, in capitals
        {"4321", "  Ann ", 409},      // the same name, with blanks
        {"4321", "", 400},            // no name
        {"4321", "a/b", 400},         // a name that cannot name a file
        {"1234", "Ben", 403},         // the wrong code
        {" 4321 ", "Ben  Smith", 200} // blanks round the code are forgiven
    };
    for (const Case &c : cases)
        QCOMPARE(room.join(QString::fromLatin1(c.name), QString::fromLatin1(c.code)).status, c.status);
    QCOMPARE(room.game.pupils().back().name, QStringLiteral("Ben Smith"));
    // Five wrong codes from one address lock it out a minute, the right code too.
    for (int i = 0; i < kLiveWrongCodesAllowed - 1; ++i)
        QCOMPARE(room.join(QStringLiteral("Cy"), QStringLiteral("1111")).status, 403);
    QCOMPARE(room.join(QStringLiteral("Cy"), QStringLiteral("1111")).status, 429);
    QCOMPARE(room.join(QStringLiteral("Cy"), QStringLiteral("4321")).status, 429);
    room.clock.advance(kLiveLockOutMs);
    QCOMPARE(room.join(QStringLiteral("Cy"), QStringLiteral("4321")).status, 200);
    // A new code: the old one opens nothing.
    room.game.newCode();
    QVERIFY(room.game.joinCode() != QStringLiteral("4321"));
    QCOMPARE(room.join(QStringLiteral("Di"), QStringLiteral("4321")).status, 403);
    // A request that is not a form, or another route.
    QCOMPARE(room.request("POST", "/join", "%zz").status, 400);
    QCOMPARE(room.request("GET", "/answer", {}).status, 404);
}

void TestClassGame::theTableIsACsvInBoardOrder()
{
    Room room;
    const size_t ann = room.add(QStringLiteral("Ann"));
    const size_t eq = room.add(QStringLiteral("=Sum"));
    room.add(QStringLiteral("O'Neil, Jo"));
    room.game.start();
    room.game.openQuestion(kAnswers, kAll);
    room.clock.advance(2000);
    room.vote(eq, 1);
    room.clock.advance(2000);
    room.vote(ann, 1);
    room.game.reveal(1);
    QCOMPARE(room.game.tableCsv(), QByteArray("\xEF\xBB\xBF"
                                              "Name,Right answers,Points\r\n"
                                              "'=Sum,1,950\r\n"
                                              "Ann,1,900\r\n"
                                              "\"O'Neil, Jo\",0,0\r\n"));
}

QTEST_GUILESS_MAIN(TestClassGame)
#include "test_classgame.moc"
