// The Snakes and Ladders windows driven as players would: clicks, keys and
// the window's timers fired by name instead of waited for.
#include "games/snakes/snakeoptions.h"
#include "games/snakes/snakespictures.h"
#include "games/snakes/snakesquestions.h"
#include "games/snakes/snakeswindow.h"
#include "scaledplay.h"
#include "shell/dialogs.h"
#include "shell/prompts.h"
#include "snakesfixture.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/animatedpicture.h"
#include "widgets/answerarea.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

const QStringList kGameTimers = {"TimerMoveToken", "TimerMoveIt",   "TimerTokenBack",
                                 "TimerMoveBack",  "TimerUpLadder", "TimerDownSnake",
                                 "TimerQuestion",  "TimerContinue", "TimerWinGame"};

// Converts a widget's pixel geometry to twips at a fixed 15 twips per pixel. For example, a widget
// at x = 984 px gives 984 × 15 = 14760, the Menu button's expected x below.
QRect twips(const QWidget *w)
{
    const QRect g = w->geometry();
    return QRect(g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15);
}

// Holds one complete game window and its collaborators. Members are built in declaration order, so
// world exists before dialogs and options read world.state, and both exist before window takes
// them by reference; they are destroyed in reverse order.
struct Fixture
{
    MillionaireWorld world;
    // Scripted dice start with a single face of 2; throwDice replaces the script before each
    // throw.
    ScriptedRandom dice{diceValues({2})};
    ScriptedPrompts prompts;
    SharedDialogs dialogs{world.state};
    SnakeOptionsDialog options{world.state};
    SnakesWindow window{world.state, dialogs, options};
    // Every widget handed to window.showMenu is recorded here instead of a menu being shown, so
    // tests can see when the window asked to leave.
    QList<QWidget *> menusShown;
    // Receives the win dialog's label text each time actOn answers that dialog.
    QStringList winLines;
    // Answers to the questions, in turn: true right, false wrong.
    QList<bool> answers;
    // Handler for modals that actOn does not answer itself: questions while answers is empty, the
    // options dialog, and so on.
    std::function<void(QWidget *)> extra;

    // The order matters. Prompts and folders are set on the shared state before the window is
    // shown, the dice and hooks are installed before any game code runs, and the window is made
    // active so key clicks and focus checks reach it. Passing false leaves the player names unset,
    // so the entry step takes the no-names path.
    explicit Fixture(bool named = true)
    {
        world.state.prompts = &prompts;
        world.state.folders = AppFolders::under(world.dir.path());
        // The pictures folder points at the application's own Pictures directory, while the other
        // folders come from the temporary directory.
        world.state.folders.pictures = QStringLiteral(PONDERA_APP_DIR "/Pictures/");
        // Makes sure the data folder exists under the temporary directory before the window runs.
        QDir().mkpath(world.state.folders.data);
        if (named)
            world.state.twoPlayer.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        window.game().setDiceRandom(&dice);
        window.showMenu = [this](QWidget *w) { menusShown << w; };
        // Each modal raised through the scripted prompts is routed to actOn at once, so dialogs
        // are answered synchronously instead of waiting for a user.
        prompts.onModal = [this](QWidget *modal) { actOn(modal); };
        window.show();
        window.activateWindow();
        // A window that never becomes active only produces a warning; the test goes on and may
        // fail later on focus checks.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the game window did not become active");
        // Starts the window's entry timer and fires it immediately, so the entry step has already
        // run when the constructor returns.
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
    }

    // Answers the question window only while scripted answers remain. Five TimerDisplay firings
    // reveal the question and then the four answers. The key is the right box's letter, or for a
    // wrong answer the next box modulo 4; for example, correctBox 3 and false give (3 + 1) % 4 =
    // 0, which is the key 'a'. Check and continue are then fired. The win dialog is recorded and
    // closed with OK, and any other modal goes to extra.
    void actOn(QWidget *modal)
    {
        if (modal == window.questions.get() && !answers.isEmpty()) {
            QuestionsWindow &q = *window.questions;
            for (int i = 0; i < 5; ++i)
                fireTimer(&q, QStringLiteral("TimerDisplay"));
            const int correct = window.game().round().current().correctBox;
            // takeFirst consumes one scripted answer per question, in the order the questions are
            // asked.
            QTest::keyClick(&q, char('a' + (answers.takeFirst() ? correct : (correct + 1) % 4)));
            fireTimer(&q, QStringLiteral("TimerCheck"));
            fireTimer(&q, QStringLiteral("TimerContinue"));
        } else if (modal == &dialogs.winGame()) {
            winLines << dialogs.winGame().label1->text();
            dialogs.winGame().okButton->click();
        } else if (extra) {
            extra(modal);
        }
    }

    // Looks up a window timer by object name; findChild returns null when there is no child of
    // that name.
    QTimer *timer(const QString &name) { return window.findChild<QTimer *>(name); }

    // Fires the running timer that is due first (the shortest interval), as
    // the event loop would; false when none runs.
    bool fireNext()
    {
        // A strict less-than keeps the earlier name in kGameTimers when two timers have the same
        // remaining time. Each name must resolve to a timer, because the result of the lookup is
        // used without a null check.
        QTimer *next = nullptr;
        for (const QString &name : kGameTimers) {
            QTimer *t = timer(name);
            if (t->isActive() && (!next || t->remainingTime() < next->remainingTime()))
                next = t;
        }
        if (!next)
            return false;
        fireTimer(&window, next->objectName());
        return true;
    }

    // Fires game timers until none is running. Questions and win dialogs are answered inside these
    // firings through actOn. The guard stops after 20000 firings so that a timer which keeps
    // restarting cannot hang the test; hitting the cap ends the loop silently.
    void settle()
    {
        for (int guard = 0; guard < 20000 && fireNext(); ++guard) {
        }
    }

    // Loads the faces the next throw will use and then presses the throw button as a player would.
    void throwDice(std::initializer_list<int> faces)
    {
        dice.setValues(diceValues(faces));
        window.throwButton->click();
    }

    // Counts the exact log entries written when the question window is shown modally.
    int questionsShown() const { return int(prompts.log.count(QStringLiteral("modal: Questions"))); }
};

} // namespace

class SnakesWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerFontSubstitutes(); }

    // Each row gives a child's object name under the background and its expected rectangle in
    // twips. The Board row's width of 12930 is reused further down as the right edge of the board.
    void controlsStandWhereTheyShould_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Board") << "Board" << QRect(0, 0, 12930, 11805);
        QTest::newRow("Menu") << "Command3" << QRect(14760, 2160, 1680, 615);
        QTest::newRow("Stop") << "Command2" << QRect(14760, 3240, 1680, 615);
        QTest::newRow("Start") << "Command1" << QRect(14760, 4320, 1680, 615);
        QTest::newRow("Throw the dice") << "ComDice" << QRect(14280, 7080, 2775, 615);
        QTest::newRow("one still die") << "DiceStop(0)" << QRect(15360, 8160, 1125, 1125);
    }

    // A fresh fixture is built for each row. The child is found by name under the background and
    // its geometry is converted to twips. Each edge may be off by less than 15 twips, which is one
    // pixel, to allow for rounding to whole pixels.
    void controlsStandWhereTheyShould()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Fixture f;
        auto *w = f.window.background->findChild<QWidget *>(name);
        QVERIFY(w);
        const QRect at = twips(w);
        // Whole pixels: each edge within a pixel of the twips given.
        QVERIFY2(std::abs(at.x() - place.x()) < 15 && std::abs(at.y() - place.y()) < 15 &&
                     std::abs(at.width() - place.width()) < 15 && std::abs(at.height() - place.height()) < 15,
                 qPrintable(
                     QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    }

    // Checks the state right after the entry step: Start is shown, no game is running, tokens are
    // hidden and only one still die is shown.
    void theWindowAtItsEntry()
    {
        Fixture f;
        QCOMPARE(f.window.objectName(), QStringLiteral("Snakes"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Snakes and Ladders"));
        QCOMPARE(f.window.background->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(f.window.startButton->palette().color(QPalette::Button), colours::Teal);
        QVERIFY(f.window.startButton->isVisible() && f.window.startButton->isEnabled());
        QVERIFY(!f.window.stopButton->isVisible());
        QVERIFY(!f.window.throwButton->isEnabled());
        QVERIFY(!f.window.playerFrame->isVisible());
        QVERIFY(f.window.closeFileAction->isEnabled());
        for (ShapeWidget *token : f.window.tokens)
            QVERIFY(!token->isVisible());
        QVERIFY(f.window.diceStop[0]->isVisible());
        QVERIFY(!f.window.diceStop[1]->isVisible());
        QCOMPARE(f.window.diceStop[0]->frameCount(), 1); // the still die
        // Before any throw the move timer already holds the 3500 ms interval used for the window's
        // first throw.
        QCOMPARE(f.timer(QStringLiteral("TimerMoveToken"))->interval(), 3500);
    }

    // In the first fixture nobody answers the options dialog, so the names stay empty and the
    // window asks for the menu. The second fixture's own constructor goes the same way, because
    // extra is not set yet. Timer1 is then run again with the handler filling in both names, and
    // Return in the second box accepts them.
    void withoutNamesTheOptionsComeFirst()
    {
        Fixture f(false);
        QVERIFY(f.prompts.log.contains(QStringLiteral("modal: SnakeOptions")));
        QCOMPARE(f.menusShown, QList<QWidget *>{&f.window}); // still no names: back to the menu

        Fixture g(false);
        g.extra = [&g](QWidget *modal) {
            if (modal != &g.options)
                return;
            // Fires the dialog's own Timer1 first so that its preparation runs before typing
            // starts.
            fireTimer(&g.options, QStringLiteral("Timer1"));
            QTest::keyClicks(g.options.nameBoxes[0], QStringLiteral("red team"));
            QTest::keyClick(g.options.nameBoxes[0], Qt::Key_Return);
            QTest::keyClicks(g.options.nameBoxes[1], QStringLiteral("blue"));
            QTest::keyClick(g.options.nameBoxes[1], Qt::Key_Return);
        };
        g.window.startTimer1();
        fireTimer(&g.window, QStringLiteral("Timer1"));
        // The typed names come back with each word capitalised: "red team" becomes "Red Team".
        QCOMPARE(g.world.state.twoPlayer.names[0], QStringLiteral("Red Team"));
        QCOMPARE(g.world.state.twoPlayer.names[1], QStringLiteral("Blue"));
        QVERIFY(g.window.startButton->isEnabled());
    }

    // After the game file is closed, the entry step goes straight to an Open file prompt. The log
    // is cleared first so that this prompt is the last entry. Ctrl+N toggles play without
    // questions: the first press enables Start without a file, and the second press disables it
    // again.
    void withoutAFileTheOpenDialogComesAtOnce()
    {
        Fixture f;
        f.world.state.closeGameFile();
        f.prompts.log.clear();
        f.window.startTimer1();
        fireTimer(&f.window, QStringLiteral("Timer1"));
        QVERIFY(f.prompts.log.last().startsWith(QStringLiteral("open: Open|")));
        QVERIFY(!f.window.startButton->isVisible());
        QVERIFY(!f.window.closeFileAction->isEnabled());
        // Ctrl+N: a game without questions may start without a file.
        QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(f.world.state.run.snakesWithoutQuestions);
        QVERIFY(f.window.startButton->isVisible() && f.window.startButton->isEnabled());
        QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!f.window.startButton->isEnabled());
    }

    // While Ctrl+N has the questions off, a sign says so: during a game and
    // between games, and again when the window comes back.
    void aSignShowsWhileQuestionsAreOff()
    {
        Fixture f;
        QLabel *sign = f.window.noQuestionsSign;
        QVERIFY(!sign->isVisible());
        QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(sign->isVisible());
        QVERIFY(sign->text().contains(QStringLiteral("No questions")));
        f.window.startButton->click();
        QVERIFY(sign->isVisible());
        // Nothing of the game stands on it.
        for (QWidget *w : std::initializer_list<QWidget *>{f.window.throwButton, f.window.playerFrame,
                                                           f.window.diceStop[0], f.window.diceStop[1],
                                                           f.window.boardPicture})
            QVERIFY2(!w->geometry().intersects(sign->geometry()), qPrintable(w->objectName()));
        QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!sign->isVisible());
        QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
        f.window.stopButton->click();
        f.window.startTimer1();
        fireTimer(&f.window, QStringLiteral("Timer1"));
        QVERIFY(sign->isVisible());
    }

    // The first step 3.5 s after the first throw of the window, 4 s after
    // later ones; then a step a tick, with notes 1 to n.
    void aThrowMovesTheTokenStepByStep()
    {
        // Start shows Stop, disables Start and the options, puts Ann on turn with her circle
        // showing, gives focus to the throw button and shows both tokens.
        Fixture f;
        f.window.startButton->click();
        QVERIFY(f.window.stopButton->isVisible());
        QVERIFY(!f.window.startButton->isEnabled());
        QVERIFY(!f.window.optionsAction->isEnabled());
        QCOMPARE(f.window.turnLabel->text(), QStringLiteral("Ann's turn."));
        QVERIFY(f.window.turnCircles[0]->isVisible() && !f.window.turnCircles[1]->isVisible());
        QVERIFY(f.window.throwButton->hasFocus());
        for (ShapeWidget *token : f.window.tokens)
            QVERIFY(token->isVisible());

        f.throwDice({5});
        QVERIFY(!f.window.throwButton->isEnabled());
        QVERIFY(f.window.diceRoll[0]->isVisible());
        QVERIFY(!f.window.diceStop[0]->isVisible());
        QCOMPARE(f.window.diceRoll[0]->loops(), 1); // the roll plays once and stops on its face
        QVERIFY(f.window.diceRoll[0]->frameCount() > 1);
        QTimer *moveToken = f.timer(QStringLiteral("TimerMoveToken"));
        QTimer *moveIt = f.timer(QStringLiteral("TimerMoveIt"));
        QVERIFY(moveToken->isActive());
        QCOMPARE(moveToken->interval(), 3500);

        // Each firing of TimerMoveToken begins one step. TimerMoveIt then animates that step in 20
        // ms ticks, and exactly 22 ticks finish it. TimerMoveToken re-arms at 1020 ms only while
        // steps remain, so with a throw of 5 it stops after step 5.
        for (int step = 1; step <= 5; ++step) {
            fireTimer(&f.window, QStringLiteral("TimerMoveToken"));
            QVERIFY(moveIt->isActive());
            QCOMPARE(moveIt->interval(), 20);
            QCOMPARE(moveToken->isActive(), step < 5);
            if (step < 5)
                QCOMPARE(moveToken->interval(), 1020);
            int ticks = 0;
            // The cap of 100 ticks keeps a TimerMoveIt that never stops from looping forever; the
            // tick count is then compared with 22.
            while (moveIt->isActive() && ticks < 100) {
                fireTimer(&f.window, QStringLiteral("TimerMoveIt"));
                ++ticks;
            }
            QCOMPARE(ticks, 22);
            // square(0) is the first player's square. Starting from 0, after step n it equals n,
            // and note n is played on that step.
            QCOMPARE(f.window.game().board().square(0), step);
            QCOMPARE(f.world.sound.played.last(), QStringLiteral("Note%1.wav").arg(step));
            QCOMPARE(f.window.tokens[0]->pos(),
                     QPoint(tw(int(restingPosition(step).x())), tw(int(restingPosition(step).y()))));
        }
        // After the last step, TimerContinue waits 1000 ms and then passes the turn to Bob and
        // enables the throw button again.
        QTimer *landing = f.timer(QStringLiteral("TimerContinue"));
        QVERIFY(landing->isActive());
        QCOMPARE(landing->interval(), 1000);
        fireTimer(&f.window, QStringLiteral("TimerContinue"));
        QCOMPARE(f.window.turnLabel->text(), QStringLiteral("Bob's turn."));
        QVERIFY(f.window.turnCircles[1]->isVisible() && !f.window.turnCircles[0]->isVisible());
        QVERIFY(f.window.throwButton->isEnabled());

        f.throwDice({1});
        // This second throw is not the window's first, so the move timer waits 4000 ms instead of
        // 3500.
        QCOMPARE(moveToken->interval(), 4000);
    }

    // A ladder's foot asks one question, shown in the question window: the
    // question first, then A to D; a right answer climbs.
    void aLadderAsksExactlyOneQuestion()
    {
        // answers is left empty, so actOn passes the question window to this handler.
        Fixture f;
        QStringList seen;
        // The handler follows the question window step by step. The first TimerDisplay fills in
        // only the question, Escape does not close the window, and four more ticks fill in D. A
        // capital letter chooses the right box, which turns orange. A check after 1800 ms turns it
        // green, and continuing after 1500 ms hides the window.
        f.extra = [&](QWidget *modal) {
            if (modal != f.window.questions.get())
                return;
            QuestionsWindow &q = *f.window.questions;
            AnswerArea &area = *q.answerArea;
            QVERIFY(q.isVisible());
            QVERIFY(area.questionBox->text().isEmpty());
            fireTimer(&q, QStringLiteral("TimerDisplay"));
            seen << area.questionBox->text() << area.answerBoxes[0]->text();
            QTest::keyClick(&q, Qt::Key_Escape); // does not close it
            QVERIFY(q.isVisible());
            for (int i = 0; i < 4; ++i)
                fireTimer(&q, QStringLiteral("TimerDisplay"));
            seen << area.answerBoxes[3]->text();
            const int correct = f.window.game().round().current().correctBox;
            QTest::keyClick(&q, char('A' + correct));
            QCOMPARE(area.groupColour(correct), colours::ChosenOrange);
            QVERIFY(q.timerCheck->isActive());
            QCOMPARE(q.timerCheck->interval(), 1800);
            fireTimer(&q, QStringLiteral("TimerCheck"));
            QCOMPARE(area.groupColour(correct), colours::CorrectGreen);
            QCOMPARE(q.timerContinue->interval(), 1500);
            fireTimer(&q, QStringLiteral("TimerContinue"));
            QVERIFY(!q.isVisible());
        };
        f.window.startButton->click();
        // A throw of 2 lands on the foot of the ladder at square 2. settle then runs the question
        // and the climb.
        f.throwDice({2});
        f.settle();
        QCOMPARE(f.questionsShown(), 1);
        QCOMPARE(seen.size(), 3);
        QVERIFY(seen[0].startsWith(QLatin1String("Easy question")));
        QVERIFY(seen[1].isEmpty()); // A comes at the next step
        QVERIFY(!seen[2].isEmpty());
        // A right answer takes the token from 2 up to 37.
        QCOMPARE(f.window.game().board().square(0), 37);
        QVERIFY(f.world.sound.played.contains(QStringLiteral("dingdong.wav")));
        QVERIFY(f.world.sound.played.contains(QStringLiteral("slideup.wav")));
        QCOMPARE(f.window.turnLabel->text(), QStringLiteral("Bob's turn."));
        // The question area is clear for the next question.
        QVERIFY(f.window.questions->answerArea->questionBox->text().isEmpty());
    }

    // The question window takes the board window's scale. Two questions at
    // each scale, both sides landing on the ladder at 2: the first answered
    // by a click where its box is drawn, the second by its letter.
    void playsByMouseAndKeysAtEveryScale()
    {
        scaledplay::QuestionLook look;
        for (double scale : scaledplay::kScales) {
            Fixture f;
            scaledplay::drawPanelAt(f.window, f.window.background, scale);
            int asked = 0;
            f.extra = [&](QWidget *modal) {
                if (modal != f.window.questions.get())
                    return;
                QuestionsWindow &q = *f.window.questions;
                QCOMPARE(uiScale(q.background), scale);
                for (int i = 0; i < 5; ++i)
                    fireTimer(&q, QStringLiteral("TimerDisplay"));
                look.check(*q.answerArea, f.world.state.bank.font.size, scale);
                // A failed check returns from the handler early; the outer loop also stops after
                // settle once a failure is recorded.
                if (QTest::currentTestFailed())
                    return;
                const scaledplay::RightAnswer right{q.answerArea,
                                                    f.window.game().round().current().correctBox,
                                                    [&q](int box) { QTest::keyClick(&q, char('a' + box)); },
                                                    [&q] { fireTimer(&q, QStringLiteral("TimerCheck")); }};
                right.choose(asked == 0);
                ++asked;
                fireTimer(&q, QStringLiteral("TimerContinue"));
            };
            f.window.startButton->click();
            for (int side = 0; side < 2; ++side) {
                f.throwDice({2});
                f.settle();
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(asked, side + 1);
                QCOMPARE(f.window.game().board().square(side), 37); // a right answer climbs
            }
        }
    }

    void theWinAndAfter()
    {
        // Ann's token is put on 98 and a throw of 2 finishes the game. actOn records the win line
        // and presses OK. Afterwards the window is back between games: Start on, tokens hidden and
        // every game timer idle.
        Fixture f;
        f.window.startButton->click();
        f.window.game().board().placeToken(0, 98);
        f.throwDice({2});
        f.settle();
        QCOMPARE(f.winLines, QStringList{QStringLiteral("Ann wins.")});
        QVERIFY(f.world.sound.played.contains(QStringLiteral("success.wav")));
        QVERIFY(f.window.startButton->isEnabled());
        QVERIFY(!f.window.stopButton->isVisible());
        QVERIFY(!f.window.playerFrame->isVisible());
        QVERIFY(f.window.optionsAction->isEnabled());
        for (ShapeWidget *token : f.window.tokens)
            QVERIFY(!token->isVisible());
        for (const QString &name : kGameTimers)
            QVERIFY2(!f.timer(name)->isActive(), qPrintable(name));
    }

    void stopHaltsASlideAtOnce()
    {
        // One wrong answer is scripted for actOn. Ann starts on 13 and throws 4, and timers are
        // fired until the snake slide's timer runs. The QVERIFY fails if timers run out first.
        Fixture f;
        f.answers = {false};
        f.window.startButton->click();
        f.window.game().board().placeToken(0, 13);
        f.throwDice({4});
        for (int guard = 0; guard < 5000 && !f.timer(QStringLiteral("TimerDownSnake"))->isActive(); ++guard)
            QVERIFY(f.fireNext());
        // Twenty ticks into the slide the token stands away from the fixed point checked below,
        // and Stop is pressed there.
        for (int i = 0; i < 20; ++i)
            fireTimer(&f.window, QStringLiteral("TimerDownSnake"));
        const QPoint midSlide = f.window.tokens[0]->pos();
        QVERIFY(midSlide != QPoint(tw(4320), tw(9750)));
        // Stop must stop every game timer in that same call. It also puts the token back on square
        // 0 and hides it, and sets Start up for a new game.
        f.window.stopButton->click();
        for (const QString &name : kGameTimers)
            QVERIFY2(!f.timer(name)->isActive(), qPrintable(name));
        QCOMPARE(f.window.game().board().square(0), 0);
        QVERIFY(!f.window.tokens[0]->isVisible());
        QVERIFY(!f.window.throwButton->isEnabled());
        QVERIFY(f.window.startButton->isEnabled());
        // The move timer keeps the 4000 ms interval used for every throw after the first in this
        // window.
        QCOMPARE(f.timer(QStringLiteral("TimerMoveToken"))->interval(), 4000);
    }

    // Opening a file during a game ends the game first; a file that fails
    // leaves Start off.
    void openingAFileStopsTheGame()
    {
        // A game is running with TimerMoveToken active when a file with bad contents is chosen
        // through the scripted Open reply. The game stops and every timer goes idle. The failed
        // load leaves both Start and Close off, and loading the fixture's valid file turns them
        // back on.
        Fixture f;
        f.window.startButton->click();
        f.throwDice({3});
        QVERIFY(f.timer(QStringLiteral("TimerMoveToken"))->isActive());
        const QString bad = f.world.dir.filePath(QStringLiteral("bad.pdg"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a question file");
        file.close();
        f.prompts.fileAnswers = {bad};
        f.window.openFile();
        QVERIFY(!f.window.game().playing());
        for (const QString &name : kGameTimers)
            QVERIFY2(!f.timer(name)->isActive(), qPrintable(name));
        QVERIFY(!f.window.startButton->isEnabled());
        QVERIFY(!f.window.closeFileAction->isEnabled());
        // fileAnswers scripts the path the Open prompt returns the next time openFile asks for
        // one.
        f.prompts.fileAnswers = {f.world.path};
        f.window.openFile();
        QVERIFY(f.window.startButton->isEnabled());
        QVERIFY(f.window.closeFileAction->isEnabled());
        f.window.closeFile();
        QVERIFY(!f.window.startButton->isEnabled());
    }

    void bothTokensOnOneSquareShowTheMarker()
    {
        // colour1 is set to 3 and applied through the options. Bob is put on 8 and Ann on 6; Ann's
        // throw of 2 brings her to 8, so the marker appears at her token's position. Bob's throw
        // of 1 moves him off after one step tick, and the marker goes.
        Fixture f;
        f.world.state.settings.colour1 = 3;
        f.window.showOptions(); // applies the colours after the window closes
        f.window.startButton->click();
        f.window.game().board().placeToken(1, 8);
        f.window.game().board().placeToken(0, 6);
        f.throwDice({2});
        f.settle();
        QVERIFY(f.window.twoTokens->isVisible());
        QCOMPARE(f.window.twoTokens->pos(), f.window.tokens[0]->pos());
        QVERIFY(!f.window.twoTokens->pixmap().isNull());
        // The first token's fill follows settings.colour1 through playerColour.
        QCOMPARE(f.window.tokens[0]->fill(), playerColour(3));
        f.throwDice({1});
        // Fired directly without waiting: one step start and one animation tick are enough to part
        // the two tokens.
        fireTimer(&f.window, QStringLiteral("TimerMoveToken"));
        fireTimer(&f.window, QStringLiteral("TimerMoveIt"));
        QVERIFY(!f.window.twoTokens->isVisible());
    }

    void twoDiceStandSideBySide()
    {
        // Two dice take effect once the options are applied. The two still dice then stand at two
        // fixed x positions, and a throw of 3 and 5 rolls both dice for a total of 8.
        Fixture f;
        f.world.state.run.snakesTwoDice = true;
        f.window.showOptions();
        // Dividing by 15 undoes the conversion in twips(), giving back exact pixels to compare
        // with tw.
        QCOMPARE(twips(f.window.diceStop[0]).x() / 15, tw(14520));
        QCOMPARE(twips(f.window.diceStop[1]).x() / 15, tw(16080));
        QVERIFY(f.window.diceStop[1]->isVisible());
        f.window.startButton->click();
        f.throwDice({3, 5});
        QVERIFY(f.window.diceRoll[0]->isVisible() && f.window.diceRoll[1]->isVisible());
        QCOMPARE(f.window.game().die(0) + f.window.game().die(1), 8);
        QVERIFY(!f.window.diceStop[0]->isVisible() && !f.window.diceStop[1]->isVisible());
    }

    // Every name the options allow (up to 25 characters) shows whole in its
    // turn caption, and the panel stays over the right-hand column.
    void longNamesFitTheTurnPanel_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("24 characters with blanks") << "Mohammed Abdullah Rahman"
                                                   << "Bob";
        QTest::newRow("25 wide letters, no blank") << "WWWWWWWWWWWWWWWWWWWWWWWWW"
                                                   << "MMMMMMMMMMMMMMMMMMMMMMMMM";
        QTest::newRow("25 with blanks, wide") << "WWWWW MMMMM WWWWW MMMMM W"
                                              << "Ann";
        QTest::newRow("short names") << "Ann"
                                     << "Jo";
    }
    // The turn line shows whole in the right-hand column at every scale, in
    // the font and the room it is drawn in: measured at scale 1 and drawn at
    // 1.6 (or at a pixel ratio of 2) it came out cut ("Ann's" for "Ann's
    // turn."). A panel drawn at another scale in the middle of a game
    // measures it again.
    void longNamesFitTheTurnPanel()
    {
        // For each scale the names are set before the panel is drawn at that scale. check compares
        // the caption text, confirms it is drawn whole, and confirms it lies inside the panel, to
        // the right of the board, left of x = 18000 twips, and above the throw button. Each of two
        // games plays two plain turns, and then the scale is changed in the middle of a game.
        QFETCH(QString, first);
        QFETCH(QString, second);
        for (double scale : scaledplay::kScales) {
            Fixture f;
            f.world.state.twoPlayer.names = {first, second};
            scaledplay::drawPanelAt(f.window, f.window.background, scale);
            QLabel *caption = f.window.turnLabel;
            QWidget *panel = f.window.playerFrame;
            const auto check = [&](const QString &name) {
                QCOMPARE(caption->text(), name + QStringLiteral("'s turn."));
                scaledplay::checkWhole({caption}, scale);
                QVERIFY(panel->rect().contains(caption->geometry()));
                // Not over the board, inside the play area, above the dice button.
                QVERIFY2(panel->x() >= twAt(panel, 12930), qPrintable(QString::number(panel->x())));
                QVERIFY(caption->mapTo(f.window.background, caption->rect().bottomRight()).x() <
                        twAt(panel, 18000));
                QVERIFY(panel->geometry().bottom() < f.window.throwButton->y());
                // Only names of at most three characters are checked against the designed full
                // size: 14.25 points times the scale, in a panel 540 twips high.
                if (name.size() <= 3) { // a short name as designed: one line, full size
                    QCOMPARE(caption->font().pointSizeF(), 14.25 * scale);
                    QCOMPARE(panel->height(), twAt(panel, 540));
                }
            };
            for (int game = 0; game < 2; ++game) {
                f.window.startButton->click();
                for (int turn = 0; turn < 2; ++turn) {
                    // A sideToMove() of 1 picks the first name; any other value picks the second.
                    const QString name = f.window.game().sideToMove() == 1 ? first : second;
                    check(name);
                    if (QTest::currentTestFailed())
                        return;
                    // Throwing 3 from square 0 lands on a plain square, so settle ends with the
                    // turn passed on and no question asked.
                    f.throwDice({3}); // a plain square: the turn passes on
                    f.settle();
                }
                f.window.stopButton->click();
            }
            // Drawn at another scale in the middle of a game, and back.
            f.window.startButton->click();
            const QString name = f.window.game().sideToMove() == 1 ? first : second;
            // The panel is redrawn at 1.6 and then at the loop's scale. processEvents lets the
            // pending layout run before the caption is measured again.
            for (double again : {1.6, scale}) {
                setUiScale(f.window.background, again);
                QApplication::processEvents();
                scaledplay::checkWhole({caption}, again);
                QVERIFY(panel->rect().contains(caption->geometry()));
                QCOMPARE(caption->text(), name + QStringLiteral("'s turn."));
            }
        }
    }

    // Two dice showing the same number still tumble each its own way: at
    // the same moment they show different pictures, and they keep different paces.
    void twoDiceTumbleApart()
    {
        // Both dice show 4. Each roll is prepared and then stepped one frame at a time, and each
        // frame's picture and delay are recorded. Among the inner frames, fewer than a quarter of
        // all the frames may match between the two dice; for example, with 20 frames fewer than 5
        // of the 18 inner ones may match. The delay sequences must differ, and both rolls must end
        // stopped.
        Fixture f;
        f.world.state.run.snakesTwoDice = true;
        f.window.showOptions();
        f.window.startButton->click();
        f.throwDice({4, 4, 4}); // a double, drawn twice
        QCOMPARE(f.window.game().die(0), 4);
        QCOMPARE(f.window.game().die(1), 4);
        std::array<QList<QImage>, 2> pictures;
        std::array<QList<int>, 2> delays;
        for (size_t i = 0; i < 2; ++i) {
            AnimatedPicture *roll = f.window.diceRoll[i];
            fireTimer(roll, QStringLiteral("TimerPrepare"));
            for (int frame = 0; frame < roll->frameCount(); ++frame) {
                pictures[i] << roll->animatedGif();
                delays[i] << roll->currentDelay();
                fireTimer(roll, QStringLiteral("TimerFrame"));
            }
        }
        QCOMPARE(pictures[0].size(), pictures[1].size());
        int samePicture = 0;
        // The first and last frames are skipped; only the frames in between are compared.
        for (qsizetype k = 1; k < pictures[0].size() - 1; ++k) // the tumble, between the still faces
            samePicture += pictures[0][k] == pictures[1][k];
        QVERIFY2(samePicture < pictures[0].size() / 4, qPrintable(QString::number(samePicture)));
        QVERIFY(delays[0] != delays[1]);
        // Both end on their face: the same number, each still upright.
        QVERIFY(!f.window.diceRoll[0]->isPlaying() && !f.window.diceRoll[1]->isPlaying());
    }

    // The snakes and ladders lie over the squares, but every number and word
    // of the board reads as it would on a bare board.
    void boardNumbersAndWordsStayReadable()
    {
        // The board is drawn with and without snakes and ladders at the picture's size. For each
        // square's text box, a margin of 6 px at the sides and 4 px above and below, clipped to
        // the board, is compared. Any difference marks the square as crossed, while the text box
        // itself must match the bare board exactly.
        Fixture f;
        const QSize size = f.window.boardPicture->size();
        const QImage board = drawSnakesBoard(size).toImage();
        const QImage bare = drawSnakesBoard(size, false).toImage();
        QCOMPARE(board.size(), size);
        QSet<int> crossed; // squares whose text box a snake or a ladder crosses
        for (const auto &[square, place] : boardTextPlaces(size)) {
            QVERIFY(QRect(QPoint(0, 0), size).contains(place));
            const QRect around = place.adjusted(-6, -4, 6, 4) & QRect(QPoint(0, 0), size);
            if (board.copy(around) != bare.copy(around))
                crossed.insert(square);
            QVERIFY2(board.copy(place) == bare.copy(place), qPrintable(QString::number(square)));
        }
        // These squares must be crossed, which shows that the overlay really does reach those text
        // boxes, so the equality check above is tested there.
        for (int square : {54, 78, 58, 76, 55, 52, 48, 28, 73})
            QVERIFY2(crossed.contains(square), qPrintable(QString::number(square)));
        // The window shows that board.
        QCOMPARE(f.window.boardPicture->pixmap().toImage(), board);
    }

    void theMenuButtonStopsAndLeaves()
    {
        // During a move, the menu button both stops the game with its move timer and asks for the
        // menu once.
        Fixture f;
        f.window.startButton->click();
        f.throwDice({3});
        f.window.menuButton->click();
        QCOMPARE(f.menusShown, QList<QWidget *>{&f.window});
        QVERIFY(!f.window.game().playing());
        QVERIFY(!f.timer(QStringLiteral("TimerMoveToken"))->isActive());
    }

    // --- The options window ---

    void optionsShowAndKeepTheSettings()
    {
        // The settings are loaded into the dialog. A player's radio button for a colour is
        // disabled when the other player holds that colour, and the name box gets focus with the
        // cursor at the end. Clicking a cover picks a colour unless it is taken, which moves the
        // disabled button to the other side. Names are capitalised and cut to 25 characters, and
        // an empty name disables OK. Return accepts and writes settings, and reading them back
        // must give the same values.
        Fixture f;
        SnakeOptionsDialog &o = f.options;
        f.world.state.settings.colour1 = 2;
        f.world.state.settings.colour2 = 5;
        f.world.state.run.snakesTwoDice = true;
        f.world.state.run.snakesExactFinish = true;
        o.show();
        o.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o));
        o.prepare(&f.window);
        fireTimer(&o, QStringLiteral("Timer1"));
        QCOMPARE(o.objectName(), QStringLiteral("SnakeOptions"));
        QCOMPARE(o.size(), QSize(tw(8955), tw(5910)));
        QVERIFY(o.options[0][2]->isChecked() && o.options[1][5]->isChecked());
        QVERIFY(!o.options[1][2]->isEnabled() && !o.options[0][5]->isEnabled());
        QVERIFY(o.twoDice->isChecked() && o.exactFinish->isChecked() && o.soundBox->isChecked());
        QCOMPARE(o.nameBoxes[0]->text(), QStringLiteral("Ann"));
        QCOMPARE(o.nameBoxes[0]->cursorPosition(), 3);
        QVERIFY(o.nameBoxes[0]->hasFocus());
        // The two name rows stand side by side, at one height.
        QCOMPARE(o.nameLabels[1]->mapTo(&o, QPoint()).y(), o.nameLabels[0]->mapTo(&o, QPoint()).y());
        QCOMPARE(o.nameBoxes[1]->mapTo(&o, QPoint()).y(), o.nameBoxes[0]->mapTo(&o, QPoint()).y());

        // A click on a circle's cover chooses it, unless the other player has it.
        QTest::mouseClick(o.covers[0][5], Qt::LeftButton);
        QVERIFY(o.options[0][2]->isChecked());
        QTest::mouseClick(o.covers[0][4], Qt::LeftButton);
        QVERIFY(o.options[0][4]->isChecked());
        QVERIFY(!o.options[1][4]->isEnabled() && o.options[1][2]->isEnabled());

        o.nameBoxes[1]->clear();
        QVERIFY(!o.okButton->isEnabled());
        o.nameBoxes[1]->setFocus();
        QTest::keyClicks(o.nameBoxes[1], QStringLiteral("the blue team"));
        QCOMPARE(o.nameBoxes[1]->text(), QStringLiteral("The Blue Team"));
        QTest::keyClicks(o.nameBoxes[1], QStringLiteral(" and a very long name indeed"));
        QCOMPARE(o.nameBoxes[1]->text().size(), 25);
        o.oneDie->click();
        o.exactFinish->click();
        o.soundBox->click();
        QTest::keyClick(o.nameBoxes[1], Qt::Key_Return); // OK
        QVERIFY(!o.isVisible());
        const SharedState &s = f.world.state;
        // The first player's colour is now 4, the one chosen by the second cover click.
        QCOMPARE(s.settings.colour1, qint16(4));
        QCOMPARE(s.twoPlayer.names[1], o.nameBoxes[1]->text());
        QVERIFY(!s.run.snakesTwoDice && !s.run.snakesExactFinish && !s.settings.isSoundOn());
        AppSettings saved;
        QVERIFY(ReadSettings(s.folders.settingsFile(), saved));
        QCOMPARE(saved, s.settings);

        // Cancel keeps nothing.
        o.show();
        o.prepare(&f.window);
        fireTimer(&o, QStringLiteral("Timer1"));
        o.nameBoxes[0]->setText(QStringLiteral("Someone Else"));
        o.twoDice->click();
        o.cancelButton->click();
        QCOMPARE(s.twoPlayer.names[0], QStringLiteral("Ann"));
        QVERIFY(!s.run.snakesTwoDice);
    }

    void enterInTheSecondNameWithoutAFirstGoesBack()
    {
        // With the first name empty, Return in the second box does not close the dialog; it moves
        // focus to the first box instead.
        Fixture f;
        SnakeOptionsDialog &o = f.options;
        o.show();
        o.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o));
        o.prepare(&f.window);
        fireTimer(&o, QStringLiteral("Timer1"));
        o.nameBoxes[0]->clear();
        o.nameBoxes[1]->setFocus();
        QTest::keyClick(o.nameBoxes[1], Qt::Key_Return);
        QVERIFY(o.isVisible());
        QVERIFY(o.nameBoxes[0]->hasFocus());
    }

    void settingsAreOffDuringAGame()
    {
        // While a game is running, showOptions raises no options modal; the log is cleared first
        // so that only this call is checked.
        Fixture f;
        f.window.startButton->click();
        f.prompts.log.clear();
        f.window.showOptions();
        QVERIFY(!f.prompts.log.contains(QStringLiteral("modal: SnakeOptions")));
    }
};

QTEST_MAIN(SnakesWindowTest)
#include "test_snakeswindow.moc"
