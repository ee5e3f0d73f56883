// The Vuz Ivu'v aze Zazid window driven as a player would: clicks, keys and
// the window's timers fired by name instead of waited for.
#include "app/application.h"
#include "games/sky/skyoptions.h"
#include "games/sky/skywindow.h"
#include "scaledplay.h"
#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "skyfixture.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "widgets/answerarea.h"
#include "widgets/bestscoreboard.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cmath>

namespace {

// The six timers a running game may start. activeTimers reports them in this order, so expected
// lists must follow it: {"TimerDisplay", kClockTimer} matches because TimerDisplay comes before
// TimerTime here. Timer1, the entry timer, is left out because the fixture fires it on its own.
const QStringList kGameTimers = {QStringLiteral("TimerDisplay"), QStringLiteral("TimerCheck"),
                                 QStringLiteral("TimerCheck2"),  QStringLiteral("TimerPass"),
                                 QStringLiteral("TimerEnd"),     QStringLiteral("TimerTime")};
// The same name as the last entry of kGameTimers, kept apart because tick and several expected
// timer lists name the clock on its own.
const QString kClockTimer = QStringLiteral("TimerTime");

// One fresh game window with its own temporary world, prompts and dialogs. Each test slot builds
// its own, so nothing carries from one test to the next. The lambda given to prompts captures
// this, so a Fixture must stay where it was built and never be copied or moved.
struct Fixture
{
    SkyWorld world;
    ScriptedPrompts prompts;
    // Members are built in the order they are declared. The dialogs, the options and the window
    // all take world.state by reference, so world must stay declared above them.
    SharedDialogs dialogs{world.state};
    SkyOptionsDialog options{world.state};
    SkyWindow window{world.state, dialogs, options};
    // What the end window said, one text a showing.
    QStringList endWindows;
    // Taken before OK is clicked, while the end window is still shown, so the test can later check
    // where it stood.
    QRect endFrame; // where the end window stood, its frame on the screen
    // What actOn types when a best score asks for a name. The leader label shows it with capitals,
    // so "ann" appears as "Ann: £500".
    QString nameToType = QStringLiteral("ann");
    // Handles any modal window other than the end window and the name window. It is empty by
    // default, so other modal windows are left as they are. bestScoreAndScoreboard sets it to
    // answer the options window.
    std::function<void(QWidget *)> extra;

    // Sets the prompts and the folders before the window is shown and fired, so the entry step
    // already uses this world's data folder and scripted prompts.
    Fixture()
    {
        world.state.prompts = &prompts;
        world.state.folders = AppFolders::under(world.dir.path());
        QDir().mkpath(world.state.folders.data);
        // Every modal window shown through the prompts is handed to actOn. Without this, a test
        // that reaches the end window would have nothing to read or close it.
        prompts.onModal = [this](QWidget *modal) { actOn(modal); };
        window.show();
        window.activateWindow();
        // Keys go to the focus widget, so the window must be active. A failure here only warns,
        // and the keyboard checks that follow then show what went wrong.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the game window did not become active");
        // Runs the window's entry step as the menu would: start Timer1, then fire it by name. With
        // the world's game file open, this asks for nothing (fileMenuAndEntry checks this).
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
    }

    // The player's part in the modal windows: reads the end window and
    // closes it, types a name for the best score.
    void actOn(QWidget *modal)
    {
        // The text and the frame are read before OK is clicked, because after that the window is
        // hidden.
        if (modal == &dialogs.winGame()) {
            endWindows << dialogs.winGame().label1->text();
            endFrame = dialogs.winGame().frameGeometry();
            dialogs.winGame().okButton->click();
        } else if (modal == &dialogs.getName()) {
            // The name window has its own Timer1, which is fired before typing.
            // playedByKeyboardAlone does the same before it types into that window's focus widget.
            fireTimer(&dialogs.getName(), QStringLiteral("Timer1"));
            QTest::keyClicks(dialogs.getName().text1, nameToType);
            dialogs.getName().okButton->click();
        } else if (extra) {
            extra(modal);
        }
    }

    SkyGame &game() { return window.game(); }
    // The index, 0 to 3, of the right answer to the question being asked now.
    int correctBox() { return game().round().current().correctBox; }
    // Always a box other than the right one, still within 0 to 3. For example, right box 3 gives
    // (3 + 1) % 4 = 0.
    int wrongBox() { return (correctBox() + 1) % 4; }

    // Lists the names of the running timers, in kGameTimers order. Each timer is looked up by
    // object name, the name timersHaveTheirIntervals checks exists.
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
        // Falls back to the window itself when nothing has the focus, so a key is never lost
        // before the window has focused a control.
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, k);
    }
    // Qt's letter key codes run in a row, so box 0 to 3 gives A to D. For example, box 2 gives
    // Key_A + 2 = Key_C.
    void letter(int box) { key(static_cast<Qt::Key>(Qt::Key_A + box)); }

    // Each TimerDisplay firing shows one more answer. The fourth firing shows D, stops the display
    // and lets the round take picks (answersAppearOneByOneAndEarlyPicksDoNothing traces this).
    void showAnswers()
    {
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
    }
    // The two steps after a pick, in order. TimerCheck shows the right answer green; TimerCheck2
    // then decides, counting a right answer or ending the game on a wrong one. Firing them the
    // other way round would skip the green step.
    void check()
    {
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
    }
    // Starts a game and answers n questions right; the next question's
    // answers are then all shown.
    void playTo(int n)
    {
        window.clickStart();
        for (int i = 0; i < n; ++i) {
            showAnswers();
            letter(correctBox());
            check();
            window.clickNext();
        }
        showAnswers();
    }
    // Moves the world's clock on first and then fires the window's clock timer, so the window
    // reads the new time. Calls add up: after tick(53), a further tick(200) reaches 253 seconds
    // gone.
    void tick(int seconds)
    {
        world.advance(seconds);
        fireTimer(&window, kClockTimer);
    }

    QColor groupColour(int box) { return window.answerArea->groupColour(box); }
    // A pass is drawn as a label over a frame, and the two are shown and hidden together. A
    // mismatch is reported as a warning, and the label's state is what counts.
    bool passVisible(int i)
    {
        const bool label = !window.passLabels[size_t(i)]->isHidden();
        if (label != !window.passShapes[size_t(i)]->isHidden())
            qWarning("Pass(%d) and its frame disagree", i + 1);
        return label;
    }
    // Counts over all kSkyMaxPasses slots, not just the passes set for the run, so a stray visible
    // pass would also be counted.
    int passesShown()
    {
        int n = 0;
        for (int i = 0; i < kSkyMaxPasses; ++i)
            n += passVisible(i);
        return n;
    }
    // The question area is clear when the question box and all four answer boxes are empty and
    // every group is back to Cream. This is what stopping or running out of time leaves behind.
    bool questionAreaClear()
    {
        if (!window.answerArea->questionBox->text().isEmpty())
            return false;
        for (int i = 0; i < 4; ++i)
            if (!window.answerArea->answerBoxes[size_t(i)]->text().isEmpty() ||
                groupColour(i) != colours::Cream)
                return false;
        return true;
    }
};

// The background colour a widget's palette gives, used to check the panel's colour.
QColor back(QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// The state the window is in on entry, after Stop and after an end window: no game timers, Start
// shown, Stop and Next hidden, options enabled, no passes, clock or prize, and the game Idle.
// Start is enabled exactly when a game file is open. A failed QVERIFY here returns only from this
// function, so the calling slot carries on after it.
void checkEntryState(Fixture &f)
{
    SkyWindow &w = f.window;
    QVERIFY(f.activeTimers().isEmpty());
    QVERIFY(!w.startButton->isHidden());
    QCOMPARE(w.startButton->isEnabled(), f.world.state.gameFileOpen());
    QVERIFY(w.stopButton->isHidden());
    QVERIFY(w.nextButton->isHidden());
    QVERIFY(w.optionsAction->isEnabled());
    QCOMPARE(f.passesShown(), 0);
    QVERIFY(w.timeStar->isHidden());
    QVERIFY(w.wonPanel->isHidden());
    QVERIFY(w.wonFrame->isHidden());
    QVERIFY(w.amountLabel->text().isEmpty());
    QVERIFY(f.questionAreaClear());
    QVERIFY(!f.game().round().accepting());
    QCOMPARE(f.game().phase(), SkyPhase::Idle);
}

} // namespace

// Test slots run in the order they are declared. A slot ending in _data gives the rows on which
// its partner slot is run once per row.
class TestSkyWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test, so every window below is laid out with the same font
    // substitutes.
    void initTestCase() { registerFontSubstitutes(); }
    void playsByMouseAndKeysAtEveryScale();
    void looksAsLaidOut();
    void timersHaveTheirIntervals_data();
    void timersHaveTheirIntervals();
    void answersAppearOneByOneAndEarlyPicksDoNothing();
    void rightAnswerGreenThenDecision();
    void wrongAnswerEndsWithTheEndWindow_data();
    void wrongAnswerEndsWithTheEndWindow();
    void passShowsTheAnswerASecondLater();
    void passLabelsFollowTheSetting();
    void passesByTheKeyboard();
    void clockCountsDown();
    void timeRunsOut_data();
    void timeRunsOut();
    void stopLeavesTheEntryState_data();
    void stopLeavesTheEntryState();
    void bestScoreAndScoreboard();
    void playedByKeyboardAlone();
    void fileMenuAndEntry();
    void optionsWindowLoadsAndStores_data();
    void optionsWindowLoadsAndStores();
    void optionsWindowRules();
    void menuLeadsBackAndHelp();
    void gamesMenuLeadsHereAndBack();
};

// Two questions at each scale: the first answered by a click where its box
// is drawn, the second by its letter.
void TestSkyWindow::playsByMouseAndKeysAtEveryScale()
{
    scaledplay::QuestionLook look;
    for (double scale : scaledplay::kScales) {
        Fixture f;
        SkyWindow &w = f.window;
        scaledplay::drawPanelAt(w, w.background, scale);
        w.clickStart();
        for (int question = 0; question < 2; ++question) {
            f.showAnswers();
            look.check(*w.answerArea, f.world.state.bank.font.size, scale);
            if (QTest::currentTestFailed())
                return;
            const scaledplay::RightAnswer right{w.answerArea, f.correctBox(),
                                                [&f](int box) { f.letter(box); },
                                                [&f] { fireTimer(&f.window, QStringLiteral("TimerCheck")); }};
            right.choose(question == 0);
            if (QTest::currentTestFailed())
                return;
            fireTimer(&w, QStringLiteral("TimerCheck2"));
            QCOMPARE(f.game().count(), question + 1);
            w.clickNext();
        }
    }
}

void TestSkyWindow::looksAsLaidOut()
{
    Fixture f;
    SkyWindow &w = f.window;
    // These object names are the ones findChild and the timers' lookups go by, so renaming a
    // control breaks the lookups below.
    QCOMPARE(w.objectName(), QStringLiteral("Sky"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Vuz Ivu'v aze Zazid"));
    // tw and twRect turn twip sizes into the widgets' pixel units, so layouts are compared in the
    // panel's own units.
    QCOMPARE(w.background->size(), QSize(tw(18000), tw(13155)));
    QCOMPARE(back(w.background), QColor(128, 0, 0));
    // Places of some controls, in twips within the panel.
    const AnswerArea *a = w.answerArea;
    QCOMPARE(a->questionBar->geometry(), twRect(1320, 5280, 15315, 660));
    QCOMPARE(a->rightCurves[1]->geometry(), twRect(15960, 6960, 660, 660));
    QCOMPARE(a->bars[2]->geometry(), twRect(1320, 8520, 6810, 660));
    QCOMPARE(a->letterboxes[1]->geometry(), twRect(9360, 7065, 405, 405));
    QCOMPARE(a->letterboxes[3]->text(), QStringLiteral("D:"));
    QCOMPARE(a->letterboxes[0]->palette().color(QPalette::WindowText), colours::Navy);
    QCOMPARE(w.passLabels[4]->geometry(), twRect(13870, 3720, 1530, 405));
    QCOMPARE(w.passShapes[2]->geometry(), twRect(13680, 2160, 1935, 585));
    QCOMPARE(w.passLabels[0]->text(), QStringLiteral("Pass"));
    QCOMPARE(w.timeStar->geometry(), twRect(1560, 720, 2685, 1695));
    QVERIFY(!w.timeStar->pixmap().isNull());
    QCOMPARE(w.showTime->parentWidget(), w.timeStar);
    QCOMPARE(w.showTime->geometry(), twRect(900, 630, 900, 450));
    QCOMPARE(w.wonPanel->geometry(), twRect(7500, 2760, 2850, 1215));
    QCOMPARE(w.wonLabel->text(), QStringLiteral("You have won"));
    QCOMPARE(w.bestScore->frame->geometry(), twRect(5760, 600, 6135, 1815));
    QCOMPARE(w.bestScore->scoreboard->geometry(), twRect(6180, 840, 5407, 1215));
    QCOMPARE(w.bestScore->leaderLabel->geometry(), twRect(0, 720, 4995, 495));
    QCOMPARE(w.bestScore->leaderLabel->font().pointSizeF(), 15.75);
    QCOMPARE(w.menuButton->geometry(), twRect(4920, 10320, 1695, 615));
    QCOMPARE(w.nextButton->geometry(), twRect(8040, 10320, 1695, 615));
    QCOMPARE(w.startButton->geometry(), twRect(11160, 10320, 1680, 615));
    // Stop stands exactly where Start does, because only one of the two is shown at a time.
    QCOMPARE(w.stopButton->geometry().topLeft(), w.startButton->geometry().topLeft());
    QCOMPARE(w.startButton->palette().color(QPalette::Button), colours::Teal);
    QCOMPARE(w.menuButton->text(), QStringLiteral("Menu"));
    // QVERIFY2 reports the name that findChild could not find.
    for (const char *name :
         {"Command1",     "Command2",   "Command3", "Command4", "Background",  "Pass(1)",     "Pass(5)",
          "PassShape(3)", "TimeStar",   "ShowTime", "Shape3",   "Picture1",    "Label5",      "Label2",
          "Shape2",       "Scoreboard", "Label1",   "Leader",   "QuestionBox", "AnswerBox(3)"})
        QVERIFY2(w.findChild<QWidget *>(QString::fromLatin1(name)), name);
    // The menus.
    const QList<QAction *> bar = w.menuBar()->actions();
    // The bar has File first, Options second and Help last; menuLeadsBackAndHelp reads the Help
    // menu as the last of these.
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[1], w.optionsAction);
    QStringList file;
    for (QAction *item : bar[0]->menu()->actions())
        file << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(file, (QStringList{"&Open file", "&Close file", "-", "&Menu", "&Exit"}));
    // The panel stays centred as the window changes size.
    w.resize(1500, 1000);
    // Lets the resize and the re-centring happen before the panel's position is read.
    QApplication::processEvents();
    const QWidget *client = w.centralWidget();
    // The width in pixels times 15 gives twips; half of it, less half of the 18000-twip panel
    // width (9000), is the left edge. For example, a client 1500 pixels wide gives 1500 * 15 / 2 -
    // 9000 = 2250 twips.
    const int left = static_cast<int>(std::nearbyint(client->width() * 15 / 2.0)) - 9000;
    const int top = static_cast<int>(std::nearbyint(client->height() * 15 / 2.0)) - 6570;
    QCOMPARE(w.background->pos(), QPoint(tw(left), tw(top)));
    checkEntryState(f);
}

// Intervals are in milliseconds. TimerEnd starts at 1000 and is 2000 after the first end window
// (wrongAnswerEndsWithTheEndWindow).
void TestSkyWindow::timersHaveTheirIntervals_data()
{
    QTest::addColumn<QString>("timer");
    QTest::addColumn<int>("interval");
    QTest::newRow("Timer1") << "Timer1" << 20;
    QTest::newRow("TimerDisplay") << "TimerDisplay" << 1300;
    QTest::newRow("TimerCheck") << "TimerCheck" << 1200;
    QTest::newRow("TimerCheck2") << "TimerCheck2" << 1000;
    QTest::newRow("TimerPass") << "TimerPass" << 1000;
    QTest::newRow("TimerTime") << "TimerTime" << 50;
    QTest::newRow("TimerEnd") << "TimerEnd" << 1000;
}

void TestSkyWindow::timersHaveTheirIntervals()
{
    QFETCH(QString, timer);
    QFETCH(int, interval);
    Fixture f;
    auto *t = f.window.findChild<QTimer *>(timer);
    QVERIFY(t);
    QCOMPARE(t->interval(), interval);
    // None of these timers runs on entry, and Timer1 is stopped too after the fixture fired it.
    QVERIFY(!t->isActive());
}

void TestSkyWindow::answersAppearOneByOneAndEarlyPicksDoNothing()
{
    Fixture f;
    SkyWindow &w = f.window;
    w.clickStart();
    QVERIFY(w.startButton->isHidden());
    QVERIFY(!w.stopButton->isHidden());
    QVERIFY(!w.optionsAction->isEnabled());
    // Three passes are shown by default, matching the " 3" the options window loads
    // (optionsWindowRules).
    QCOMPARE(f.passesShown(), 3);
    QVERIFY(w.answerArea->questionBox->text().startsWith(QLatin1String("Easy question")));
    QCOMPARE(f.activeTimers(), (QStringList{"TimerDisplay", kClockTimer}));

    // On each pass of the loop, a letter, a key, clicks on an answer, a letterbox and a pass all
    // come before the answer has appeared, and none of them may colour a group or use a pass. The
    // firing then fills boxes up to i. For example, after i = 1, boxes 0 and 1 have text and boxes
    // 2 and 3 are empty.
    for (int i = 0; i < 4; ++i) {
        // Before each answer appears: keys, clicks and passes do nothing.
        f.letter(1);
        f.key(Qt::Key_C);
        QTest::mouseClick(w.answerArea->answerBoxes[0], Qt::LeftButton);
        QTest::mouseClick(w.answerArea->letterboxes[2], Qt::LeftButton);
        QTest::mouseClick(w.passLabels[0], Qt::LeftButton);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.groupColour(k), colours::Cream);
        QCOMPARE(f.passesShown(), 3);
        QCOMPARE(f.activeTimers(), (QStringList{"TimerDisplay", kClockTimer}));
        fireTimer(&w, QStringLiteral("TimerDisplay"));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(w.answerArea->answerBoxes[size_t(k)]->text().isEmpty(), k > i);
    }
    // After D answers are accepted, the display has stopped and the panel has the focus.
    QCOMPARE(f.activeTimers(), QStringList{kClockTimer});
    QVERIFY(f.game().round().accepting());
    // The panel holds the focus, so the letter keys reach it and not a button.
    QCOMPARE(w.focusWidget(), w.background);
    // A capital letter chooses as its small one does.
    QTest::keyClick(w.background, Qt::Key_B, Qt::ShiftModifier);
    QCOMPARE(f.groupColour(1), colours::ChosenOrange);
}

void TestSkyWindow::rightAnswerGreenThenDecision()
{
    Fixture f;
    SkyWindow &w = f.window;
    w.clickStart();
    f.showAnswers();
    const int right = f.correctBox();
    // A click on the answer box picks it as its letter would: it turns the group orange and starts
    // TimerCheck.
    QTest::mouseClick(w.answerArea->answerBoxes[size_t(right)], Qt::LeftButton);
    QCOMPARE(f.groupColour(right), colours::ChosenOrange);
    QCOMPARE(f.activeTimers(), (QStringList{"TimerCheck", kClockTimer}));
    // A second pick, by key, click or pass, is ignored.
    f.letter(f.wrongBox());
    QTest::mouseClick(w.answerArea->letterboxes[size_t(f.wrongBox())], Qt::LeftButton);
    QTest::mouseClick(w.passLabels[1], Qt::LeftButton);
    QCOMPARE(f.groupColour(f.wrongBox()), colours::Cream);
    QCOMPARE(f.passesShown(), 3);
    QCOMPARE(f.activeTimers(), (QStringList{"TimerCheck", kClockTimer}));

    fireTimer(&w, QStringLiteral("TimerCheck")); // 1.2 s after the choice: green
    QCOMPARE(f.groupColour(right), colours::CorrectGreen);
    QCOMPARE(f.activeTimers(), (QStringList{"TimerCheck2", kClockTimer}));
    // Until TimerCheck2 fires, the pick is neither counted nor sounded, and no prize is shown.
    QVERIFY(f.world.sound.played.isEmpty());
    QVERIFY(w.wonPanel->isHidden());
    QCOMPARE(f.game().count(), 0);
    fireTimer(&w, QStringLiteral("TimerCheck2")); // 1 s later: the decision
    QCOMPARE(f.activeTimers(), QStringList{kClockTimer});
    QCOMPARE(f.game().count(), 1);
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("dingdong.wav")});
    QVERIFY(!w.wonPanel->isHidden());
    QVERIFY(!w.wonFrame->isHidden());
    QCOMPARE(w.amountLabel->text(), QStringLiteral("\u00a31"));
    QVERIFY(!w.nextButton->isHidden());
    // Next gets the focus, so Space or Enter presses it (playedByKeyboardAlone relies on this).
    QCOMPARE(w.focusWidget(), w.nextButton);

    // Next: a new question; the prize won stays in view.
    w.clickNext();
    QVERIFY(w.nextButton->isHidden());
    QCOMPARE(f.groupColour(right), colours::Cream);
    QCOMPARE(f.activeTimers(), (QStringList{"TimerDisplay", kClockTimer}));
    QVERIFY(!w.wonPanel->isHidden());
    QCOMPARE(w.focusWidget(), w.background);
    // After i + 1 right answers, the prize shown is skyLadder()[i]; the first right answer showed
    // £1. The fifteenth right answer (i = 14) shows £16,000.
    for (int i = 1; i < 15; ++i) {
        f.showAnswers();
        f.letter(f.correctBox());
        f.check();
        QCOMPARE(w.amountLabel->text(), QStringLiteral("\u00a3") + skyLadder()[i]);
        w.clickNext();
    }
    QCOMPARE(w.amountLabel->text(), QStringLiteral("\u00a316,000"));
}

void TestSkyWindow::wrongAnswerEndsWithTheEndWindow_data()
{
    // rightFirst is how many questions are answered right before the wrong one. askName is whether
    // that result asks for a name for the best score.
    QTest::addColumn<int>("rightFirst");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<bool>("askName");
    QTest::newRow("first question") << 0 << "Oh dear!\nYou didn't win anything." << false;
    // Ten right answers give £500, which beats the empty best score, so a name is asked.
    QTest::newRow("after 10") << 10 << "Not bad at all !\nYou've won \u00a3500." << true;
}

void TestSkyWindow::wrongAnswerEndsWithTheEndWindow()
{
    QFETCH(int, rightFirst);
    QFETCH(QString, endText);
    QFETCH(bool, askName);
    Fixture f;
    SkyWindow &w = f.window;
    f.playTo(rightFirst);
    // Cleared so that only the sound of the wrong answer is compared.
    f.world.sound.played.clear();
    const int right = f.correctBox();
    f.letter(f.wrongBox());
    f.check();
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("error.wav")});
    // The game is over: only the end window is to come. The right answer stays in view.
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});
    QCOMPARE(w.timerEnd->interval(), 1000); // the first end of the run
    QCOMPARE(f.groupColour(right), colours::CorrectGreen);
    QVERIFY(w.nextButton->isHidden());
    QVERIFY(w.timeStar->isHidden());
    QCOMPARE(f.passesShown(), 0);
    // Once the game is over, a letter and Return start nothing, and only TimerEnd keeps running.
    f.letter(right);
    f.key(Qt::Key_Return);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});

    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(f.endWindows, QStringList{endText});
    // The end window stands above the question, over the panel: it hides no
    // answer, the green one least of all.
    scaledplay::checkHidesNoAnswer(f.endFrame, *w.answerArea);
    // The end window's frame, in screen coordinates, must lie within the panel's rectangle mapped
    // to the screen.
    QVERIFY(QRect(w.background->mapToGlobal(QPoint(0, 0)), w.background->size()).contains(f.endFrame));
    QCOMPARE(f.prompts.log.contains(QStringLiteral("modal: GetName")), askName);
    QCOMPARE(!w.bestScore->scoreboard->isHidden(), askName);
    QCOMPARE(!w.bestScore->frame->isHidden(), askName);
    if (askName) {
        QCOMPARE(w.bestScore->scoreLabel->text(), QStringLiteral("Best score"));
        QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Ann: \u00a3500"));
    }
    // After its first end window, TimerEnd runs at 2000 ms, against the 1000 of the first end.
    QCOMPARE(w.timerEnd->interval(), 2000);
    checkEntryState(f);
    QCOMPARE(w.focusWidget(), w.startButton);
    // The end window came once.
    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(f.endWindows.size(), 1);
}

void TestSkyWindow::passShowsTheAnswerASecondLater()
{
    Fixture f;
    SkyWindow &w = f.window;
    f.playTo(2);
    f.world.sound.played.clear();
    // Passes the second pass (index 1). Only that pass goes, and TimerPass starts in place of any
    // check.
    QTest::mouseClick(w.passLabels[1], Qt::LeftButton);
    QVERIFY(!f.passVisible(1));
    QVERIFY(f.passVisible(0) && f.passVisible(2));
    QCOMPARE(f.activeTimers(), (QStringList{"TimerPass", kClockTimer}));
    // No answer and no second pass meanwhile.
    f.letter(f.correctBox());
    QTest::mouseClick(w.passLabels[0], Qt::LeftButton);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(f.groupColour(k), colours::Cream);
    QVERIFY(f.passVisible(0));

    fireTimer(&w, QStringLiteral("TimerPass"));
    QCOMPARE(f.groupColour(f.correctBox()), colours::CorrectGreen);
    QVERIFY(!w.nextButton->isHidden());
    QCOMPARE(f.activeTimers(), QStringList{kClockTimer});
    QVERIFY(f.world.sound.played.isEmpty());
    // A pass counts no answer and plays no sound. The count stays 2, and the prize stays £2, the
    // one for two right answers.
    QCOMPARE(f.game().count(), 2);
    QCOMPARE(w.amountLabel->text(), QStringLiteral("\u00a32")); // the prize as it was
    // Next has the focus after the pass, so Space presses it.
    f.key(Qt::Key_Space);                                       // Next
    QVERIFY(w.nextButton->isHidden());
    QCOMPARE(f.game().phase(), SkyPhase::Asking);
    QCOMPARE(f.passesShown(), 2);

    // The whole frame takes the click: its edges beside and above the word too.
    f.showAnswers();
    ShapeWidget *frame = w.passShapes[2];
    const QRect word = w.passLabels[2]->geometry();
    QVERIFY(frame->geometry().contains(word));
    // Points inside the frame but outside the word: 3 pixels from the left, 4 from the right and 2
    // from the top, all at mid-height or mid-width. The next loop makes sure none of them falls in
    // the word.
    const QPoint edges[] = {QPoint(3, frame->height() / 2), QPoint(frame->width() - 4, frame->height() / 2),
                            QPoint(frame->width() / 2, 2)};
    for (const QPoint at : edges)
        QVERIFY(!word.contains(frame->mapTo(frame->parentWidget(), at)));
    QTest::mouseClick(frame, Qt::LeftButton, {}, edges[0]);
    QVERIFY(!f.passVisible(2));
    QCOMPARE(f.game().phase(), SkyPhase::Passing);
    fireTimer(&w, QStringLiteral("TimerPass"));
    f.key(Qt::Key_Space);
    f.showAnswers();
    // edges[1] was worked out from the third frame's size and is used here on the first frame.
    QTest::mouseClick(w.passShapes[0], Qt::LeftButton, {}, edges[1]);
    QVERIFY(!f.passVisible(0));
    QCOMPARE(f.passesShown(), 0);
}

// Tab reaches every pass shown; Space or Enter on the one that has the focus
// passes, as a click does; the focus then goes to the panel, and Space
// presses Next again.
void TestSkyWindow::passesByTheKeyboard()
{
    Fixture f;
    SkyWindow &w = f.window;
    f.playTo(2);
    QSet<QWidget *> reached;
    // Sixty Tabs are enough to go round the whole focus chain. Every widget the focus reaches is
    // collected.
    for (int i = 0; i < 60; ++i) {
        f.key(Qt::Key_Tab);
        reached << w.focusWidget();
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY2(reached.contains(w.passShapes[size_t(i)]), qPrintable(QString::number(i)));
    // Space passes the second pass and Return passes the first, each after tabbing to it.
    // Afterwards, no button holds the focus, so the same key cannot press one by accident.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        const int pass = key == Qt::Key_Space ? 1 : 0;
        for (int i = 0; i < 60 && w.focusWidget() != w.passShapes[size_t(pass)]; ++i)
            f.key(Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.passShapes[size_t(pass)]);
        f.key(key);
        QVERIFY(!f.passVisible(pass));
        QCOMPARE(f.game().phase(), SkyPhase::Passing);
        QVERIFY(!qobject_cast<QPushButton *>(w.focusWidget()));
        fireTimer(&w, QStringLiteral("TimerPass"));
        QVERIFY(!w.nextButton->isHidden());
        f.key(Qt::Key_Space); // Next
        QVERIFY(w.nextButton->isHidden());
        f.showAnswers();
    }
    // Three passes less the two used leaves one.
    QCOMPARE(f.passesShown(), 1);
}

void TestSkyWindow::passLabelsFollowTheSetting()
{
    Fixture f;
    SkyWindow &w = f.window;
    // run.passes is read when a game starts. Stop between the starts leaves the entry state, so
    // each start lays the passes out again. For example, 1 shows only the first pass.
    for (int passes : {0, 1, 3, 5}) {
        f.world.state.run.passes = passes;
        w.clickStart();
        QCOMPARE(f.passesShown(), passes);
        for (int i = 0; i < kSkyMaxPasses; ++i)
            QCOMPARE(f.passVisible(i), i < passes);
        w.clickStop();
    }
}

void TestSkyWindow::clockCountsDown()
{
    Fixture f;
    SkyWindow &w = f.window;
    w.clickStart();
    QVERIFY(!w.timeStar->isHidden());
    QCOMPARE(w.showTime->text(), QStringLiteral("5:00"));
    QVERIFY(w.timerTime->isActive());
    // A tick with no time gone leaves the display unchanged.
    f.tick(0);
    QCOMPARE(w.showTime->text(), QStringLiteral("5:00"));
    // 300 seconds less 53 leaves 247, which shows as 4:07.
    f.tick(53);
    QCOMPARE(w.showTime->text(), QStringLiteral("4:07"));
    QVERIFY(w.timerTime->isActive()); // it goes on ticking
    // 253 seconds have now gone, leaving 47, which shows as 0:47.
    f.tick(200);
    QCOMPARE(w.showTime->text(), QStringLiteral("0:47"));
    w.clickStop();
    QVERIFY(w.timeStar->isHidden());

    // Six minutes; and no clock at all when unlimited.
    f.world.state.run.timeLimitMinutes = 6;
    w.clickStart();
    QCOMPARE(w.showTime->text(), QStringLiteral("6:00"));
    w.clickStop();
    // With no limit there is no clock to show and its timer never starts. Firing it anyway, an
    // hour later, leaves the game asking.
    f.world.state.run.timeLimitMinutes = kSkyUnlimited;
    w.clickStart();
    QVERIFY(w.timeStar->isHidden());
    QVERIFY(!w.timerTime->isActive());
    f.world.advance(3600);
    fireTimer(&w, kClockTimer);
    QCOMPARE(f.game().phase(), SkyPhase::Asking);
}

void TestSkyWindow::timeRunsOut_data()
{
    QTest::addColumn<QString>("moment");
    // "late tick" checks that a tick arriving 3 seconds after 0:00 still shows 0:00 and ends the
    // game the same way.
    QTest::addColumn<int>("lateBy"); // seconds the last tick comes after 0:00
    QTest::newRow("answers appearing") << "appearing" << 0;
    QTest::newRow("answers accepted") << "accepting" << 0;
    QTest::newRow("answer being checked") << "checking" << 0;
    QTest::newRow("answer shown green") << "deciding" << 0;
    QTest::newRow("pass") << "passing" << 0;
    QTest::newRow("Next waiting") << "between" << 0;
    QTest::newRow("late tick") << "accepting" << 3;
}

void TestSkyWindow::timeRunsOut()
{
    QFETCH(QString, moment);
    QFETCH(int, lateBy);
    Fixture f;
    SkyWindow &w = f.window;
    // Four minutes is 240 seconds, so tick(239) shows 0:01, and the next tick, of 1 + lateBy
    // seconds, reaches or passes zero.
    f.world.state.run.timeLimitMinutes = 4;
    f.playTo(2);
    // Sets up the phase in which time runs out. "appearing" answers the third question, presses
    // Next and shows one answer of the fourth. "accepting" does nothing, since playTo already left
    // the answers taking picks.
    if (moment == QLatin1String("appearing")) {
        f.letter(f.correctBox());
        f.check();
        w.clickNext();
        fireTimer(&w, QStringLiteral("TimerDisplay"));
    } else if (moment == QLatin1String("checking") || moment == QLatin1String("deciding")) {
        f.letter(f.correctBox());
        if (moment == QLatin1String("deciding"))
            fireTimer(&w, QStringLiteral("TimerCheck"));
    } else if (moment == QLatin1String("passing")) {
        QTest::mouseClick(w.passLabels[0], Qt::LeftButton);
    } else if (moment == QLatin1String("between")) {
        f.letter(f.correctBox());
        f.check();
        QVERIFY(!w.nextButton->isHidden());
    }
    // The count before time runs out, used below for the prize and to check that nothing more is
    // counted.
    const int count = f.game().count();
    f.tick(239);
    QCOMPARE(w.showTime->text(), QStringLiteral("0:01"));
    f.world.sound.played.clear();
    f.tick(1 + lateBy);

    // The game is over at once: only the end window is to come.
    QCOMPARE(w.showTime->text(), QStringLiteral("0:00"));
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("uhu.wav")});
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});
    // Unlike a wrong answer, running out of time also clears the question and its answers.
    QVERIFY(f.questionAreaClear());
    QVERIFY(w.nextButton->isHidden());
    QVERIFY(w.timeStar->isHidden());
    QCOMPARE(f.passesShown(), 0);
    QVERIFY(!w.stopButton->isHidden()); // Stop still abandons the end to come

    // Nothing of the game goes on: keys, clicks and stray timers do nothing.
    f.letter(0);
    f.key(Qt::Key_Return);
    QTest::mouseClick(w.passLabels[1], Qt::LeftButton);
    for (const char *timer : {"TimerCheck", "TimerCheck2", "TimerPass", "TimerDisplay", "TimerTime"})
        fireTimer(&w, QString::fromLatin1(timer));
    // A pick still being checked when time ran out is not counted afterwards.
    QCOMPARE(f.game().count(), count); // an answer being checked does not count
    QVERIFY(f.questionAreaClear());
    QVERIFY(w.nextButton->isHidden());
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("uhu.wav")});

    // Fired twice, TimerEnd still shows the end window only once.
    fireTimer(&w, QStringLiteral("TimerEnd"));
    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(f.endWindows,
             QStringList{QStringLiteral("Time's up !\nYou've won \u00a3") + skyLadder()[count - 1] + u'.'});
    checkEntryState(f);
}

void TestSkyWindow::stopLeavesTheEntryState_data()
{
    QTest::addColumn<QString>("moment");
    // "before the end" means a wrong answer has been given and TimerEnd is waiting. The other rows
    // match timeRunsOut.
    for (const char *m : {"appearing", "checking", "deciding", "passing", "between", "before the end"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestSkyWindow::stopLeavesTheEntryState()
{
    QFETCH(QString, moment);
    Fixture f;
    SkyWindow &w = f.window;
    f.playTo(3);
    if (moment == QLatin1String("appearing")) {
        f.letter(f.correctBox());
        f.check();
        w.clickNext();
        fireTimer(&w, QStringLiteral("TimerDisplay"));
    } else if (moment == QLatin1String("checking") || moment == QLatin1String("deciding")) {
        f.letter(f.correctBox());
        if (moment == QLatin1String("deciding"))
            fireTimer(&w, QStringLiteral("TimerCheck"));
    } else if (moment == QLatin1String("passing")) {
        QTest::mouseClick(w.passLabels[2], Qt::LeftButton);
    } else if (moment == QLatin1String("between")) {
        f.letter(f.correctBox());
        f.check();
    } else {
        f.letter(f.wrongBox());
        f.check();
        QVERIFY(w.timerEnd->isActive());
    }
    const int count = f.game().count();
    // Stop is pressed through its button, so it is checked as a player would use it.
    w.stopButton->click();
    checkEntryState(f);
    QCOMPARE(w.focusWidget(), w.startButton);
    // Nothing of the stopped game comes back, and no end window appears.
    for (const QString &timer : kGameTimers)
        fireTimer(&w, timer);
    QVERIFY(f.endWindows.isEmpty());
    QCOMPARE(f.game().count(), count);
    // A stopped game never becomes the best score, even when it was stopped after a wrong answer
    // with its end to come.
    QCOMPARE(f.game().bestCount(), 0);
    QVERIFY(w.bestScore->scoreboard->isHidden());
    // Checked again, since the stray timers above could have undone the entry state.
    checkEntryState(f);
}

void TestSkyWindow::bestScoreAndScoreboard()
{
    Fixture f;
    SkyWindow &w = f.window;
    // Plays n right answers and then a wrong one, and shows the end window. Returns whether a name
    // was asked. The log is cleared first, so each call sees only its own prompts. Each call
    // starts from the entry state the previous end left.
    auto endAt = [&](int n) {
        f.prompts.log.clear();
        f.playTo(n);
        f.letter(f.wrongBox());
        f.check();
        fireTimer(&w, QStringLiteral("TimerEnd"));
        return f.prompts.log.contains(QStringLiteral("modal: GetName"));
    };
    f.nameToType = QStringLiteral("blue team");
    QVERIFY(endAt(4));
    // Four right answers give £8. The typed name is shown with each word capitalised.
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Blue Team: \u00a38"));
    QVERIFY(!w.bestScore->scoreboard->isHidden());
    // A result equal to the best does not replace it.
    QVERIFY(!endAt(4)); // equal: no name asked, the leader stays
    QVERIFY(!endAt(1));
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Blue Team: \u00a38"));

    // With the best score hidden no name is asked, even for a new best; the
    // options then hide the scoreboard, and showing it again gives the prize alone.
    f.world.state.run.showBestScore = false;
    // With the best score hidden, six right answers still become the best count, but no name is
    // asked, so the leader shows only the £32 prize.
    QVERIFY(!endAt(6));
    QCOMPARE(f.game().bestCount(), 6);
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("\u00a332"));
    // Answers the options window unchanged. OK alone applies the current setting, which hides the
    // scoreboard.
    f.extra = [&](QWidget *modal) {
        if (modal == &f.options) {
            fireTimer(&f.options, QStringLiteral("Timer1"));
            f.options.okButton->click();
        }
    };
    w.showOptions();
    QVERIFY(w.bestScore->scoreboard->isHidden());
    QVERIFY(w.bestScore->frame->isHidden());
    // Clicking the best-score box turns the setting back on before OK, and the scoreboard shows
    // again.
    f.extra = [&](QWidget *modal) {
        if (modal == &f.options) {
            fireTimer(&f.options, QStringLiteral("Timer1"));
            f.options.bestScoreBox->click();
            f.options.okButton->click();
        }
    };
    w.showOptions();
    QVERIFY(f.world.state.run.showBestScore);
    QVERIFY(!w.bestScore->scoreboard->isHidden());
    QVERIFY(!w.bestScore->frame->isHidden());
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("\u00a332"));

    // An empty name shows the prize alone.
    f.nameToType.clear();
    // Seven right answers give £64. With an empty name, the leader shows the prize alone.
    QVERIFY(endAt(7));
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("\u00a364"));
}

void TestSkyWindow::playedByKeyboardAlone()
{
    Fixture f;
    SkyWindow &w = f.window;
    // With no time limit, the clock cannot end the game before all the questions are answered.
    f.world.state.run.timeLimitMinutes = kSkyUnlimited;
    // On entry, Start has the focus, so Return starts the game.
    f.key(Qt::Key_Return); // Start
    QVERIFY(w.startButton->isHidden());
    for (int q = 0; q < kSkyTop; ++q) {
        // Start and Next leave the focus to the panel as they hide, not to
        // the next button: Space and Enter do nothing before the answers.
        QVERIFY(!qobject_cast<QPushButton *>(w.focusWidget()));
        f.key(Qt::Key_Space);
        f.key(Qt::Key_Return);
        f.showAnswers();
        QCOMPARE(f.game().phase(), SkyPhase::Asking);
        f.letter(f.correctBox());
        f.check();
        if (q < kSkyTop - 1) {
            QVERIFY(!w.nextButton->isHidden());
            // Alternates the keys for Next: Return after even questions, Space after odd ones.
            f.key(q % 2 ? Qt::Key_Space : Qt::Key_Return); // Next
            QVERIFY(w.nextButton->isHidden());
        }
    }
    QVERIFY(w.nextButton->isHidden()); // no Next after the thirtieth
    // The thirtieth brings no new "You have won": the end window tells the prize.
    QCOMPARE(w.amountLabel->text(), QStringLiteral("\u00a3250 Million"));
    // After the last question only TimerEnd runs; the top prize is told by the end window and not
    // by the prize label.
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerEnd")});
    // The end window closes with Enter; the name is typed and entered.
    f.prompts.onModal = [&](QWidget *modal) {
        if (modal == &f.dialogs.winGame()) {
            f.endWindows << f.dialogs.winGame().label1->text();
            QTest::keyClick(f.dialogs.winGame().focusWidget() ? f.dialogs.winGame().focusWidget()
                                                              : &f.dialogs.winGame(),
                            Qt::Key_Return);
            QVERIFY(f.dialogs.winGame().isHidden());
        } else if (modal == &f.dialogs.getName()) {
            fireTimer(&f.dialogs.getName(), QStringLiteral("Timer1"));
            QTest::keyClicks(f.dialogs.getName().focusWidget(), QStringLiteral("zoe"));
            QTest::keyClick(f.dialogs.getName().focusWidget(), Qt::Key_Return);
            QVERIFY(f.dialogs.getName().isHidden());
        }
    };
    f.world.sound.played.clear();
    fireTimer(&w, QStringLiteral("TimerEnd"));
    QCOMPARE(f.endWindows, QStringList{QStringLiteral("OK, I give up!\nYou've won \u00a3500 Million.")});
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("success.wav")});
    QCOMPARE(w.bestScore->leaderLabel->text(), QStringLiteral("Zoe: \u00a3500 Million"));
    QCOMPARE(w.focusWidget(), w.startButton);
    // Start has the focus after the end, so Space begins a new game with the count back at 0.
    f.key(Qt::Key_Space); // a new game
    QCOMPARE(f.game().phase(), SkyPhase::Asking);
    QCOMPARE(f.game().count(), 0);
}

void TestSkyWindow::fileMenuAndEntry()
{
    Fixture f;
    SkyWindow &w = f.window;
    // The fixture's world starts with a game file open, so Close file is enabled.
    QVERIFY(w.closeFileAction->isEnabled());
    f.playTo(2);
    // Closing the file in the middle of a game stops it. Start is disabled, since there is no file
    // to play.
    w.closeFileAction->trigger();
    QVERIFY(!f.world.state.gameFileOpen());
    QVERIFY(!w.closeFileAction->isEnabled());
    QVERIFY(!w.startButton->isEnabled());
    QVERIFY(f.activeTimers().isEmpty());
    f.key(Qt::Key_Return); // Enter does not start a game without a file
    QCOMPARE(f.game().phase(), SkyPhase::Idle);

    // Open file: a cancelled dialog leaves no file; a chosen one enables Start.
    auto opens = [&] { return f.prompts.log.filter(QStringLiteral("open: ")); };
    // Scripted answers for the open dialog, one per showing: first an empty answer, which cancels,
    // then the world's file.
    f.prompts.fileAnswers = {QString(), f.world.path};
    w.openFileAction->trigger();
    QCOMPARE(opens().size(), 1);
    QVERIFY(!w.startButton->isEnabled());
    QVERIFY(!w.closeFileAction->isEnabled());
    w.openFileAction->trigger();
    QVERIFY(f.world.state.gameFileOpen());
    QVERIFY(w.startButton->isEnabled());
    QVERIFY(w.closeFileAction->isEnabled());

    // Opening a file during a game stops it; a cancel keeps the file open.
    f.playTo(1);
    // The third open dialog, with both scripted answers used, stops the running game but keeps the
    // file, so Start stays enabled.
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
    // A file chosen on entry (the fifth open) shows and enables Start and enables Close file.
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
    QVERIFY(!f.world.state.gameFileOpen());
    QVERIFY(!w.startButton->isEnabled());
    QVERIFY(f.activeTimers().isEmpty());
}

void TestSkyWindow::optionsWindowLoadsAndStores_data()
{
    QTest::addColumn<int>("passes");
    // The index the passes list should show: passes 0, 1, 3 and 5 are items 0 to 3, and -1 means
    // no item. The row with 7 minutes shows " Unlimited", and 3 minutes has no item, so the text
    // is empty.
    QTest::addColumn<int>("passesItem");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("timerText");
    QTest::newRow("0 passes, 4 minutes") << 0 << 0 << 4 << " 4 minutes";
    QTest::newRow("1 pass, 5 minutes") << 1 << 1 << 5 << " 5 minutes";
    QTest::newRow("3 passes, 6 minutes") << 3 << 2 << 6 << " 6 minutes";
    QTest::newRow("5 passes, unlimited") << 5 << 3 << 7 << " Unlimited";
    QTest::newRow("no item of either") << -1 << -1 << 3 << "";
}

void TestSkyWindow::optionsWindowLoadsAndStores()
{
    QFETCH(int, passes);
    QFETCH(int, passesItem);
    QFETCH(int, minutes);
    QFETCH(QString, timerText);
    Fixture f;
    SkyOptionsDialog &o = f.options;
    RunSettings &run = f.world.state.run;
    run.passes = passes;
    run.timeLimitMinutes = minutes;
    // prepare and the dialog's own Timer1 together load the run settings into the controls, as the
    // window does before showing it.
    o.prepare(&f.window);
    fireTimer(&o, QStringLiteral("Timer1"));
    QCOMPARE(o.passesBox->currentIndex(), passesItem);
    QCOMPARE(o.timerBox->currentText(), timerText);
    // OK keeps what the window shows.
    run.passes = 99;
    run.timeLimitMinutes = 99;
    o.okButton->click();
    QCOMPARE(run.passes, passes);
    QCOMPARE(run.timeLimitMinutes, minutes);
}

void TestSkyWindow::optionsWindowRules()
{
    Fixture f;
    SkyOptionsDialog &o = f.options;
    RunSettings &run = f.world.state.run;
    QCOMPARE(o.objectName(), QStringLiteral("SkyOptions"));
    // The window and its controls are compared in twips, as the game panel is.
    QCOMPARE(o.size(), QSize(tw(5175), tw(4035)));
    QCOMPARE(o.passesBox->geometry(), twRect(3120, 360, 735, 465));
    QCOMPARE(o.timerBox->geometry(), twRect(1320, 1080, 2535, 465));
    QCOMPARE(o.cancelButton->geometry(), twRect(3000, 3240, 1575, 615));
    auto load = [&] {
        o.prepare(&f.window);
        fireTimer(&o, QStringLiteral("Timer1"));
    };
    load();
    QVERIFY(o.bestScoreBox->isChecked());
    QVERIFY(o.soundBox->isChecked());
    QCOMPARE(o.passesBox->currentText(), QStringLiteral(" 3"));
    QCOMPARE(o.timerBox->currentText(), QStringLiteral(" 5 minutes"));

    // Keys that type do nothing in the passes list; the arrows move through it.
    o.passesBox->setFocus();
    // Typing into the passes list leaves item 2 (" 3"); only the arrow keys move it, so Down goes
    // to item 3.
    QTest::keyClicks(o.passesBox, QStringLiteral("5 1"));
    QCOMPARE(o.passesBox->currentIndex(), 2);
    QTest::keyClick(o.passesBox, Qt::Key_Down);
    QCOMPARE(o.passesBox->currentIndex(), 3);

    // Cancel keeps everything.
    o.bestScoreBox->click();
    o.soundBox->click();
    o.timerBox->setCurrentIndex(0);
    // Cancel drops the box clicks and the timer choice: the run and the sound setting keep what
    // they had.
    o.cancelButton->click();
    QVERIFY(run.showBestScore);
    QCOMPARE(run.passes, 3);
    QCOMPARE(run.timeLimitMinutes, 5);
    QVERIFY(f.world.state.settings.isSoundOn());

    // OK keeps the choices and writes the settings file; the best-score
    // setting is the one Millionaire shows too.
    load();
    // Loading reads the settings again, so the box is checked even though it was clicked before
    // Cancel.
    QVERIFY(o.bestScoreBox->isChecked()); // the settings, not the last clicks
    o.bestScoreBox->click();
    o.soundBox->click();
    o.passesBox->setCurrentIndex(3);
    o.timerBox->setCurrentIndex(2);
    o.okButton->click();
    QVERIFY(!run.showBestScore);
    QCOMPARE(run.passes, 5);
    QCOMPARE(run.timeLimitMinutes, 6);
    // The settings file is read back into a fresh AppSettings, showing that OK wrote the sound
    // setting to disk and not only to memory.
    AppSettings written;
    QVERIFY(ReadSettings(f.world.state.folders.settingsFile(), written));
    QCOMPARE(written.soundOn, qint16(0));
    QCOMPARE(f.world.state.settings.soundOn, qint16(0));

    // A time typed into the list counts when it names an item; any other
    // text chooses no item, and the clock runs three minutes.
    load();
    o.timerBox->lineEdit()->selectAll();
    // The timer list can be typed into. Text that names one of its items chooses that item, here
    // four minutes.
    QTest::keyClicks(o.timerBox->lineEdit(), QStringLiteral(" 4 minutes"));
    o.okButton->click();
    QCOMPARE(run.timeLimitMinutes, 4);
    // Typed as people type it: without the list's leading blank, in any case.
    for (const auto &[typed, minutes, shown] :
         {std::tuple{"6 minutes", 6, " 6 minutes"}, std::tuple{"unlimited ", 7, " Unlimited"}}) {
        load();
        o.timerBox->lineEdit()->selectAll();
        QTest::keyClicks(o.timerBox->lineEdit(), QString::fromLatin1(typed));
        o.okButton->click();
        QCOMPARE(run.timeLimitMinutes, minutes);
        load(); // and the list shows it when it opens again
        QCOMPARE(o.timerBox->currentText(), QString::fromLatin1(shown));
    }
    load();
    o.timerBox->lineEdit()->selectAll();
    // Text that names no item chooses none, and OK then stores three minutes, which the clock
    // shows when the next game starts.
    QTest::keyClicks(o.timerBox->lineEdit(), QStringLiteral("ten"));
    o.okButton->click();
    QCOMPARE(run.timeLimitMinutes, 3);
    f.window.clickStart();
    QCOMPARE(f.window.showTime->text(), QStringLiteral("3:00"));

    // From the game the options are disabled while it is played.
    QVERIFY(!f.window.optionsAction->isEnabled());
    f.window.clickStop();
    QVERIFY(f.window.optionsAction->isEnabled());
}

void TestSkyWindow::menuLeadsBackAndHelp()
{
    Fixture f;
    SkyWindow &w = f.window;
    QWidget *leaving = nullptr;
    // Replaces what Menu does, so the test only records which window asked to leave.
    w.showMenu = [&](QWidget *from) { leaving = from; };
    f.playTo(5);
    f.letter(f.wrongBox());
    // Only TimerCheck is fired, so Menu is pressed while the wrong answer is still being decided.
    // Leaving must still end in the entry state.
    fireTimer(&w, QStringLiteral("TimerCheck"));
    w.menuButton->click();
    QCOMPARE(leaving, &w);
    checkEntryState(f);
    leaving = nullptr;
    w.menuAction->trigger();
    QCOMPARE(leaving, &w);
    // The Help items open the games' help at their page.
    const QList<QAction *> items = w.menuBar()->actions().last()->menu()->actions();
    QStringList texts;
    for (QAction *item : items)
        if (!item->isSeparator())
            texts << item->text();
    QCOMPARE(texts, (QStringList{"&General", "&Connections", "&Millionaire", "&At the races",
                                 "&Snakes and Ladders", "&Vuz Ivu'v aze Zazid", "About &Pondera"}));
    f.prompts.log.clear();
    // The Help menu has separators among its items, so index 6 is checked to be the game's item
    // before it is triggered.
    QCOMPARE(items[6]->text(), QStringLiteral("&Vuz Ivu'v aze Zazid"));
    items[6]->trigger();
    QCOMPARE(f.world.state.helpPage, helppages::gamePage(GameKind::Sky));
    // Triggering the item sets the help page to this game's page and shows the Help window once as
    // a modal.
    QCOMPARE(f.prompts.log, QStringList{QStringLiteral("modal: Help")});
}

void TestSkyWindow::gamesMenuLeadsHereAndBack()
{
    // Builds the whole application in a temporary folder, with no Fixture, so the game window is
    // reached through the menu as at run time.
    QTemporaryDir folder;
    Application app(folder.path());
    ScriptedPrompts prompts;
    app.state().prompts = &prompts;
    MenuWindow &menu = app.menuWindow();
    menu.arriveFrom(nullptr);
    QVERIFY(menu.selectButtons[gameNumber(GameKind::Sky)]->isEnabled());
    QVERIFY(menu.optionsActions[gameNumber(GameKind::Sky)]->isEnabled());
    // Maximised, so that the game window can be checked to come up in the same state as the menu.
    menu.showMaximized();

    // The menu's button shows the game in the menu's state, with its start-up timer running.
    menu.selectButtons[gameNumber(GameKind::Sky)]->click();
    SkyWindow &game = app.skyWindow();
    QVERIFY(game.isVisible());
    QVERIFY(game.isMaximized());
    QVERIFY(!menu.isVisible());
    QVERIFY(game.timer1->isActive());
    // This application's folder has no game file, so the entry step asks for one, and Start stays
    // hidden.
    fireTimer(&game, QStringLiteral("Timer1")); // no file: the open dialog is asked for
    QCOMPARE(prompts.log.filter(QStringLiteral("open: ")).size(), 1);
    QVERIFY(game.startButton->isHidden());

    // "Menu" leads back, the game hidden, the menu's timer started.
    game.menuButton->click();
    QVERIFY(menu.isVisible());
    QVERIFY(!game.isVisible());
    QVERIFY(menu.timer1->isActive());
    // The picture leads to the game as the button does.
    QTest::mouseDClick(menu.gamePictures[gameNumber(GameKind::Sky)], Qt::LeftButton);
    QVERIFY(game.isVisible());
    QCOMPARE(&app.skyWindow(), &game); // the same window, kept for the run
    // Stopped before leaving, so the game's pending entry step does not run while the menu is
    // shown.
    game.timer1->stop();
    game.menuButton->click();

    // The Options item shows the game's options window.
    prompts.log.clear();
    menu.optionsActions[gameNumber(GameKind::Sky)]->trigger();
    QCOMPARE(prompts.log, QStringList{QStringLiteral("modal: SkyOptions")});
    // The options window is shown as a modal with its own Timer1 running, ready to load the
    // settings.
    QVERIFY(app.skyOptions().timer1->isActive());
}

// Creates the application object that the widgets need and runs every slot of TestSkyWindow. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSkyWindow)
#include "test_skywindow.moc"
