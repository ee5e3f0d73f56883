/*
 * Keeps the rules of a class game: pupils join with the board's code and a name, vote on the open
 * question, and score when the right box is shown. The teacher's calls move m_phase from Lobby to
 * Between, then through Open, Locked and Shown for each question, and finish ends it in Over; most
 * of these calls do nothing in a phase they do not fit. Each pupil's vote is kept on the pupil and
 * summed in m_counts, while m_reached records when each box reached each count so that ties can be
 * settled. Pupils' requests enter through handle, which routes them to join, castVote or state and
 * answers with compact JSON. Every state change goes through notify, which calls the changed
 * callback.
 */
#include "classgame/classgame.h"

#include "mctest/classresults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

QString say(const char *text)
{
    return QCoreApplication::translate("ClassGame", text);
}

LiveResponse json(int status, const QJsonObject &object)
{
    LiveResponse r;
    r.status = status;
    r.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return r;
}

// Every refusal has the same body: an object holding the message under "error".
LiveResponse refusal(int status, const QString &message)
{
    return json(status, QJsonObject{{QStringLiteral("error"), message}});
}

// Over leaves the switch and takes the final return, which also covers any value outside the enum.
const char *phaseName(ClassPhase phase)
{
    switch (phase) {
    case ClassPhase::Lobby:
        return "lobby";
    case ClassPhase::Between:
        return "between";
    case ClassPhase::Open:
        return "open";
    case ClassPhase::Locked:
        return "locked";
    case ClassPhase::Shown:
        return "shown";
    case ClassPhase::Over:
        break;
    }
    return "over";
}

} // namespace

// The join code is random from the start. An openSeconds value not in kClassOpenSeconds is
// dropped, leaving m_openSeconds at its default of 20.
ClassGame::ClassGame(const Clock &clock, int openSeconds) : m_clock(clock), m_code(newJoinCode())
{
    setOpenSeconds(openSeconds);
}

void ClassGame::setJoinCode(const QString &code)
{
    // Setting the code it already has does not notify.
    if (m_code == code)
        return;
    m_code = code;
    notify();
}

void ClassGame::newCode()
{
    // Draws until the new code differs from the current one, so the old code stops admitting
    // anyone. The guard is reset before the new code takes effect.
    QString code = newJoinCode();
    while (code == m_code)
        code = newJoinCode();
    m_guard.reset();
    setJoinCode(code);
}

void ClassGame::setOpenSeconds(int seconds)
{
    // Any other value, such as 15, is ignored and the current setting stays.
    if (std::find(kClassOpenSeconds.begin(), kClassOpenSeconds.end(), seconds) == kClassOpenSeconds.end())
        return;
    m_openSeconds = seconds;
}

qint64 ClassGame::pointsWindowMs() const
{
    // With 0 (open until locked), points are measured against 30 s, that is 30000 ms. With a 20 s
    // setting the window is 20000 ms.
    return qint64(m_openSeconds > 0 ? m_openSeconds : kClassUntilLockedSeconds) * 1000;
}

// Points fall linearly from 1000 at 0 ms, reaching 500 when twice the window has passed, and never
// go below 500. For example, with a window of 20000 and ms of 10000: 1000 × (1 − 10000/40000) =
// 750. A negative ms counts as 0 and gives 1000. A window of 0 or less gives 500.
int ClassGame::pointsFor(qint64 ms, qint64 windowMs)
{
    if (windowMs <= 0)
        return kClassLeastPoints;
    const double t = static_cast<double>(std::max<qint64>(ms, 0));
    const double points = kClassBestPoints * (1.0 - t / (2.0 * static_cast<double>(windowMs)));
    return std::max(kClassLeastPoints, static_cast<int>(std::lround(points)));
}

void ClassGame::start()
{
    if (m_phase != ClassPhase::Lobby)
        return;
    m_phase = ClassPhase::Between;
    notify();
}

// Withdrawing first takes an open vote out of the counts. Dropping the token makes pupilFor refuse
// this pupil's cookie. The entry stays in m_pupils, so the indices held by m_byToken and the board
// stay valid.
void ClassGame::remove(size_t index)
{
    if (index >= m_pupils.size() || m_pupils[index].removed)
        return;
    ClassPupil &p = m_pupils[index];
    withdraw(p);
    p.removed = true;
    m_byToken.remove(p.tokenHash);
    notify();
}

void ClassGame::letBackIn(size_t index)
{
    // A removed pupil cannot be let back in; only a present one can.
    if (index >= m_pupils.size() || m_pupils[index].removed)
        return;
    m_pupils[index].letBackIn = true;
    notify();
}

void ClassGame::finish()
{
    // Works from any phase, including the lobby.
    if (m_phase == ClassPhase::Over)
        return;
    m_phase = ClassPhase::Over;
    notify();
}

void ClassGame::openQuestion(const std::array<QString, 4> &answers, const std::array<bool, 4> &available)
{
    // Works from Between, Open, Locked or Shown, and each call moves to the next question number.
    if (m_phase == ClassPhase::Lobby || m_phase == ClassPhase::Over)
        return;
    ++m_question;
    m_phase = ClassPhase::Open;
    m_answers = answers;
    m_available = available;
    // A box whose answer text is empty is never available, whatever the caller passes.
    for (int b = 0; b < 4; ++b)
        m_available[static_cast<size_t>(b)] =
            available[static_cast<size_t>(b)] && !answers[static_cast<size_t>(b)].isEmpty();
    m_counts.fill(0);
    // Each box's list restarts with one entry, for the count 0.
    for (auto &r : m_reached)
        r.assign(1, 0);
    // The opening time is the base for msLeft, timeUp and the points of each vote.
    m_openedMs = m_clock.steadyMs();
    m_chosen.reset();
    m_overruled = false;
    m_correct = -1;
    // The last question's votes and gains are cleared; the totals of points and right answers are
    // kept.
    for (ClassPupil &p : m_pupils) {
        p.vote = -1;
        p.voteMs = 0;
        p.gained = 0;
    }
    notify();
}

void ClassGame::setAvailable(const std::array<bool, 4> &available)
{
    if (m_phase != ClassPhase::Open)
        return;
    bool change = false;
    // Boxes are only taken off here: a true for a box already off does not bring it back.
    for (int b = 0; b < 4; ++b) {
        const auto k = static_cast<size_t>(b);
        if (m_available[k] && !available[k]) {
            m_available[k] = false;
            change = true;
        }
    }
    if (!change)
        return;
    // Pupils whose vote is on a box just taken off are withdrawn, which lowers its count, and they
    // may vote again.
    for (ClassPupil &p : m_pupils)
        if (p.vote >= 0 && !m_available[static_cast<size_t>(p.vote)])
            withdraw(p);
    notify();
}

// A pupil who joins during question 3 gets fromQuestion 4, so they are not playing until
// m_question is 4.
bool ClassGame::playing(const ClassPupil &pupil) const
{
    return !pupil.removed && pupil.fromQuestion <= m_question;
}

void ClassGame::withdraw(ClassPupil &pupil)
{
    if (m_phase == ClassPhase::Open && pupil.vote >= 0)
        --m_counts[static_cast<size_t>(pupil.vote)];
    // Outside Open the vote is left in place, so a locked or shown question keeps each pupil's box
    // for reveal and state.
    if (m_phase == ClassPhase::Open) {
        pupil.vote = -1;
        pupil.voteMs = 0;
    }
}

// m_reached[box][c] takes a fresh stamp whenever the box's count rises to c. For example, B going
// to 2 votes at stamp 7 stores 7 at index 2. If a withdrawal brings B back to 1 and another vote
// brings it to 2 again, the stamp at index 2 is overwritten.
void ClassGame::count(int box)
{
    const auto k = static_cast<size_t>(box);
    const int c = ++m_counts[k];
    auto &reached = m_reached[k];
    if (static_cast<int>(reached.size()) <= c)
        reached.resize(static_cast<size_t>(c) + 1, 0);
    reached[static_cast<size_t>(c)] = ++m_stamp;
}

VoteResult ClassGame::vote(size_t index, int question, int box)
{
    if (index >= m_pupils.size())
        return VoteResult::NotPlaying;
    ClassPupil &p = m_pupils[index];
    // A page showing an earlier question number is refused here, as is any vote once a timed
    // question runs out.
    if (m_phase != ClassPhase::Open || question != m_question || timeUp())
        return VoteResult::NotOpen;
    if (!playing(p))
        return VoteResult::NotPlaying;
    if (box < 0 || box > 3 || !m_available[static_cast<size_t>(box)])
        return VoteResult::BadBox;
    // Voting the same box again keeps its first time, and so its points.
    if (p.vote == box)
        return VoteResult::Taken; // the same box again keeps its first time
    // Changing boxes withdraws the old vote and records a new time, so the earlier timestamp is
    // lost.
    withdraw(p);
    p.vote = box;
    p.voteMs = m_clock.steadyMs();
    count(box);
    notify();
    return VoteResult::Taken;
}

// Example: counts {1,1,1,0} give a total of 3, floors {33,33,33,0} and remainders {1,1,1,0}. The
// one point left goes to A, the first of the largest remainders, giving {34,33,33,0}.
std::optional<std::array<int, 4>> ClassGame::shares() const
{
    int total = 0;
    for (int c : m_counts)
        total += c;
    if (total == 0)
        return std::nullopt;
    std::array<int, 4> out{};
    std::array<int, 4> remainder{};
    int given = 0;
    for (size_t b = 0; b < 4; ++b) {
        out[b] = m_counts[b] * 100 / total;
        remainder[b] = m_counts[b] * 100 % total;
        given += out[b];
    }
    // The points left go to the largest remainders, A first among equals.
    while (given < 100) {
        size_t best = 0;
        for (size_t b = 1; b < 4; ++b)
            if (remainder[b] > remainder[best])
                best = b;
        ++out[best];
        // Marking the remainder -1 keeps a box from taking a second extra point.
        remainder[best] = -1;
        ++given;
    }
    return out;
}

int ClassGame::playingCount() const
{
    const qint64 now = m_clock.steadyMs();
    int n = 0;
    // A playing pupil counts if they voted, or if their page asked within the last 15 s; pupilFor
    // refreshes lastSeenMs on every request.
    for (const ClassPupil &p : m_pupils)
        n += playing(p) && (p.vote >= 0 || now - p.lastSeenMs <= kClassAwayMs);
    return n;
}

int ClassGame::votedCount() const
{
    int n = 0;
    for (const ClassPupil &p : m_pupils)
        n += playing(p) && p.vote >= 0;
    return n;
}

qint64 ClassGame::msLeft() const
{
    if (m_phase != ClassPhase::Open || m_openSeconds <= 0)
        return 0;
    // Example: a 20 s question with 12500 ms gone gives 7500. The result never goes below 0.
    return std::max<qint64>(0, qint64(m_openSeconds) * 1000 - (m_clock.steadyMs() - m_openedMs));
}

bool ClassGame::timeUp() const
{
    // An untimed question never runs out of time.
    return m_openSeconds > 0 && m_clock.steadyMs() - m_openedMs >= qint64(m_openSeconds) * 1000;
}

bool ClassGame::everyoneVoted() const
{
    const int voted = votedCount();
    // At least one vote is needed, so a class with no votes does not lock at once. Voters are
    // counted in both figures, so "at least" here amounts to "equal".
    return voted > 0 && voted >= playingCount();
}

std::optional<int> ClassGame::classAnswer() const
{
    std::optional<int> best;
    // Example: A and C both have 3 votes, and A reached 3 at stamp 9 while C reached it at stamp
    // 5. C wins because it got there first. The index c always exists, since the box rose to that
    // count during this question.
    for (int b = 0; b < 4; ++b) {
        const auto k = static_cast<size_t>(b);
        const int c = m_counts[k];
        if (c <= 0 || !m_available[k])
            continue;
        if (!best) {
            best = b;
            continue;
        }
        const auto bk = static_cast<size_t>(*best);
        const int bc = m_counts[bk];
        if (c > bc ||
            (c == bc && m_reached[k][static_cast<size_t>(c)] < m_reached[bk][static_cast<size_t>(c)]))
            best = b;
    }
    return best;
}

std::optional<int> ClassGame::lock()
{
    // Outside Open, the earlier choice is returned and the phase does not change, so a second call
    // gives the same answer.
    if (m_phase != ClassPhase::Open)
        return m_chosen;
    m_phase = ClassPhase::Locked;
    // Gives no answer when nothing has been voted.
    m_chosen = classAnswer();
    notify();
    return m_chosen;
}

void ClassGame::overrule(int box)
{
    // The teacher's box need not be available or have votes; only Open is accepted.
    if (m_phase != ClassPhase::Open || box < 0 || box > 3)
        return;
    m_phase = ClassPhase::Locked;
    m_chosen = box;
    m_overruled = true;
    notify();
}

void ClassGame::reveal(int correctBox)
{
    if ((m_phase != ClassPhase::Open && m_phase != ClassPhase::Locked) || correctBox < 0 || correctBox > 3)
        return;
    m_phase = ClassPhase::Shown;
    m_correct = correctBox;
    // Example: with a 20 s setting, a right vote made 5000 ms after opening earns 1000 × (1 −
    // 5000/40000) = 875.
    const qint64 window = pointsWindowMs();
    for (ClassPupil &p : m_pupils) {
        p.gained = 0;
        // Removed pupils and those not yet playing score nothing, even with a matching vote.
        if (!playing(p) || p.vote != correctBox)
            continue;
        p.gained = pointsFor(p.voteMs - m_openedMs, window);
        p.points += p.gained;
        ++p.right;
    }
    notify();
}

std::vector<size_t> ClassGame::board() const
{
    std::vector<size_t> order;
    for (size_t i = 0; i < m_pupils.size(); ++i)
        if (!m_pupils[i].removed)
            order.push_back(i);
    // A stable sort keeps the index order, which is the join order, among pupils equal in points
    // and right answers.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const ClassPupil &pa = m_pupils[a];
        const ClassPupil &pb = m_pupils[b];
        if (pa.points != pb.points)
            return pa.points > pb.points;
        return pa.right > pb.right;
    });
    return order;
}

int ClassGame::placeOf(size_t index) const
{
    if (index >= m_pupils.size() || m_pupils[index].removed)
        return 0;
    // The place is 1 plus the number of present pupils with strictly more points. Points of 900,
    // 900 and 700 give places 1, 1 and 3. Right answers do not split places, though they do order
    // the board.
    int place = 1;
    for (const ClassPupil &p : m_pupils)
        place += !p.removed && p.points > m_pupils[index].points;
    return place;
}

QByteArray ClassGame::tableCsv() const
{
    // The column names stay English in every language, as the files do.
    QString text =
        csvRow({QStringLiteral("Name"), QStringLiteral("Right answers"), QStringLiteral("Points")});
    // Rows follow board order, with each name passed through csvText.
    for (size_t i : board()) {
        const ClassPupil &p = m_pupils[i];
        text += csvRow({csvText(p.name), QString::number(p.right), QString::number(p.points)});
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void ClassGame::notify()
{
    if (changed)
        changed();
}

// ---------------------------------------------------------------------------
// The pupils' requests

ClassPupil *ClassGame::pupilFor(const LiveRequest &request)
{
    // The cookie's token is looked up by its hash; a missing cookie or an unknown token gives
    // null. Each request that is found refreshes lastSeenMs, which keeps the pupil counted by
    // playingCount.
    const QByteArray token = sessionTokenIn(request.cookie, kClassCookie);
    const auto it = token.isEmpty() ? m_byToken.cend() : m_byToken.constFind(sessionTokenHash(token));
    if (it == m_byToken.cend())
        return nullptr;
    ClassPupil &p = m_pupils[*it];
    p.lastSeenMs = m_clock.steadyMs();
    return &p;
}

LiveResponse ClassGame::handle(const LiveRequest &request)
{
    // The checks run in this order: size (413), path (404), method (405, with Allow), content type
    // (415), form (400). Then join, or a session (401) for the other routes.
    if (request.body.size() > kLiveMaxBody)
        return refusal(413, say("The request is too large."));
    enum class Route { None, Join, State, Vote } route = Route::None;
    if (request.path == "/join")
        route = Route::Join;
    else if (request.path == "/state")
        route = Route::State;
    else if (request.path == "/vote")
        route = Route::Vote;
    if (route == Route::None)
        return refusal(404, say("There is no such page."));
    // state is read with GET; join and vote must be POST.
    const bool wantsPost = route != Route::State;
    if (request.method != (wantsPost ? "POST" : "GET")) {
        LiveResponse r = refusal(405, say("The request could not be understood."));
        r.headers << qMakePair(QByteArray("Allow"), QByteArray(wantsPost ? "POST" : "GET"));
        return r;
    }
    std::optional<QHash<QString, QString>> form;
    if (wantsPost) {
        if (!request.contentType.startsWith("application/x-www-form-urlencoded"))
            return refusal(415, say("The request could not be understood."));
        // The form is parsed here only to refuse a malformed body; join parses the body again
        // itself.
        form = parseForm(request.body);
        if (!form)
            return refusal(400, say("The request could not be understood."));
    }
    if (route == Route::Join)
        return join(request);
    ClassPupil *pupil = pupilFor(request);
    if (!pupil)
        return refusal(401, say("Please join the game first."));
    // form is set here, because Vote is a POST route.
    if (route == Route::Vote)
        return castVote(*pupil, *form);
    return state(*pupil);
}

LiveResponse ClassGame::join(const LiveRequest &request)
{
    const auto form = parseForm(request.body);
    if (!form || !form->contains(QStringLiteral("code")) || !form->contains(QStringLiteral("name")))
        return refusal(400, say("The request could not be understood."));
    if (m_phase == ClassPhase::Over)
        return refusal(409, say("The game is over."));
    // The code is judged by the guard, which also takes the address and the time, before the name
    // is read at all.
    switch (m_guard.check(request.address, form->value(QStringLiteral("code")), m_code, m_clock.steadyMs())) {
    case JoinGuard::Verdict::Admitted:
        break;
    case JoinGuard::Verdict::WrongCode:
        return refusal(403, say("That is not the code on the board. Please try again."));
    case JoinGuard::Verdict::LockedOut:
        return refusal(429, say("Too many wrong codes. Please wait a minute, then try again."));
    case JoinGuard::Verdict::Paused:
        // Only a paused verdict for which pauseBegan reports true notifies the window.
        if (m_guard.pauseBegan())
            notify();
        return refusal(429, say("Joining is paused for a moment. Please try again in a minute."));
    }
    // Only now is the name looked at: what it says tells nothing of the code.
    const QString name = acceptedPupilName(form->value(QStringLiteral("name")));
    if (name.isEmpty())
        return refusal(400, say("Please type your name (letters, numbers and blanks)."));

    // Drops any old token of the pupil, then makes a new one and maps its hash to the pupil's
    // index; the cookie carries the raw token. The index comes from pointer arithmetic, so p must
    // be an element of m_pupils.
    auto withSession = [this](ClassPupil &p) {
        const QByteArray token = newSessionToken();
        m_byToken.remove(p.tokenHash);
        p.tokenHash = sessionTokenHash(token);
        p.lastSeenMs = m_clock.steadyMs();
        m_byToken.insert(p.tokenHash, static_cast<size_t>(&p - m_pupils.data()));
        LiveResponse r = state(p);
        r.headers << qMakePair(QByteArray("Set-Cookie"), sessionCookie(kClassCookie, token));
        notify();
        return r;
    };
    for (ClassPupil &p : m_pupils) {
        // Names are compared ignoring case, so "Ana" blocks "ANA".
        if (p.removed || p.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Without letBackIn, a present name is refused. The flag is cleared when used, so it lets
        // one join through.
        if (!p.letBackIn)
            return refusal(409, say("Someone has already joined with this name. Please type another."));
        // Back in on a new session, with the points and the place; the lost
        // session opens nothing any more.
        p.letBackIn = false;
        return withSession(p);
    }
    int present = 0;
    for (const ClassPupil &p : m_pupils)
        present += !p.removed;
    // At most 200 present pupils, and 400 entries counting removed ones, since removed entries
    // stay in the vector.
    if (present >= kClassMaxPupils || m_pupils.size() >= size_t(kClassMaxPupils) * 2)
        return refusal(503, say("The class is full: no more pupils can join this game."));
    ClassPupil p;
    p.name = name;
    p.address = request.address;
    // A question already on its way is not theirs: they play from the next.
    p.fromQuestion = m_question + 1;
    m_pupils.push_back(std::move(p));
    // push_back may move the elements, so withSession is given back() taken after the push;
    // m_byToken holds indices, not pointers.
    return withSession(m_pupils.back());
}

LiveResponse ClassGame::castVote(ClassPupil &pupil, const QHash<QString, QString> &form)
{
    bool okQuestion = false;
    bool okBox = false;
    const int question = form.value(QStringLiteral("q")).toInt(&okQuestion);
    const int box = form.value(QStringLiteral("box")).toInt(&okBox);
    // Exactly the two fields q and box are accepted; an extra field or an unparsable number is
    // refused.
    if (!okQuestion || !okBox || form.size() != 2)
        return refusal(400, say("The request could not be understood."));
    switch (vote(static_cast<size_t>(&pupil - m_pupils.data()), question, box)) {
    case VoteResult::Taken:
        return state(pupil);
    case VoteResult::NotOpen:
        return refusal(409, say("The votes on this question are closed."));
    case VoteResult::NotPlaying:
        return refusal(409, say("You play from the next question."));
    case VoteResult::BadBox:
        // A bad box falls through to the generic 400.
        break;
    }
    return refusal(400, say("The request could not be understood."));
}

LiveResponse ClassGame::state(const ClassPupil &pupil) const
{
    const size_t index = static_cast<size_t>(&pupil - m_pupils.data());
    QJsonObject o;
    o[QStringLiteral("name")] = pupil.name;
    o[QStringLiteral("points")] = pupil.points;
    o[QStringLiteral("right")] = pupil.right;
    o[QStringLiteral("place")] = placeOf(index);
    int players = 0;
    for (const ClassPupil &p : m_pupils)
        players += !p.removed;
    o[QStringLiteral("players")] = players;
    o[QStringLiteral("question")] = m_question;
    const bool onQuestion =
        m_phase == ClassPhase::Open || m_phase == ClassPhase::Locked || m_phase == ClassPhase::Shown;
    // A pupil who is not playing the current question gets the phase "late", with no answers or
    // vote.
    if (onQuestion && !playing(pupil)) {
        o[QStringLiteral("phase")] = QStringLiteral("late");
        return json(200, o);
    }
    o[QStringLiteral("phase")] = QString::fromLatin1(phaseName(m_phase));
    if (!onQuestion)
        return json(200, o);
    QJsonArray answers;
    QJsonArray available;
    for (int b = 0; b < 4; ++b) {
        answers << m_answers[static_cast<size_t>(b)];
        available << m_available[static_cast<size_t>(b)];
    }
    o[QStringLiteral("answers")] = answers;
    o[QStringLiteral("available")] = available;
    o[QStringLiteral("vote")] = pupil.vote;
    // msLeft is sent only while a timed question is open.
    if (m_phase == ClassPhase::Open && m_openSeconds > 0)
        o[QStringLiteral("msLeft")] = msLeft();
    // The right box only once the game has shown it on the projector.
    if (m_phase == ClassPhase::Shown) {
        o[QStringLiteral("correct")] = m_correct;
        o[QStringLiteral("gained")] = pupil.gained;
    }
    return json(200, o);
}
