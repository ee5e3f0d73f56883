/*
 * Runs a live class test that pupils take in their browsers. `handle` checks each request's size,
 * path, method and form body, then passes it to join, state, answer, go, finish or picture. A
 * pupil is known by a random session token in a cookie; only its SHA-256 hex hash is kept, and
 * `m_byToken` maps that hash to the pupil's index in `m_pupils`. Every change is appended as a
 * text line to a journal, from which `resume` can rebuild the test, and is reported through the
 * optional `changed` callback. `JoinGuard` limits join-code guessing, and `FillLivePage` fills the
 * page's `{{...}}` placeholders with translated text.
 */
#include "mctest/livetest.h"

#include "questions/questionbank.h"
#include "questions/textcodec.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <chrono>

namespace {

// Largest picture file served. A bigger file is not read, so its bytes stay empty and the picture
// is refused with 404 like a missing one.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

// What the pupils are told, in the language of their browser.
namespace text {
const char *const wrongCode =
    QT_TRANSLATE_NOOP("LivePage", "That is not the code on the board. Please try again.");
const char *const lockedOut =
    QT_TRANSLATE_NOOP("LivePage", "Too many wrong codes. Please wait a minute, then try again.");
const char *const badName =
    QT_TRANSLATE_NOOP("LivePage", "Please type your name (letters, numbers and blanks).");
const char *const nameInUse =
    QT_TRANSLATE_NOOP("LivePage", "Someone has already joined with this name. Please type another.");
const char *const full =
    QT_TRANSLATE_NOOP("LivePage", "The class is full: no more pupils can join this test.");
const char *const over = QT_TRANSLATE_NOOP("LivePage", "The test is over.");
const char *const notStarted = QT_TRANSLATE_NOOP("LivePage", "The test has not started yet.");
const char *const finished = QT_TRANSLATE_NOOP("LivePage", "You have finished this test.");
const char *const joinFirst = QT_TRANSLATE_NOOP("LivePage", "Please join the test first.");
const char *const paused =
    QT_TRANSLATE_NOOP("LivePage", "Joining is paused for a moment. Please try again in a minute.");
const char *const badRequest = QT_TRANSLATE_NOOP("LivePage", "The request could not be understood.");
const char *const tooLarge = QT_TRANSLATE_NOOP("LivePage", "The request is too large.");
const char *const notFound = QT_TRANSLATE_NOOP("LivePage", "There is no such page.");
const char *const noPicture = QT_TRANSLATE_NOOP("LivePage", "Picture file not found");
} // namespace text

// Serialises the object compactly as the body, with the given status. Callers build every JSON
// answer through this.
LiveResponse json(int status, const QJsonObject &object)
{
    LiveResponse r;
    r.status = status;
    r.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return r;
}

// Every refusal has the same shape: a JSON object whose single "error" key holds a message the
// page can show.
LiveResponse refusal(int status, const QString &message)
{
    return json(status, QJsonObject{{QStringLiteral("error"), message}});
}

// Translates the message in the "LivePage" context with the request's speech, so the pupil reads
// it in their browser's language.
LiveResponse refusal(int status, const char *message, const Speech &say)
{
    return refusal(status, say.translate("LivePage", message));
}

// Percent-encodes the UTF-8 bytes, so blanks become %20. A value such as a name or address then
// stays one space-separated field in a journal line.
QByteArray encoded(const QString &s)
{
    return s.toUtf8().toPercentEncoding();
}

// Recognises a picture by its leading signature bytes. An empty result means none of these types
// matched, and `picture()` then treats the file as missing.
QByteArray pictureType(const QByteArray &bytes)
{
    if (bytes.startsWith("BM"))
        return "image/bmp";
    if (bytes.startsWith(QByteArray("\0\0\1\0", 4)))
        return "image/x-icon";
    if (bytes.startsWith("\x89PNG"))
        return "image/png";
    if (bytes.startsWith("\xFF\xD8"))
        return "image/jpeg";
    if (bytes.startsWith("GIF8"))
        return "image/gif";
    return {};
}

// `TrueFalse` and `SingleAnswer` have their own names. `SeveralAnswers`, and any value outside the
// switch, fall through to "several".
const char *panelName(AnswerPanel panel)
{
    switch (panel) {
    case AnswerPanel::TrueFalse:
        return "truefalse";
    case AnswerPanel::SingleAnswer:
        return "single";
    case AnswerPanel::SeveralAnswers:
        break;
    }
    return "several";
}

// Packs the selected flags into an int, with bit b set when display position b is selected. For
// example, positions 0 and 2 give 1 + 4 = 5, the number an "answer" journal line carries.
int selectionBits(const QuestionState &s)
{
    int bits = 0;
    for (int b = 0; b < kMaxOptions; ++b)
        bits |= s.selected[static_cast<size_t>(b)] ? 1 << b : 0;
    return bits;
}

} // namespace

// Only this hex digest is stored, indexed and journalled. The raw token exists only in the pupil's
// cookie, so the journal alone cannot open a session.
QByteArray sessionTokenHash(const QByteArray &token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

// Scans the `;`-separated Cookie header for `cookieName=`. The first matching item decides: a
// value that is not exactly 64 lowercase hex digits gives an empty result, and later items are not
// searched.
QByteArray sessionTokenIn(const QByteArray &cookieHeader, const char *cookieName)
{
    const QByteArray prefix = QByteArray(cookieName) + '=';
    for (const QByteArray &part : cookieHeader.split(';')) {
        const QByteArray item = part.trimmed();
        if (!item.startsWith(prefix))
            continue;
        const QByteArray token = item.mid(prefix.size());
        if (token.size() != 64)
            return {};
        for (char c : token)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return {};
        return token;
    }
    return {};
}

// Eight 32-bit words from the system generator make 32 bytes, which become 64 lowercase hex
// characters: exactly the form `sessionTokenIn` accepts.
QByteArray newSessionToken()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char *>(words.data()), sizeof words).toHex();
}

// With no Expires or Max-Age the cookie lasts for the browser session. HttpOnly keeps it from page
// scripts, and SameSite=Strict keeps it off cross-site requests.
QByteArray sessionCookie(const char *cookieName, const QByteArray &token)
{
    return QByteArray(cookieName) + '=' + token + "; Path=/; HttpOnly; SameSite=Strict";
}

// The order of checks matters. An address still locked out is refused first, then everyone is
// refused during a global pause, and only then is the trimmed code compared. A wrong code counts
// first toward the class-wide per-minute window; only if that does not start a pause does it count
// against the address. On the `kLiveWrongCodesAllowed`-th wrong code the address's count resets
// and it is locked out for `kLiveLockOutMs`. `m_pauseBegan` is cleared on entry, so it reports
// only this call.
JoinGuard::Verdict JoinGuard::check(const QString &address, const QString &typed, const QString &code,
                                    qint64 now)
{
    m_pauseBegan = false;
    // `operator[]` creates an entry for each address that asks, admitted or not; entries are
    // removed only by `reset()`.
    Lock &lock = m_locks[address];
    if (lock.until > now)
        return Verdict::LockedOut;
    // While the code is being guessed nobody joins, so no guess is answered.
    if (m_pausedUntil > now)
        return Verdict::Paused;
    if (typed.trimmed() != code) {
        if (wrongCode(now)) {
            m_pauseBegan = true;
            return Verdict::Paused;
        }
        if (++lock.wrong >= kLiveWrongCodesAllowed) {
            lock.wrong = 0;
            lock.until = now + kLiveLockOutMs;
            return Verdict::LockedOut;
        }
        return Verdict::WrongCode;
    }
    // A right code clears the address's wrong count, so earlier slips do not carry over.
    lock.wrong = 0;
    return Verdict::Admitted;
}

// Keeps the times of wrong codes from the last 60000 ms, dropping those at or before `now -
// 60000`, then adds this one. If more than `kLiveWrongCodesPerMinute` remain, the window empties
// and joining pauses for `kLiveGuessPauseMs`. For example, with a limit of 10, the eleventh wrong
// code within a minute starts the pause.
bool JoinGuard::wrongCode(qint64 now)
{
    while (!m_wrongCodes.isEmpty() && m_wrongCodes.first() <= now - 60 * 1000)
        m_wrongCodes.removeFirst();
    m_wrongCodes << now;
    if (m_wrongCodes.size() <= kLiveWrongCodesPerMinute)
        return false;
    m_wrongCodes.clear();
    m_pausedUntil = now + kLiveGuessPauseMs;
    m_guessing = true;
    return true;
}

// Called by `newCode`: a fresh code starts with no lockouts, no pause and no counted guesses.
void JoinGuard::reset()
{
    m_guessing = false;
    m_pausedUntil = 0;
    m_wrongCodes.clear();
    m_locks.clear();
}

// Parses an `application/x-www-form-urlencoded` body. An empty body gives an empty map, not a
// failure. The whole body is refused if it has more than `maxFields` pairs, a pair without `=` or
// with an empty key, a malformed `%` escape, invalid UTF-8, or a repeated key.
std::optional<QHash<QString, QString>> parseForm(const QByteArray &body, int maxFields)
{
    QHash<QString, QString> fields;
    if (body.isEmpty())
        return fields;
    const QList<QByteArray> pairs = body.split('&');
    if (pairs.size() > maxFields)
        return std::nullopt;
    // `+` becomes a blank before unescaping, so `%2B` still decodes to a literal plus. Each `%`
    // must be followed by two hex digits: "a%41" passes, but "a%4" and "%zz" are refused instead
    // of being passed through.
    auto decode = [](QByteArray part) -> std::optional<QString> {
        part.replace('+', ' ');
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (part[i] != '%')
                continue;
            if (i + 2 >= part.size() || !isxdigit(static_cast<unsigned char>(part[i + 1])) ||
                !isxdigit(static_cast<unsigned char>(part[i + 2])))
                return std::nullopt;
        }
        // A stateless decoder whose error flag is checked: invalid UTF-8 refuses the field rather
        // than turning into replacement characters.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString out = utf8(QByteArray::fromPercentEncoding(part));
        if (utf8.hasError())
            return std::nullopt;
        return out;
    };
    for (const QByteArray &pair : pairs) {
        // Only the first `=` splits the pair, so a value may itself contain `=`. `eq <= 0` refuses
        // both a missing `=` and an empty key.
        const qsizetype eq = pair.indexOf('=');
        if (eq <= 0)
            return std::nullopt;
        const auto key = decode(pair.left(eq));
        const auto value = decode(pair.mid(eq + 1));
        if (!key || !value || fields.contains(*key))
            return std::nullopt;
        fields.insert(*key, *value);
    }
    return fields;
}

// NFKC folds compatibility forms into their plain letters and blanks. Runs of space separators
// then collapse: leading and trailing blanks vanish and inner runs become one blank, so "  Ann
// Lee " gives "Ann Lee". An empty result means the name is refused.
QString acceptedPupilName(const QString &typed)
{
    // A no-break space, a full-width letter or a leading blank makes no new
    // name. Only blanks are folded: a line end or a tab is still refused.
    const QString folded = typed.normalized(QString::NormalizationForm_KC);
    QString name;
    name.reserve(folded.size());
    bool blank = false;
    for (const QChar c : folded) {
        if (c.category() == QChar::Separator_Space) {
            // A blank is remembered only after some character has been kept, which drops leading
            // blanks. It is written only before the next kept character, which drops trailing
            // ones.
            blank = !name.isEmpty();
            continue;
        }
        if (blank)
            name += u' ';
        blank = false;
        name += c;
    }
    // The folded name must also pass the length limit, `isSafeCandidateName` and `fitsCp1252`;
    // failing any of them gives the empty refusal.
    if (name.size() > kCandidateNameMaxLength || !isSafeCandidateName(name) || !textcodec::fitsCp1252(name))
        return {};
    return name;
}

// `bounded` excludes its upper end, so codes are 1000 to 9999 and always four digits.
QString newJoinCode()
{
    return QString::number(QRandomGenerator::system()->bounded(1000, 10000));
}

// Every pupil's attempt is a copy of `m_base`, so the base is reset to not in progress, with no
// selections, at question 1. `monotonicMs` is a replaceable function object that defaults to the
// steady clock and drives `JoinGuard`. With no path, or if the journal cannot be created, the test
// still runs unjournalled. The header records each question's option order and the join code, so
// `resume` can restore the display positions pupils answered by.
LiveTest::LiveTest(const TestAttempt &loaded, const Clock &clock, const QString &journalPath,
                   const QLocale &locale)
    : m_base(loaded), m_clock(clock), m_locale(locale), m_code(newJoinCode())
{
    m_base.inProgress = false;
    m_base.clearSelections();
    m_base.current = 1;
    monotonicMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    if (journalPath.isEmpty())
        return;
    if (!m_journal.create(journalPath))
        return;
    journal("pondera-live 1");
    journal("test " + encoded(m_base.path));
    // One "order k p0 p1 ..." line per question lists every `positionOf` entry, including the -1
    // entries of unused slots that `resume` checks.
    for (int k = 1; k <= m_base.questionCount(); ++k) {
        QByteArray line = "order " + QByteArray::number(k);
        for (int p : m_base.state(k)->positionOf)
            line += ' ' + QByteArray::number(p);
        journal(line);
    }
    journal("code " + m_code.toLatin1());
}

// Rebuilds a test from journal contents, giving nullptr when they are invalid, when their question
// count differs from the loaded test, or when the journal is claimed elsewhere. A true/false
// question's order must equal the loaded one. Any other question needs a permutation of 0..n-1 in
// its first n slots and -1 in the rest. Correct answers are then marked at the positions the order
// gives to the first `correctCount` options: with n = 4, `correctCount` 1 and order 2,0,3,1, only
// position 2 is correct.
std::unique_ptr<LiveTest> LiveTest::resume(const JournalContents &contents, const TestAttempt &loaded,
                                           const Clock &clock, const QString &journalPath,
                                           const QLocale &locale)
{
    if (!contents.valid || contents.order.size() != loaded.questionCount())
        return nullptr;
    TestAttempt base = loaded;
    // The pupils answered by display position: they go on with the order
    // they saw, provided it still fits the test.
    for (int k = 1; k <= base.questionCount(); ++k) {
        const TestQuestion &q = *base.test.question(k);
        QuestionState &s = base.states[k - 1];
        const auto &order = contents.order[k - 1];
        if (q.isTrueFalse()) {
            if (order != s.positionOf)
                return nullptr;
            continue;
        }
        const int n = q.optionCount;
        std::array<bool, kMaxOptions> seen{};
        for (int i = 0; i < kMaxOptions; ++i) {
            const int p = order[static_cast<size_t>(i)];
            if (i < n ? (p < 0 || p >= n || seen[static_cast<size_t>(p)]) : p != -1)
                return nullptr;
            if (i < n)
                seen[static_cast<size_t>(p)] = true;
        }
        s.positionOf = order;
        s.correctAt.fill(false);
        for (int i = 0; i < q.correctCount && i < n; ++i)
            s.correctAt[static_cast<size_t>(order[static_cast<size_t>(i)])] = true;
    }
    // A journal that another running program is writing is that program's.
    std::shared_ptr<QLockFile> claim;
    if (!journalPath.isEmpty()) {
        claim = contents.claim ? contents.claim : claimJournal(journalPath);
        if (!claim)
            return nullptr;
    }
    // An empty path keeps the constructor from creating a new journal or writing a header. The
    // existing journal is reopened after the pupils are in place.
    auto live = std::make_unique<LiveTest>(base, clock, QString(), locale);
    live->m_port = contents.port;
    // The pupils were told this code: it stays.
    if (!contents.code.isEmpty())
        live->m_code = contents.code;
    live->m_feedbackAtOnce = contents.feedbackAtOnce;
    live->m_phase =
        contents.stopped ? LivePhase::Stopped : (contents.started ? LivePhase::Running : LivePhase::Waiting);
    for (const JournalPupil &jp : contents.pupils) {
        // Journal pupils beyond `kLiveMaxPupils` are ignored.
        if (live->m_pupils.size() >= static_cast<size_t>(kLiveMaxPupils))
            break;
        LivePupil p;
        p.name = jp.name;
        p.tokenHash = jp.tokenHash;
        p.address = jp.address;
        p.attempt = live->m_base;
        // Each attempt restarts from the base, then takes its selections and current question from
        // the journal. A question with no journalled selection gets a default, unselected state.
        p.attempt.StartAttempt(p.name);
        for (int k = 1; k <= p.attempt.questionCount(); ++k)
            p.attempt.states[k - 1].selected = jp.selected.value(k - 1);
        p.attempt.GoTo(jp.current);
        // An attempt finished or dropped before the stop was recorded (or
        // left) then; it is not recorded again.
        p.finished = jp.finished;
        p.dropped = jp.dropped;
        if (p.finished) {
            // Marked again from the answers the journal kept, as they were
            // marked then: the teacher sees the score and the pupil the
            // feedback page.
            const TestFile &test = p.attempt.test;
            p.mark = MarkAttempt(test, p.attempt.states);
            if (test.immediateFeedback)
                p.feedback = FeedbackText(test, p.mark, test.font.size);
            p.recorded = test.savePerformance && !jp.unrecorded;
            if (jp.unrecorded)
                p.resultsMessage = messages::cannotWrite;
        }
        if (p.finished || p.dropped) {
            p.attempt.inProgress = false;
            p.attempt.clearSelections();
        }
        // The index is the position the pupil is about to take in `m_pupils`.
        live->m_byToken.insert(p.tokenHash, live->m_pupils.size());
        live->m_pupils.push_back(std::move(p));
    }
    if (claim)
        live->m_journal.reopen(journalPath, std::move(claim));
    return live;
}

// Setting the same code again writes no journal line and sends no notice.
void LiveTest::setJoinCode(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    journal("code " + m_code.toLatin1());
    notify();
}

// Draws until the code differs from the current one, so pupils are not told an unchanged code.
// Resetting the guard ends the lockouts and pause earned against the old code.
void LiveTest::newCode()
{
    QString code = newJoinCode();
    while (code == m_code)
        code = newJoinCode();
    m_guard.reset();
    setJoinCode(code);
}

bool LiveTest::joiningPaused() const
{
    return m_guard.paused(monotonicMs());
}

// Lets the next join with this pupil's name take over their attempt. An index out of range, or a
// dropped pupil, is ignored.
void LiveTest::letBackIn(size_t index)
{
    if (index >= m_pupils.size() || m_pupils[index].dropped)
        return;
    m_pupils[index].letBackIn = true;
    notify();
}

void LiveTest::setFeedbackAtOnce(bool atOnce)
{
    if (m_feedbackAtOnce == atOnce)
        return;
    m_feedbackAtOnce = atOnce;
    journal(atOnce ? "feedback now" : "feedback later");
    notify();
}

// The port is journalled for `resume`, but no change is notified.
void LiveTest::setPort(int port)
{
    if (m_port == port)
        return;
    m_port = port;
    journal("port " + QByteArray::number(port));
}

int LiveTest::unfinishedCount() const
{
    int n = 0;
    for (const LivePupil &p : m_pupils)
        n += !p.finished && !p.dropped;
    return n;
}

// Moves only from Waiting to Running; `stop` enters Stopped from either phase. Nothing here leaves
// Stopped.
void LiveTest::start()
{
    if (m_phase != LivePhase::Waiting)
        return;
    m_phase = LivePhase::Running;
    journal("start");
    notify();
}

void LiveTest::stop()
{
    if (m_phase == LivePhase::Stopped)
        return;
    m_phase = LivePhase::Stopped;
    journal("stop");
    notify();
}

// Each unfinished attempt is marked and journalled as finished through `endAttempt`, as if handed
// in.
void LiveTest::recordUnfinished()
{
    for (LivePupil &p : m_pupils)
        if (!p.finished && !p.dropped)
            endAttempt(p);
    notify();
}

// Dropped attempts lose their selections and are never marked or recorded; each drop is journalled
// by token hash.
void LiveTest::dropUnfinished()
{
    for (LivePupil &p : m_pupils) {
        if (p.finished || p.dropped)
            continue;
        p.dropped = true;
        p.attempt.inProgress = false;
        p.attempt.clearSelections();
        journal("drop " + p.tokenHash);
    }
    notify();
}

void LiveTest::close()
{
    m_journal.remove();
}

void LiveTest::journal(const QByteArray &line)
{
    m_journal.append(line);
}

void LiveTest::notify()
{
    if (changed)
        changed();
}

// A missing or malformed cookie, or a hash no pupil holds (for example one replaced by a rejoin),
// is refused with 401. The pointer returned points into `m_pupils`.
LivePupil *LiveTest::pupilFor(const LiveRequest &request, LiveResponse &refused)
{
    const QByteArray token = sessionTokenIn(request.cookie, kLiveCookie);
    const auto it = token.isEmpty() ? m_byToken.cend() : m_byToken.constFind(sessionTokenHash(token));
    if (it == m_byToken.cend()) {
        refused = refusal(401, text::joinFirst, m_say);
        return nullptr;
    }
    // The secret token alone names the pupil: a phone that moves to
    // another network keeps its session.
    return &m_pupils[*it];
}

// Checks run in a fixed order: language, body size (413), exact path (404), method (405 with an
// Allow header), form content type (415) and form syntax (400). Join comes next, since it needs no
// session; every other route needs one.
LiveResponse LiveTest::handle(const LiveRequest &request)
{
    // Everything this request is told is said in the language of its browser.
    m_say = m_languages.speech(m_languages.choose(request.acceptLanguage));
    if (request.body.size() > kLiveMaxBody)
        return refusal(413, text::tooLarge, m_say);

    const QByteArray &path = request.path;
    enum class Route { None, Join, State, Answer, Go, Finish, Picture } route = Route::None;
    int pictureNumber = 0;
    if (path == "/join")
        route = Route::Join;
    else if (path == "/state")
        route = Route::State;
    else if (path == "/answer")
        route = Route::Answer;
    else if (path == "/go")
        route = Route::Go;
    else if (path == "/finish")
        route = Route::Finish;
    else if (path.startsWith("/picture/") && path.size() > 9 && path.size() <= 12) {
        bool ok = true;
        for (char c : path.mid(9))
            ok = ok && c >= '0' && c <= '9';
        pictureNumber = ok ? path.mid(9).toInt() : 0;
        if (ok && pictureNumber >= 1 && pictureNumber <= m_base.questionCount())
            route = Route::Picture;
    }
    if (route == Route::None)
        return refusal(404, text::notFound, m_say);

    // Only state and pictures are fetched with GET; everything that changes the test is POST.
    const bool wantsPost = route != Route::State && route != Route::Picture;
    if (request.method != (wantsPost ? "POST" : "GET")) {
        LiveResponse r = refusal(405, text::badRequest, m_say);
        r.headers << qMakePair(QByteArray("Allow"), QByteArray(wantsPost ? "POST" : "GET"));
        return r;
    }
    std::optional<QHash<QString, QString>> form;
    if (wantsPost) {
        if (!request.contentType.startsWith("application/x-www-form-urlencoded"))
            return refusal(415, text::badRequest, m_say);
        // Parsing here refuses malformed bodies for every POST route; `join` parses the body again
        // itself.
        form = parseForm(request.body);
        if (!form)
            return refusal(400, text::badRequest, m_say);
    }
    if (route == Route::Join)
        return join(request);

    LiveResponse refused;
    LivePupil *pupil = pupilFor(request, refused);
    if (!pupil)
        return refused;
    switch (route) {
    case Route::State:
        return state(*pupil);
    case Route::Answer:
        return answer(*pupil, *form);
    case Route::Go:
        return go(*pupil, *form);
    case Route::Finish:
        return finish(*pupil, *form);
    case Route::Picture:
        return picture(*pupil, pictureNumber);
    default:
        break;
    }
    return refusal(404, text::notFound, m_say);
}

LiveResponse LiveTest::join(const LiveRequest &request)
{
    // Both fields must be present before the code is judged; the test being over is told before
    // any guess counts.
    const auto form = parseForm(request.body);
    if (!form || !form->contains(QStringLiteral("code")) || !form->contains(QStringLiteral("name")))
        return refusal(400, text::badRequest, m_say);
    if (m_phase == LivePhase::Stopped)
        return refusal(409, text::over, m_say);

    switch (m_guard.check(request.address, form->value(QStringLiteral("code")), m_code, monotonicMs())) {
    case JoinGuard::Verdict::Admitted:
        break;
    case JoinGuard::Verdict::WrongCode:
        return refusal(403, text::wrongCode, m_say);
    case JoinGuard::Verdict::LockedOut:
        return refusal(429, text::lockedOut, m_say);
    case JoinGuard::Verdict::Paused:
        // Only the request that started the pause notifies, so the teacher's view changes once per
        // pause.
        if (m_guard.pauseBegan())
            notify();
        return refusal(429, text::paused, m_say);
    }

    // Only now is the name looked at: what it says tells nothing of the code.
    const QString name = acceptedPupilName(form->value(QStringLiteral("name")));
    if (name.isEmpty())
        return refusal(400, text::badName, m_say);
    // Two names that differ only in capitals would share a results file.
    for (LivePupil &p : m_pupils) {
        if (p.dropped || p.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!p.letBackIn) {
            ++p.nameRefusals;
            notify();
            return refusal(409, text::nameInUse, m_say);
        }
        // Let back in: a new session takes over the attempt, answers and
        // place; the lost one opens nothing any more.
        const QByteArray token = newSessionToken();
        const QByteArray oldHash = p.tokenHash;
        m_byToken.remove(oldHash);
        p.tokenHash = sessionTokenHash(token);
        p.letBackIn = false;
        p.nameRefusals = 0;
        m_byToken.insert(p.tokenHash, static_cast<size_t>(&p - m_pupils.data()));
        journal("rejoin " + oldHash + ' ' + p.tokenHash);
        notify();
        return withSession(p, token);
    }
    // The limit is checked only for new pupils, so a pupil let back in can rejoin a full class.
    if (m_pupils.size() >= static_cast<size_t>(kLiveMaxPupils))
        return refusal(503, text::full, m_say);

    const QByteArray token = newSessionToken();
    LivePupil p;
    p.name = name;
    p.tokenHash = sessionTokenHash(token);
    p.address = request.address;
    p.attempt = m_base;
    p.attempt.StartAttempt(name);
    m_byToken.insert(p.tokenHash, m_pupils.size());
    m_pupils.push_back(std::move(p));
    // The journal line reads "join hash address name", with address and name percent-encoded.
    journal("join " + m_pupils.back().tokenHash + ' ' + encoded(request.address) + ' ' + encoded(name));
    notify();
    return withSession(m_pupils.back(), token);
}

// The body is the pupil's first state; the raw token goes out once, in the cookie.
LiveResponse LiveTest::withSession(LivePupil &pupil, const QByteArray &token)
{
    LiveResponse r = state(pupil);
    r.headers << qMakePair(QByteArray("Set-Cookie"), sessionCookie(kLiveCookie, token));
    return r;
}

// Phases take precedence in a fixed order: finished, then waiting, then stopped or dropped, then
// running. A finished pupil's feedback is sent only once the test is stopped or `m_feedbackAtOnce`
// is set; until then only "feedbackLater" is sent.
LiveResponse LiveTest::state(LivePupil &pupil) const
{
    QJsonObject o;
    o[QStringLiteral("name")] = pupil.name;
    o[QStringLiteral("test")] = m_base.test.name;
    if (pupil.finished) {
        o[QStringLiteral("phase")] = QStringLiteral("finished");
        // While the class still answers, feedback would pass the answers round.
        if (!pupil.feedback.isEmpty()) {
            if (m_feedbackAtOnce || m_phase == LivePhase::Stopped)
                o[QStringLiteral("feedback")] = pupil.feedback;
            else
                o[QStringLiteral("feedbackLater")] = true;
        }
        return json(200, o);
    }
    if (m_phase == LivePhase::Waiting) {
        o[QStringLiteral("phase")] = QStringLiteral("waiting");
        return json(200, o);
    }
    if (m_phase == LivePhase::Stopped || pupil.dropped) {
        o[QStringLiteral("phase")] = QStringLiteral("stopped");
        return json(200, o);
    }
    const TestAttempt &a = pupil.attempt;
    const int k = a.current;
    o[QStringLiteral("phase")] = QStringLiteral("running");
    o[QStringLiteral("question")] = k;
    o[QStringLiteral("count")] = a.questionCount();
    const TestQuestion *q = a.currentQuestion();
    const QuestionState *s = a.state(k);
    // A missing question or state still answers 200, with an empty question, so the page can show
    // something.
    if (!q || !s) {
        o[QStringLiteral("text")] = QString();
        o[QStringLiteral("panel")] = QStringLiteral("none");
        o[QStringLiteral("options")] = QJsonArray();
        o[QStringLiteral("selected")] = QJsonArray();
        return json(200, o);
    }
    o[QStringLiteral("text")] = q->text;
    const AnswerPanel panel = panelFor(*q);
    o[QStringLiteral("panel")] = QString::fromLatin1(panelName(panel));
    QJsonArray options;
    QJsonArray selected;
    // True/false offers two translated choices. Other questions list their options in display
    // order through `optionAt`, with an empty text where the position maps to no option.
    if (panel == AnswerPanel::TrueFalse) {
        options << m_say.translate("LivePage", "True") << m_say.translate("LivePage", "False");
    } else {
        for (int p = 0; p < q->optionCount; ++p) {
            const int i = s->optionAt(p);
            options << (i >= 0 ? q->options[static_cast<size_t>(i)] : QString());
        }
    }
    // One selected flag per listed option, indexed by display position like the options.
    for (qsizetype p = 0; p < options.size(); ++p)
        selected << s->selected[static_cast<size_t>(p)];
    o[QStringLiteral("options")] = options;
    o[QStringLiteral("selected")] = selected;
    if (panel == AnswerPanel::SeveralAnswers)
        o[QStringLiteral("note")] = noteLineFor(*q, m_say);
    o[QStringLiteral("picture")] = q->hasPicture;
    o[QStringLiteral("fit")] = q->fitPicture;
    return json(200, o);
}

// The form must hold exactly "q" and "sel". "sel" is a comma list of display positions: an empty
// list clears the answer, while a repeat, an out-of-range position, or more than one position
// outside `SeveralAnswers` gives 400. For example, "sel=0,2" on a several-answers question selects
// positions 0 and 2. The whole selection is replaced, the current question stays as it is, and the
// change is journalled as bits.
LiveResponse LiveTest::answer(LivePupil &pupil, const QHash<QString, QString> &form)
{
    if (pupil.finished || pupil.dropped)
        return refusal(409, text::finished, m_say);
    if (m_phase != LivePhase::Running)
        return refusal(409, m_phase == LivePhase::Waiting ? text::notStarted : text::over, m_say);
    bool ok = false;
    const int k = form.value(QStringLiteral("q")).toInt(&ok);
    if (!ok || k < 1 || k > pupil.attempt.questionCount() || form.size() != 2 ||
        !form.contains(QStringLiteral("sel")))
        return refusal(400, text::badRequest, m_say);
    const TestQuestion &q = *pupil.attempt.test.question(k);
    const AnswerPanel panel = panelFor(q);
    const int positions = panel == AnswerPanel::TrueFalse ? 2 : q.optionCount;
    std::array<bool, kMaxOptions> chosen{};
    int count = 0;
    const QString sel = form.value(QStringLiteral("sel"));
    if (!sel.isEmpty()) {
        for (const QString &part : sel.split(u',')) {
            const int p = part.toInt(&ok);
            if (!ok || p < 0 || p >= positions || chosen[static_cast<size_t>(p)])
                return refusal(400, text::badRequest, m_say);
            chosen[static_cast<size_t>(p)] = true;
            ++count;
        }
    }
    if (count > 1 && panel != AnswerPanel::SeveralAnswers)
        return refusal(400, text::badRequest, m_say);
    QuestionState &s = pupil.attempt.states[k - 1];
    s.selected = chosen;
    journal("answer " + pupil.tokenHash + ' ' + QByteArray::number(k) + ' ' +
            QByteArray::number(selectionBits(s)));
    notify();
    return json(200, QJsonObject{{QStringLiteral("ok"), true}});
}

// When moving is no longer allowed, the current state is returned rather than an error, so the
// page catches up. `qMax` lets a test without questions still accept 1 as the target.
LiveResponse LiveTest::go(LivePupil &pupil, const QHash<QString, QString> &form)
{
    if (pupil.finished || pupil.dropped || m_phase != LivePhase::Running)
        return state(pupil);
    bool ok = false;
    const int to = form.value(QStringLiteral("to")).toInt(&ok);
    if (!ok || to < 1 || to > qMax(1, pupil.attempt.questionCount()))
        return refusal(400, text::badRequest, m_say);
    // Unless "check" is "0", a failed answer-count check returns its warning without moving; the
    // page resends with `check=0` to move anyway.
    if (form.value(QStringLiteral("check")) != QStringLiteral("0")) {
        if (const auto warning = pupil.attempt.CheckAnswerCount(m_say))
            return json(200, QJsonObject{{QStringLiteral("warning"), *warning}});
    }
    pupil.attempt.GoTo(to);
    // The journal takes `current` after `GoTo`, which may differ from the requested number.
    journal("at " + pupil.tokenHash + ' ' + QByteArray::number(pupil.attempt.current));
    notify();
    return state(pupil);
}

LiveResponse LiveTest::finish(LivePupil &pupil, const QHash<QString, QString> &form)
{
    if (pupil.finished || pupil.dropped || m_phase != LivePhase::Running)
        return state(pupil);
    // How far the candidate has gone past the warnings: 1 past the answer
    // count, 2 past the unanswered questions too.
    const int passed = form.value(QStringLiteral("passed")).toInt();
    if (passed < 1) {
        if (const auto warning = pupil.attempt.CheckAnswerCount(m_say))
            return json(200,
                        QJsonObject{{QStringLiteral("warning"), *warning}, {QStringLiteral("passed"), 1}});
    }
    if (passed < 2) {
        if (const auto k = pupil.attempt.FirstUnanswered())
            return json(200, QJsonObject{{QStringLiteral("warning"),
                                          messages::shown(messages::questionsUnanswered, m_say)},
                                         {QStringLiteral("passed"), 2},
                                         {QStringLiteral("unanswered"), *k}});
    }
    endAttempt(pupil);
    notify();
    return state(pupil);
}

// Feedback is kept only when the end allows it, and "recorded" is true only for a results status
// of Ok. A non-empty results message adds " unrecorded" to the journal line, which `resume` reads
// back.
void LiveTest::endAttempt(LivePupil &pupil)
{
    const AttemptEnd end = pupil.attempt.EndAttempt(m_clock, m_locale, m_say);
    pupil.mark = end.mark;
    pupil.finished = true;
    if (end.showFeedback)
        pupil.feedback = end.feedback;
    if (end.results) {
        pupil.recorded = end.results->status == ResultsStatus::Ok;
        pupil.resultsMessage = end.results->message;
    }
    journal("finish " + pupil.tokenHash + (pupil.resultsMessage.isEmpty() ? "" : " unrecorded"));
}

// The pupil argument is unused; taking it means only a joined pupil's request reaches here. Each
// picture is read once and cached, failures included as empty bytes, so a missing file is not
// reopened on every request.
LiveResponse LiveTest::picture(LivePupil &, int k)
{
    const TestQuestion &q = *m_base.test.question(k);
    if (!q.hasPicture)
        return refusal(404, text::noPicture, m_say);
    auto it = m_pictures.find(k);
    if (it == m_pictures.end()) {
        QByteArray bytes;
        QFile file(PicturePath(m_base.test.folder, m_base.test.name, k));
        // A file over the cap is not read, and bytes that match no known type are discarded.
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxPictureBytes)
            bytes = file.read(kMaxPictureBytes);
        if (pictureType(bytes).isEmpty())
            bytes.clear();
        it = m_pictures.insert(k, bytes);
    }
    if (it->isEmpty())
        return refusal(404, text::noPicture, m_say);
    LiveResponse r;
    // The content type comes from the cached bytes' signature.
    r.contentType = pictureType(*it);
    r.body = *it;
    return r;
}

namespace {

// Gathered here so that they are translated.
constexpr const char *kPageTexts[] = {
    QT_TRANSLATE_NOOP("LivePage", "Pondera live test"),
    QT_TRANSLATE_NOOP("LivePage", "Question %1 of %2"),
    QT_TRANSLATE_NOOP("LivePage", "Something went wrong. Please try again."),
    QT_TRANSLATE_NOOP(
        "LivePage",
        "The connection to the teacher's computer was lost. Your answers are kept; trying again\u2026"),
    QT_TRANSLATE_NOOP("LivePage", "Join the test"),
    QT_TRANSLATE_NOOP("LivePage", "Code on the board"),
    QT_TRANSLATE_NOOP("LivePage", "Your name"),
    QT_TRANSLATE_NOOP("LivePage", "Join"),
    QT_TRANSLATE_NOOP("LivePage", "Hello, %1."),
    QT_TRANSLATE_NOOP("LivePage", "Wait for your teacher to start the test."),
    QT_TRANSLATE_NOOP("LivePage", "The question's picture"),
    QT_TRANSLATE_NOOP("LivePage", "Answers"),
    QT_TRANSLATE_NOOP("LivePage", "Back"),
    QT_TRANSLATE_NOOP("LivePage", "Next"),
    QT_TRANSLATE_NOOP("LivePage", "Finish"),
    QT_TRANSLATE_NOOP("LivePage", "You have finished the test."),
    QT_TRANSLATE_NOOP("LivePage", "Your answers have been handed in."),
    QT_TRANSLATE_NOOP("LivePage", "Your feedback will show here when your teacher ends the test."),
    QT_TRANSLATE_NOOP("LivePage", "The test is over."),
    QT_TRANSLATE_NOOP("LivePage", "Your teacher has stopped the test."),
    QT_TRANSLATE_NOOP("LivePage", "Ignore"),
    QT_TRANSLATE_NOOP("LivePage", "Go back"),
};

// Translated text is HTML-escaped before it is put into the page.
QString escapedHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

// Returns the untranslated source texts, in the order of `kPageTexts`.
QStringList LivePageTexts()
{
    QStringList texts;
    for (const char *text : kPageTexts)
        texts << QString::fromUtf8(text);
    return texts;
}

// Replaces each `{{key}}` with its translation, escaped. `{{@lang}}` becomes the language code,
// and `{{source|arg}}` puts arg, as given, in place of %1: key "Hello, %1.|Ann" gives the
// translation of "Hello, Ann.". A `{{` with no `}}` after it is copied out as it stands, with the
// rest of the page.
QByteArray FillLivePage(const QByteArray &page, const Speech &say)
{
    QByteArray out;
    // A quarter extra is reserved, for translations that run longer than their source.
    out.reserve(page.size() + page.size() / 4);
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = page.indexOf("{{", from);
        const qsizetype close = open < 0 ? -1 : page.indexOf("}}", open + 2);
        if (close < 0) {
            out += page.mid(from);
            return out;
        }
        out += page.mid(from, open - from);
        const QByteArray key = page.mid(open + 2, close - open - 2);
        if (key == "@lang") {
            // The disambiguating comment makes translators give the language code; the
            // untranslated value is "en".
            out += escapedHtml(say.translate("LivePage", "en", "the code of the page's language: fr, de, es"))
                       .toUtf8();
        } else {
            const qsizetype bar = key.indexOf('|');
            const QByteArray source = bar < 0 ? key : key.left(bar);
            QString text = escapedHtml(say.translate("LivePage", source.constData()));
            if (bar >= 0)
                text.replace(QStringLiteral("%1"), QString::fromUtf8(key.mid(bar + 1)));
            out += text.toUtf8();
        }
        // The scan resumes after `}}`, so a replacement is never scanned again.
        from = close + 2;
    }
}
