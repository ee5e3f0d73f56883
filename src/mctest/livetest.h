#pragma once

#include "mctest/livejournal.h"
#include "mctest/speech.h"
#include "mctest/testattempt.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A live test: the class sits the loaded test in their own browsers. This is
// everything but the network: the join code, the pupils and their attempts,
// the answers, the checks on leaving a question and on finishing, marking
// and the results file (through TestAttempt, exactly as the runner does),
// and the journal that lets a live test outlive a crash. The server hands
// each request to handle() and sends back what it returns.

inline constexpr int kLiveMaxPupils = 200;
inline constexpr qsizetype kLiveMaxBody = 16 * 1024;
inline constexpr int kLiveWrongCodesAllowed = 5;
inline constexpr qint64 kLiveLockOutMs = 60 * 1000;
// Wrong codes from all addresses together that a minute may bring before
// joining pauses for everyone: a class mistyping stays well under it, a
// guesser spread over many addresses does not.
inline constexpr int kLiveWrongCodesPerMinute = 20;
inline constexpr qint64 kLiveGuessPauseMs = 30 * 1000;
inline constexpr const char *kLiveCookie = "pondera_live";
// As long a name as the runner's name window takes.
inline constexpr int kCandidateNameMaxLength = 60;

struct LiveRequest
{
    QByteArray method; // "GET", "POST"
    QByteArray path;   // as sent, without the query
    QByteArray body;
    QByteArray cookie;         // the Cookie header
    QByteArray contentType;    // the Content-Type header
    QByteArray acceptLanguage; // the Accept-Language header: the languages the pupil reads
    QString address;           // the pupil's address
};

struct LiveResponse
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// Who may try a join code: an address that gives a few wrong codes waits a
// minute, and wrong codes from many addresses within a minute pause joining
// for everyone a while, so that the code cannot be guessed.
class JoinGuard
{
public:
    enum class Verdict {
        Admitted,  // the code is right
        WrongCode, // try again
        LockedOut, // this address waits a minute
        Paused,    // joining is paused for everyone
    };
    // A join from the address with the code typed, against the room's code.
    Verdict check(const QString &address, const QString &typed, const QString &code, qint64 now);
    // Wrong codes from many addresses went past the minute's budget.
    bool guessingSuspected() const { return m_guessing; }
    bool paused(qint64 now) const { return m_pausedUntil > now; }
    // The last check began a pause (the budget was just passed).
    bool pauseBegan() const { return m_pauseBegan; }
    // A fresh code: every count starts again.
    void reset();

private:
    struct Lock
    {
        int wrong = 0;
        qint64 until = 0;
    };
    bool wrongCode(qint64 now);

    QHash<QString, Lock> m_locks; // by address
    QList<qint64> m_wrongCodes;   // when, over the last minute, from any address
    qint64 m_pausedUntil = 0;
    bool m_guessing = false;
    bool m_pauseBegan = false;
};

// A pupil's session: a secret token in a cookie; the program keeps only its hash.
QByteArray newSessionToken();
QByteArray sessionTokenHash(const QByteArray &token);
// The session token the named cookie carries in a Cookie header: 64 hex
// digits, or empty.
QByteArray sessionTokenIn(const QByteArray &cookieHeader, const char *cookieName);
// The Set-Cookie value that gives a browser its session.
QByteArray sessionCookie(const char *cookieName, const QByteArray &token);

enum class LivePhase {
    Waiting, // pupils join; nobody answers yet
    Running, // pupils answer; latecomers may still join
    Stopped, // no joins and no answers any more
};

struct LivePupil
{
    QString name;
    QByteArray tokenHash; // SHA-256 of the session token, in hex
    QString address;
    TestAttempt attempt;
    bool finished = false;
    bool dropped = false; // left unrecorded when the test was stopped
    MarkResult mark;      // once finished
    QString feedback;     // once finished, when the test gives feedback
    bool recorded = false;
    QString resultsMessage; // why the results could not be written, if they could not
    // The teacher lets the pupil back in: the next join with this name and
    // the room's code takes over the attempt, in place of the lost session.
    bool letBackIn = false;
    // How many joins were refused because this pupil has the name.
    int nameRefusals = 0;
};

class LiveTest
{
public:
    // The loaded test with its display order, which every pupil sees as a
    // candidate in the runner would. The journal (may be empty: none) records
    // every join and answer as it comes; it is made new at journalPath, never
    // over a file there.
    LiveTest(const TestAttempt &loaded, const Clock &clock, const QString &journalPath,
             const QLocale &locale = QLocale::system());

    // A live test taken up again from its journal after the program stopped,
    // under the journal's claim (the one the contents carry, or one taken
    // here). Empty when the journal cannot be used with this test, or when
    // another running program holds it.
    static std::unique_ptr<LiveTest> resume(const JournalContents &journal, const TestAttempt &loaded,
                                            const Clock &clock, const QString &journalPath,
                                            const QLocale &locale = QLocale::system());

    QString joinCode() const { return m_code; }
    void setJoinCode(const QString &code);
    // A fresh code in place of the one being guessed; joining goes on at once.
    void newCode();
    // Wrong codes from many addresses went past the minute's budget: joining
    // pauses for everyone a while, and the teacher is told until a new code
    // is given.
    bool guessingSuspected() const { return m_guard.guessingSuspected(); }
    bool joiningPaused() const;

    // Lets the pupil in the given place back in (see LivePupil::letBackIn).
    void letBackIn(size_t index);

    // Each pupil sees the test's feedback on finishing, rather than when
    // the teacher stops the test.
    void setFeedbackAtOnce(bool atOnce);
    bool feedbackAtOnce() const { return m_feedbackAtOnce; }
    LivePhase phase() const { return m_phase; }
    const TestAttempt &base() const { return m_base; }
    const std::vector<LivePupil> &pupils() const { return m_pupils; }
    int unfinishedCount() const;
    // The journal could not be written: answers from now on are not kept.
    bool journalFailed() const { return m_journal.failed(); }
    QString journalPath() const { return m_journal.path(); }

    void start();
    void stop();
    // After stop: the attempts not finished are marked and recorded as they
    // stand, or left without a record.
    void recordUnfinished();
    void dropUnfinished();
    // The live test is over and nothing is left to lose: the journal goes.
    void close();

    // The port the pupils' pages reach the server on, kept in the journal
    // so that a resumed test listens where the pages are.
    void setPort(int port);
    int port() const { return m_port; }

    LiveResponse handle(const LiveRequest &request);

    // The languages the pupils are spoken to in: what their browsers ask
    // for, when the program has it, else the teacher's interface language.
    const PageLanguages &pageLanguages() const { return m_languages; }
    void setPageLanguages(const PageLanguages &languages) { m_languages = languages; }

    // Called whenever a pupil joins, moves, answers or finishes.
    std::function<void()> changed;
    // The clock of the lock-out, in milliseconds (monotonic by default).
    std::function<qint64()> monotonicMs;

private:
    LiveResponse join(const LiveRequest &request);
    LiveResponse state(LivePupil &pupil) const;
    LiveResponse answer(LivePupil &pupil, const QHash<QString, QString> &form);
    LiveResponse go(LivePupil &pupil, const QHash<QString, QString> &form);
    LiveResponse finish(LivePupil &pupil, const QHash<QString, QString> &form);
    LiveResponse picture(LivePupil &pupil, int k);

    LivePupil *pupilFor(const LiveRequest &request, LiveResponse &refusal);
    LiveResponse withSession(LivePupil &pupil, const QByteArray &token);
    void endAttempt(LivePupil &pupil);
    void journal(const QByteArray &line);
    void notify();

    TestAttempt m_base;
    const Clock &m_clock;
    QLocale m_locale;
    QString m_code;
    LivePhase m_phase = LivePhase::Waiting;
    std::vector<LivePupil> m_pupils;
    QHash<QByteArray, size_t> m_byToken; // token hash -> pupil
    JoinGuard m_guard;
    bool m_feedbackAtOnce = false;
    QHash<int, QByteArray> m_pictures; // read once, by question number
    LiveJournal m_journal;
    int m_port = 0;
    PageLanguages m_languages;
    Speech m_say; // the language of the request being handled
};

// The form fields of a request body (application/x-www-form-urlencoded).
// Empty when the body is not such a form: bad escapes, text that is not
// UTF-8, a field twice, or more than `maxFields` fields.
std::optional<QHash<QString, QString>> parseForm(const QByteArray &body, int maxFields = 8);

// The name a pupil typed, cleaned so that names that look the same are the
// same (Unicode NFKC, each run of blanks made one, none at either end), then
// as the runner's name window would take it: at most GetName2's length, able
// to name the results file. Empty when it is not acceptable.
QString acceptedPupilName(const QString &typed);

// A fresh four-digit join code, 1000 to 9999.
QString newJoinCode();

// The pupils' page with its texts in the language of `say`. The page holds
// each text as {{text}}; {{text|markup}} puts the markup in place of the
// text's %1, and {{@lang}} is the language's code.
QByteArray FillLivePage(const QByteArray &page, const Speech &say);
// The texts the pupils' page may hold, as the translations know them.
QStringList LivePageTexts();
