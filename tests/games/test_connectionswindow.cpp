// The Connections window and its settings window driven as players would:
// clicks, keys and the window's timers fired by name instead of waited for.
#include "app/application.h"
#include "connectionsfixture.h"
#include "games/connections/blockoptions.h"
#include "games/connections/boardcontrol.h"
#include "games/connections/connectionswindow.h"
#include "scaledplay.h"
#include "shell/dialogs.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "widgets/answerarea.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

namespace {

const QStringList kGameTimers = {QStringLiteral("TimerAsk"),      QStringLiteral("TimerDisplay"),
                                 QStringLiteral("TimerCheck"),    QStringLiteral("TimerWinBox"),
                                 QStringLiteral("TimerContinue"), QStringLiteral("TimerWinGame")};

struct Fixture
{
    ConnectionsWorld world;
    ScriptedPrompts prompts;
    SharedDialogs dialogs{world.state};
    BlockOptionsDialog options{world.state};
    ConnectionsWindow window{world.state, dialogs, options};
    QStringList endWindows; // what the end window said, a line a showing
    std::function<void(QWidget *)> extra;
    int menuShown = 0;

    Fixture()
    {
        world.state.prompts = &prompts;
        QDir().mkpath(world.state.folders.data);
        prompts.onModal = [this](QWidget *modal) {
            if (modal == &dialogs.winGame()) {
                endWindows << dialogs.winGame().label1->text();
                dialogs.winGame().okButton->click();
            } else if (extra) {
                extra(modal);
            }
        };
        window.showMenu = [this](QWidget *) { ++menuShown; };
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the game window did not become active");
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
    }

    ConnectionsGame &game() { return window.game(); }
    int correctBox() { return game().round().current().correctBox; }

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
    void type(const QString &text)
    {
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClicks(target, text);
    }
    QWidget *clicker(int n) { return window.board->clickers[size_t(n - 1)]; }
    QLabel *number(int n) { return window.board->numberLabels[size_t(n - 1)]; }

    // Types a cell's number and Enter, then runs the question and answers
    // right or wrong by key, up to the check.
    void askAndAnswer(int cell, bool right)
    {
        type(QString::number(cell));
        key(Qt::Key_Return);
        fireTimer(&window, QStringLiteral("TimerAsk"));
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
        key(static_cast<Qt::Key>(Qt::Key_A + (right ? correctBox() : (correctBox() + 1) % 4)));
        fireTimer(&window, QStringLiteral("TimerCheck"));
    }
    // A whole turn: the cell won or missed and the turn passed on.
    void playTurn(int cell, bool right)
    {
        askAndAnswer(cell, right);
        if (right) {
            fireTimer(&window, QStringLiteral("TimerWinBox"));
            if (timer("TimerWinGame")->isActive())
                return;
            fireTimer(&window, QStringLiteral("TimerContinue"));
        } else {
            fireTimer(&window, QStringLiteral("TimerContinue"));
            key(Qt::Key_Return); // Next
        }
    }
    QTimer *timer(const char *name) { return window.findChild<QTimer *>(QString::fromLatin1(name)); }
    QColor back(QWidget *w) { return w->palette().color(QPalette::Window); }
};

} // namespace

class TestConnectionsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerFontSubstitutes();
        installProgramStyle(); // as the program draws its controls
    }
    void playsByMouseAndKeysAtEveryScale();
    void settingsWindowWholeAtEveryScale();
    void looksAsLaidOut();
    void timersHaveTheirIntervals_data();
    void timersHaveTheirIntervals();
    void turnLineNamesTheSideToPlay();
    void clickFillsInTheNumberAndDoubleClickChooses();
    void clickThenEnterChooses();
    void typedNumberAndEnterChooses();
    void refusedNumbers_data();
    void refusedNumbers();
    void rightAnswerWinsTheCellStepByStep();
    void wrongAnswerOffersNextAndLeavesTheCell();
    void aWinShowsTheEndWindowAndStops();
    void stopClearsTheBoard();
    void edgesFollowTheSettings();
    void entryWithoutNamesAsksForThem();
    void settingsWindowRules();
    void gamesMenuLeadsHereAndBack();
    void aScreenReaderChoosesACell();
};

// Two turns at each scale: a double click in the middle of a free cell's
// hexagon, where it is drawn, asks its question; the first question is
// answered by a click where its box is drawn, the second by its letter.
void TestConnectionsWindow::playsByMouseAndKeysAtEveryScale()
{
    scaledplay::QuestionLook look;
    for (double scale : scaledplay::kScales) {
        Fixture f;
        ConnectionsWindow &w = f.window;
        scaledplay::drawPanelAt(w, w.background, scale);
        w.clickStart();
        for (int question = 0; question < 2; ++question) {
            const int cell = question == 0 ? 9 : 14;
            const int side = question + 1;
            const QPoint middle =
                ConnectionsBoard::hexagon(ConnectionsBoard::lookUp(cell)->corner).boundingRect().center();
            const QPoint at =
                w.board->mapTo(&w, QPoint(twAt(w.board, middle.x()), twAt(w.board, middle.y())));
            QWidget *there = w.childAt(at);
            QVERIFY2(
                there == f.clicker(cell) || there == f.number(cell),
                qPrintable(
                    QStringLiteral("scale %1: %2").arg(scale).arg(there ? there->objectName() : QString())));
            scaledplay::clickAt(&w, at, true);
            QCOMPARE(f.game().chosenCell(), cell);
            fireTimer(&w, QStringLiteral("TimerAsk"));
            for (int i = 0; i < 4; ++i)
                fireTimer(&w, QStringLiteral("TimerDisplay"));
            look.check(*w.answerArea, f.world.state.bank.font.size, scale);
            if (QTest::currentTestFailed())
                return;
            const scaledplay::RightAnswer right{
                w.answerArea, f.correctBox(), [&f](int box) { f.key(static_cast<Qt::Key>(Qt::Key_A + box)); },
                [&f] { fireTimer(&f.window, QStringLiteral("TimerCheck")); }};
            right.choose(question == 0);
            if (QTest::currentTestFailed())
                return;
            fireTimer(&w, QStringLiteral("TimerWinBox"));
            QCOMPARE(f.game().board().owner(cell), side);
            const int colour = side == 1 ? f.world.state.settings.colour1 : f.world.state.settings.colour2;
            QCOMPARE(w.board->paintedCellColour(cell), playerColour(colour));
            fireTimer(&w, QStringLiteral("TimerContinue"));
        }
    }
}

void TestConnectionsWindow::looksAsLaidOut()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    QCOMPARE(w.objectName(), QStringLiteral("BlockBusters"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Connections"));
    QCOMPARE(w.background->size(), QSize(tw(18000), tw(13155)));
    QCOMPARE(f.back(w.background), colours::Teal);
    QCOMPARE(w.board->geometry(), twRect(960, 1800, 7935, 6975));
    QCOMPARE(w.colourMarker->geometry(), twRect(4920, 9360, 615, 495));
    QCOMPARE(w.numberBox->size(), QSize(tw(615), tw(465)));
    QCOMPARE(w.numberBox->maxLength(), 2);
    QCOMPARE(w.answerArea->bars[1]->geometry(), twRect(9600, 4320, 7050, 660));
    QCOMPARE(w.answerArea->answerBoxes[3]->x(), tw(10200));
    QCOMPARE(w.answerArea->questionBar->geometry(), twRect(1320, 840, 15315, 660));
    QCOMPARE(w.startButton->geometry(), twRect(11400, 10440, 1575, 615));
    QCOMPARE(w.startButton->geometry(), w.stopButton->geometry());
    QCOMPARE(w.menuButton->text(), QStringLiteral("Menu"));
    QCOMPARE(w.nextButton->geometry(), twRect(8160, 10440, 1575, 615));
    QCOMPARE(w.board->clickers[0]->geometry(), twRect(2010, 3240, 1110, 1035));
    QCOMPARE(w.board->numberLabels[12]->text(), QStringLiteral("13"));
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "BlockBox", "ColourMarker",
                             "Label1", "Text1", "Clicker(19)", "NumberLabel(0)", "Shape1(4)", "Letterbox(3)"})
        QVERIFY2(w.findChild<QWidget *>(QString::fromLatin1(name)), name);

    // Entry: a file is open, so Start waits; the turn line is hidden and the
    // numbers are shown but cannot be chosen.
    QVERIFY(f.activeTimers().isEmpty());
    QVERIFY(!w.startButton->isHidden() && w.startButton->isEnabled());
    QVERIFY(w.stopButton->isHidden() && w.nextButton->isHidden());
    QVERIFY(w.numberBox->isHidden() && w.turnLabel->isHidden() && w.colourMarker->isHidden());
    QVERIFY(w.closeFileAction->isEnabled() && w.optionsAction->isEnabled());
    for (int n = 1; n <= 20; ++n) {
        QVERIFY(!f.number(n)->isHidden() && !f.number(n)->isEnabled());
        QVERIFY(!f.clicker(n)->isEnabled());
    }
    // Each number sits whole in its cell.
    for (int n : {10, 20}) {
        QLabel *label = f.number(n);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
}

void TestConnectionsWindow::timersHaveTheirIntervals_data()
{
    QTest::addColumn<QString>("timer");
    QTest::addColumn<int>("interval");
    const std::pair<const char *, int> timers[] = {
        {"Timer1", 20},      {"TimerAsk", 1000},      {"TimerDisplay", 1300}, {"TimerCheck", 1800},
        {"TimerWinBox", 20}, {"TimerContinue", 1000}, {"TimerWinGame", 1000}};
    for (const auto &[name, interval] : timers)
        QTest::newRow(name) << QString::fromLatin1(name) << interval;
}

void TestConnectionsWindow::timersHaveTheirIntervals()
{
    QFETCH(QString, timer);
    QFETCH(int, interval);
    Fixture f;
    auto *t = f.window.findChild<QTimer *>(timer);
    QVERIFY(t);
    QCOMPARE(t->interval(), interval);
    QVERIFY(!t->isActive());
}

void TestConnectionsWindow::turnLineNamesTheSideToPlay()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    f.world.state.settings.colour1 = 5; // green
    f.key(Qt::Key_Return);              // Enter presses Start
    QVERIFY(w.startButton->isHidden() && !w.stopButton->isHidden());
    QVERIFY(!w.optionsAction->isEnabled());
    QCOMPARE(w.turnLabel->text(), QStringLiteral("Ann's turn. Choose a number:"));
    QVERIFY(!w.turnLabel->isHidden());
    QCOMPARE(w.turnLabel->pos(), QPoint(tw(5760), tw(9360)));
    QVERIFY(!w.colourMarker->isHidden());
    QCOMPARE(f.back(w.colourMarker), playerColour(5));
    // The box stands just after the line, empty, with the focus.
    QCOMPARE(w.numberBox->x(), tw(5940 + w.turnLabel->width() * 15));
    QVERIFY(w.numberBox->text().isEmpty());
    QCOMPARE(w.focusWidget(), w.numberBox);
    QVERIFY(!w.keyPreview());
    for (int n = 1; n <= 20; ++n)
        QVERIFY(f.number(n)->isEnabled() && f.clicker(n)->isEnabled());
    // Letters are not typed; digits are.
    f.type(QStringLiteral("x1b"));
    QCOMPARE(w.numberBox->text(), QStringLiteral("1"));
    f.key(Qt::Key_Backspace);
    QVERIFY(w.numberBox->text().isEmpty());

    f.playTurn(1, false);
    QCOMPARE(w.turnLabel->text(), QStringLiteral("Bob's turn. Choose a number:"));
    QCOMPARE(f.back(w.colourMarker), playerColour(f.world.state.settings.colour2));
}

void TestConnectionsWindow::clickFillsInTheNumberAndDoubleClickChooses()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    // Before a game, cells cannot be chosen.
    QTest::mouseDClick(f.clicker(7), Qt::LeftButton);
    QVERIFY(f.activeTimers().isEmpty());

    w.clickStart();
    QTest::mouseClick(f.clicker(7), Qt::LeftButton);
    QCOMPARE(w.numberBox->text(), QStringLiteral("7"));
    QCOMPARE(w.numberBox->cursorPosition(), 1);
    QTest::mouseClick(f.number(14), Qt::LeftButton);
    QCOMPARE(w.numberBox->text(), QStringLiteral("14"));
    QCOMPARE(w.numberBox->cursorPosition(), 2);
    QVERIFY(f.activeTimers().isEmpty()); // a click only fills in the number
    QCOMPARE(f.game().phase(), ConnectionsPhase::ChoosingCell);

    QTest::mouseDClick(f.number(12), Qt::LeftButton);
    QCOMPARE(w.numberBox->text(), QStringLiteral("12"));
    QVERIFY(!w.numberBox->isEnabled());
    QVERIFY(!f.number(3)->isEnabled());
    QCOMPARE(f.game().chosenCell(), 12);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerAsk")});
    // Further clicks change nothing.
    QTest::mouseDClick(f.clicker(3), Qt::LeftButton);
    QCOMPARE(f.game().chosenCell(), 12);
    QCOMPARE(w.numberBox->text(), QStringLiteral("12"));
}

// A single click leaves the caret in the number box: the side can go on
// typing, and Enter asks the question.
void TestConnectionsWindow::clickThenEnterChooses()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    w.clickStart();
    QTest::mouseClick(f.clicker(9), Qt::LeftButton);
    QCOMPARE(w.focusWidget(), w.numberBox);
    f.key(Qt::Key_Return);
    QCOMPARE(f.game().chosenCell(), 9);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerAsk")});
    fireTimer(&w, QStringLiteral("TimerAsk"));
    QVERIFY(w.answerArea->questionBox->text().startsWith(QLatin1String("Easy question")));

    // Digits typed after a click go on into the box.
    Fixture g;
    g.window.clickStart();
    QTest::mouseClick(g.number(1), Qt::LeftButton);
    g.type(QStringLiteral("5"));
    QCOMPARE(g.window.numberBox->text(), QStringLiteral("15"));
    g.key(Qt::Key_Return);
    QCOMPARE(g.game().chosenCell(), 15);
}

void TestConnectionsWindow::typedNumberAndEnterChooses()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    w.clickStart();
    f.type(QStringLiteral("20"));
    f.key(Qt::Key_Return);
    QCOMPARE(f.game().chosenCell(), 20);
    QVERIFY(!w.numberBox->isEnabled());
    QVERIFY(w.focusWidget() != w.numberBox);
    QCOMPARE(f.prompts.beeps, 0);
    // A second later the question, and the answers 1.3 s apart.
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerAsk")});
    QVERIFY(w.answerArea->questionBox->text().isEmpty());
    fireTimer(&w, QStringLiteral("TimerAsk"));
    QVERIFY(w.answerArea->questionBox->text().startsWith(QLatin1String("Easy question")));
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerDisplay")});
    // Answer keys do nothing until D has appeared, and only then does the
    // window see keys first again.
    for (int i = 0; i < 4; ++i) {
        f.key(Qt::Key_B);
        QCOMPARE(w.answerArea->groupColour(1), colours::Cream);
        QVERIFY(!w.keyPreview());
        fireTimer(&w, QStringLiteral("TimerDisplay"));
    }
    QVERIFY(w.keyPreview());
    QVERIFY(f.activeTimers().isEmpty());
    f.key(Qt::Key_B);
    QCOMPARE(w.answerArea->groupColour(1), colours::ChosenOrange);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerCheck")});
}

void TestConnectionsWindow::refusedNumbers_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("21") << QStringLiteral("21") << false;
    QTest::newRow("won cell") << QStringLiteral("5") << false;
    QTest::newRow("pasted letters") << QStringLiteral("ab") << true;
    QTest::newRow("pasted sign") << QStringLiteral("-3") << true;
    QTest::newRow("pasted digit and letter") << QStringLiteral("1a") << true;
}

void TestConnectionsWindow::refusedNumbers()
{
    QFETCH(QString, entry);
    QFETCH(bool, pasted);
    Fixture f;
    ConnectionsWindow &w = f.window;
    w.clickStart();
    f.playTurn(5, true); // Ann wins cell 5; Bob's turn
    QVERIFY(f.number(5)->isHidden() && f.clicker(5)->isHidden());
    QCOMPARE(w.turnLabel->text(), QStringLiteral("Bob's turn. Choose a number:"));
    const int beeps = f.prompts.beeps;
    if (pasted) {
        QApplication::clipboard()->setText(entry);
        w.numberBox->paste();
        QCOMPARE(w.numberBox->text(), entry);
    } else {
        f.type(entry);
    }
    f.key(Qt::Key_Return);
    QCOMPARE(f.prompts.beeps, beeps + 1);
    QVERIFY(w.numberBox->text().isEmpty());
    QVERIFY(w.numberBox->isEnabled());
    QCOMPARE(w.focusWidget(), w.numberBox);
    QVERIFY(f.activeTimers().isEmpty());
    QCOMPARE(f.game().phase(), ConnectionsPhase::ChoosingCell);
    QCOMPARE(f.game().board().owner(5), 1);
    // The side can still choose a free cell.
    f.type(QStringLiteral("6"));
    f.key(Qt::Key_Return);
    QCOMPARE(f.game().chosenCell(), 6);
}

void TestConnectionsWindow::rightAnswerWinsTheCellStepByStep()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    w.clickStart();
    f.askAndAnswer(9, true);
    // The check: green, the ding-dong, and the cell's number gone at once.
    QCOMPARE(w.answerArea->groupColour(f.correctBox()), colours::CorrectGreen);
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("dingdong.wav")});
    QVERIFY(f.number(9)->isHidden() && f.clicker(9)->isHidden() && !f.clicker(9)->isEnabled());
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerWinBox")});
    QCOMPARE(w.board->paintedCellColour(9), w.board->paintedCellColour(10)); // not yet filled
    fireTimer(&w, QStringLiteral("TimerWinBox"));
    QCOMPARE(w.board->paintedCellColour(9), playerColour(f.world.state.settings.colour1));
    QCOMPARE(f.game().board().owner(9), 1);
    QCOMPARE(f.game().cellsWon(), 1);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerContinue")});
    QVERIFY(!w.turnLabel->isHidden()); // the line stays for the pause
    fireTimer(&w, QStringLiteral("TimerContinue"));
    // The other side's turn at once, the question area cleared.
    QVERIFY(f.activeTimers().isEmpty());
    QVERIFY(w.nextButton->isHidden());
    QVERIFY(w.answerArea->questionBox->text().isEmpty());
    QCOMPARE(w.answerArea->groupColour(f.correctBox()), colours::Cream);
    QCOMPARE(w.turnLabel->text(), QStringLiteral("Bob's turn. Choose a number:"));
    QCOMPARE(w.focusWidget(), w.numberBox);
    // The fill stays when the board is drawn again.
    w.board->repaint();
    QCOMPARE(w.board->paintedCellColour(9), playerColour(f.world.state.settings.colour1));
}

void TestConnectionsWindow::wrongAnswerOffersNextAndLeavesTheCell()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    w.clickStart();
    f.askAndAnswer(9, false);
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("error.wav")});
    QCOMPARE(w.answerArea->groupColour(f.correctBox()), colours::CorrectGreen);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerContinue")});
    QVERIFY(!f.number(9)->isHidden());
    fireTimer(&w, QStringLiteral("TimerContinue"));
    QVERIFY(w.numberBox->isHidden() && w.turnLabel->isHidden() && w.colourMarker->isHidden());
    QVERIFY(!w.nextButton->isHidden());
    QVERIFY(f.activeTimers().isEmpty());
    f.key(Qt::Key_Space); // presses Next
    QVERIFY(w.nextButton->isHidden());
    QVERIFY(w.answerArea->questionBox->text().isEmpty());
    QCOMPARE(w.turnLabel->text(), QStringLiteral("Bob's turn. Choose a number:"));
    // The missed cell is still there to be chosen.
    QVERIFY(!f.number(9)->isHidden() && f.number(9)->isEnabled());
    QCOMPARE(w.board->paintedCellColour(9), w.board->paintedCellColour(10));
    QTest::mouseDClick(f.clicker(9), Qt::LeftButton);
    QCOMPARE(f.game().chosenCell(), 9);
}

void TestConnectionsWindow::aWinShowsTheEndWindowAndStops()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    w.clickStart();
    // Ann along the top row; Bob keeps missing cell 20.
    for (int n : {13, 4, 16, 19}) {
        f.playTurn(n, true);
        f.playTurn(20, false);
    }
    f.world.sound.played.clear();
    f.askAndAnswer(2, true);
    fireTimer(&w, QStringLiteral("TimerWinBox"));
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerWinGame")});
    QVERIFY(f.endWindows.isEmpty());
    fireTimer(&w, QStringLiteral("TimerWinGame"));
    QCOMPARE(f.endWindows, QStringList{QStringLiteral("Ann wins.")});
    QCOMPARE(f.world.sound.played,
             (QStringList{QStringLiteral("dingdong.wav"), QStringLiteral("success.wav")}));
    // Closing it stops the game: the board cleared, Start offered again.
    QVERIFY(f.activeTimers().isEmpty());
    QVERIFY(!w.startButton->isHidden() && w.stopButton->isHidden());
    QVERIFY(w.numberBox->isHidden() && w.colourMarker->isHidden());
    QCOMPARE(w.board->paintedCellColour(2), w.board->paintedCellColour(20));
    QVERIFY(!f.number(2)->isHidden() && !f.number(2)->isEnabled());
    // Ann won, so Bob begins the next game.
    w.clickStart();
    QCOMPARE(w.turnLabel->text(), QStringLiteral("Bob's turn. Choose a number:"));
}

void TestConnectionsWindow::stopClearsTheBoard()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    w.clickStart();
    f.playTurn(9, true);
    f.askAndAnswer(10, false);
    QVERIFY(!f.activeTimers().isEmpty());
    w.stopButton->click();
    QVERIFY(f.activeTimers().isEmpty());
    QVERIFY(!w.startButton->isHidden() && w.startButton->isEnabled());
    QVERIFY(w.stopButton->isHidden() && w.nextButton->isHidden());
    QVERIFY(w.numberBox->isHidden() && w.turnLabel->isHidden() && w.colourMarker->isHidden());
    QVERIFY(w.optionsAction->isEnabled());
    QVERIFY(w.answerArea->questionBox->text().isEmpty());
    QVERIFY(!f.game().round().accepting());
    QCOMPARE(w.board->cellFill(9), w.board->cellFill(10));
    QCOMPARE(w.board->paintedCellColour(9), w.board->paintedCellColour(10));
    for (int n = 1; n <= 20; ++n)
        QVERIFY(!f.number(n)->isHidden() && !f.number(n)->isEnabled() && !f.clicker(n)->isHidden());
    // No winner: the next game goes to the other side (Bob), by the toggle.
    f.key(Qt::Key_Return);
    QCOMPARE(w.turnLabel->text(), QStringLiteral("Bob's turn. Choose a number:"));
    QVERIFY(f.game().board().isFree(9));

    // Close file: no game until a file is opened.
    w.closeFileAction->trigger();
    QVERIFY(!w.startButton->isEnabled() && !w.closeFileAction->isEnabled());
    QVERIFY(w.stopButton->isHidden());
    f.prompts.fileAnswers = {f.world.path};
    w.openFileAction->trigger();
    QVERIFY(w.startButton->isEnabled() && !w.startButton->isHidden());
    QVERIFY(w.closeFileAction->isEnabled());
}

void TestConnectionsWindow::edgesFollowTheSettings()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    QCOMPARE(w.board->paintedEdgeColour(1), playerColour(0));
    QCOMPARE(w.board->paintedEdgeColour(2), playerColour(1));
    // Settings: side 1 takes orange and side 2 green.
    f.extra = [&](QWidget *modal) {
        QCOMPARE(modal, &f.options);
        fireTimer(&f.options, QStringLiteral("Timer1"));
        f.options.options[0][6]->click();
        QTest::mouseClick(f.options.strips[1][5], Qt::LeftButton);
        f.options.okButton->click();
    };
    w.optionsAction->trigger();
    QCOMPARE(f.world.state.settings.colour1, 6);
    QCOMPARE(f.world.state.settings.colour2, 5);
    QCOMPARE(w.board->paintedEdgeColour(1), playerColour(6));
    QCOMPARE(w.board->paintedEdgeColour(2), playerColour(5));
    // And the cells each side wins take its new colour.
    w.clickStart();
    f.playTurn(12, true);
    QCOMPARE(w.board->paintedCellColour(12), playerColour(6));
    // Settings cannot be changed during a game.
    QVERIFY(!w.optionsAction->isEnabled());
}

void TestConnectionsWindow::entryWithoutNamesAsksForThem()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    // Without names the settings window comes first; cancelled, the menu.
    f.world.state.twoPlayer.names = {QStringLiteral("Ann"), QString()};
    f.extra = [&](QWidget *modal) {
        if (modal == &f.options)
            f.options.cancelButton->click();
    };
    f.prompts.log.clear();
    w.startTimer1();
    fireTimer(&w, QStringLiteral("Timer1"));
    QCOMPARE(f.prompts.log, QStringList{QStringLiteral("modal: BlockOptions")});
    QCOMPARE(f.menuShown, 1);

    // Given the second name, the game waits for Start.
    f.extra = [&](QWidget *modal) {
        if (modal != &f.options)
            return;
        fireTimer(&f.options, QStringLiteral("Timer1"));
        QVERIFY(!f.options.okButton->isEnabled());
        f.options.nameBoxes[1]->setFocus();
        QTest::keyClicks(f.options.nameBoxes[1], QStringLiteral("cy"));
        QTest::keyClick(f.options.nameBoxes[1], Qt::Key_Return); // presses OK
    };
    w.startTimer1();
    fireTimer(&w, QStringLiteral("Timer1"));
    QCOMPARE(f.menuShown, 1);
    QCOMPARE(f.world.state.twoPlayer.names[1], QStringLiteral("Cy"));
    QVERIFY(!w.startButton->isHidden() && w.startButton->isEnabled());

    // Without a file the open dialog follows at once.
    f.world.state.closeGameFile();
    f.prompts.log.clear();
    w.startTimer1();
    fireTimer(&w, QStringLiteral("Timer1"));
    QCOMPARE(f.prompts.log.size(), 1);
    QVERIFY(f.prompts.log[0].startsWith(QLatin1String("open: Open|")));
    QVERIFY(w.startButton->isHidden() && !w.startButton->isEnabled());
    QVERIFY(!w.closeFileAction->isEnabled());
}

// The settings window takes the game's scale; at every scale each colour's
// circle lies whole in its box (at 1024 x 600 they were cut in half), and
// every caption shows whole.
void TestConnectionsWindow::settingsWindowWholeAtEveryScale()
{
    for (double scale : {1.0, 0.75, 0.6, 1.6}) {
        Fixture f;
        scaledplay::drawPanelAt(f.window, f.window.background, scale);
        BlockOptionsDialog &o = f.options;
        o.prepare(&f.window);
        o.show();
        fireTimer(&o, QStringLiteral("Timer1"));
        QCOMPARE(uiScale(&o), scale);
        for (const auto &side : o.options)
            for (QRadioButton *option : side) {
                QStyleOptionButton look;
                look.initFrom(option);
                const QRect circle =
                    option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
                QVERIFY2(option->rect().contains(circle),
                         qPrintable(QStringLiteral("scale %1: %2, circle %3x%4 in %5x%6")
                                        .arg(scale)
                                        .arg(option->objectName())
                                        .arg(circle.width())
                                        .arg(circle.height())
                                        .arg(option->width())
                                        .arg(option->height())));
            }
        scaledplay::checkWhole({o.nameLabels[0], o.nameLabels[1], o.soundBox, o.okButton, o.cancelButton},
                               scale);
        o.hide();
    }
}

void TestConnectionsWindow::settingsWindowRules()
{
    Fixture f;
    BlockOptionsDialog &o = f.options;
    AppSettings &settings = f.world.state.settings;
    auto load = [&] {
        o.prepare(&f.window);
        o.show();
        fireTimer(&o, QStringLiteral("Timer1"));
    };
    // A settings file that gives both sides one colour: side 2 is offered the
    // next one, as in the other two-sided games.
    settings.colour1 = settings.colour2 = 3;
    load();
    QVERIFY(o.options[0][3]->isChecked() && o.options[1][4]->isChecked());
    QVERIFY(!o.options[1][3]->isEnabled() && !o.options[0][4]->isEnabled());
    settings.colour1 = 2;
    settings.colour2 = 4;
    load();
    QCOMPARE(o.objectName(), QStringLiteral("BlockOptions"));
    QCOMPARE(o.size(), QSize(tw(8955), tw(7635)));
    QCOMPARE(o.frames[1]->title(), QStringLiteral("Player 2"));
    QVERIFY(o.options[0][2]->isChecked() && o.options[1][4]->isChecked());
    // Each side's colour is barred to the other.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(o.options[1][size_t(i)]->isEnabled(), i != 2);
        QCOMPARE(o.options[0][size_t(i)]->isEnabled(), i != 4);
        QCOMPARE(o.strips[0][size_t(i)]->palette().color(QPalette::Window), playerColour(i));
    }
    QCOMPARE(o.nameBoxes[0]->text(), QStringLiteral("Ann"));
    QCOMPARE(o.focusWidget(), o.nameBoxes[0]);
    QCOMPARE(o.nameBoxes[0]->cursorPosition(), 3);
    QVERIFY(o.okButton->isEnabled());
    QVERIFY(o.soundBox->isChecked());

    // Choosing red for side 1 bars red, and only red, for side 2; a barred
    // strip does nothing.
    o.options[0][0]->click();
    for (int i = 0; i < 7; ++i)
        QCOMPARE(o.options[1][size_t(i)]->isEnabled(), i != 0);
    QTest::mouseClick(o.strips[1][0], Qt::LeftButton);
    QVERIFY(o.options[1][4]->isChecked());
    QTest::mouseClick(o.strips[1][3], Qt::LeftButton);
    QVERIFY(o.options[1][3]->isChecked());
    QVERIFY(!o.options[0][3]->isEnabled());

    // Names: OK needs both; each word starts with a capital.
    o.nameBoxes[0]->clear();
    QVERIFY(!o.okButton->isEnabled());
    QTest::keyClicks(o.nameBoxes[0], QStringLiteral("red team a"));
    QCOMPARE(o.nameBoxes[0]->text(), QStringLiteral("Red Team A"));
    QVERIFY(o.okButton->isEnabled());
    QTest::keyClicks(o.nameBoxes[0], QStringLiteral("bcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(o.nameBoxes[0]->text().size(), BlockOptionsDialog::kMaxNameLength);
    // Enter goes from the first name to the second; with the second empty,
    // Enter there goes back to the first.
    o.nameBoxes[0]->setFocus();
    QTest::keyClick(o.nameBoxes[0], Qt::Key_Return);
    QCOMPARE(o.focusWidget(), o.nameBoxes[1]);
    o.nameBoxes[1]->clear();
    QTest::keyClick(o.nameBoxes[1], Qt::Key_Return);
    QCOMPARE(o.focusWidget(), o.nameBoxes[0]);
    QVERIFY(o.isVisible());

    // Cancel keeps nothing.
    o.soundBox->click();
    o.cancelButton->click();
    QCOMPARE(f.world.state.twoPlayer.names[1], QStringLiteral("Bob"));
    QCOMPARE(settings.colour1, 2);
    QVERIFY(settings.isSoundOn());

    // OK keeps the names for the run and saves colours and sound.
    load();
    QCOMPARE(o.nameBoxes[1]->text(), QStringLiteral("Bob")); // the settings, not the last typing
    o.options[0][6]->click();
    o.soundBox->click();
    o.nameBoxes[1]->setText(QStringLiteral("Blue Team"));
    o.okButton->click();
    QVERIFY(!o.isVisible());
    QCOMPARE(f.world.state.twoPlayer.names[1], QStringLiteral("Blue Team"));
    QCOMPARE(settings.colour1, 6);
    QCOMPARE(settings.colour2, 4);
    QVERIFY(!settings.isSoundOn());
    AppSettings saved;
    QVERIFY(ReadSettings(f.world.state.folders.settingsFile(), saved));
    QCOMPARE(saved, settings);
}

void TestConnectionsWindow::gamesMenuLeadsHereAndBack()
{
    QTemporaryDir folder;
    Application app(folder.path());
    MenuWindow &menu = app.menuWindow();
    menu.arriveFrom(nullptr);
    QVERIFY(menu.selectButtons[gameNumber(GameKind::Connections)]->isEnabled());
    QVERIFY(menu.optionsActions[gameNumber(GameKind::Connections)]->isEnabled());
    menu.showMaximized();

    menu.selectButtons[gameNumber(GameKind::Connections)]->click();
    ConnectionsWindow &game = app.connectionsWindow();
    QVERIFY(game.isVisible());
    QVERIFY(game.isMaximized());
    QVERIFY(!menu.isVisible());
    QVERIFY(game.timer1->isActive());
    game.timer1->stop(); // its entry would ask for names with the real window

    game.menuButton->click();
    QVERIFY(menu.isVisible());
    QVERIFY(!game.isVisible());
    QVERIFY(menu.timer1->isActive());
    QTest::mouseDClick(menu.gamePictures[gameNumber(GameKind::Connections)], Qt::LeftButton);
    QVERIFY(game.isVisible());
    QCOMPARE(&app.connectionsWindow(), &game);
    game.timer1->stop();
}

// The cells are read by number and holder, the number box with the turn
// line, and a cell pressed from a screen reader is chosen as a double click
// chooses it.
void TestConnectionsWindow::aScreenReaderChoosesACell()
{
    Fixture f;
    ConnectionsWindow &w = f.window;
    const auto node = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w); };
    const auto press = [&](int cell) {
        node(f.clicker(cell))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    QCOMPARE(node(f.clicker(5))->role(), QAccessible::Button);
    press(5); // before a game: nothing
    QVERIFY(f.activeTimers().isEmpty());

    w.clickStart();
    f.playTurn(5, true);
    const QString holder = f.game().sideName(f.game().board().owner(5));
    QVERIFY(!holder.isEmpty());
    QCOMPARE(node(f.clicker(5))->text(QAccessible::Name), QStringLiteral("Cell 5, ") + holder);
    QCOMPARE(node(f.clicker(6))->text(QAccessible::Name), QStringLiteral("Cell 6, free"));
    QVERIFY(node(f.clicker(5))->state().disabled);
    QVERIFY(node(f.number(6))->state().invisible);
    QCOMPARE(node(w.numberBox)->text(QAccessible::Name), w.turnLabel->text());

    press(6);
    QCOMPARE(f.game().chosenCell(), 6);
    QCOMPARE(f.activeTimers(), QStringList{QStringLiteral("TimerAsk")});
}

QTEST_MAIN(TestConnectionsWindow)
#include "test_connectionswindow.moc"
