// The teacher's live test window: the address with its QR code and the join
// code, the pupils as they come, Start and Stop, and the questions asked
// before attempts are ended; the runner's way in.
#include "app/application.h"
#include "mctest/liveserver.h"
#include "mctest/livetest.h"
#include "mctest/livetestwindow.h"
#include "mctest/mctestwindow.h"
#include "mctestfixtures.h"
#include "mctestworld.h"
#include "shell/dialogs.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Env : McTestWorld
{
    TestAttempt loaded;
    QString testPath;

    Env()
    {
        // The Data folder must exist before a window opens, because live tests keep their journals
        // there; the resume test builds a journal path inside it.
        QDir().mkpath(state.folders.data);
        testPath = dir.filePath(QStringLiteral("Maths.pdt"));
        // Four numbered questions; every "1 of 4" progress cell expected below depends on this
        // count.
        WriteTestFile(fixtures::numberedTest(4), testPath);
        // The loaded attempt is what each window opens with and what a bare LiveTest is built
        // from, so every test in this class uses the same questions.
        loaded.LoadTest(testPath, random, {});
    }

    // A pupil joins straight through the live test, as the server would pass it on.
    LiveResponse send(LiveTest &live, const QByteArray &path, const QByteArray &body,
                      const QByteArray &cookie = {})
    {
        // Builds a form POST as the server would hand it over and calls LiveTest::handle directly,
        // so no socket is involved; an empty cookie means the request carries no pupil session.
        LiveRequest r;
        r.method = "POST";
        r.path = path;
        r.body = body;
        r.cookie = cookie;
        r.contentType = "application/x-www-form-urlencoded";
        r.address = QStringLiteral("127.0.0.1");
        return live.handle(r);
    }
    // Returns the session cookie's name=value part, the text before the first ';' of the first
    // Set-Cookie header, or an empty array when the join sets no cookie, which is how a refused
    // name is detected.
    QByteArray join(LiveTest &live, const QString &name)
    {
        const LiveResponse r =
            send(live, "/join", "code=" + live.joinCode().toUtf8() + "&name=" + name.toUtf8());
        for (const auto &h : r.headers)
            if (h.first == "Set-Cookie")
                return h.second.left(h.second.indexOf(';'));
        return {};
    }
};

// A pupil joins the live test as the server would pass the request on.
void joinPupil(LiveTest &live, const QString &name)
{
    // The same join as Env::join, but it asserts a 200 reply and keeps no cookie; it is a free
    // function because the quitting test has no Env.
    LiveRequest r;
    r.method = "POST";
    r.path = "/join";
    r.body = "code=" + live.joinCode().toUtf8() + "&name=" + name.toUtf8();
    r.contentType = "application/x-www-form-urlencoded";
    r.address = QStringLiteral("127.0.0.1");
    QCOMPARE(live.handle(r).status, 200);
}

// Gives an empty string for a cell with no item, so an empty status column compares equal to
// QString() without a null check.
QString cell(QTableWidget *table, int row, int column)
{
    auto *item = table->item(row, column);
    return item ? item->text() : QString();
}

// A start of the program on an application folder (its Data folder keeps
// the journals), with its questions answered by a script.
struct Start
{
    ScriptedPrompts prompts;
    Application app;

    // Each start gets a real LiveTestWindow from the maker, and its yes/no/cancel questions are
    // answered from the list, in order.
    explicit Start(const QString &folder, QList<PromptAnswer> answers = {}) : app(folder)
    {
        app.setLiveTestMaker([](SharedState &state) -> LiveTestPanel * { return new LiveTestWindow(state); });
        app.state().prompts = &prompts;
        prompts.yesNoCancelAnswers = std::move(answers);
    }
    // Only valid once StartWithLiveTest has had the maker build the live window.
    LiveTestWindow &window() { return *dynamic_cast<LiveTestWindow *>(app.liveTestWindow()); }
    LiveTest &live() { return *window().live(); }
    // The test each question at the start was about, in order.
    QStringList askedAbout() const
    {
        // Takes the text between the first pair of double quotes in each message, so a message
        // naming "Maths" in quotes yields Maths; a message with no quotes yields an empty entry.
        QStringList tests;
        for (const QString &text : prompts.messages)
            tests << text.section(u'"', 1, 1);
        return tests;
    }
};

// A pupil joins and answers question 1 (the first option shown).
QByteArray joinAndAnswer(LiveTest &live, const QString &name)
{
    // The join request is reused for the answer, so method, content type and address carry over
    // and only path, body and cookie change.
    LiveRequest r;
    r.method = "POST";
    r.path = "/join";
    r.body = "code=" + live.joinCode().toUtf8() + "&name=" + name.toUtf8();
    r.contentType = "application/x-www-form-urlencoded";
    r.address = QStringLiteral("127.0.0.1");
    QByteArray cookie;
    // Unlike Env::join, this loop does not stop early, so the last Set-Cookie header is the one
    // kept.
    for (const auto &h : live.handle(r).headers)
        if (h.first == "Set-Cookie")
            cookie = h.second.left(h.second.indexOf(';'));
    r.path = "/answer";
    // Question 1, option index 0, meaning the first option as shown to the pupil.
    r.body = "q=1&sel=0";
    r.cookie = cookie;
    live.handle(r);
    // The cookie is returned so that the caller can go on acting as this pupil.
    return cookie;
}

} // namespace

class LiveTestWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsWhereToJoinAndThePupilsAsTheyCome()
    {
        Env env;
        LiveTestWindow window(env.state);
        // Port 0 is passed, and the port actually used is read back from server()->port().
        QVERIFY(window.open(env.loaded, 0, nullptr));
        QVERIFY(window.isVisible());
        QVERIFY(window.server()->isListening());
        const QString address = window.addressLabel->text();
        QCOMPARE(address, window.server()->pageAddress());
        QVERIFY(address.startsWith(QStringLiteral("http://")));
        QVERIFY(address.endsWith(QStringLiteral(":%1").arg(window.server()->port())));
        QCOMPARE(window.codeLabel->text(), QStringLiteral("Code: ") + window.live()->joinCode());
        QCOMPARE(window.live()->joinCode().size(), 4);
        QCOMPARE(window.titleLabel->text(), QStringLiteral("Live test: Maths"));
        // The QR code holds the address: its three finder squares stand in the corners.
        QCOMPARE(window.qrCode->text(), address);
        // A QR code is at least 21 modules wide; each finder pattern is a 7 by 7 square, so its
        // outer corners (offset 0 and 6) are dark, the ring just inside (offset 1) is light and
        // its centre block (offset 3) is dark, at the top-left, top-right and bottom-left corners.
        const int n = window.qrCode->modules();
        QVERIFY(n >= 21);
        for (const auto &[x, y] : {std::pair{0, 0}, std::pair{n - 7, 0}, std::pair{0, n - 7}}) {
            QVERIFY(window.qrCode->isDark(x, y) && window.qrCode->isDark(x + 6, y + 6));
            QVERIFY(!window.qrCode->isDark(x + 1, y + 1) && window.qrCode->isDark(x + 3, y + 3));
        }
        QVERIFY(window.startButton->isEnabled());

        const QByteArray ann = env.join(*window.live(), QStringLiteral("Ann"));
        env.join(*window.live(), QStringLiteral("Bob"));
        // The table is rebuilt only when the refresh timer fires, so the test fires it by name
        // instead of waiting for it.
        QVERIFY(fireTimer(&window, QStringLiteral("TimerRefresh")));
        // Rows appear in the order the pupils joined.
        QCOMPARE(window.pupilsTable->rowCount(), 2);
        QCOMPARE(cell(window.pupilsTable, 0, 0), QStringLiteral("Ann"));
        QCOMPARE(cell(window.pupilsTable, 1, 0), QStringLiteral("Bob"));
        QCOMPARE(window.countsLabel->text(), QStringLiteral("2 joined, 0 finished"));

        QTest::mouseClick(window.startButton, Qt::LeftButton);
        QCOMPARE(window.live()->phase(), LivePhase::Running);
        QVERIFY(!window.startButton->isEnabled());
        // Only the first pupil's cookie is used, so the second pupil stays on question 1, which
        // the progress column shows as "1 of 4".
        env.send(*window.live(), "/go", "check=0&to=3", ann);
        env.send(*window.live(), "/finish", "passed=2", ann);
        QVERIFY(fireTimer(&window, QStringLiteral("TimerRefresh")));
        // The test gives feedback, so the teacher sees the score.
        const LivePupil &p = window.live()->pupils().front();
        QCOMPARE(cell(window.pupilsTable, 0, 2),
                 QStringLiteral("%1 out of %2").arg(p.mark.score).arg(p.mark.maximum));
        QCOMPARE(cell(window.pupilsTable, 1, 1), QStringLiteral("1 of 4"));
    }

    void opensFullScreenAndShowsThirtyPupilsWithoutScrolling()
    {
        Env env;
        LiveTestWindow window(env.state);
        QList<QPair<QString, QString>> shown;
        // The callback receives the address and code label texts; exactly one call is expected
        // when the window opens.
        window.setJoinShown(
            [&shown](const QString &address, const QString &code) { shown << qMakePair(address, code); });
        QVERIFY(window.open(env.loaded, 0, nullptr));
        QVERIFY(window.isFullScreen());
        QCOMPARE(shown,
                 (QList<QPair<QString, QString>>{{window.addressLabel->text(), window.codeLabel->text()}}));
        for (int i = 1; i <= 30; ++i)
            env.join(*window.live(), QStringLiteral("Pupil %1").arg(i));
        QVERIFY(fireTimer(&window, QStringLiteral("TimerRefresh")));
        QCOMPARE(window.countsLabel->text(), QStringLiteral("30 joined, 0 finished"));

        // On a projector's 1920 x 1080 every row shows whole, none squeezed.
        window.showNormal();
        window.resize(1920, 1080);
        QVERIFY(window.layout());
        window.layout()->activate();
        QTableWidget *table = window.pupilsTable;
        // The bottom edge of the thirtieth row (index 29) in viewport coordinates must lie within
        // the viewport, meaning no scrolling is needed.
        const int last = table->rowViewportPosition(29) + table->rowHeight(29);
        QVERIFY2(last <= table->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(last).arg(table->viewport()->height())));
        // Rows are at least one and a half font heights tall; with a 16-pixel font that is at
        // least 24 pixels, and the font itself must be at least 16 pixels.
        QVERIFY(table->rowHeight(0) >= QFontMetrics(table->font()).height() * 3 / 2);
        QVERIFY(QFontMetrics(table->font()).height() >= 16);

        // F11 comes back to full screen, and leaves it.
        QTest::keyClick(&window, Qt::Key_F11);
        QVERIFY(window.isFullScreen());
        QTest::keyClick(&window, Qt::Key_F11);
        QVERIFY(!window.isFullScreen());
    }

    void theTeacherLetsAPupilBackIn()
    {
        Env env;
        LiveTestWindow window(env.state);
        QVERIFY(window.open(env.loaded, 0, nullptr));
        // startTest is called directly rather than by clicking, so these pupils join a running
        // test.
        window.startTest();
        env.join(*window.live(), QStringLiteral("Ann"));
        env.join(*window.live(), QStringLiteral("Bob"));
        // Ann lost her session: her name is refused, and the teacher sees it.
        QVERIFY(env.join(*window.live(), QStringLiteral("Ann")).isEmpty());
        QVERIFY(fireTimer(&window, QStringLiteral("TimerRefresh")));
        // Column 3 holds the status; only the refused pupil's row has text in it.
        QCOMPARE(cell(window.pupilsTable, 0, 3), QStringLiteral("Name refused: in use"));
        QCOMPARE(cell(window.pupilsTable, 1, 3), QString());
        QCOMPARE(window.letBackInButton->text(), QStringLiteral("Let back in"));
        // The button stays disabled until a row with a refused join is selected.
        QVERIFY(!window.letBackInButton->isEnabled());

        window.pupilsTable->selectRow(0);
        QVERIFY(window.letBackInButton->isEnabled());
        QTest::mouseClick(window.letBackInButton, Qt::LeftButton);
        QVERIFY(window.live()->pupils().front().letBackIn);
        QVERIFY(!window.live()->pupils()[1].letBackIn);
        QCOMPARE(cell(window.pupilsTable, 0, 3), QStringLiteral("May join again"));
        // Once the pupil has been let back in, the same row no longer needs the button, so it is
        // disabled again.
        QVERIFY(!window.letBackInButton->isEnabled());

        // The rejoin succeeds and reuses the pupil's row: there are still two rows and the status
        // is cleared.
        QVERIFY(!env.join(*window.live(), QStringLiteral("Ann")).isEmpty());
        QVERIFY(fireTimer(&window, QStringLiteral("TimerRefresh")));
        QCOMPARE(window.pupilsTable->rowCount(), 2);
        QCOMPARE(cell(window.pupilsTable, 0, 3), QString());
    }

    void guessingIsShownWithANewCodeAndFeedbackCanComeAtOnce()
    {
        Env env;
        LiveTestWindow window(env.state);
        QStringList codes;
        window.setJoinShown([&codes](const QString &, const QString &code) { codes << code; });
        QVERIFY(window.open(env.loaded, 0, nullptr));
        QVERIFY(window.guessingLabel->isHidden());
        QVERIFY(window.newCodeButton->isHidden());
        // Picks a code that cannot be the real one, whichever code was drawn.
        const QString wrong = window.live()->joinCode() == QStringLiteral("1111") ? QStringLiteral("2222")
                                                                                  : QStringLiteral("1111");
        // One more wrong code than kLiveWrongCodesPerMinute, each from its own address, so the
        // warning comes from the total across addresses, since no single address tried twice.
        for (int i = 0; i <= kLiveWrongCodesPerMinute; ++i) {
            LiveRequest r;
            r.method = "POST";
            r.path = "/join";
            r.body = "code=" + wrong.toUtf8() + "&name=Eve";
            r.contentType = "application/x-www-form-urlencoded";
            r.address = QStringLiteral("10.0.0.%1").arg(i + 1);
            window.live()->handle(r);
        }
        QVERIFY(fireTimer(&window, QStringLiteral("TimerRefresh")));
        QVERIFY(!window.guessingLabel->isHidden());
        QCOMPARE(window.guessingLabel->text(), QStringLiteral("Someone is guessing the code"));
        QVERIFY(!window.newCodeButton->isHidden());

        // A new code replaces the old one, hides the warning, and is passed to the join callback
        // again, which gives two entries in all.
        const QString old = window.live()->joinCode();
        QTest::mouseClick(window.newCodeButton, Qt::LeftButton);
        QVERIFY(window.live()->joinCode() != old);
        QCOMPARE(window.codeLabel->text(), QStringLiteral("Code: ") + window.live()->joinCode());
        QVERIFY(window.guessingLabel->isHidden());
        // Each code shown is told, for a terminal that started the test.
        QCOMPARE(codes, (QStringList{QStringLiteral("Code: ") + old, window.codeLabel->text()}));

        QCOMPARE(window.feedbackAtOnceBox->text(),
                 QStringLiteral("Show each pupil's feedback as soon as they finish"));
        QVERIFY(!window.feedbackAtOnceBox->isHidden());
        // Feedback at once is off when the test opens; the box is tied directly to the LiveTest
        // setting.
        QVERIFY(!window.live()->feedbackAtOnce());
        window.feedbackAtOnceBox->click();
        QVERIFY(window.live()->feedbackAtOnce());
    }

    void stopAsksAboutTheAttemptsLeftOpen()
    {
        Env env;
        LiveTestWindow window(env.state);
        QVERIFY(window.open(env.loaded, 0, nullptr));
        window.startTest();
        env.join(*window.live(), QStringLiteral("Ann"));

        // Cancel keeps the test running; the question opens with the count of unfinished pupils,
        // singular for one.
        env.prompts.yesNoCancelAnswers = {PromptAnswer::Cancel};
        QTest::mouseClick(window.stopButton, Qt::LeftButton);
        QCOMPARE(window.live()->phase(), LivePhase::Running);
        QVERIFY(env.prompts.messages.last().startsWith(QStringLiteral("1 pupil has not finished the test.")));

        // Yes stops the test and writes the open attempt to the pupil's results file in the test's
        // folder.
        env.prompts.yesNoCancelAnswers = {PromptAnswer::Yes};
        QTest::mouseClick(window.stopButton, Qt::LeftButton);
        QCOMPARE(window.live()->phase(), LivePhase::Stopped);
        QVERIFY(QFile::exists(
            ResultsFilePath(TestFolder(env.testPath), QStringLiteral("Ann"), QStringLiteral("Maths"))));
        QVERIFY(!window.stopButton->isEnabled());
        // Nothing is left open: closing asks no more, and the journal goes.
        const int asked = env.prompts.messages.size();
        const QString journal = window.live()->journalPath();
        QVERIFY(QFile::exists(journal));
        QVERIFY(window.close());
        QCOMPARE(env.prompts.messages.size(), asked);
        QVERIFY(!window.isLive());
        QVERIFY(!QFile::exists(journal));
    }

    void closingAsksWhileAttemptsAreOpen()
    {
        Env env;
        LiveTestWindow window(env.state);
        QVERIFY(window.open(env.loaded, 0, nullptr));
        window.startTest();
        env.join(*window.live(), QStringLiteral("Ann"));
        // The port is kept so that the test can later show it has been released.
        const int port = window.server()->port();

        env.prompts.yesNoCancelAnswers = {PromptAnswer::Cancel};
        // Cancel makes close() return false, and the window and server stay up.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QVERIFY(window.server()->isListening());

        // No closes without recording, so no results file is written.
        env.prompts.yesNoCancelAnswers = {PromptAnswer::No};
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        // Dropped: no results file; and the server listens no more.
        QVERIFY(!QFile::exists(
            ResultsFilePath(TestFolder(env.testPath), QStringLiteral("Ann"), QStringLiteral("Maths"))));
        QVERIFY(!window.isLive());
        // A second server can bind the same port only after the window's server has stopped
        // listening.
        LiveTest other(env.loaded, env.clock, QString());
        LiveServer probe(other);
        QVERIFY(probe.listen(port, QHostAddress::Any));
    }

    void aPortInUseIsReported()
    {
        Env env;
        LiveTest other(env.loaded, env.clock, QString());
        LiveServer taken(other);
        // This server holds a port; the window is asked for that same port, fails, reports it in
        // one message and stays hidden.
        QVERIFY(taken.listen(0));
        LiveTestWindow window(env.state);
        QVERIFY(!window.open(env.loaded, taken.port(), nullptr));
        QCOMPARE(env.prompts.messages,
                 QStringList{QStringLiteral("The live test cannot use port %1.").arg(taken.port())});
        QVERIFY(!window.isVisible());
    }

    // A live test left open is asked about at each start until it is dealt
    // with: a new live test never writes over it, a Pondera started while a
    // live test runs leaves that one alone, and when several are left the
    // oldest is asked about first.
    void everyLiveTestLeftOpenIsAskedAboutOldestFirst()
    {
        // Each Start on the same folder stands for one run of the program; reset() destroys it
        // without stopping its live test, so that test's journal stays behind.
        QTemporaryDir dir;
        const QString maths = dir.filePath(QStringLiteral("Maths.pdt"));
        const QString science = dir.filePath(QStringLiteral("Science.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(4), maths).status, WriteStatus::Ok);
        QCOMPARE(WriteTestFile(fixtures::numberedTest(3), science).status, WriteStatus::Ok);
        const QString data = dir.filePath(QStringLiteral("Data"));
        const auto resultsOf = [&](const QString &name, const QString &test) {
            return ResultsFilePath(dir.path(), name, test);
        };

        // Ann answers at a live test of Maths; the program stops.
        auto first = std::make_unique<Start>(dir.path());
        QVERIFY(!first->app.OfferLiveResume());
        first->app.StartWithLiveTest(maths, 0);
        first->window().startTest();
        joinAndAnswer(first->live(), QStringLiteral("Ann"));
        // The first run ends with a pupil mid-test, which leaves exactly one journal.
        first.reset();
        const QStringList annJournal = liveJournals(data);
        QCOMPARE(annJournal.size(), 1);
        // The bytes are kept to prove that later runs never write over this journal.
        const QByteArray annBytes = fixtures::readBytes(annJournal.first());

        // The next start asks about it; Cancel leaves it for later, and the
        // new live test keeps a journal of its own.
        auto second = std::make_unique<Start>(dir.path(), QList{PromptAnswer::Cancel});
        QVERIFY(!second->app.OfferLiveResume());
        QCOMPARE(second->askedAbout(), QStringList{QStringLiteral("Maths")});
        // The question includes the time the live test began.
        QVERIFY(second->prompts.messages.first().contains(QStringLiteral("\nIt began on ")));
        second->app.StartWithLiveTest(science, 0);
        second->window().startTest();
        const QByteArray bob = joinAndAnswer(second->live(), QStringLiteral("Bob"));
        QCOMPARE(fixtures::readBytes(annJournal.first()), annBytes);
        const QString bobJournal = second->live().journalPath();
        // Both journals are listed, the older one first.
        QCOMPARE(liveJournals(data), (QStringList{annJournal.first(), bobJournal}));

        // A Pondera started while Science runs is asked about Maths alone.
        auto third = std::make_unique<Start>(dir.path(), QList{PromptAnswer::No, PromptAnswer::No});
        QVERIFY(!third->app.OfferLiveResume());
        QCOMPARE(third->askedAbout(), QStringList{QStringLiteral("Maths")});
        third.reset();
        QVERIFY(QFile::exists(resultsOf(QStringLiteral("Ann"), QStringLiteral("Maths"))));
        QVERIFY(!QFile::exists(resultsOf(QStringLiteral("Bob"), QStringLiteral("Science"))));
        QCOMPARE(liveJournals(data), QStringList{bobJournal});
        // Bob goes on, and his journal with him.
        LiveRequest go;
        go.method = "POST";
        go.path = "/go";
        go.body = "check=0&to=2";
        go.cookie = bob;
        go.contentType = "application/x-www-form-urlencoded";
        go.address = QStringLiteral("127.0.0.1");
        QCOMPARE(second->live().handle(go).status, 200);
        QCOMPARE(ReadJournalFile(bobJournal).pupils.first().current, 2);
        second.reset();

        // Another live test of Maths is left open; the next start asks about
        // both, Science (the older) first.
        auto fourth = std::make_unique<Start>(dir.path());
        fourth->app.StartWithLiveTest(maths, 0);
        fourth->window().startTest();
        joinAndAnswer(fourth->live(), QStringLiteral("Cy"));
        fourth.reset();
        // No to Science records that attempt exactly once (one "Date: " line); Cancel to Maths
        // leaves its journal, so one journal remains and that pupil has no results yet.
        auto fifth = std::make_unique<Start>(dir.path(), QList{PromptAnswer::No, PromptAnswer::Cancel});
        QVERIFY(!fifth->app.OfferLiveResume());
        QCOMPARE(fifth->askedAbout(), (QStringList{QStringLiteral("Science"), QStringLiteral("Maths")}));
        QCOMPARE(
            fixtures::readBytes(resultsOf(QStringLiteral("Bob"), QStringLiteral("Science"))).count("Date: "),
            1);
        QCOMPARE(liveJournals(data).size(), 1);
        QVERIFY(!QFile::exists(resultsOf(QStringLiteral("Cy"), QStringLiteral("Maths"))));
    }

    // A live test that nobody joined leaves nothing to ask about.
    void aLiveTestNobodyJoinedIsNotAskedAbout()
    {
        QTemporaryDir dir;
        const QString maths = dir.filePath(QStringLiteral("Maths.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(4), maths).status, WriteStatus::Ok);
        const QString data = dir.filePath(QStringLiteral("Data"));
        auto first = std::make_unique<Start>(dir.path());
        first->app.StartWithLiveTest(maths, 0);
        first->window().startTest();
        first.reset();
        // A journal is written even when nobody joins.
        QCOMPARE(liveJournals(data).size(), 1);

        // A Yes is scripted but never used: no question is asked, and the journal and its hidden
        // lock file are removed.
        Start next(dir.path(), {PromptAnswer::Yes});
        QVERIFY(!next.app.OfferLiveResume());
        QVERIFY(next.prompts.messages.isEmpty());
        QVERIFY(liveJournals(data).isEmpty());
        QVERIFY(QDir(data).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // Taken up after the program stopped, the pupils who had finished show
    // their scores as before.
    void aResumedTestShowsTheScoresOfThoseWhoFinished()
    {
        Env env;
        // The journal path is built in the data folder from the world's clock.
        const QString path = newLiveJournalPath(env.state.folders.data, env.clock.now());
        MarkResult before;
        {
            LiveTest live(env.loaded, env.clock, path);
            live.start();
            const QByteArray ann = joinAndAnswer(live, QStringLiteral("Ann"));
            joinAndAnswer(live, QStringLiteral("Bob"));
            // Only the first pupil finishes; the second has answered question 1 but has not moved
            // on, so the progress cell shows "1 of 4".
            env.send(live, "/finish", "passed=2", ann);
            before = live.pupils().front().mark;
        }
        // A positive maximum keeps the score check from passing trivially as "0 out of 0".
        QVERIFY(before.maximum > 0);
        LiveTestWindow window(env.state);
        QVERIFY(window.resume(ReadJournalFile(path), env.loaded, nullptr));
        QCOMPARE(cell(window.pupilsTable, 0, 2),
                 QStringLiteral("%1 out of %2").arg(before.score).arg(before.maximum));
        QCOMPARE(cell(window.pupilsTable, 1, 1), QStringLiteral("1 of 4"));
        // The resumed window shows the counts and the original join code read from the journal,
        // not a newly drawn code.
        QCOMPARE(window.countsLabel->text(), QStringLiteral("2 joined, 1 finished"));
        // The code the pupils were given stays.
        QCOMPARE(window.codeLabel->text(), QStringLiteral("Code: ") + ReadJournalFile(path).code);
    }

    void theRunnerOffersTheLiveTestOnceATestIsLoaded()
    {
        Env env;
        SharedDialogs dialogs(env.state);
        McTestWindow runner(env.state, dialogs);
        McTestWindow *asked = nullptr;
        // The callback is given the runner window whose Live button was pressed.
        runner.connectLiveTest([&asked](McTestWindow *r) { asked = r; });
        QVERIFY(!runner.liveAction->isEnabled());
        QVERIFY(!runner.liveButton->isEnabled());
        // The & marks the keyboard mnemonic, and the text ends in an ellipsis character.
        QCOMPARE(runner.liveAction->text(), QStringLiteral("Li&ve test\u2026"));
        runner.show();
        runner.loadTestAt(env.testPath);
        QVERIFY(runner.liveAction->isEnabled());
        QVERIFY(runner.liveButton->isEnabled());
        QTest::mouseClick(runner.liveButton, Qt::LeftButton);
        QCOMPARE(asked, &runner);
        // Closing the test disables the live action again.
        runner.closeTest();
        QVERIFY(!runner.liveAction->isEnabled());
    }

    // Every way out of the program asks about the pupils still answering, as
    // closing the live window does: Cancel keeps the program, the window it
    // was left from and the live test running; Yes records them and quits.
    void quittingAsksWhileAttemptsAreOpen_data()
    {
        // Each row names one way of quitting: closing or Exit, from the runner or from the games
        // menu.
        QTest::addColumn<QString>("way");
        QTest::newRow("closing the runner") << QStringLiteral("close runner");
        QTest::newRow("the runner's File, Exit") << QStringLiteral("runner exit");
        QTest::newRow("the games menu's Exit") << QStringLiteral("menu exit");
        QTest::newRow("closing the games menu") << QStringLiteral("close menu");
    }

    void quittingAsksWhileAttemptsAreOpen()
    {
        QFETCH(QString, way);
        QTemporaryDir dir;
        const QString testPath = dir.filePath(QStringLiteral("Maths.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(4), testPath).status, WriteStatus::Ok);
        // The same set-up as Start, built inline with the prompts declared after the application.
        Application app(dir.path());
        app.setLiveTestMaker([](SharedState &state) -> LiveTestPanel * { return new LiveTestWindow(state); });
        ScriptedPrompts prompts;
        app.state().prompts = &prompts;
        app.StartWithLiveTest(testPath, 0);
        McTestWindow &runner = app.mcTestWindow();
        LiveTestWindow &live = *dynamic_cast<LiveTestWindow *>(app.liveTestWindow());
        QVERIFY(live.isLive());
        live.startTest();
        joinPupil(*live.live(), QStringLiteral("Ann"));

        int quits = 0;
        // quitApplication is replaced with counters, so quitting is counted instead of ending the
        // test process.
        runner.quitApplication = [&quits] { ++quits; };
        MenuWindow &menu = app.menuWindow();
        menu.quitApplication = [&quits] { ++quits; };
        QWidget *left = &runner;
        // The "menu" ways first move to the menu from the runner and quit from there.
        if (way.endsWith(QStringLiteral("menu"))) {
            menu.arriveFrom(&runner);
            left = &menu;
        }
        QVERIFY(left->isVisible());
        // The "close" ways close the window they are on; the "exit" ways trigger that window's
        // Exit action.
        const auto quit = [&] {
            if (way.startsWith(QStringLiteral("close")))
                left->close();
            else if (left == &runner)
                runner.exitAction->trigger();
            else
                menu.exitAction->trigger();
        };

        // Cancel: nothing quits, exactly one question is asked, and the window, server and running
        // test all stay.
        prompts.yesNoCancelAnswers = {PromptAnswer::Cancel};
        quit();
        QCOMPARE(quits, 0);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages.last().startsWith(QStringLiteral("1 pupil has not finished the test.")));
        QVERIFY(left->isVisible());
        QVERIFY(live.isLive());
        QVERIFY(live.isVisible());
        QVERIFY(live.server()->isListening());
        QCOMPARE(live.live()->phase(), LivePhase::Running);

        // Yes: the application quits once, a second question has been asked, the live test ends
        // and the attempt is written.
        prompts.yesNoCancelAnswers = {PromptAnswer::Yes};
        quit();
        QCOMPARE(quits, 1);
        QCOMPARE(prompts.messages.size(), 2);
        QVERIFY(!live.isLive());
        QVERIFY(!live.isVisible());
        QVERIFY(QFile::exists(
            ResultsFilePath(TestFolder(testPath), QStringLiteral("Ann"), QStringLiteral("Maths"))));
    }
};

QTEST_MAIN(LiveTestWindowTest)
#include "test_livetestwindow.moc"
