// The Millionaire window driven as a player would: clicks, keys and the
// window's timers fired by name instead of waited for.
#include "app/application.h"
#include "games/millionaire/lifelines.h"
#include "games/millionaire/lifelinewindows.h"
#include "games/millionaire/millionairepictures.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"
#include "millionairefixture.h"
#include "scaledplay.h"
#include "shell/dialogs.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "support/firetimer.h"
#include "support/focusring.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/answerarea.h"
#include "widgets/bestscoreboard.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cmath>

namespace {

const QStringList kGameTimers = {QStringLiteral("TimerDisplay"), QStringLiteral("TimerCheck"),
                                 QStringLiteral("TimerCheck2"),  QStringLiteral("TimerMoneyDown"),
                                 QStringLiteral("TimerDing"),    QStringLiteral("TimerEnd")};

struct Fixture
{
    MillionaireWorld world;
    ScriptedPrompts prompts;
    SharedDialogs dialogs{world.state};
    MillOptionsDialog options{world.state};
    MillionaireWindow window{world.state, dialogs, options};
    // What the end window said, one "rating|prize" a showing.
    QStringList endWindows;
    QRect endFrame; // where the end window stood, its frame on the screen
    QString nameToType = QStringLiteral("ann");

    Fixture()
    {
        world.state.prompts = &prompts;
        world.state.folders = AppFolders::under(world.dir.path());
        QDir().mkpath(world.state.folders.data);
        prompts.onModal = [this](QWidget *modal) { actOn(modal); };
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the game window did not become active");
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
    }

    // The player's part in the modal windows: reads the end window and
    // closes it, types a name for the best score.
    void actOn(QWidget *modal)
    {
        if (modal == &dialogs.winGame2()) {
            endWindows << dialogs.winGame2().label1->text() + u'|' + dialogs.winGame2().label2->text();
            endFrame = dialogs.winGame2().frameGeometry();
            dialogs.winGame2().okButton->click();
        } else if (modal == &dialogs.getName()) {
            fireTimer(&dialogs.getName(), QStringLiteral("Timer1"));
            QTest::keyClicks(dialogs.getName().text1, nameToType);
            dialogs.getName().okButton->click();
        } else if (extra) {
            extra(modal);
        }
    }
    std::function<void(QWidget *)> extra;

    MillionaireGame &game() { return window.game(); }
    int correctBox() { return game().round().current().correctBox; }
    int wrongBox() { return (correctBox() + 1) % 4; }

    QStringList activeTimers()
    {
        QStringList active;
        for (const QString &name : kGameTimers)
            if (window.findChild<QTimer *>(name)->isActive())
                active << name;
        return active;
    }

    // A key as the player presses it: to the control that has the focus.
    void key(Qt::Key k)
    {
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, k);
    }
    void letter(int box) { key(static_cast<Qt::Key>(Qt::Key_A + box)); }

    void showAnswers()
    {
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
    }
    void check()
    {
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
    }
    // Starts a game and answers L questions right; the next question's
    // answers are then all shown.
    void playTo(int L)
    {
        window.clickStart();
        for (int i = 0; i < L; ++i) {
            showAnswers();
            letter(correctBox());
            check();
            window.clickNext();
        }
        showAnswers();
    }

    QColor groupColour(int box) { return window.answerArea->groupColour(box); }
    QColor back(QWidget *w) { return w->palette().color(QPalette::Window); }
    QColor text(QWidget *w) { return w->palette().color(QPalette::WindowText); }
};

void checkEntryState(Fixture &f)
{
    MillionaireWindow &w = f.window;
    QVERIFY(f.activeTimers().isEmpty());
    QVERIFY(!w.startButton->isHidden());
    QCOMPARE(w.startButton->isEnabled(), f.world.state.bank.isOpen());
    QVERIFY(w.stopButton->isHidden());
    QVERIFY(w.nextButton->isHidden());
    QVERIFY(w.takeMoneyButton->isHidden());
    QVERIFY(w.optionsAction->isEnabled());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(w.assist[size_t(i)]->isHidden());
        QVERIFY(w.crossLine1[size_t(i)]->isHidden());
    }
    for (int i = 0; i < kMillionaireTop; ++i) {
        QCOMPARE(f.back(w.money[size_t(i)]), colours::Navy);
        QCOMPARE(f.text(w.money[size_t(i)]), colours::ChosenOrange);
        QVERIFY(w.stars[size_t(i)]->isHidden());
    }
    QVERIFY(w.answerArea->questionBox->text().isEmpty());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.groupColour(i), colours::Cream);
    QVERIFY(!f.game().round().accepting());
}

} // namespace

class TestMillionaireWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerFontSubstitutes(); }
    void playsByMouseAndKeysAtEveryScale();
    void looksAsLaidOut();
    void theLadderShowsWholeAtEveryScale();
    void timersHaveTheirIntervals_data();
    void timersHaveTheirIntervals();
    void answersAppearOneByOneAndEarlyPicksDoNothing();
    void checkDelayThenRightAnswerClimbs();
    void wrongAnswerStepsDownASecondARung();
    void stopEndsEverythingAtOnce_data();
    void stopEndsEverythingAtOnce();
    void takeTheMoneyAndTheScoreboard();
    void playedByKeyboardAlone();
    void lifelinesAndTheMoneyByTheKeyboard();
    void theFocusShowsOnTheNavyPanel();
    void fileMenuAndEntry();
    void cutTheOdds();
    void askTheExpert();
    void everyAdviceShowsWhole();
    void doASurvey();
    void surveyByOurselves();
    void lifelinesFollowTheOptions();
    void optionsWindowRules();
    void menuLeadsBack();
    void gamesMenuLeadsHereAndBack();
    void aScreenReaderPlaysAQuestion();
};

void TestMillionaireWindow::looksAsLaidOut()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    QCOMPARE(w.objectName(), QStringLiteral("Millionaire"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Millionaire"));
    // Loaded as large as the games menu: the area below the menu bar is the whole 18000 x 13155 twips.
    QCOMPARE(w.centralWidget()->size(), twRect(0, 0, 18000, 13155).size());
    QCOMPARE(w.background->size(), QSize(tw(18000), tw(12255)));
    QCOMPARE(f.back(w.background), colours::Navy);
    // Places of some controls, in twips within the panel.
    QCOMPARE(w.takeMoneyButton->geometry(), twRect(5640, 2160, 2715, 615));
    QCOMPARE(w.startButton->geometry(), w.stopButton->geometry()); // they share a place
    QCOMPARE(w.assist[1]->geometry(), twRect(6240, 600, 1320, 705));
    QCOMPARE(w.assist[2]->toolTip(), QStringLiteral(" Cut the odds "));
    QCOMPARE(w.ladder->geometry(), twRect(12600, 240, 2895, 5655));
    QCOMPARE(w.money[0]->text(), QStringLiteral("1       \u00a3100"));
    QCOMPARE(w.money[12]->geometry(), twRect(120, 840, 2175, 255));
    QCOMPARE(w.money[14]->text(), QStringLiteral("15      \u00a31 Million"));
    QCOMPARE(w.stars[14]->geometry(), twRect(570, 135, 240, 240));
    QCOMPARE(w.bestScore->frame->geometry(), twRect(4680, 3600, 4575, 1335));
    QCOMPARE(w.bestScore->scoreboard->geometry(), twRect(4920, 3720, 4095, 1095));
    QCOMPARE(w.bestScore->leaderLabel->geometry(), twRect(0, 480, 4095, 375));
    QCOMPARE(w.bestScore->leaderLabel->font().pointSizeF(), 14.25);
    QCOMPARE(w.takeMoneyButton->text(), QStringLiteral("Take the money"));
    QCOMPARE(w.takeMoneyButton->palette().color(QPalette::Active, QPalette::Button), colours::Teal);
    for (const char *name :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Background", "Picture2", "Scoreboard",
          "Leader", "Shape2", "Money(13)", "Star(0)", "Line2(1)", "Assist(0)"})
        QVERIFY2(w.findChild<QWidget *>(QString::fromLatin1(name)), name);
    // The panel stays centred as the window changes size.
    w.resize(1500, 1000);
    QApplication::processEvents();
    const QWidget *client = w.centralWidget();
    const int left = static_cast<int>(std::nearbyint(client->width() * 15 / 2.0)) - 9000;
    const int top = static_cast<int>(std::nearbyint(client->height() * 15 / 2.0)) - 6570;
    QCOMPARE(w.background->pos(), QPoint(tw(left), tw(top)));
    checkEntryState(f);
}

void TestMillionaireWindow::playsByMouseAndKeysAtEveryScale()
{
    scaledplay::QuestionLook look;
    for (double scale : scaledplay::kScales) {
        Fixture f;
        MillionaireWindow &w = f.window;
        scaledplay::drawPanelAt(w, w.background, scale);
        w.clickStart();
        for (int question = 0; question < 2; ++question) {
            f.showAnswers();
            look.check(*w.answerArea, f.world.state.bank.font.size, scale);
            if (QTest::currentTestFailed())
                return;
            const scaledplay::RightAnswer right{w.answerArea, f.correctBox(),
                                                [&f](int box) { f.letter(box); }, [&f] { f.check(); }};
            right.choose(question == 0);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(f.game().level(), question + 1);
            w.clickNext();
        }
    }
}

// Every amount of the money ladder shows whole in its rung at every scale
// and at a pixel ratio of 2 (where "\u00a364,000" came out "\u00a364,00"), in
// each of its looks as a game climbs it.
void TestMillionaireWindow::theLadderShowsWholeAtEveryScale()
{
    for (double scale : {1.0, 0.75, 0.6, 1.6}) {
        Fixture f;
        MillionaireWindow &w = f.window;
        scaledplay::drawPanelAt(w, w.background, scale);
        QList<const QWidget *> rungs;
        for (QLabel *rung : w.money)
            rungs << rung;
        scaledplay::checkWhole(rungs, scale);
        if (QTest::currentTestFailed())
            return;
        f.playTo(11); // the amounts up to £64,000 reached
        scaledplay::checkWhole(rungs, scale);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.money[10]->text().endsWith(QStringLiteral("\u00a364,000")));
        QCOMPARE(w.money[10]->font().family(), w.money[0]->font().family());
    }
}

void TestMillionaireWindow::timersHaveTheirIntervals_data()
{
    QTest::addColumn<QString>("timer");
    QTest::addColumn<int>("interval");
    QTest::newRow("Timer1") << "Timer1" << 20;
    QTest::newRow("TimerDisplay") << "TimerDisplay" << 1300;
    QTest::newRow("TimerCheck") << "TimerCheck" << 1200;
    QTest::newRow("TimerCheck2") << "TimerCheck2" << 1000;
    QTest::newRow("TimerMoneyDown") << "TimerMoneyDown" << 1000;
    QTest::newRow("TimerDing") << "TimerDing" << 20;
    QTest::newRow("TimerEnd") << "TimerEnd" << 1000;
}

void TestMillionaireWindow::timersHaveTheirIntervals()
{
    QFETCH(QString, timer);
    QFETCH(int, interval);
    Fixture f;
    auto *t = f.window.findChild<QTimer *>(timer);
    QVERIFY(t);
    QCOMPARE(t->interval(), interval);
    QVERIFY(!t->isActive());
}

void TestMillionaireWindow::answersAppearOneByOneAndEarlyPicksDoNothing()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    w.clickStart();
    QVERIFY(w.startButton->isHidden());
    QVERIFY(!w.stopButton->isHidden());
    QVERIFY(!w.takeMoneyButton->isHidden());
    QVERIFY(!w.takeMoneyButton->isEnabled());
    QVERIFY(!w.optionsAction->isEnabled());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!w.assist[size_t(i)]->isHidden());
    QVERIFY(w.answerArea->questionBox->text().startsWith(QLatin1String("Easy question")));
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerDisplay")});

    for (int i = 0; i < 4; ++i) {
        // Before each answer appears: keys, clicks and lifelines do nothing.
        f.letter(1);
        QTest::mouseClick(w.answerArea->answerBoxes[0], Qt::LeftButton);
        QTest::mouseClick(w.answerArea->letterboxes[2], Qt::LeftButton);
        QTest::mouseClick(w.assist[2], Qt::LeftButton);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.groupColour(k), colours::Cream);
        QVERIFY(!f.game().lifelineUsed(Lifeline::CutTheOdds));
        QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerDisplay")});
        fireTimer(&w, QStringLiteral("TimerDisplay"));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(w.answerArea->answerBoxes[size_t(k)]->text().isEmpty(), k > i);
    }
    // After D: answers are accepted; the display has stopped; no money to take yet.
    QVERIFY(f.activeTimers().isEmpty());
    QVERIFY(f.game().round().accepting());
    QVERIFY(!w.takeMoneyButton->isEnabled());
}

void TestMillionaireWindow::checkDelayThenRightAnswerClimbs()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    w.clickStart();
    f.showAnswers();
    const int right = f.correctBox();
    f.letter(right);
    QCOMPARE(f.groupColour(right), colours::ChosenOrange);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerCheck")});
    // A second pick, by key or by click, is ignored.
    f.letter(f.wrongBox());
    QTest::mouseClick(w.answerArea->answerBoxes[size_t(f.wrongBox())], Qt::LeftButton);
    QCOMPARE(f.groupColour(f.wrongBox()), colours::Cream);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerCheck")});

    fireTimer(&w, QStringLiteral("TimerCheck")); // 1.2 s
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerCheck2")});
    QCOMPARE(f.groupColour(right), colours::ChosenOrange); // not shown yet
    QVERIFY(f.world.sound.played.isEmpty());
    fireTimer(&w, QStringLiteral("TimerCheck2")); // 1 s more
    QVERIFY(f.activeTimers().isEmpty());
    QCOMPARE(f.groupColour(right), colours::CorrectGreen);
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("dingdong.wav")});
    // The ladder shows the first rung reached; Next waits with the focus.
    QCOMPARE(f.back(w.money[0]), colours::ChosenOrange);
    QCOMPARE(f.text(w.money[0]), colours::White);
    QVERIFY(!w.stars[0]->isHidden());
    QVERIFY(!w.nextButton->isHidden());
    QCOMPARE(w.focusWidget(), w.nextButton);

    w.clickNext();
    QVERIFY(w.nextButton->isHidden());
    QCOMPARE(f.groupColour(right), colours::Cream);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerDisplay")});
    f.showAnswers();
    QVERIFY(w.takeMoneyButton->isEnabled()); // from the second question on
    f.letter(f.correctBox());
    QVERIFY(!w.takeMoneyButton->isEnabled());
    f.check();
    // Climbing on: the rung below returns to normal, its star stays.
    QCOMPARE(f.back(w.money[0]), colours::Navy);
    QCOMPARE(f.back(w.money[1]), colours::ChosenOrange);
    QVERIFY(!w.stars[0]->isHidden() && !w.stars[1]->isHidden());
}

void TestMillionaireWindow::wrongAnswerStepsDownASecondARung()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    f.playTo(12);
    f.world.sound.played.clear();
    f.letter(f.wrongBox());
    f.check();
    QCOMPARE(f.groupColour(f.correctBox()), colours::CorrectGreen);

    // Each row: the timer that fires, the one that runs next with its interval, L after it.
    struct Step
    {
        const char *fires;
        const char *next;
        int interval;
        int L;
    };
    const Step steps[] = {
        {"TimerMoneyDown", "TimerDing", 20, 11},
        {"TimerDing", "TimerMoneyDown", 1000, 11},
        {"TimerMoneyDown", "TimerDing", 20, 10},
        {"TimerDing", "TimerEnd", 20, 10},
    };
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerMoneyDown")});
    QCOMPARE(w.timerMoneyDown->interval(), 1000);
    for (const Step &s : steps) {
        fireTimer(&w, QString::fromLatin1(s.fires));
        QCOMPARE(f.activeTimers(), QStringList{QString::fromLatin1(s.next)});
        QCOMPARE(w.findChild<QTimer *>(QString::fromLatin1(s.next))->interval(), s.interval);
        QCOMPARE(f.game().level(), s.L);
        if (s.L == 11 && QLatin1String(s.fires) == QLatin1String("TimerMoneyDown")) {
            QCOMPARE(f.back(w.money[11]), colours::Navy); // rung 12 left
            QVERIFY(w.stars[11]->isHidden());
            QCOMPARE(f.back(w.money[10]), colours::ChosenOrange); // rung 11 reached going down
            QCOMPARE(f.text(w.money[10]), colours::Navy);
        }
    }
    QCOMPARE(f.back(w.money[9]), colours::White); // the guaranteed rung
    QCOMPARE(f.text(w.money[9]), colours::Navy);
    QCOMPARE(f.world.sound.played, (QStringList{QStringLiteral("error.wav"), QStringLiteral("ding.wav"),
                                                QStringLiteral("ding.wav"), QStringLiteral("success.wav")}));

    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(f.endWindows, QStringList{QStringLiteral("Not bad at all !|You've won \u00a332,000.")});
    QVERIFY(f.prompts.log.contains(QStringLiteral("modal: GetName")));
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Ann: (\u00a332,000)"));
    QVERIFY(!w.bestScore->scoreboard->isHidden());
    QVERIFY(!w.bestScore->frame->isHidden());
    QCOMPARE(w.timerEnd->interval(), 2000);
    checkEntryState(f);
}

void TestMillionaireWindow::stopEndsEverythingAtOnce_data()
{
    QTest::addColumn<QString>("moment");
    for (const char *m :
         {"appearing", "checking", "between", "stepping down", "before the ding", "before the end"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestMillionaireWindow::stopEndsEverythingAtOnce()
{
    QFETCH(QString, moment);
    Fixture f;
    MillionaireWindow &w = f.window;
    f.playTo(7);
    if (moment == QLatin1String("appearing")) {
        w.clickStop();
        w.clickStart();
        fireTimer(&w, QStringLiteral("TimerDisplay"));
    } else if (moment == QLatin1String("checking")) {
        f.letter(f.correctBox());
        fireTimer(&w, QStringLiteral("TimerCheck"));
    } else if (moment == QLatin1String("between")) {
        f.letter(f.correctBox());
        f.check();
    } else {
        f.letter(f.wrongBox());
        f.check();
        if (moment != QLatin1String("stepping down"))
            fireTimer(&w, QStringLiteral("TimerMoneyDown"));
        if (moment == QLatin1String("before the end")) {
            fireTimer(&w, QStringLiteral("TimerDing"));
            fireTimer(&w, QStringLiteral("TimerMoneyDown"));
            fireTimer(&w, QStringLiteral("TimerDing"));
            QVERIFY(w.timerEnd->isActive());
        }
    }
    QVERIFY(!f.activeTimers().isEmpty() || moment == QLatin1String("between"));
    const int L = f.game().level();
    w.clickStop();
    checkEntryState(f);
    QCOMPARE(w.focusWidget(), w.startButton);
    // Nothing of the stopped game comes back, and no end window appears.
    for (const QString &timer : kGameTimers.mid(1))
        fireTimer(&w, timer);
    QApplication::processEvents();
    QVERIFY(!f.prompts.log.contains(QStringLiteral("modal: WinGame2")));
    QCOMPARE(f.game().level(), L);
    QCOMPARE(f.game().bestCount(), 0);
    checkEntryState(f);
}

void TestMillionaireWindow::takeTheMoneyAndTheScoreboard()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    f.playTo(3);
    QVERIFY(w.takeMoneyButton->isEnabled());
    w.takeMoneyButton->click();
    QVERIFY(!w.takeMoneyButton->isEnabled());
    QCOMPARE(f.groupColour(f.correctBox()), colours::CorrectGreen);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});
    QCOMPARE(w.timerEnd->interval(), 1000); // the first end of the run
    f.letter(f.correctBox());               // too late to answer
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});

    f.nameToType = QStringLiteral("blue team");
    fireTimer(&w, QStringLiteral("TimerEnd"));
    // The end window stands above the question, over the panel: it hides no
    // answer, the green one least of all.
    scaledplay::checkHidesNoAnswer(f.endFrame, *w.answerArea);
    QVERIFY(QRect(w.background->mapToGlobal(QPoint(0, 0)), w.background->size()).contains(f.endFrame));
    QCOMPARE(f.endWindows, QStringList{QStringLiteral("Better than nothing !|You've won \u00a3300.")});
    QCOMPARE(w.bestScore->scoreLabel->text(), QStringLiteral("Best score"));
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Blue Team: (\u00a3300)"));
    QVERIFY(!w.bestScore->scoreboard->isHidden());

    // The same level again: no name is asked, and the end waits two seconds.
    f.prompts.log.clear();
    f.playTo(3);
    w.takeMoneyButton->click();
    QCOMPARE(w.timerEnd->interval(), 2000);
    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(f.prompts.log, QStringList{QStringLiteral("modal: WinGame2")});
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Blue Team: (\u00a3300)"));

    // A new best with an empty name.
    f.nameToType.clear();
    f.playTo(4);
    w.takeMoneyButton->click();
    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(w.bestScore->leaderLabel->text(),
             QStringLiteral("\u00a3500")); // the prize alone, without a name

    // The options decide whether the scoreboard shows.
    f.extra = [&](QWidget *modal) {
        if (modal == &f.options) {
            fireTimer(&f.options, QStringLiteral("Timer1"));
            f.options.bestScoreBox->click();
            f.options.okButton->click();
        }
    };
    w.showOptions();
    QVERIFY(w.bestScore->scoreboard->isHidden());
    QVERIFY(w.bestScore->frame->isHidden());
    w.showOptions();
    QVERIFY(!w.bestScore->scoreboard->isHidden());
    QVERIFY(!w.bestScore->frame->isHidden());
}

void TestMillionaireWindow::playedByKeyboardAlone()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    f.nameToType = QStringLiteral("zoe");
    f.key(Qt::Key_Return); // Start
    QVERIFY(w.startButton->isHidden());
    for (int q = 0; q < kMillionaireTop; ++q) {
        // Start and Next leave the focus to the panel as they hide, not to
        // the next button: Space and Enter do nothing before the answers.
        QVERIFY(!qobject_cast<QPushButton *>(w.focusWidget()));
        f.key(Qt::Key_Space);
        f.key(Qt::Key_Return);
        f.showAnswers();
        f.key(Qt::Key_Space);
        QCOMPARE(f.game().phase(), MillionairePhase::Asking);
        f.letter(f.correctBox());
        f.check();
        if (q < kMillionaireTop - 1) {
            QVERIFY(!w.nextButton->isHidden());
            f.key(q % 2 ? Qt::Key_Space : Qt::Key_Return); // Next
            QVERIFY(w.nextButton->isHidden());
        }
    }
    QVERIFY(w.nextButton->isHidden()); // no Next after the fifteenth
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});
    // The end window closes with Enter; the name is typed and entered.
    f.extra = nullptr;
    f.prompts.onModal = [&](QWidget *modal) {
        if (modal == &f.dialogs.winGame2()) {
            f.endWindows << f.dialogs.winGame2().label1->text() + u'|' + f.dialogs.winGame2().label2->text();
            QTest::keyClick(f.dialogs.winGame2().focusWidget() ? f.dialogs.winGame2().focusWidget()
                                                               : &f.dialogs.winGame2(),
                            Qt::Key_Return);
            QVERIFY(f.dialogs.winGame2().isHidden());
        } else if (modal == &f.dialogs.getName()) {
            fireTimer(&f.dialogs.getName(), QStringLiteral("Timer1"));
            QTest::keyClicks(f.dialogs.getName().focusWidget(), QStringLiteral("zoe"));
            QTest::keyClick(f.dialogs.getName().focusWidget(), Qt::Key_Return);
            QVERIFY(f.dialogs.getName().isHidden());
        }
    };
    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(f.endWindows, QStringList{QStringLiteral("Congratulations !|You've won \u00a31 million.")});
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Zoe: (\u00a31 million)"));
    QCOMPARE(w.focusWidget(), w.startButton);
    f.key(Qt::Key_Space); // a new game
    QCOMPARE(f.game().phase(), MillionairePhase::Asking);
    QCOMPARE(f.game().level(), 0);
}

// The lifelines and "Take the money" are reached by Tab, and the one that
// has the focus is pressed by Space or Enter, not Next or Start.
void TestMillionaireWindow::lifelinesAndTheMoneyByTheKeyboard()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    const auto tabTo = [&](QWidget *control) {
        for (int i = 0; i < 60 && w.focusWidget() != control; ++i)
            f.key(Qt::Key_Tab);
        return w.focusWidget() == control;
    };
    f.playTo(2);
    QSet<QWidget *> reached;
    for (int i = 0; i < 60; ++i) {
        f.key(Qt::Key_Tab);
        reached << w.focusWidget();
    }
    for (QWidget *lifeline : w.assist)
        QVERIFY2(reached.contains(lifeline), qPrintable(lifeline->objectName()));
    QVERIFY(reached.contains(w.takeMoneyButton));

    QVERIFY(tabTo(w.assist[2])); // cut the odds
    f.key(Qt::Key_Return);
    QVERIFY(w.game().lifelineUsed(Lifeline::CutTheOdds));
    int hidden = 0;
    for (QLabel *box : w.answerArea->answerBoxes)
        hidden += box->isHidden();
    QCOMPARE(hidden, 2);

    QVERIFY(tabTo(w.assist[1])); // ask the expert
    f.prompts.log.clear();
    f.extra = [&](QWidget *modal) {
        fireTimer(modal, QStringLiteral("Timer1"));
        w.phoneFriend->okButton->click();
    };
    f.key(Qt::Key_Space);
    QCOMPARE(f.prompts.log, QStringList{QStringLiteral("modal: PhoneFriend")});
    QVERIFY(w.game().lifelineUsed(Lifeline::Expert));
    QCOMPARE(f.game().phase(), MillionairePhase::Asking);

    QVERIFY(tabTo(w.takeMoneyButton));
    f.key(Qt::Key_Return);
    QVERIFY(!w.takeMoneyButton->isEnabled());
    QCOMPARE(f.groupColour(f.correctBox()), colours::CorrectGreen);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});
    // Disabled with the focus, it leaves it to the panel: Enter presses no button.
    QVERIFY(!qobject_cast<QPushButton *>(w.focusWidget()));
}

// Every control Tab reaches on the navy panel shows a clear ring round it:
// the teal buttons and the lifelines.
void TestMillionaireWindow::theFocusShowsOnTheNavyPanel()
{
    installFocusRing();
    Fixture f;
    MillionaireWindow &w = f.window;
    f.playTo(1);
    QSet<QWidget *> reached;
    for (int i = 0; i < 20; ++i) {
        f.key(Qt::Key_Tab);
        reached << w.focusWidget();
        focusring::checkRing(&w);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(reached.contains(w.takeMoneyButton));
    QVERIFY(reached.contains(w.stopButton));
    QVERIFY(reached.contains(w.assist[0]));
    QCOMPARE(focusRingColour(), colours::White);
}

void TestMillionaireWindow::fileMenuAndEntry()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    QVERIFY(w.closeFileAction->isEnabled());
    f.playTo(2);
    w.closeFileAction->trigger();
    QVERIFY(!f.world.state.bank.isOpen());
    QVERIFY(!w.closeFileAction->isEnabled());
    QVERIFY(!w.startButton->isEnabled());
    QVERIFY(f.activeTimers().isEmpty());
    f.key(Qt::Key_Return); // Enter does not start a game without a file
    QCOMPARE(f.game().phase(), MillionairePhase::Idle);

    // Open file: a cancelled dialog leaves no file; a chosen one enables Start.
    auto opens = [&] { return f.prompts.log.filter(QStringLiteral("open: ")); };
    f.prompts.fileAnswers = {QString(), f.world.path};
    w.openFileAction->trigger();
    QCOMPARE(opens(), QStringList{QStringLiteral("open: Open|Pondera Files (*.pdg)|") +
                                  f.world.state.folders.application});
    QVERIFY(!w.startButton->isEnabled());
    QVERIFY(!w.closeFileAction->isEnabled());
    w.openFileAction->trigger();
    QVERIFY(f.world.state.bank.isOpen());
    QVERIFY(w.startButton->isEnabled());
    QVERIFY(w.closeFileAction->isEnabled());

    // Opening a file during a game stops it; a cancel keeps the file open.
    f.playTo(1);
    w.openFileAction->trigger();
    checkEntryState(f);
    QVERIFY(w.startButton->isEnabled());
    QCOMPARE(opens().size(), 3);

    // Coming in without a file asks for one at once; when none is chosen,
    // Start stays hidden and disabled.
    w.closeFileAction->trigger();
    w.startTimer1();
    fireTimer(&w, QStringLiteral("Timer1"));
    QCOMPARE(opens().size(), 4);
    QVERIFY(w.startButton->isHidden());
    QVERIFY(!w.startButton->isEnabled());
    f.prompts.fileAnswers = {f.world.path};
    w.startTimer1();
    fireTimer(&w, QStringLiteral("Timer1"));
    QCOMPARE(opens().size(), 5);
    QVERIFY(!w.startButton->isHidden());
    QVERIFY(w.startButton->isEnabled());
    QVERIFY(w.closeFileAction->isEnabled());
    // With a file open the entry asks for nothing.
    w.startTimer1();
    fireTimer(&w, QStringLiteral("Timer1"));
    QCOMPARE(opens().size(), 5);

    // A file that can no longer be read stops the game with a message.
    QVERIFY(QFile::remove(f.world.path));
    w.clickStart();
    QCOMPARE(f.prompts.messages, QStringList{messages::invalidFile});
    QVERIFY(!f.world.state.bank.isOpen());
    QVERIFY(!w.startButton->isEnabled());
}

void TestMillionaireWindow::cutTheOdds()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    f.playTo(1);
    f.world.sound.played.clear();
    QTest::mouseClick(w.assist[2], Qt::LeftButton);
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("ding.wav")});
    int hidden = 0;
    for (int box = 0; box < 4; ++box) {
        const auto k = size_t(box);
        AnswerArea *a = w.answerArea;
        const bool gone = a->answerBoxes[k]->isHidden();
        // The whole group goes together.
        QCOMPARE(a->letterboxes[k]->isHidden(), gone);
        QCOMPARE(a->bars[k]->isHidden(), gone);
        QCOMPARE(a->leftCurves[k]->isHidden(), gone);
        QCOMPARE(a->rightCurves[k]->isHidden(), gone);
        hidden += gone;
        if (box == f.correctBox())
            QVERIFY(!gone);
    }
    QCOMPARE(hidden, 2);
    QVERIFY(!w.crossLine1[2]->isHidden());
    QVERIFY(!w.crossLine2[2]->isHidden());
    QVERIFY(w.crossLine1[0]->isHidden());
    // Used once a game: a second click does nothing.
    f.world.sound.played.clear();
    QTest::mouseClick(w.assist[2], Qt::LeftButton);
    QVERIFY(f.world.sound.played.isEmpty());
    // The next question shows four answers again; the cross stays.
    f.letter(f.correctBox());
    f.check();
    w.clickNext();
    for (int box = 0; box < 4; ++box)
        QVERIFY(!w.answerArea->answerBoxes[size_t(box)]->isHidden());
    QVERIFY(!w.crossLine1[2]->isHidden());
    // A new game takes the cross away.
    w.clickStop();
    w.clickStart();
    QVERIFY(w.crossLine1[2]->isHidden());
    QVERIFY(!w.assist[2]->isHidden());
}

void TestMillionaireWindow::askTheExpert()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    f.playTo(3);
    PhoneFriendDialog &expert = *w.phoneFriend;
    QString advice;
    bool crossedWhileOpen = true;
    f.extra = [&](QWidget *modal) {
        QCOMPARE(modal, &expert);
        crossedWhileOpen = !w.crossLine1[1]->isHidden();
        QVERIFY(expert.label1->text().isEmpty());
        fireTimer(&expert, QStringLiteral("Timer1"));
        advice = expert.label1->text();
        QTest::keyClick(&expert, Qt::Key_Escape); // only OK closes it
        QVERIFY(expert.isVisible());
        expert.okButton->click();
        QVERIFY(expert.label1->text().isEmpty());
    };
    QTest::mouseClick(w.assist[1], Qt::LeftButton);
    QCOMPARE(advice,
             QStringLiteral("The correct answer is definitely ") + QChar(u'A' + f.correctBox()) + u'.');
    QVERIFY(!crossedWhileOpen);
    QVERIFY(!w.crossLine1[1]->isHidden());
    QCOMPARE(expert.windowTitle(), QStringLiteral("Ask the expert"));
    QCOMPARE(expert.size(), QSize(tw(5280), tw(4380)));
}

void TestMillionaireWindow::everyAdviceShowsWhole()
{
    // Every advice the expert can give: each level, each correct box, the
    // answers all there or cut to two, the computer or a friend, and random
    // numbers all through [0, 1).
    QSet<QString> advices;
    QList<double> sweep;
    for (int i = 0; i < 60; ++i)
        sweep << (i + 0.5) / 60.0;
    ScriptedRandom random(sweep);
    for (int L = 0; L <= 14; ++L)
        for (int box = 0; box < 4; ++box)
            for (const VisibleBoxes &visible :
                 {VisibleBoxes{true, true, true, true}, VisibleBoxes{box == 0, box == 1, box == 2, box == 3}})
                for (bool computer : {true, false}) {
                    VisibleBoxes two = visible;
                    two[static_cast<size_t>((box + 2) % 4)] =
                        true; // a wrong answer left beside the right one
                    for (int k = 0; k < 60; ++k)
                        advices.insert(ExpertAdvice(L, box, two, computer, random));
                }
    QVERIFY(advices.contains(QStringLiteral("I think the answer is C, but I'm not sure.")));
    QVERIFY(advices.contains(QStringLiteral("I think it might be D, but I'm really not sure.")));

    Fixture f;
    PhoneFriendDialog &expert = *f.window.phoneFriend;
    QLabel *label = expert.label1;
    const QStringList all(advices.begin(), advices.end());
    for (const QString &advice : all) {
        expert.showAdvice(advice);
        QCOMPARE(label->text(), advice);
        // Whole: the wrapped lines fit the bubble's height, no word is wider
        // than it, and the font is at most two points below the designed 14.25.
        const QFontMetrics metrics(label->font());
        QVERIFY2(label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height(),
                 qPrintable(advice));
        for (const QString &word : advice.split(u' '))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->contentsRect().width(), qPrintable(word));
        QVERIFY2(label->font().pointSizeF() >= 12.25 && label->font().pointSizeF() <= 14.25,
                 qPrintable(advice));
    }
    // A short advice keeps the designed size.
    expert.showAdvice(QStringLiteral("Phone your friend now."));
    QCOMPARE(label->font().pointSizeF(), 14.25);
}

void TestMillionaireWindow::doASurvey()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    f.playTo(2);
    AskTheAudDialog &survey = *w.askTheAud;
    QList<int> shares;
    f.extra = [&](QWidget *modal) {
        QCOMPARE(modal, &survey);
        QVERIFY(survey.okButton->isHidden());
        QVERIFY(w.crossLine1[0]->isHidden());
        fireTimer(&survey, QStringLiteral("Timer1"));
        QCOMPARE(survey.label2->text(), QStringLiteral("  Survey now being done"));
        QVERIFY(!survey.label2->isHidden());
        QVERIFY(survey.timer2->isActive());
        QCOMPARE(survey.timer2->interval(), 3000);
        QTest::keyClick(&survey, Qt::Key_Return); // OK is not there yet
        QVERIFY(survey.isVisible());
        fireTimer(&survey, QStringLiteral("Timer2"));
        QVERIFY(survey.label2->isHidden());
        QVERIFY(!survey.okButton->isHidden());
        for (size_t i = 0; i < 4; ++i) {
            QString text = survey.percent[i]->text();
            QVERIFY(text.endsWith(u'%'));
            text.chop(1);
            shares << text.toInt();
            QVERIFY(!survey.votes[i]->isHidden());
            QCOMPARE(survey.votes[i]->height(), tw(3975) - tw(3975 - surveyBarHeight(shares.last())));
            QCOMPARE(survey.votes[i]->geometry().bottom() + 1, tw(3975));
        }
        QTest::keyClick(&survey, Qt::Key_Return); // now it closes
        QVERIFY(!survey.isVisible());
        for (size_t i = 0; i < 4; ++i) {
            QVERIFY(survey.votes[i]->isHidden());
            QVERIFY(survey.percent[i]->text().isEmpty());
        }
    };
    f.world.sound.played.clear();
    QTest::mouseClick(w.assist[0], Qt::LeftButton);
    QCOMPARE(shares.size(), 4);
    QCOMPARE(shares[0] + shares[1] + shares[2] + shares[3], 100);
    QCOMPARE(shares[f.correctBox()], 77);
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("ding.wav")});
    QVERIFY(!w.crossLine1[0]->isHidden());

    // After Cut the odds on the same question the hidden answers show nothing.
    w.clickStop();
    f.playTo(9);
    QTest::mouseClick(w.assist[2], Qt::LeftButton);
    QStringList texts;
    f.extra = [&](QWidget *) {
        fireTimer(&survey, QStringLiteral("Timer1"));
        fireTimer(&survey, QStringLiteral("Timer2"));
        for (size_t i = 0; i < 4; ++i)
            texts << survey.percent[i]->text();
        survey.okButton->click();
    };
    QTest::mouseClick(w.assist[0], Qt::LeftButton);
    for (int box = 0; box < 4; ++box) {
        const bool visible = !w.answerArea->answerBoxes[size_t(box)]->isHidden();
        const QString expected = box == f.correctBox() ? QStringLiteral("52%")
                                 : visible             ? QStringLiteral("48%")
                                                       : QString();
        QCOMPARE(texts[box], expected);
    }
}

void TestMillionaireWindow::surveyByOurselves()
{
    Fixture f;
    f.world.state.run.surveyByComputer = false;
    f.world.state.run.expertIsComputer = false;
    MillionaireWindow &w = f.window;
    f.playTo(12);
    AskTheAudDialog &survey = *w.askTheAud;
    f.extra = [&](QWidget *modal) {
        if (modal == &survey) {
            fireTimer(&survey, QStringLiteral("Timer1"));
            QCOMPARE(survey.label2->text(), QStringLiteral("Do your survey now"));
            QVERIFY(!survey.okButton->isHidden());
            QVERIFY(!survey.timer2->isActive());
            survey.okButton->click();
        } else {
            fireTimer(modal, QStringLiteral("Timer1"));
            QCOMPARE(w.phoneFriend->label1->text(), QStringLiteral("Phone your friend now."));
            w.phoneFriend->okButton->click();
        }
    };
    f.world.sound.played.clear();
    QTest::mouseClick(w.assist[0], Qt::LeftButton);
    QTest::mouseClick(w.assist[1], Qt::LeftButton);
    QVERIFY(f.world.sound.played.isEmpty()); // no votes, no ding
    QCOMPARE(f.prompts.log,
             (QStringList{QStringLiteral("modal: AskTheAud"), QStringLiteral("modal: PhoneFriend")}));
}

void TestMillionaireWindow::lifelinesFollowTheOptions()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    f.world.state.run.lifelineOffered[0] = false;
    w.clickStart();
    QVERIFY(w.assist[0]->isHidden());
    QVERIFY(!w.assist[1]->isHidden());
    f.showAnswers();
    QTest::mouseClick(w.assist[0], Qt::LeftButton); // hidden: nothing happens
    QVERIFY(f.prompts.log.isEmpty());
    w.clickStop();
    f.world.state.run.lifelinesOn = false;
    w.clickStart();
    for (QLabel *picture : w.assist)
        QVERIFY(picture->isHidden());
    w.clickStop();
    f.world.state.run.lifelinesOn = true;
    w.clickStart();
    QVERIFY(w.assist[0]->isHidden()); // still not offered
    QVERIFY(!w.assist[2]->isHidden());
}

void TestMillionaireWindow::optionsWindowRules()
{
    Fixture f;
    MillOptionsDialog &o = f.options;
    RunSettings &run = f.world.state.run;
    auto load = [&] {
        o.prepare(&f.window);
        fireTimer(&o, QStringLiteral("Timer1"));
    };
    load();
    QVERIFY(o.lifelinesBox->isChecked());
    for (QCheckBox *box : o.lifelineBoxes)
        QVERIFY(box->isChecked() && box->isEnabled());
    QVERIFY(o.surveyComputer->isChecked() && o.surveyComputer->isEnabled());
    QVERIFY(o.expertComputer->isChecked() && o.expertFrame->isEnabled());
    QCOMPARE(o.lifelineBoxes[2]->text(), QStringLiteral(" Cut the odds"));

    // Clearing a lifeline disables its frame; clearing "Lifelines" disables all.
    o.lifelineBoxes[0]->click();
    QVERIFY(!o.surveyFrame->isEnabled() && !o.surveyOurselves->isEnabled());
    QVERIFY(o.expertFrame->isEnabled());
    o.lifelinesBox->click();
    for (QCheckBox *box : o.lifelineBoxes)
        QVERIFY(!box->isEnabled());
    QVERIFY(!o.surveyFrame->isEnabled() && !o.expertFrame->isEnabled() && !o.expertOneOfUs->isEnabled());
    o.lifelinesBox->click();
    QVERIFY(o.lifelineBoxes[0]->isEnabled());
    QVERIFY(!o.surveyFrame->isEnabled()); // its box is still cleared
    QVERIFY(o.expertFrame->isEnabled());

    // Cancel keeps everything.
    o.expertOneOfUs->click();
    o.soundBox->click();
    o.cancelButton->click();
    QVERIFY(run.lifelineOffered[0] && run.expertIsComputer);
    QVERIFY(f.world.state.settings.isSoundOn());

    // OK keeps the choices and writes the settings file.
    load();
    QVERIFY(o.lifelineBoxes[0]->isChecked()); // the settings, not the last clicks
    o.lifelineBoxes[2]->click();
    o.surveyOurselves->click();
    o.expertOneOfUs->click();
    o.soundBox->click();
    o.okButton->click();
    QVERIFY(run.lifelinesOn);
    QCOMPARE(run.lifelineOffered, (std::array<bool, 3>{true, true, false}));
    QVERIFY(!run.surveyByComputer);
    QVERIFY(!run.expertIsComputer);
    AppSettings written;
    QVERIFY(ReadSettings(f.world.state.folders.settingsFile(), written));
    QCOMPARE(written.soundOn, qint16(0));

    // With "Lifelines" cleared, OK keeps the lifelines chosen for later.
    load();
    QVERIFY(!o.soundBox->isChecked());
    QVERIFY(!o.lifelineBoxes[2]->isChecked());
    QVERIFY(o.surveyOurselves->isChecked());
    o.lifelinesBox->click();
    o.okButton->click();
    QVERIFY(!run.lifelinesOn);
    QCOMPARE(run.lifelineOffered, (std::array<bool, 3>{true, true, false}));
    load();
    QVERIFY(!o.lifelinesBox->isChecked());
    QVERIFY(!o.lifelineBoxes[0]->isEnabled() && !o.surveyFrame->isEnabled());
    QVERIFY(o.lifelineBoxes[0]->isChecked() && !o.lifelineBoxes[2]->isChecked());
    o.lifelinesBox->click();
    o.okButton->click();
    QVERIFY(run.lifelinesOn);
    QCOMPARE(run.lifelineOffered, (std::array<bool, 3>{true, true, false}));

    // From the game the options are disabled while it is played.
    f.window.clickStart();
    QVERIFY(!f.window.optionsAction->isEnabled());
}

void TestMillionaireWindow::menuLeadsBack()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    QWidget *leaving = nullptr;
    w.showMenu = [&](QWidget *from) { leaving = from; };
    f.playTo(5);
    f.letter(f.wrongBox());
    fireTimer(&w, QStringLiteral("TimerCheck"));
    w.menuButton->click();
    QCOMPARE(leaving, &w);
    checkEntryState(f);
    // The Help items open the games' help at their page.
    const QList<QAction *> items = w.menuBar()->actions().last()->menu()->actions();
    QStringList texts;
    for (QAction *item : items)
        if (!item->isSeparator())
            texts << item->text();
    QCOMPARE(texts, (QStringList{"&General", "&Connections", "&Millionaire", "&At the races",
                                 "&Snakes and Ladders", "&Vuz Ivu'v aze Zazid", "About &Pondera"}));
    f.prompts.log.clear();
    items[2]->trigger(); // "&Connections", after "&General" and a separator
    QCOMPARE(f.world.state.helpPage, 1);
    QCOMPARE(f.prompts.log, QStringList{QStringLiteral("modal: Help")});
}

void TestMillionaireWindow::gamesMenuLeadsHereAndBack()
{
    QTemporaryDir folder;
    Application app(folder.path());
    MenuWindow &menu = app.menuWindow();
    menu.arriveFrom(nullptr);
    QVERIFY(menu.selectButtons[gameNumber(GameKind::Millionaire)]->isEnabled());
    QVERIFY(menu.optionsActions[gameNumber(GameKind::Millionaire)]->isEnabled());
    menu.showMaximized();

    // The menu's button shows the game in the menu's state, with its start-up timer running.
    menu.selectButtons[gameNumber(GameKind::Millionaire)]->click();
    MillionaireWindow &game = app.millionaireWindow();
    QVERIFY(game.isVisible());
    QVERIFY(game.isMaximized());
    QVERIFY(!menu.isVisible());
    QVERIFY(game.timer1->isActive());
    game.timer1->stop(); // its entry would ask for a file with the real dialog

    // "Menu" leads back, the game stopped and hidden, the menu's timer started.
    game.menuButton->click();
    QVERIFY(menu.isVisible());
    QVERIFY(!game.isVisible());
    QVERIFY(menu.timer1->isActive());
    // The picture leads to the game as the button does.
    QTest::mouseDClick(menu.gamePictures[gameNumber(GameKind::Millionaire)], Qt::LeftButton);
    QVERIFY(game.isVisible());
    QCOMPARE(&app.millionaireWindow(), &game); // the same window, kept for the run
    game.timer1->stop();
}

void TestMillionaireWindow::aScreenReaderPlaysAQuestion()
{
    Fixture f;
    MillionaireWindow &w = f.window;
    const auto said = [](QWidget *w, QAccessible::Text t = QAccessible::Name) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(w);
        return node ? node->text(t) : QStringLiteral("(nothing)");
    };
    w.clickStart();
    QCOMPARE(said(w.answerArea->questionBox), w.answerArea->questionBox->text());
    f.showAnswers();
    const int right = f.correctBox();
    const QString letters = QStringLiteral("ABCD");
    for (int box = 0; box < 4; ++box) {
        QLabel *answer = w.answerArea->answerBoxes[size_t(box)];
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(answer);
        QCOMPARE(node->role(), QAccessible::Button);
        QCOMPARE(node->text(QAccessible::Name),
                 QStringLiteral("Answer %1: %2").arg(letters[box]).arg(answer->text()));
        QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The letter beside it is said by the answer, not again on its own.
        QVERIFY(
            QAccessible::queryAccessibleInterface(w.answerArea->letterboxes[size_t(box)])->state().invisible);
    }
    // The lifelines by their names; one pressed from the screen reader is
    // used, as a click uses it.
    QCOMPARE(said(w.assist[0]), QStringLiteral("Do a survey"));
    QCOMPARE(said(w.assist[1]), QStringLiteral("Ask the expert"));
    QCOMPARE(said(w.assist[2]), QStringLiteral("Cut the odds"));
    QAccessible::queryAccessibleInterface(w.assist[2])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!w.crossLine1[2]->isHidden());
    QCOMPARE(said(w.assist[2]), QStringLiteral("Cut the odds, used"));

    // The right answer pressed from the screen reader is chosen, then said
    // to be right; the ladder says where the player stands.
    QAccessibleInterface *rightAnswer =
        QAccessible::queryAccessibleInterface(w.answerArea->answerBoxes[size_t(right)]);
    rightAnswer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(rightAnswer->text(QAccessible::Description), QStringLiteral("Chosen"));
    f.check();
    QCOMPARE(rightAnswer->text(QAccessible::Description), QStringLiteral("The right answer"));
    QCOMPARE(f.game().level(), 1);
    QCOMPARE(said(w.money[0]), QStringLiteral("Question 1: \u00a3100"));
    QCOMPARE(said(w.money[0], QAccessible::Description), QStringLiteral("Reached, You are here"));
    QCOMPARE(said(w.money[14]), QStringLiteral("Question 15: \u00a31 Million"));
    QCOMPARE(said(w.money[14], QAccessible::Description), QString());
    // Between questions an answer is not taken.
    QVERIFY(rightAnswer->state().disabled);
}

QTEST_MAIN(TestMillionaireWindow)
#include "test_millionairewindow.moc"
