// The class game over the Millionaire and Vuz Ivu'v aze Zazid windows, with
// the pupils' votes coming over real HTTP on 127.0.0.1: the lobby, the votes
// before the answers are shown and after the lock refused, the class's
// answer given to the game as a click, the teacher's overrule, the board,
// the survey from the class's votes, the podium and the class's table.
#include "classgame/classgame.h"
#include "classgame/classgamewindow.h"
#include "games/millionaire/lifelinewindows.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"
#include "games/millionairefixture.h"
#include "games/sky/skyoptions.h"
#include "games/sky/skywindow.h"
#include "mctest/liveserver.h"
#include "mctest/livetestwindow.h"
#include "shell/dialogs.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/answerarea.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

struct Reply
{
    int status = 0;
    QJsonObject json;
    QByteArray body;
};

// One pupil's browser: its own cookies.
class Pupil
{
public:
    explicit Pupil(int port) : m_base(QStringLiteral("http://127.0.0.1:%1").arg(port)) {}

    Reply send(const QByteArray &verb, const QString &path, const QByteArray &body = {})
    {
        QNetworkRequest request(QUrl(m_base + path));
        if (verb == "POST")
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply *reply = m_nam.sendCustomRequest(request, verb, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            done.wait(20000);
        Reply out;
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.body = reply->readAll();
        out.json = QJsonDocument::fromJson(out.body).object();
        reply->deleteLater();
        return out;
    }
    Reply join(const QString &code, const QString &name)
    {
        return send("POST", QStringLiteral("/join"),
                    "code=" + code.toUtf8() + "&name=" + QUrl::toPercentEncoding(name));
    }
    Reply state() { return send("GET", QStringLiteral("/state")); }
    Reply vote(int question, int box)
    {
        return send("POST", QStringLiteral("/vote"),
                    "q=" + QByteArray::number(question) + "&box=" + QByteArray::number(box));
    }

private:
    QString m_base;
    QNetworkAccessManager m_nam;
};

// A game window with the class game over it, the teacher's dialogs answered
// by script.
template <typename Window, typename Options> struct Room
{
    MillionaireWorld world;
    ScriptedPrompts prompts;
    SharedDialogs dialogs{world.state};
    Options options{world.state};
    Window window{world.state, dialogs, options};
    ClassGameWindow panel{world.state};
    std::vector<std::unique_ptr<Pupil>> pupils;

    Room()
    {
        world.state.prompts = &prompts;
        world.state.folders = AppFolders::under(world.dir.path());
        QDir().mkpath(world.state.folders.data);
        prompts.onModal = [this](QWidget *modal) {
            // The end of the game and the name for a best score: closed at once.
            if (modal == &dialogs.winGame2() || modal == &dialogs.winGame())
                QMetaObject::invokeMethod(modal, "accept");
            else if (extra)
                extra(modal);
        };
        window.resize(1920, 1080);
        window.show();
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
        if (!panel.open(&window, window.answerArea, 0))
            qFatal("the class game could not open");
    }
    std::function<void(QWidget *)> extra;

    int port() const { return panel.server()->port(); }
    ClassGame &game() { return *panel.game(); }
    Pupil &add(const QString &name)
    {
        pupils.push_back(std::make_unique<Pupil>(port()));
        const Reply r = pupils.back()->join(game().joinCode(), name);
        if (r.status != 200)
            qWarning("%s could not join: %d", qPrintable(name), r.status);
        return *pupils.back();
    }
    void tick() { fireTimer(&panel, QStringLiteral("TimerClass")); }
    void showAnswers()
    {
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
    }
    int correctBox() { return window.answerArea->round().current().correctBox; }
    QString answerText(int box) { return window.answerArea->answerBoxes[static_cast<size_t>(box)]->text(); }
};

using MillionaireRoom = Room<MillionaireWindow, MillOptionsDialog>;
using SkyRoom = Room<SkyWindow, SkyOptionsDialog>;

// Runs the game's own timers, as they would come, until none is running.
void runGameTimers(QWidget *window)
{
    for (int i = 0; i < 500; ++i) {
        bool fired = false;
        for (QTimer *timer : window->findChildren<QTimer *>())
            if (timer->isActive() && timer->objectName().startsWith(QStringLiteral("Timer"))) {
                fireTimer(window, timer->objectName());
                fired = true;
                break;
            }
        if (!fired)
            return;
    }
}

void checkMillionaire(MillionaireRoom &room)
{
    fireTimer(&room.window, QStringLiteral("TimerCheck"));
    fireTimer(&room.window, QStringLiteral("TimerCheck2"));
}

} // namespace

class TestClassGameWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLobbyShowsHowToJoinAndWhoHasJoined();
    void theClassAnswerIsGivenToTheGameAsAClick();
    void theTeacherOverrulesByPressingABox();
    void theTeacherLocksAQuestionWithoutTime();
    void theSurveyIsTheClasssVotes();
    void theEndBringsThePodiumAndTheTable();
    void vuzTakesTheClassAnswerToo();
    void theMenuItemOpensTheLobby();
};

void TestClassGameWindow::theLobbyShowsHowToJoinAndWhoHasJoined()
{
    MillionaireRoom room;
    QVERIFY(room.panel.lobby->isVisible());
    QCOMPARE(room.panel.addressLabel->text(), room.panel.server()->pageAddress());
    QCOMPARE(room.panel.qrCode->text(), room.panel.server()->pageAddress());
    QVERIFY(room.panel.qrCode->modules() > 0);
    QCOMPARE(room.panel.codeLabel->text(), room.game().joinCode());
    QVERIFY(room.panel.server()->isListening());

    // The page itself is served.
    Pupil browser(room.port());
    const Reply page = browser.send("GET", QStringLiteral("/"));
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("/class.js"));
    QCOMPARE(browser.send("GET", QStringLiteral("/class.js")).status, 200);

    Pupil &ann = room.add(QStringLiteral("Ann"));
    room.add(QStringLiteral("Rude Word"));
    room.tick();
    QCOMPARE(room.panel.pupilsList->count(), 2);
    QCOMPARE(room.panel.pupilsList->item(1)->text(), QStringLiteral("Rude Word"));
    QCOMPARE(room.panel.countLabel->text(), QStringLiteral("2 pupils"));
    QVERIFY(!room.panel.removeButton->isEnabled());

    // The teacher removes the rude name: gone from the list, its page shut out.
    room.panel.pupilsList->setCurrentRow(1);
    QVERIFY(room.panel.removeButton->isEnabled());
    room.panel.removeButton->click();
    QCOMPARE(room.panel.pupilsList->count(), 1);
    QCOMPARE(room.panel.pupilsList->item(0)->text(), QStringLiteral("Ann"));
    QCOMPARE(room.pupils[1]->state().status, 401);
    QCOMPARE(ann.state().json.value(QStringLiteral("phase")).toString(), QStringLiteral("lobby"));

    // A new code: the old one lets nobody in.
    const QString old = room.game().joinCode();
    room.panel.newCodeButton->click();
    QVERIFY(room.panel.codeLabel->text() != old);
    Pupil late(room.port());
    QCOMPARE(late.join(old, QStringLiteral("Ben")).status, 403);
    QCOMPARE(late.join(room.panel.codeLabel->text(), QStringLiteral("Ben")).status, 200);

    // Close: the server stops, the lobby goes.
    const int port = room.port();
    room.panel.closeButton->click();
    QVERIFY(!room.panel.isOpen());
    QVERIFY(!room.panel.lobby);
    QCOMPARE(Pupil(port).state().status, 0);
}

void TestClassGameWindow::theClassAnswerIsGivenToTheGameAsAClick()
{
    MillionaireRoom room;
    Pupil &ann = room.add(QStringLiteral("Ann"));
    Pupil &ben = room.add(QStringLiteral("Ben"));
    Pupil &cy = room.add(QStringLiteral("Cy"));
    room.panel.startButton->click();
    QVERIFY(!room.panel.lobby->isVisible());
    QVERIFY(room.window.game().playing());
    QVERIFY(room.panel.strip->isVisible());

    // The question is on the board but its answers are not all shown: no vote.
    fireTimer(&room.window, QStringLiteral("TimerDisplay"));
    QCOMPARE(ann.vote(1, 0).status, 409);
    QCOMPARE(ann.state().json.value(QStringLiteral("phase")).toString(), QStringLiteral("between"));
    for (int i = 0; i < 3; ++i)
        fireTimer(&room.window, QStringLiteral("TimerDisplay"));
    const int right = room.correctBox();
    const int wrong = (right + 1) % 4;

    // The page has the answers' texts, as the game shows them, and nothing more.
    const Reply open = ann.state();
    QCOMPARE(open.json.value(QStringLiteral("phase")).toString(), QStringLiteral("open"));
    for (int b = 0; b < 4; ++b)
        QCOMPARE(open.json.value(QStringLiteral("answers")).toArray().at(b).toString(), room.answerText(b));
    QVERIFY(!open.body.contains("correct"));

    QCOMPARE(ann.vote(1, right).status, 200);
    QCOMPARE(ann.vote(1, wrong).status, 200); // a change replaces the vote
    QCOMPARE(ann.vote(1, right).status, 200);
    QCOMPARE(ben.vote(1, wrong).status, 200);
    room.tick();
    QCOMPARE(room.panel.answeredLabel->text(), QStringLiteral("Question 1: 2 of 3 answered"));
    QCOMPARE(room.panel.secondsLabel->text(), QStringLiteral("20"));
    QVERIFY(room.panel.votesLayer->isVisible());
    std::array<int, 4> expected{};
    expected[static_cast<size_t>(right)] = 1;
    expected[static_cast<size_t>(wrong)] = 1;
    QCOMPARE(room.panel.votesLayer->votes(), expected);
    QCOMPARE(room.window.game().phase(), MillionairePhase::Asking);

    // The last vote: the class's answer goes to the game as a click.
    room.world.clock.advance(3000);
    QCOMPARE(cy.vote(1, right).status, 200);
    room.tick();
    QCOMPARE(room.game().phase(), ClassPhase::Locked);
    QCOMPARE(room.window.game().phase(), MillionairePhase::Checking);
    QCOMPARE(room.window.answerArea->round().current().chosenBox, right);
    QCOMPARE(room.window.answerArea->groupColour(right), colours::ChosenOrange);
    QVERIFY(room.window.findChild<QTimer *>(QStringLiteral("TimerCheck"))->isActive());
    // Locked: votes refused, and still no right box on the pages.
    QCOMPARE(ben.vote(1, right).status, 409);
    const Reply locked = cy.state();
    QCOMPARE(locked.json.value(QStringLiteral("phase")).toString(), QStringLiteral("locked"));
    QVERIFY(!locked.body.contains("correct"));

    // The game shows the right box by its own timers: now the pages know.
    checkMillionaire(room);
    QCOMPARE(room.window.answerArea->groupColour(right), colours::CorrectGreen);
    const Reply shown = cy.state();
    QCOMPARE(shown.json.value(QStringLiteral("phase")).toString(), QStringLiteral("shown"));
    QCOMPARE(shown.json.value(QStringLiteral("correct")).toInt(), right);
    QCOMPARE(shown.json.value(QStringLiteral("gained")).toInt(), 925); // 3 s of 20
    QCOMPARE(ann.state().json.value(QStringLiteral("points")).toInt(), 1000);
    QCOMPARE(ann.state().json.value(QStringLiteral("place")).toInt(), 1);
    QCOMPARE(ben.state().json.value(QStringLiteral("points")).toInt(), 0);
    QCOMPARE(ben.state().json.value(QStringLiteral("place")).toInt(), 3);

    // The board follows the right box, with the best first.
    QVERIFY(!room.panel.boardLayer->isVisible());
    fireTimer(&room.panel, QStringLiteral("TimerBoard"));
    QVERIFY(room.panel.boardLayer->isVisible());
    QVERIFY(room.panel.boardLayer->heading().contains(room.answerText(right)));
    const auto lines = room.panel.boardLayer->lines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].name, QStringLiteral("Ann"));
    QCOMPARE(lines[1].name, QStringLiteral("Cy"));
    QCOMPARE(lines[2].points, 0);
    fireTimer(&room.panel, QStringLiteral("TimerBoardEnd"));
    QVERIFY(!room.panel.boardLayer->isVisible());

    // The game goes on by its own rules: Next asks question 2.
    QVERIFY(room.window.game().playing());
    room.window.clickNext();
    room.showAnswers();
    QCOMPARE(ann.state().json.value(QStringLiteral("question")).toInt(), 2);
    QCOMPARE(ann.vote(1, 0).status, 409); // the last question's number
    QCOMPARE(ann.vote(2, room.correctBox()).status, 200);
}

void TestClassGameWindow::theTeacherOverrulesByPressingABox()
{
    MillionaireRoom room;
    Pupil &ann = room.add(QStringLiteral("Ann"));
    Pupil &ben = room.add(QStringLiteral("Ben"));
    room.panel.startButton->click();
    room.showAnswers();
    const int right = room.correctBox();
    const int wrong = (right + 2) % 4;
    QCOMPARE(ann.vote(1, wrong).status, 200);
    room.tick();
    QCOMPARE(room.game().phase(), ClassPhase::Open); // Ben has not voted
    // The teacher presses the right box on the projector.
    QTest::mouseClick(room.window.answerArea->answerBoxes[static_cast<size_t>(right)], Qt::LeftButton);
    QCOMPARE(room.window.answerArea->round().current().chosenBox, right);
    QCOMPARE(room.game().phase(), ClassPhase::Locked);
    QVERIFY(room.game().overruled());
    QCOMPARE(ben.vote(1, right).status, 409);
    checkMillionaire(room);
    // Ann's own vote was wrong: no points for her, though the game goes on.
    QCOMPARE(ann.state().json.value(QStringLiteral("points")).toInt(), 0);
    QVERIFY(room.window.game().playing());
    QCOMPARE(room.window.game().level(), 1);
}

void TestClassGameWindow::theTeacherLocksAQuestionWithoutTime()
{
    MillionaireRoom room;
    room.panel.openTimeBox->setCurrentIndex(3); // until I lock it
    QCOMPARE(room.panel.openTimeBox->currentText(), QStringLiteral("until I lock it"));
    Pupil &ann = room.add(QStringLiteral("Ann"));
    Pupil &ben = room.add(QStringLiteral("Ben"));
    room.panel.startButton->click();
    QCOMPARE(room.game().openSeconds(), 0);
    room.showAnswers();
    const int right = room.correctBox();
    room.tick();
    QVERIFY(!room.panel.lockButton->isEnabled()); // nobody has voted
    room.world.clock.advance(10 * 60 * 1000);
    QCOMPARE(ann.vote(1, right).status, 200);
    // Ben's page keeps asking; the question stays open however long it takes.
    QCOMPARE(ben.state().status, 200);
    room.tick();
    QCOMPARE(room.game().phase(), ClassPhase::Open);
    QCOMPARE(room.panel.secondsLabel->text(), QString());
    QVERIFY(room.panel.lockButton->isEnabled());
    room.panel.lockButton->click();
    QCOMPARE(room.window.answerArea->round().current().chosenBox, right);
    checkMillionaire(room);
    // Scored as a question open 30 s: ten minutes is the least.
    QCOMPARE(ann.state().json.value(QStringLiteral("points")).toInt(), kClassLeastPoints);
}

void TestClassGameWindow::theSurveyIsTheClasssVotes()
{
    MillionaireRoom room;
    // The room's survey would ask the people in the room: the class does it.
    room.world.state.run.surveyByComputer = false;
    // As the program joins them: the audience is the class while it plays.
    room.window.game().classAudience = [&room] { return room.panel.surveyShares(); };
    std::vector<Pupil *> pupils;
    for (const char *name : {"Ann", "Ben", "Cy", "Di"})
        pupils.push_back(&room.add(QString::fromLatin1(name)));
    room.panel.startButton->click();
    room.showAnswers();
    const int right = room.correctBox();
    const int other = (right + 1) % 4;
    pupils[0]->vote(1, right);
    pupils[1]->vote(1, right);
    pupils[2]->vote(1, other);
    QStringList shown;
    room.extra = [&](QWidget *modal) {
        if (modal != room.window.askTheAud.get())
            return;
        fireTimer(modal, QStringLiteral("Timer1"));
        fireTimer(modal, QStringLiteral("Timer2"));
        for (QLabel *percent : room.window.askTheAud->percent)
            shown << percent->text();
        QMetaObject::invokeMethod(modal, "accept");
    };
    room.window.clickLifeline(static_cast<int>(Lifeline::Survey));
    QStringList expected = {QStringLiteral("0%"), QStringLiteral("0%"), QStringLiteral("0%"),
                            QStringLiteral("0%")};
    expected[right] = QStringLiteral("67%");
    expected[other] = QStringLiteral("33%");
    QCOMPARE(shown, expected);
    // The class still decides: the survey chose nothing.
    QCOMPARE(room.game().phase(), ClassPhase::Open);
}

void TestClassGameWindow::theEndBringsThePodiumAndTheTable()
{
    MillionaireRoom room;
    Pupil &ann = room.add(QStringLiteral("Ann"));
    Pupil &ben = room.add(QStringLiteral("Ben"));
    room.panel.startButton->click();
    room.showAnswers();
    int right = room.correctBox();
    ann.vote(1, right);
    ben.vote(1, (right + 1) % 4);
    room.tick();
    checkMillionaire(room);
    room.window.clickNext();
    room.showAnswers();
    // A late joiner plays from the next question: there is none.
    Pupil &late = room.add(QStringLiteral("Late"));
    QCOMPARE(late.state().json.value(QStringLiteral("phase")).toString(), QStringLiteral("late"));
    right = room.correctBox();
    // The class is wrong: the game ends by its own rules.
    ann.vote(2, (right + 1) % 4);
    ben.vote(2, (right + 1) % 4);
    room.tick();
    runGameTimers(&room.window);
    QVERIFY(!room.window.game().playing());
    room.tick();
    QCOMPARE(room.game().phase(), ClassPhase::Over);
    QVERIFY(room.panel.boardLayer->isVisible());
    QVERIFY(room.panel.boardLayer->isPodium());
    QCOMPARE(room.panel.boardLayer->lines().size(), 3);
    QCOMPARE(room.panel.boardLayer->lines().first().name, QStringLiteral("Ann"));
    QVERIFY(room.panel.podiumButtons->isVisible());
    QVERIFY(!room.panel.strip->isVisible());
    const Reply over = ann.state();
    QCOMPARE(over.json.value(QStringLiteral("phase")).toString(), QStringLiteral("over"));
    QCOMPARE(over.json.value(QStringLiteral("place")).toInt(), 1);

    // The table, beside the quiz, named for it and the time.
    const QString path =
        QDir(room.world.dir.path()).filePath(QStringLiteral("quiz class 2026-12-13 1030.csv"));
    QCOMPARE(room.panel.tablePath(), path);
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), QByteArray("\xEF\xBB\xBF"
                                       "Name,Right answers,Points\r\n"
                                       "Ann,1,1000\r\n"
                                       "Ben,0,0\r\n"
                                       "Late,0,0\r\n"));

    // Shown as a table the teacher can print.
    QStringList rows;
    room.extra = [&](QWidget *modal) {
        auto *grid = modal->findChild<QTableWidget *>(QStringLiteral("ClassTableGrid"));
        if (!grid)
            return;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->item(r, c)->text();
            rows << cells.join(u'|');
        }
        modal->findChild<QPushButton *>(QStringLiteral("ClassTablePrint"))->click();
        QMetaObject::invokeMethod(modal, "accept");
    };
    room.prompts.previewFile = QDir(room.world.dir.path()).filePath(QStringLiteral("table.pdf"));
    room.panel.tableButton->click();
    QCOMPARE(rows, (QStringList{QStringLiteral("1|Ann|1|1000"), QStringLiteral("2|Ben|0|0"),
                                QStringLiteral("2|Late|0|0")}));
    QVERIFY(room.prompts.log.contains(QStringLiteral("preview")));
    QVERIFY(QFileInfo(room.prompts.previewFile).size() > 0);
}

void TestClassGameWindow::vuzTakesTheClassAnswerToo()
{
    SkyRoom room;
    Pupil &ann = room.add(QStringLiteral("Ann"));
    room.panel.startButton->click();
    QVERIFY(room.window.game().playing());
    room.showAnswers();
    const int right = room.correctBox();
    QCOMPARE(ann.vote(1, right).status, 200);
    room.tick();
    QCOMPARE(room.window.answerArea->round().current().chosenBox, right);
    fireTimer(&room.window, QStringLiteral("TimerCheck"));
    fireTimer(&room.window, QStringLiteral("TimerCheck2"));
    QCOMPARE(room.window.answerArea->groupColour(right), colours::CorrectGreen);
    QCOMPARE(ann.state().json.value(QStringLiteral("correct")).toInt(), right);
    QCOMPARE(ann.state().json.value(QStringLiteral("points")).toInt(), 1000);
    QCOMPARE(room.window.game().count(), 1);
}

void TestClassGameWindow::theMenuItemOpensTheLobby()
{
    MillionaireWorld world;
    ScriptedPrompts prompts;
    world.state.prompts = &prompts;
    SharedDialogs dialogs{world.state};
    MillOptionsDialog options{world.state};
    MillionaireWindow window{world.state, dialogs, options};
    QVERIFY(!window.playWithClassAction); // a game the class cannot play has no such item
    ClassGameWindow panel{world.state};
    window.offerPlayWithClass([&] { panel.open(&window, window.answerArea, 0); });
    window.show();
    window.startTimer1();
    fireTimer(&window, QStringLiteral("Timer1"));
    QVERIFY(window.playWithClassAction);
    QStringList file;
    for (QAction *item : window.fileMenu->actions())
        file << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(file, (QStringList{QStringLiteral("&Open file"), QStringLiteral("&Close file"),
                                QStringLiteral("&Play with the class…"), QStringLiteral("-"),
                                QStringLiteral("&Menu"), QStringLiteral("&Exit")}));
    QCOMPARE(window.playWithClassAction->text(), QStringLiteral("&Play with the class…"));
    QVERIFY(window.playWithClassAction->isEnabled());
    window.playWithClassAction->trigger();
    QVERIFY(panel.isOpen());
    QVERIFY(panel.lobby->isVisible());
    // Without a quiz the class cannot play.
    window.closeFile();
    QVERIFY(!window.playWithClassAction->isEnabled());
}

QTEST_MAIN(TestClassGameWindow)
#include "test_classgamewindow.moc"
