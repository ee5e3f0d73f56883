// The test runner's window: a whole test sat by clicks, the warnings on the
// way, the name window, the feedback window, pictures, and the ways in and out.
#include "app/application.h"
#include "mctest/mctestwindow.h"
#include "mctest/testdialogs.h"
#include "mctestfixtures.h"
#include "mctestworld.h"
#include "shell/dialogs.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/startwindow.h"
#include "support/firetimer.h"
#include "support/focusring.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <map>

using namespace fixtures;

namespace {

// What the candidate does on each modal window, in order, by window name.
using Act = std::function<void(QWidget *)>;

// Test fixture built on McTestWorld, whose state, prompts, dir and random members the tests use.
// It owns a runner and its dialogs, both wired to that shared state. It also replaces every modal
// window with a scripted act: each modal window that opens is recorded in shown, then handled by
// the next act queued under its object name. A modal window with nothing queued fails the test.
struct Env : McTestWorld
{
    // The runner takes dialogs in its constructor, and members are built in declaration order, so
    // dialogs must stay declared above runner.
    SharedDialogs dialogs{state};
    McTestWindow runner{state, dialogs};
    // One first-in, first-out queue per window object name. operator[] on an unknown name inserts
    // an empty deque, which the modal hook then reports as an unexpected window.
    std::map<QString, std::deque<Act>> acts;
    QStringList shown; // "Name: text" of each modal window as it appeared
    // Counts calls to the runner's quitApplication when it has been replaced; it stays at zero
    // under RealQuit.
    int quits = 0;

    // With the real quit the application's event loop ends, as it does for a user.
    enum Quit { CountQuits, RealQuit };
    // With CountQuits, quitApplication is swapped for a counter so Exit can be checked without
    // ending the test process. With RealQuit, the runner keeps its own. The modal hook is
    // installed before the runner is shown, so every window the runner opens later goes through
    // it.
    explicit Env(Quit quit = CountQuits)
    {
        if (quit == CountQuits)
            runner.quitApplication = [this] { ++quits; };
        // Runs for each modal window. It fires the window's Timer1 first, so whatever that timer
        // sets up is done before the label is read. Then it records "Name: text" and hands the
        // window to the next queued act.
        prompts.onModal = [this](QWidget *w) {
            // The result is not checked here, so a window that has no Timer1 passes through as
            // well.
            fireTimer(w, QStringLiteral("Timer1"));
            QString text;
            // The name window's label is left out, so it appears in shown as "GetName2: " with no
            // text.
            if (auto *label = w->findChild<QLabel *>(QStringLiteral("Label1"));
                label && w->objectName() != "GetName2")
                text = label->text();
            shown << w->objectName() + QStringLiteral(": ") + text;
            auto &queue = acts[w->objectName()];
            if (queue.empty())
                QFAIL(qPrintable(QStringLiteral("unexpected window ") + w->objectName()));
            // The act is copied out before pop_front. An act may queue further acts into this same
            // deque, so a reference to the front would not be safe to keep.
            Act act = queue.front();
            queue.pop_front();
            act(w);
        };
        runner.show();
    }

    // Writes the test as "<name>.pdt" in the temporary folder and returns its path. qFatal stops
    // the whole run if writing fails, since no later step could mean anything without the file.
    QString write(const TestFile &test, const QString &name = QStringLiteral("Maths"))
    {
        const QString path = dir.filePath(name + QStringLiteral(".pdt"));
        if (WriteTestFile(test, path).status != WriteStatus::Ok)
            qFatal("cannot write the test");
        return path;
    }
    // The path is queued as the answer to the next file-open prompt, and then Load is triggered.
    // The runner reads the file through its prompts, just as a user's choice would reach it, and
    // this is why the prompts log shows an "open: ..." line.
    void load(const QString &path)
    {
        prompts.fileAnswers = {path};
        runner.loadAction->trigger();
    }
    // Acts queued under one window name are used in the order queued. Queues for different window
    // names are independent, so one act may be queued for the MessageBox and another for the
    // FeedBackForm before a single click.
    void on(const QString &window, Act act) { acts[window].push_back(std::move(act)); }
    // Types the name key by key, so the dialog's per-key filtering and capitalising apply. For
    // example, "pupil one" arrives as "Pupil One". It then clicks OK.
    void sayName(const QString &typed)
    {
        on(QStringLiteral("GetName2"), [typed](QWidget *w) {
            auto *d = static_cast<GetName2Dialog *>(w);
            QTest::keyClicks(d->text1, typed);
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
    }
    // Finds the button by object name inside the modal window. A missing button fails the QVERIFY
    // and returns from the act without any click.
    void press(const QString &window, const QString &button)
    {
        on(window, [button](QWidget *w) {
            auto *b = w->findChild<QPushButton *>(button);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
    }
    // MessageBox: "Command1" is Ignore, "Command2" Go back.
    void ignore() { press(QStringLiteral("MessageBox"), QStringLiteral("Command1")); }
    void goBack() { press(QStringLiteral("MessageBox"), QStringLiteral("Command2")); }
    // Clicks 5 pixels in from the left edge at half the height, rather than at QTest's default of
    // the widget's centre.
    void click(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() / 2));
    }
    // Returns the counter text, for example "Question 2 of 5", or an empty string when no question
    // is shown.
    QString number() const { return runner.numberBox->text(); }
    // True only when every queued act has been used. An act left over means a window the test
    // expected never appeared.
    bool allActed() const
    {
        for (const auto &[name, queue] : acts)
            if (!queue.empty())
                return false;
        return true;
    }
};

// A test of every kind of question, in stored order.
TestFile everyKind(bool save = true, bool feedback = true)
{
    // Five questions. The third is a three-of-five choice whose count is told, so its note reads
    // "3 answers are correct.". The fourth is a two-of-four choice that is not told, so its note
    // reads "You may select more than one answer.". Both flags are passed to testOf, and with both
    // left true a finished attempt writes a results file and opens the feedback window.
    return testOf(
        {trueFalse(QStringLiteral("Paris is the capital of France."), true),
         choice(QStringLiteral("Which planet is closest to the Sun?"), {"Mercury", "Venus", "Earth", "Mars"},
                1),
         choice(QStringLiteral("Which of these are prime?"), {"2", "3", "5", "9", "15"}, 3, true),
         choice(QStringLiteral("Which are mammals?"), {"Whale", "Bat", "Shark", "Penguin"}, 2, false),
         trueFalse(QStringLiteral("Ice floats on water."), true)},
        MarkingScheme::MarkEachCorrect, save, feedback);
}

} // namespace

class TestMcTestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the empty runner before any test is loaded: sizes, colours, and geometry of the
    // panel's parts. All five navigation buttons are checked as disabled, because nothing can be
    // sat yet.
    void looksAsLaidOut()
    {
        Env env;
        McTestWindow &w = env.runner;
        QCOMPARE(w.objectName(), QStringLiteral("McTest"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Multiple-Choice Test"));
        QCOMPARE(w.background->size(), QSize(tw(18000), tw(13155)));
        QCOMPARE(w.background->palette().color(QPalette::Window), QColor(0, 0, 0));
        QCOMPARE(w.fileNameBox->geometry(), twRect(480, 360, 3255, 495));
        QCOMPARE(w.numberBox->geometry(), twRect(480, 1080, 3255, 495));
        QCOMPARE(w.picture1->geometry(), twRect(7320, 960, 3255, 2295));
        QCOMPARE(w.image1->size(), QSize(tw(3225), tw(2265)));
        QCOMPARE(w.type1->geometry(), twRect(8160, 6360, 1815, 1215));
        QCOMPARE(w.type2a->geometry(), twRect(5040, 5040, 8295, 3135));
        QCOMPARE(w.type2b->geometry(), twRect(5400, 5040, 7575, 3855));
        QCOMPARE(w.answerFramesB[2]->geometry(), twRect(0, 1200, 7455, 525));
        QCOMPARE(w.noteLine->text(), QStringLiteral("You may select more than one answer."));
        // Each button is paired with its caption, so one loop checks the text, colour, disabled
        // state and font of all five.
        const QList<std::pair<QPushButton *, QString>> buttons = {{w.firstButton, "First"},
                                                                  {w.backButton, "Back"},
                                                                  {w.startButton, "Start"},
                                                                  {w.nextButton, "Next"},
                                                                  {w.finishButton, "Finish"}};
        for (const auto &[button, text] : buttons) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->palette().color(QPalette::Active, QPalette::Button), QColor(0, 192, 192));
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->font().pointSizeF(), 14.25);
        }
        QCOMPARE(w.startButton->geometry(), twRect(8205, 9960, 1575, 615));
        QCOMPARE(w.trueFalseOptions[1]->text(), QStringLiteral("  False"));
        QVERIFY(w.editorButton->isHidden());
        QVERIFY(!w.editorButton->isEnabled());

        // Separators are listed as "-", so the item order, including where the separator sits, is
        // compared as a single list.
        QStringList items;
        for (QAction *a : w.fileMenu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items, (QStringList{"&Load test", "&Close test", "Class &results\u2026", "Li&ve test\u2026",
                                     "&Pondera Games", "-", "&Exit"}));
        QCOMPARE(w.fileMenu->title(), QStringLiteral("&File"));
        QCOMPARE(w.helpMenu->title(), QStringLiteral("&Help"));
        QCOMPARE(w.helpMenu->actions().first()->text(), QStringLiteral("&About Pondera"));
        QVERIFY(!w.closeAction->isEnabled());
        QVERIFY(!w.gamesAction->isEnabled()); // until the games menu is connected

        // The panel stays centred as the window is resized.
        w.resize(tw(24000), tw(16000));
        // Lets the resize reach the central widget before positions are read; without it the old
        // geometry would be compared.
        QApplication::processEvents();
        // The panel's offset is compared with half the central widget's size minus a fixed amount,
        // allowing one pixel for the rounding of the halving, on each axis.
        QVERIFY(qAbs(w.background->x() - (w.centralWidget()->width() / 2 - tw(9000))) <= 1);
        QVERIFY(qAbs(w.background->y() - (w.centralWidget()->height() / 2 - tw(6570))) <= 1);
    }

    // Each menu and each of its items has an Alt letter of its own, and the
    // keys lead through them: Alt+F, then L loads a test.
    void menusByTheirAltLetters()
    {
        // Checks two things: that every title and item has exactly one usable '&' letter, unique
        // within its menu regardless of case, and then that real key presses open the menus.
        Env env;
        McTestWindow &w = env.runner;
        // The Alt shortcuts are sent as key events to the window, so the test waits until the
        // window is active before pressing them.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (QMenu *menu : {w.fileMenu, w.helpMenu}) {
            QVERIFY2(menu->title().count(u'&') == 1, qPrintable(menu->title()));
            QSet<QChar> letters;
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const qsizetype at = item->text().indexOf(u'&');
                // at + 1 < size rules out a '&' as the last character, where there would be no
                // letter after it.
                QVERIFY2(at >= 0 && at + 1 < item->text().size(), qPrintable(item->text()));
                // Lower-casing makes "L" and "l" count as the same letter, so a clash in case
                // alone is still caught.
                const QChar letter = item->text().at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
                letters << letter;
            }
        }

        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        // QTRY_VERIFY polls, because the menu pops up after the key event is processed rather than
        // during it.
        QTRY_VERIFY(w.fileMenu->isVisible());
        // The log is cleared so that only prompts caused by pressing L are counted below.
        env.prompts.log.clear();
        // An empty answer stands for the open dialog being cancelled, so nothing is loaded and no
        // further window appears.
        env.prompts.fileAnswers = {QString()}; // the open dialog is cancelled
        QTest::keyClick(w.fileMenu, Qt::Key_L);
        QVERIFY(!w.fileMenu->isVisible());
        // Exactly one prompt: the file-open dialog. Cancelling it leads to no message or other
        // prompt.
        QCOMPARE(env.prompts.log.size(), 1);
        QVERIFY2(env.prompts.log.first().startsWith(QStringLiteral("open: ")),
                 qPrintable(env.prompts.log.first()));

        QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(w.helpMenu->isVisible());
        // Escape closes the Help menu so no popup is left open when the test ends.
        QTest::keyClick(w.helpMenu, Qt::Key_Escape);
    }

    // On the black panel every control that takes the focus shows a clear
    // ring round it as Tab reaches it: the buttons and the answers' options.
    void theFocusShowsOnTheBlackPanel()
    {
        // The focus ring is installed before the Env, and so before the runner window, is built.
        installFocusRing();
        Env env;
        McTestWindow &w = env.runner;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        env.load(env.write(everyKind()));
        env.sayName(QStringLiteral("pupil one"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        // Moves from the true/false first question to the second, a one-answer choice, so its
        // option widgets are among the controls Tab passes through.
        w.goNext(); // a question with options
        QSet<QWidget *> reached;
        // A bounded number of Tab presses. The loop returns at the first failed ring check, so one
        // fault is not reported thirty times over.
        for (int i = 0; i < 30; ++i) {
            // When nothing holds the focus yet, the Tab press goes to the window itself.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
            reached << QApplication::focusWidget();
            focusring::checkRing(&w);
            if (QTest::currentTestFailed())
                return;
        }
        // Reaching Next and Finish shows that Tab leaves the answer options and gets to the
        // navigation buttons.
        QVERIFY(reached.contains(w.nextButton));
        QVERIFY(reached.contains(w.finishButton));
    }

    void sitsAWholeTest()
    {
        Env env;
        McTestWindow &w = env.runner;
        // A documents folder is set so the start folder of the open dialog can be compared exactly
        // below, in native separators.
        env.state.folders.documents =
            QDir::toNativeSeparators(env.dir.filePath(QStringLiteral("Documents/Pondera/")));
        env.load(env.write(everyKind()));
        // The prompts log gives the title, the filter list and the start folder of the open
        // dialog, joined by bars.
        QCOMPARE(env.prompts.log.first(),
                 "open: Open|Multi-Choice Test Files (*.pdt);;Pondera Files (*.pdg)|" +
                     env.state.folders.documents);
        // The box shows the file's base name without its extension, after a leading space.
        QCOMPARE(w.fileNameBox->text(), QStringLiteral(" Maths"));
        QVERIFY(w.startButton->isEnabled());
        QVERIFY(w.closeAction->isEnabled());
        QVERIFY(!w.finishButton->isEnabled());

        env.sayName(QStringLiteral("pupil one"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        // The typed "pupil one" is capitalised word by word before it becomes the candidate's
        // name.
        QCOMPARE(w.attempt().candidateName, QStringLiteral("Pupil One"));
        QCOMPARE(env.number(), QStringLiteral("Question 1 of 5"));
        QCOMPARE(w.questionBox->text(), QStringLiteral("Paris is the capital of France."));
        QVERIFY(w.type1->isVisible() && !w.type2a->isVisible() && !w.type2b->isVisible());
        QVERIFY(!w.startButton->isEnabled() && w.finishButton->isEnabled());
        // On the first question only Next leads anywhere, so Back and First are disabled.
        QVERIFY(!w.backButton->isEnabled() && !w.firstButton->isEnabled() && w.nextButton->isEnabled());

        // 1: True.
        QTest::mouseClick(w.trueFalseOptions[0], Qt::LeftButton);
        QTest::mouseClick(w.nextButton, Qt::LeftButton);

        // 2: one answer, chosen by a click on its text; a second click moves it.
        QCOMPARE(env.number(), QStringLiteral("Question 2 of 5"));
        QVERIFY(w.type2a->isVisible());
        QCOMPARE(w.answerOptions[0]->text(), QStringLiteral("Mercury"));
        // Question 2 has four answers, so the fifth answer row is hidden.
        QVERIFY(!w.answerFrames[4]->isVisible());
        // A click on the option's text or on its frame selects the radio button of that row, and
        // choosing another row clears the first.
        env.click(w.answerOptions[2]);
        QVERIFY(w.optionButtons[2]->isChecked());
        env.click(w.answerFrames[0]);
        QVERIFY(w.optionButtons[0]->isChecked() && !w.optionButtons[2]->isChecked());
        QTest::mouseClick(w.nextButton, Qt::LeftButton);

        // 3: three of five, told. Four selected: too many; "Go back" stays.
        QCOMPARE(env.number(), QStringLiteral("Question 3 of 5"));
        QVERIFY(w.type2b->isVisible());
        QCOMPARE(w.noteLine->text(), QStringLiteral("3 answers are correct."));
        // Four of five boxes are ticked where three are correct, which is too many.
        for (int i : {0, 1, 2, 3})
            QTest::mouseClick(w.checkBoxes[static_cast<size_t>(i)], Qt::LeftButton);
        // The "Go back" act must be queued before Next is clicked, because the warning box is
        // modal and is handled from inside the click.
        env.goBack();
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(
            env.shown.last(),
            QStringLiteral("MessageBox: You have selected too many answers. You will lose marks for this."));
        // After "Go back" the runner stays on question 3, so the answer can be changed.
        QCOMPARE(env.number(), QStringLiteral("Question 3 of 5"));
        // Two selected (a click on a row's text toggles it): too few; "Ignore" goes on.
        env.click(w.answerOptionsB[3]);
        env.click(w.answerFramesB[2]);
        QVERIFY(!w.checkBoxes[3]->isChecked() && !w.checkBoxes[2]->isChecked());
        env.ignore();
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(env.shown.last(), QStringLiteral("MessageBox: You are asked to answer 3 questions!"));
        QCOMPARE(env.number(), QStringLiteral("Question 4 of 5"));

        // 4: not told; left unanswered. 5: Back to 4 and on again without a word.
        QCOMPARE(w.noteLine->text(), QStringLiteral("You may select more than one answer."));
        // Question 4 is left blank. Next moves on without any warning, since unanswered questions
        // are only raised at Finish.
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(env.number(), QStringLiteral("Question 5 of 5"));
        // On the last question Next is disabled.
        QVERIFY(!w.nextButton->isEnabled());
        QTest::mouseClick(w.trueFalseOptions[1], Qt::LeftButton); // False: wrong

        // Finish offers question 4; "Go back" shows it.
        env.goBack();
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        QCOMPARE(env.shown.last(), QStringLiteral("MessageBox: You have one or more questions unanswered!"));
        QCOMPARE(env.number(), QStringLiteral("Question 4 of 5"));
        // On question 4 of 5 all three ways of moving are open: First, Back and Next.
        QVERIFY(w.backButton->isEnabled() && w.firstButton->isEnabled() && w.nextButton->isEnabled());
        // Earlier answers are still shown as given.
        QTest::mouseClick(w.firstButton, Qt::LeftButton);
        QVERIFY(w.trueFalseOptions[0]->isChecked());
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QVERIFY(w.optionButtons[0]->isChecked());

        // "Ignore" finishes: the feedback, then the results file.
        QString feedback;
        QFont feedbackFont;
        // "Ignore" is queued for the same unanswered-question warning, and the feedback act under
        // its own window name. The single Finish click then meets both windows in turn.
        env.ignore();
        env.on(QStringLiteral("FeedBackForm"), [&](QWidget *win) {
            auto *f = static_cast<FeedBackFormDialog *>(win);
            feedback = f->feedback();
            feedbackFont = f->text1->font();
            QTest::mouseClick(f->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        // Both queued acts have run, so the warning and the feedback window each appeared.
        QVERIFY(env.allActed());
        // 1 right, 2 right, 3: two of three correct (2 marks of 3), 4 unanswered (of 2), 5 wrong.
        QCOMPARE(feedback, QStringLiteral("\nYou scored 4 out of 8\n\nAnswers incorrect:\n\n"
                                          "3: Which of these are prime?\nCorrect answer: 2, 3, 5\n\n"
                                          "5: Ice floats on water.: true.\n\nQuestion unanswered: 4"));
        // The feedback text is shown in a fixed font, which does not depend on the test's question
        // font.
        QCOMPARE(feedbackFont.family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(feedbackFont.pointSize(), 16);
        // The results file is named "<candidate> <test>.txt" and sits beside the test file in the
        // temporary folder, not in the documents folder set above.
        const QString results = env.dir.filePath(QStringLiteral("Pupil One Maths.txt"));
        const QByteArray bytes = readBytes(results);
        // The file uses CRLF line ends, and each attempt's block starts with a blank line followed
        // by the date.
        QVERIFY2(bytes.startsWith("\r\nDate: "), bytes.constData());
        QVERIFY(bytes.endsWith(
            "\r\nScore:  4  out of  8 \r\nQuestions incorrect:  3  5 \r\nQuestion unanswered:  4 "));
        // The same fixed time is accepted in either its 24-hour or its 12-hour form.
        QVERIFY(bytes.contains("Time: 14:05:09") || bytes.contains("Time: 2:05:09"));

        // Ready for the next candidate.
        QVERIFY(w.startButton->isEnabled());
        // For the next candidate the focus returns to Start, and every other navigation button is
        // disabled again.
        QCOMPARE(w.focusWidget(), w.startButton);
        for (QPushButton *b : {w.finishButton, w.backButton, w.firstButton, w.nextButton})
            QVERIFY(!b->isEnabled());
        QVERIFY(w.questionBox->text().isEmpty() && w.numberBox->text().isEmpty());
        QVERIFY(!w.type1->isVisible() && !w.type2a->isVisible() && !w.type2b->isVisible());
        QVERIFY(!w.attempt().inProgress);
        // The previous candidate's answers are cleared, so question 1 reads as unanswered.
        QVERIFY(!w.attempt().isAnswered(1));
    }

    // Drives the name dialog directly, without it being modal, to check its filtering key by key.
    // At the end it goes through the runner to check that Cancel starts nothing.
    void theNameWindow()
    {
        Env env;
        GetName2Dialog &d = env.runner.getName2();
        QCOMPARE(d.objectName(), QStringLiteral("GetName2"));
        QCOMPARE(d.size(), QSize(tw(3885), tw(2220)));
        QCOMPARE(d.okButton->text(), QStringLiteral("OK"));
        QCOMPARE(d.cancelButton->geometry(), twRect(2160, 1440, 1575, 615));
        // prepare() readies the dialog before each use. It is called again below after a name has
        // been accepted.
        d.prepare();
        d.show();
        QVERIFY(!d.okButton->isEnabled());
        // Enter on an empty box beeps and keeps the window.
        QTest::keyClick(d.text1, Qt::Key_Return);
        QCOMPARE(env.prompts.beeps, 1);
        QVERIFY(!d.accepted());
        QTest::keyClicks(d.text1, QStringLiteral("mary o'neil-smith"));
        // Only the first letter of each word is capitalised. Letters after an apostrophe or a
        // hyphen stay as typed, so "o'neil-smith" becomes "O'neil-smith".
        QCOMPARE(d.text1->text(), QStringLiteral("Mary O'neil-smith"));
        QVERIFY(d.okButton->isEnabled());
        // A capital inside a word stays; characters a file name cannot hold are refused.
        QTest::keyClicks(d.text1, QStringLiteral(" McD/\\:*?\"<>|"));
        QCOMPARE(d.text1->text(), QStringLiteral("Mary O'neil-smith McD"));
        QCOMPARE(env.prompts.beeps, 10);
        // Of the two dots typed, only one reaches the box.
        QTest::keyClicks(d.text1, QStringLiteral(".."));
        QCOMPARE(d.text1->text(), QStringLiteral("Mary O'neil-smith McD."));
        // The trailing blanks are typed and then the keypad Enter is pressed. Enter accepts like
        // Return, and the accepted name comes back without the blanks.
        QTest::keyClicks(d.text1, QStringLiteral("  "));
        QTest::keyClick(d.text1, Qt::Key_Enter);
        QVERIFY(d.accepted());
        QCOMPARE(d.name(), QStringLiteral("Mary O'neil-smith McD."));
        // Once a name is accepted, the box is emptied and OK is disabled, ready for the next
        // candidate.
        QVERIFY(d.text1->text().isEmpty());
        QVERIFY(!d.okButton->isEnabled());

        // Blanks alone are no name.
        d.prepare();
        // A box holding only blanks leaves OK disabled, since trimmed there is no name.
        QTest::keyClicks(d.text1, QStringLiteral("   "));
        QVERIFY(!d.okButton->isEnabled());

        // Cancel: nothing starts.
        env.load(env.write(everyKind()));
        // "ann" is typed before Cancel, so the test shows that a name in the box does not start
        // the attempt once Cancel is pressed.
        env.on(QStringLiteral("GetName2"), [](QWidget *w) {
            auto *g = static_cast<GetName2Dialog *>(w);
            QTest::keyClicks(g->text1, QStringLiteral("ann"));
            QTest::mouseClick(g->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(env.runner.startButton, Qt::LeftButton);
        QVERIFY(!env.runner.attempt().inProgress);
        QVERIFY(env.runner.startButton->isEnabled());
        // No question counter is shown, since no attempt began.
        QVERIFY(env.runner.numberBox->text().isEmpty());
    }

    // Checks the feedback window's layout and its text handling outside any attempt.
    void theFeedbackWindow()
    {
        Env env;
        FeedBackFormDialog &f = env.runner.feedbackForm();
        QCOMPARE(f.objectName(), QStringLiteral("FeedBackForm"));
        QVERIFY(f.windowTitle().isEmpty());
        QCOMPARE(f.size(), QSize(tw(7230), tw(5625)));
        QCOMPARE(f.okButton->geometry(), twRect(2880, 4800, 1575, 615));
        QCOMPARE(f.text1->geometry(), twRect(240, 120, 6915, 4455));
        QCOMPARE(f.text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The third argument of pointFont asks for bold, which the check on text1's font below
        // confirms.
        f.setFeedback(QStringLiteral("\r\nYou scored 1 out of 1\r\n\r\nWell done!"),
                      pointFont("Georgia", 20, true));
        // The CRLF pairs given to setFeedback come back from feedback() as single '\n' characters.
        QCOMPARE(f.feedback(), QStringLiteral("\nYou scored 1 out of 1\n\nWell done!"));
        QVERIFY(f.text1->font().bold());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // A click into the text hands the focus to OK; the text cannot be typed into.
        QTest::mouseClick(f.text1->viewport(), Qt::LeftButton);
        QCOMPARE(f.focusWidget(), f.okButton);
        QVERIFY(f.text1->isReadOnly());
        f.hide();
    }

    void picturesFitOrKeepTheirSize()
    {
        Env env;
        McTestWindow &w = env.runner;
        // Questions 1 and 4 share one flag setting that differs from questions 2 and 3 in the
        // fourth argument. The fifth question has no picture flags.
        TestFile t = testOf({trueFalse(QStringLiteral("fitted"), true, true, true),
                             trueFalse(QStringLiteral("small"), true, true, false),
                             trueFalse(QStringLiteral("large"), true, true, false),
                             trueFalse(QStringLiteral("missing"), true, true, true),
                             trueFalse(QStringLiteral("none"), true)},
                            MarkingScheme::MarkEachCorrect, false, false);
        const QString path = env.write(t, QStringLiteral("Pictures"));
        // Picture files are found from the test's folder, the test's name and the question number.
        // They are written before loading, so they exist when each question is shown.
        const QString folder = TestFolder(path);
        // A 40 x 30 picture on question 1 is stretched to the frame, so its drawn rectangle equals
        // the whole image widget.
        QVERIFY(writeBytes(PicturePath(folder, "Pictures", 1), encoded(picture(Qt::red, 40, 30), "BMP")));
        QVERIFY(writeBytes(PicturePath(folder, "Pictures", 2), encoded(picture(Qt::green, 100, 60), "JPEG")));
        QVERIFY(writeBytes(PicturePath(folder, "Pictures", 3), encoded(picture(Qt::blue, 300, 100), "BMP")));
        // Question 5 has a file under its number but no picture flag.
        QVERIFY(writeBytes(PicturePath(folder, "Pictures", 5), encoded(picture(Qt::red), "BMP")));
        env.load(path);
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);

        QVERIFY(w.picture1->isVisible());
        QVERIFY(w.image1->isFitted());
        QCOMPARE(w.image1->pictureRect(), w.image1->rect());
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        // Smaller than the frame: centred both ways.
        QCOMPARE(w.image1->pictureRect(), QRect((215 - 100) / 2, (151 - 60) / 2, 100, 60));
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        // Wider than the frame: from its left edge, cut off at the right; centred up and down.
        QCOMPARE(w.image1->pictureRect(), QRect(0, (151 - 100) / 2, 300, 100));
        // The pixel at (200, 75) lies inside the cut-off picture, so it is blue and not
        // background.
        QCOMPARE(w.image1->grab().toImage().pixelColor(200, 75), QColor(Qt::blue));
        // Pictures that were found gave no message at all.
        QVERIFY(env.prompts.messages.isEmpty());

        // Missing: said once, without a beep or a title, then shown without a picture.
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        // The notice is logged with an empty title before the bar, and no beep goes with it.
        QCOMPARE(env.prompts.log.last(), QStringLiteral("notice: |Picture file not found"));
        QCOMPARE(env.prompts.beeps, 0);
        QVERIFY(!w.picture1->isVisible());
        // Question 5 has a picture file under its number but no picture flag, so no picture is
        // shown.
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QVERIFY(!w.picture1->isVisible());
        // Going back to question 4 does not repeat the notice: the messages list still holds
        // exactly one entry.
        QTest::mouseClick(w.backButton, Qt::LeftButton);
        QVERIFY(!w.picture1->isVisible());
        QCOMPARE(env.prompts.messages, QStringList{QStringLiteral("Picture file not found")});
    }

    // A game question file (.pdg) can be loaded in place of a test. Every question is shown as a
    // four-answer choice, the font stored in the file is used for the question text, and finishing
    // gives feedback but writes no results file.
    void aGameFileIsSatWithFeedbackOnly()
    {
        Env env;
        McTestWindow &w = env.runner;
        QList<GameQuestion> qs;
        for (int i = 1; i <= 3; ++i)
            qs << GameQuestion{QStringLiteral("Game %1").arg(i), {"right", "w1", "w2", "w3"}, Category::Easy};
        const QString path = env.dir.filePath(QStringLiteral("Quiz.pdg"));
        // The stored font's point size of 12 is what the check below finds on the question box.
        QCOMPARE(WriteQuestionFile(path, qs, DisplayFont{QStringLiteral("Arial"), false, false, 12}),
                 WriteStatus::Ok);
        env.load(path);
        QCOMPARE(w.fileNameBox->text(), QStringLiteral(" Quiz"));
        QCOMPARE(w.questionBox->font().pointSize(), 12);
        env.sayName(QStringLiteral("bo"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(w.type2a->isVisible());
            for (int i = 0; i < 4; ++i)
                QVERIFY(w.answerFrames[static_cast<size_t>(i)]->isVisible());
            // Each click on the first row gives a correct answer, as the score of 3 out of 3
            // shows.
            env.click(w.answerOptions[0]);
            if (k < 3)
                QTest::mouseClick(w.nextButton, Qt::LeftButton);
        }
        QString feedback;
        env.on(QStringLiteral("FeedBackForm"), [&](QWidget *win) {
            feedback = static_cast<FeedBackFormDialog *>(win)->feedback();
            static_cast<FeedBackFormDialog *>(win)->pressOk();
        });
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        // A font below 14 points starts the text lower.
        QCOMPARE(feedback, QStringLiteral("\n\n\nYou scored 3 out of 3\n\nWell done!"));
        // Only the question file is in the folder, so no results file was written.
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quiz.pdg")});
    }

    void aHostileNameNeverWritesOutsideTheFolder()
    {
        // A name typed past the name window (pasted, say) still cannot escape.
        Env env;
        McTestWindow &w = env.runner;
        // The test file lives in a "tests" subfolder, so a name containing "../" would point one
        // level up, into the temporary folder itself.
        QVERIFY(QDir(env.dir.path()).mkdir(QStringLiteral("tests")));
        const QString path = env.dir.filePath(QStringLiteral("tests/Maths.pdt"));
        // The test is written with results saving on, so a started attempt would have produced a
        // results file.
        QCOMPARE(WriteTestFile(testOf({trueFalse(QStringLiteral("q"), true)}, MarkingScheme::MarkEachCorrect,
                                      true, false),
                               path)
                     .status,
                 WriteStatus::Ok);
        env.load(path);
        env.on(QStringLiteral("GetName2"), [](QWidget *win) {
            auto *g = static_cast<GetName2Dialog *>(win);
            // Typing cannot put this in the box, but pasting past the checks would.
            g->text1->setText(QStringLiteral("../evil"));
            // The dialog still rejects the name: OK is disabled, and a forced press of OK does not
            // accept it.
            QVERIFY(!g->okButton->isEnabled());
            g->pressOk();
            QVERIFY(!g->accepted());
            g->pressCancel();
        });
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        QVERIFY(!w.attempt().inProgress);
        // The temporary folder holds nothing but "tests", so no file was created from the name.
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"tests"});
    }

    // A file that is cut short is reported but still loads its whole questions, while a file with
    // nothing readable leaves the runner empty.
    void invalidFiles()
    {
        Env env;
        McTestWindow &w = env.runner;
        // Two whole questions of ten announced: they can be sat, and no more.
        const QString broken = env.dir.filePath(QStringLiteral("Broken.pdt"));
        QVERIFY(writeBytes(
            broken,
            " 10 \r\n-1 \r\n 0 \r\n 1 \r\n 0 \r\n\"one\"\r\n 1 \r\n-1 \r\n 0 \r\n\"two\"\r\n 1 \r\n 0 \r\n"
            " 0 \r\n\"three\"\r\n 2 \r\n 0 \r\n"));
        env.load(broken);
        // The message keeps its padding blanks and comes with a single beep.
        QCOMPARE(env.prompts.messages, QStringList{QStringLiteral("     Invalid file !       ")});
        QCOMPARE(env.prompts.beeps, 1);
        QCOMPARE(w.fileNameBox->text(), QStringLiteral(" Broken"));
        QVERIFY(w.startButton->isEnabled());
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        // The count is the two whole questions read, not the ten announced.
        QCOMPARE(env.number(), QStringLiteral("Question 1 of 2"));
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(env.number(), QStringLiteral("Question 2 of 2"));
        // Question 2 is the last one that can be reached, so Next is disabled there.
        QVERIFY(!w.nextButton->isEnabled());

        // Nothing readable: the runner stays empty (after asking to stop).
        const QString garbage = env.dir.filePath(QStringLiteral("Garbage.pdt"));
        QVERIFY(writeBytes(garbage, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
        // An attempt on the broken test is still under way, so loading another file first asks to
        // stop. "End" is queued for that question.
        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command1")); // End
        env.load(garbage);
        // The second message is the one for the unreadable file.
        QCOMPARE(env.prompts.messages.size(), 2);
        QVERIFY(w.fileNameBox->text().isEmpty());
        QVERIFY(!w.startButton->isEnabled());
        QVERIFY(!w.closeAction->isEnabled());
        // After an unreadable file nothing is loaded: no name, no Start, and no Close test.
        QVERIFY(!w.attempt().isLoaded());
    }

    // Each way out of a running attempt asks first, and "Cancel" keeps the attempt.
    void leavingATestUnderWayAsksFirst()
    {
        Env env;
        McTestWindow &w = env.runner;
        const QString path = env.write(everyKind());
        env.load(path);
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        QVERIFY(w.attempt().inProgress);

        // Cancel keeps the test running each time.
        for (QAction *action : {w.loadAction, w.closeAction, w.exitAction}) {
            // One "Cancel" act is queued for each trigger. An act left over, or a missing one,
            // would be caught by the checks that follow.
            env.press(QStringLiteral("QueryStop"), QStringLiteral("Command2"));
            action->trigger();
            QVERIFY(w.attempt().inProgress);
            QCOMPARE(env.shown.last(), QStringLiteral("QueryStop: You haven't completed the test!"));
        }
        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command2"));
        // close() returns false because the close is refused when "Cancel" is chosen. The quit
        // count stays 0.
        QVERIFY(!w.close());
        QCOMPARE(env.quits, 0);
        QCOMPARE(env.number(), QStringLiteral("Question 1 of 5"));
        // Only the original load reached the file dialog. The cancelled Load stopped at the
        // question.
        QVERIFY(env.prompts.log.filter(QStringLiteral("open:")).size() == 1);

        // End on Close test: nothing is loaded any more.
        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command1"));
        w.closeAction->trigger();
        QVERIFY(!w.attempt().inProgress && !w.attempt().isLoaded());
        QVERIFY(!w.closeAction->isEnabled() && w.fileNameBox->text().isEmpty());
        QVERIFY(!w.startButton->isEnabled());
        // With nothing under way, Exit needs no question.
        w.exitAction->trigger();
        QCOMPARE(env.quits, 1);
        QVERIFY(env.allActed());
    }

    // "Exit" during an attempt asks once: the quit that follows closes every
    // window, the runner among them, and must not ask a second time.
    void exitDuringAnAttemptAsksOnce()
    {
        // Uses the real quit, so the test runs the application's event loop and Exit must end that
        // loop.
        Env env(Env::RealQuit);
        McTestWindow &w = env.runner;
        env.load(env.write(everyKind()));
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        QVERIFY(w.attempt().inProgress);

        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command1")); // "End"
        // Exit is triggered from within the event loop that exec() starts, so that its quit has a
        // running loop to end.
        QTimer::singleShot(0, w.exitAction, &QAction::trigger);
        // Should the quit be refused, the loop still ends, and the test fails.
        QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        // The question was asked exactly once, even though the quit then closes the runner window.
        QCOMPARE(env.prompts.log.filter(QStringLiteral("modal: QueryStop")).size(), 1);
        QVERIFY(!w.isVisible());
        QVERIFY(env.allActed());
    }

    // Ctrl-E toggles the Editor button, a running attempt is checked for before going to the
    // games, and the runner returns from the games and hands over to the editor.
    void ctrlEAndTheWaysOut()
    {
        Env env;
        McTestWindow &w = env.runner;
        // Ctrl-E shows the Editor button, disabled until the editor exists; twice hides it.
        QTest::keyClick(w.fileNameBox, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(w.editorButton->isVisible());
        QVERIFY(!w.editorButton->isEnabled());
        QTest::keyClick(w.numberBox, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(w.editorButton->isHidden());

        QWidget games;
        QWidget editor;
        QWidget *gamesFrom = nullptr;
        // connectGames takes a callback that receives the window being left. Once it is connected,
        // the Games item becomes enabled.
        w.connectGames([&](QWidget *from) {
            gamesFrom = from;
            handOver(from, &games);
        });
        w.connectEditor([&](QWidget *from) { handOver(from, &editor); });
        QVERIFY(w.gamesAction->isEnabled());

        env.load(env.write(everyKind()));
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        // Going to the games during an attempt asks first.
        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command2"));
        w.gamesAction->trigger();
        QVERIFY(w.isVisible() && w.attempt().inProgress);
        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command1"));
        w.gamesAction->trigger();
        QCOMPARE(gamesFrom, &w);
        QVERIFY(games.isVisible() && !w.isVisible());
        QVERIFY(!w.attempt().inProgress);

        // Back from the games: the arrival step leaves the test loaded but not startable.
        w.arriveFrom(&games);
        QVERIFY(w.isVisible() && !games.isVisible());
        QVERIFY(fireTimer(&w, QStringLiteral("Timer1")));
        QVERIFY(w.fileNameBox->text().isEmpty());
        QVERIFY(!w.startButton->isEnabled());
        QVERIFY(w.closeAction->isEnabled());
        QVERIFY(w.attempt().isLoaded());

        // The Editor button: the test is put away without a question.
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(w.editorButton->isEnabled());
        QCOMPARE(w.focusWidget(), w.editorButton);
        // Nothing is under way, so no question is asked. Any window opening here would fail for
        // lack of a queued act.
        QTest::mouseClick(w.editorButton, Qt::LeftButton);
        QVERIFY(editor.isVisible() && !w.isVisible());
        QVERIFY(!w.attempt().isLoaded());
        QVERIFY(!w.closeAction->isEnabled());
        QVERIFY(w.editorButton->isHidden());
        QVERIFY(env.allActed());
    }

    // The Editor button during an attempt asks as every other way out does:
    // "Cancel" keeps the candidate's answers, "End" puts them away.
    void theEditorButtonAsksDuringAnAttempt()
    {
        // Builds an attempt with two questions answered, then uses the Editor button twice: first
        // "Cancel", then "End".
        Env env;
        McTestWindow &w = env.runner;
        QWidget editor;
        w.connectEditor([&](QWidget *from) { handOver(from, &editor); });
        env.load(env.write(everyKind()));
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        QTest::mouseClick(w.trueFalseOptions[0], Qt::LeftButton);
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        env.click(w.answerOptions[1]);

        // Ctrl-E is sent from the question box, part of the panel, during the attempt.
        QTest::keyClick(w.questionBox, Qt::Key_E, Qt::ControlModifier);
        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command2")); // Cancel
        QTest::mouseClick(w.editorButton, Qt::LeftButton);
        QCOMPARE(env.shown.last(), QStringLiteral("QueryStop: You haven't completed the test!"));
        QVERIFY(w.isVisible() && !editor.isVisible());
        QVERIFY(w.attempt().inProgress);
        QCOMPARE(env.number(), QStringLiteral("Question 2 of 5"));
        QVERIFY(w.optionButtons[1]->isChecked());
        // After "Cancel", both recorded answers and the current question are exactly as they were
        // before the button was pressed.
        QVERIFY(w.attempt().isAnswered(1) && w.attempt().isAnswered(2));
        QVERIFY(w.finishButton->isEnabled());

        env.press(QStringLiteral("QueryStop"), QStringLiteral("Command1")); // End
        QTest::mouseClick(w.editorButton, Qt::LeftButton);
        QVERIFY(editor.isVisible() && !w.isVisible());
        QVERIFY(!w.attempt().inProgress && !w.attempt().isLoaded());
        // One QueryStop for each click on the Editor button.
        QCOMPARE(env.prompts.log.filter(QStringLiteral("modal: QueryStop")).size(), 2);
        QVERIFY(env.allActed());
    }

    // A results file held by another writer: the answers stay until the
    // results are written, here or elsewhere, or the teacher gives them up.
    void resultsThatCannotBeWrittenKeepTheAttempt()
    {
        Env env;
        McTestWindow &w = env.runner;
        // A lock wait of 0 skips the waiting note, so a held lock leads straight to the choice
        // box.
        w.setResultsLockWait(0);
        const QString documents = env.dir.filePath(QStringLiteral("Documents")) + QDir::separator();
        QVERIFY(QDir().mkpath(documents));
        env.state.folders.documents = documents;
        env.load(env.write(
            testOf({trueFalse(QStringLiteral("One"), true), trueFalse(QStringLiteral("Two"), false)},
                   MarkingScheme::MarkEachCorrect, true, true)));
        const QString results = env.dir.filePath(QStringLiteral("Ann Maths.txt"));
        // Earlier content in the results file shows that each new attempt is appended after it
        // rather than replacing it.
        QVERIFY(writeBytes(results, "\r\nearlier"));
        // A QLockFile held by this process on "<results>.lock" stands in as the other writer.
        // tryLock(0) does not wait.
        auto other = std::make_unique<QLockFile>(results + QStringLiteral(".lock"));
        QVERIFY(other->tryLock(0));

        QString feedback;
        // Question 1 is true and question 2 is false, so answering True to both scores 1 out of 2.
        auto sit = [&] {
            env.sayName(QStringLiteral("ann"));
            QTest::mouseClick(w.startButton, Qt::LeftButton);
            QTest::mouseClick(w.trueFalseOptions[0], Qt::LeftButton); // right
            QTest::mouseClick(w.nextButton, Qt::LeftButton);
            QTest::mouseClick(w.trueFalseOptions[0], Qt::LeftButton); // wrong
        };
        auto expectFeedback = [&] {
            env.on(QStringLiteral("FeedBackForm"), [&](QWidget *win) {
                feedback = static_cast<FeedBackFormDialog *>(win)->feedback();
                static_cast<FeedBackFormDialog *>(win)->pressOk();
            });
        };
        // Called from inside the choice box, so it checks that the answers are kept while the
        // teacher decides.
        auto answersKept = [&] {
            QVERIFY(w.attempt().inProgress);
            QVERIFY(w.attempt().isAnswered(1) && w.attempt().isAnswered(2));
        };
        auto readyForTheNext = [&] {
            QVERIFY(!w.attempt().inProgress && !w.attempt().resultsPending());
            QVERIFY(!w.attempt().isAnswered(1) && !w.attempt().isAnswered(2));
            QVERIFY(w.startButton->isEnabled() && !w.finishButton->isEnabled());
            QVERIFY(w.questionBox->text().isEmpty());
        };
        // The lock is this program's own, on this computer.
        const QString holder = QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                               QStringLiteral(" on this computer");
        // The three buttons of the box are answered by index: 0 Try again, 1 Save elsewhere, 2
        // Don't record.
        const QString box = QStringLiteral("choose: ") +
                            messages::resultsNotRecorded(QStringLiteral("Ann"), results, holder) +
                            QStringLiteral("|Try again|Save elsewhere\u2026|Don't record");

        // Try again while the file is still held, then once it is let go.
        sit();
        int boxes = 0;
        // The lock is let go during the second box, so the first "Try again" fails and the second
        // writes the results.
        env.prompts.onChoose = [&](const QString &) {
            answersKept();
            if (++boxes == 2)
                other->unlock();
        };
        env.prompts.choiceAnswers = {0, 0};
        expectFeedback();
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        QCOMPARE(env.prompts.log.filter(QStringLiteral("choose: ")), (QStringList{box, box}));
        // The first message says that the drive could not be written and that the answers are
        // kept.
        QVERIFY(env.prompts.messages.first().startsWith(QStringLiteral("  Can't write to drive !  \n\n")));
        QVERIFY(env.prompts.messages.first().contains(QStringLiteral("Ann's answers are kept")));
        // The attempt's block is appended after the earlier content.
        QVERIFY(readBytes(results).startsWith("\r\nearlier\r\n\r\nDate: "));
        QVERIFY(readBytes(results).endsWith("Score:  1  out of  2 \r\nQuestion incorrect:  2 \r\n"));
        QVERIFY(feedback.contains(QStringLiteral("You scored 1 out of 2")));
        readyForTheNext();
        QVERIFY(env.allActed());

        // Save elsewhere: a cancelled dialog asks again; the chosen file, which
        // holds an earlier attempt, takes this one after it.
        QVERIFY(other->tryLock(0));
        const QByteArray before = readBytes(results);
        env.prompts.log.clear();
        env.prompts.onChoose = [&](const QString &) { answersKept(); };
        const QString elsewhere = env.dir.filePath(QStringLiteral("Documents/Ann Maths.txt"));
        QVERIFY(writeBytes(elsewhere, "\r\nkept elsewhere"));
        sit();
        // "Save elsewhere" twice. The first save dialog is cancelled (empty answer), which leads
        // back to the box; the second picks the other file.
        env.prompts.choiceAnswers = {1, 1};
        env.prompts.fileAnswers = {QString(), elsewhere};
        expectFeedback();
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        // The save dialog starts in the documents folder and suggests the usual results file name.
        const QString dialog = QStringLiteral("save: Save results|Text Files (*.txt)|") + documents +
                               QStringLiteral("|Ann Maths.txt");
        QCOMPARE(env.prompts.log.filter(QRegularExpression(QStringLiteral("^(choose|save): "))),
                 (QStringList{box, dialog, box, dialog}));
        QVERIFY(readBytes(elsewhere).startsWith("\r\nkept elsewhere\r\n\r\nDate: "));
        QVERIFY(readBytes(elsewhere).endsWith("Score:  1  out of  2 \r\nQuestion incorrect:  2 \r\n"));
        // The usual results file is not touched when the results go elsewhere.
        QCOMPARE(readBytes(results), before);
        readyForTheNext();
        QVERIFY(env.allActed());

        // Don't record is asked once more: "Go back" returns to the box, and
        // only "Drop the results" clears the answers. The feedback follows.
        env.prompts.log.clear();
        feedback.clear();
        sit();
        // The answers go to two boxes in turn: Don't record (2), then Go back (1) on the drop box,
        // Don't record (2) again, then Drop the results (0).
        env.prompts.choiceAnswers = {2, 1, 2, 0};
        expectFeedback();
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        const QString drop = QStringLiteral("choose: ") + messages::dropResults(QStringLiteral("Ann")) +
                             QStringLiteral("|Drop the results|Go back");
        QCOMPARE(env.prompts.log.filter(QStringLiteral("choose: ")), (QStringList{box, drop, box, drop}));
        // Feedback is still given when the results are dropped.
        QVERIFY(!feedback.isEmpty());
        QCOMPARE(readBytes(results), before);
        readyForTheNext();
        QVERIFY(env.allActed());

        // The box closed without a choice: back to the test, answers and
        // question as they were; Finish tries again.
        env.prompts.log.clear();
        sit();
        // With no answer queued, the box ends without any choice.
        env.prompts.choiceAnswers = {};
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        QCOMPARE(env.prompts.log.filter(QStringLiteral("choose: ")).size(), 1);
        answersKept();
        // Nothing is left pending. The runner is back on question 2 with its answer, so the
        // candidate could even change it.
        QVERIFY(!w.attempt().resultsPending());
        QCOMPARE(env.number(), QStringLiteral("Question 2 of 2"));
        QVERIFY(w.trueFalseOptions[0]->isChecked());
        QVERIFY(w.finishButton->isEnabled());
        other->unlock();
        expectFeedback();
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        // The log still holds only the earlier box, so this Finish wrote the results without
        // asking.
        QCOMPARE(env.prompts.log.filter(QStringLiteral("choose: ")).size(), 1);
        // Two dated blocks: one from the first case, none from the save-elsewhere or dropped
        // cases, and one from this last Finish.
        QCOMPARE(readBytes(results).count("Date: "), 2);
        readyForTheNext();
        QVERIFY(env.allActed());
    }

    // Pondera on another computer holds the lock on the results file: the
    // runner waits for it in short tries, with a note that says who holds
    // it, and writes the results once it is let go. Held all the while, the
    // note closes after its tries and the results are asked about.
    void aHeldResultsFileIsWaitedForWithANote()
    {
        Env env;
        McTestWindow &w = env.runner;
        env.load(env.write(
            testOf({trueFalse(QStringLiteral("One"), true), trueFalse(QStringLiteral("Two"), false)},
                   MarkingScheme::MarkEachCorrect, true, true)));
        const QString results = env.dir.filePath(QStringLiteral("Ann Maths.txt"));
        const QString lock = results + QStringLiteral(".lock");
        // A lock file written by hand, naming another computer, which is why the note and the box
        // say "Pondera on ROOM2-PC".
        const QByteArray otherComputer = "4242\npondera\nROOM2-PC\n";
        auto sit = [&] {
            env.sayName(QStringLiteral("ann"));
            QTest::mouseClick(w.startButton, Qt::LeftButton);
            QTest::mouseClick(w.trueFalseOptions[0], Qt::LeftButton);
            QTest::mouseClick(w.nextButton, Qt::LeftButton);
            QTest::mouseClick(w.trueFalseOptions[1], Qt::LeftButton);
        };
        QString feedback;
        auto expectFeedback = [&] {
            env.on(QStringLiteral("FeedBackForm"), [&](QWidget *win) {
                feedback = static_cast<FeedBackFormDialog *>(win)->feedback();
                static_cast<FeedBackFormDialog *>(win)->pressOk();
            });
        };
        // Fires TimerLock until the note closes, with at most 1000 tries, so the loop ends even if
        // the note never closes.
        auto spendTries = [](QWidget *win) {
            for (int i = 0; i < 1000 && win->isVisible(); ++i)
                QVERIFY(fireTimer(win, QStringLiteral("TimerLock")));
            QVERIFY(!win->isVisible());
        };

        // Let go while the note is up.
        QVERIFY(writeBytes(lock, otherComputer));
        sit();
        env.on(QStringLiteral("WaitResults"), [&](QWidget *win) {
            auto *wait = static_cast<WaitResultsDialog *>(win);
            QCOMPARE(wait->label1->text(), QStringLiteral("Waiting for the results file\u2026"));
            QCOMPARE(wait->label2->text(), QStringLiteral("The file is in use by Pondera on ROOM2-PC."));
            QVERIFY(wait->timerLock->isActive());
            // While the lock is held, each try keeps the note open and its timer running.
            for (int i = 0; i < 3; ++i) {
                QVERIFY(fireTimer(wait, QStringLiteral("TimerLock")));
                QVERIFY(wait->isVisible() && wait->timerLock->isActive());
            }
            QVERIFY(w.attempt().inProgress && w.attempt().isAnswered(2));
            // Nothing is written while the runner waits.
            QVERIFY(!QFile::exists(results));
            QVERIFY(QFile::remove(lock));
            // The first try after the lock file is removed closes the note and stops its timer.
            QVERIFY(fireTimer(wait, QStringLiteral("TimerLock")));
            QVERIFY(!wait->isVisible() && !wait->timerLock->isActive());
        });
        expectFeedback();
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        // A successful wait leads to no choice box.
        QVERIFY(env.prompts.log.filter(QStringLiteral("choose: ")).isEmpty());
        // This time the answers are True then False, both right, so 2 out of 2.
        QVERIFY(readBytes(results).endsWith("Score:  2  out of  2 \r\n"));
        QVERIFY(feedback.contains(QStringLiteral("You scored 2 out of 2")));
        QVERIFY(!w.attempt().inProgress && w.startButton->isEnabled());
        QVERIFY(env.allActed());

        // Held all the while: the box says who holds it; Try again waits
        // again, and the file is let go meanwhile.
        QVERIFY(writeBytes(lock, otherComputer));
        sit();
        // Two notes are queued. The first spends all its tries while the lock is held; then "Try
        // again" (index 0) opens the second, during which the lock file is removed.
        env.on(QStringLiteral("WaitResults"), spendTries);
        env.on(QStringLiteral("WaitResults"), [&](QWidget *win) {
            QVERIFY(QFile::remove(lock));
            QVERIFY(fireTimer(win, QStringLiteral("TimerLock")));
            QVERIFY(!win->isVisible());
        });
        env.prompts.choiceAnswers = {0};
        env.prompts.onChoose = [&](const QString &) {
            QVERIFY(w.attempt().inProgress && w.attempt().isAnswered(2));
        };
        expectFeedback();
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        const QString box = messages::resultsNotRecorded(QStringLiteral("Ann"), results,
                                                         QStringLiteral("Pondera on ROOM2-PC"));
        QVERIFY(box.contains(QStringLiteral("\n\nThe file is in use by Pondera on ROOM2-PC.\n\n")));
        QCOMPARE(env.prompts.log.filter(QStringLiteral("choose: ")),
                 QStringList{QStringLiteral("choose: ") + box +
                             QStringLiteral("|Try again|Save elsewhere\u2026|Don't record")});
        // One dated block from each of the two cases.
        QCOMPARE(readBytes(results).count("Date: "), 2);
        QVERIFY(!w.attempt().inProgress && !w.attempt().resultsPending());
        QVERIFY(env.allActed());
    }

    // The class results window, opened on a screen smaller than its own size, is placed wholly
    // within the space the screen has available.
    void classResultsOpenWholeOnASmallScreen()
    {
        // The offscreen screen (800 x 600) is smaller than the window's own size.
        Env env;
        env.load(env.write(everyKind()));
        QAction *item = nullptr;
        // The item is found by its text among all the runner's actions, the menu included.
        for (QAction *a : env.runner.findChildren<QAction *>())
            if (a->text() == QStringLiteral("Class &results\u2026"))
                item = a;
        QVERIFY(item);
        QRect frame, room;
        env.on(QStringLiteral("ClassResults"), [&](QWidget *w) {
            frame = w->frameGeometry();
            room = w->screen()->availableGeometry();
            // The window is closed from the act, so the modal call returns and the trigger
            // finishes.
            w->close();
        });
        item->trigger();
        QVERIFY(env.allActed());
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
    }

    // Even a test with no questions can be sat.
    void aTestOfNoQuestions()
    {
        Env env;
        McTestWindow &w = env.runner;
        env.load(env.write(testOf({}, MarkingScheme::MarkEachCorrect, false, true), QStringLiteral("Empty")));
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        // The counter reads "1 of 0" and the question box is empty, yet Finish is enabled, so the
        // attempt can still be ended.
        QCOMPARE(env.number(), QStringLiteral("Question 1 of 0"));
        QVERIFY(w.questionBox->text().isEmpty());
        QVERIFY(!w.nextButton->isEnabled() && w.finishButton->isEnabled());
        QString feedback;
        env.on(QStringLiteral("FeedBackForm"), [&](QWidget *win) {
            feedback = static_cast<FeedBackFormDialog *>(win)->feedback();
            static_cast<FeedBackFormDialog *>(win)->pressOk();
        });
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        QCOMPARE(feedback, QStringLiteral("\nYou scored 0 out of 0\n\nWell done!"));
    }

    void theSameOrderForTheNextCandidate()
    {
        Env env;
        McTestWindow &w = env.runner;
        // Fixed random values make the shuffled answer order predictable: "d", "c", "b", "a" for
        // this test.
        env.random.setValues({0.9, 0.7, 0.5, 0.3, 0.1});
        // Saving and feedback are both off, so Finish opens no window, and none is queued.
        const QString path = env.write(testOf({choice(QStringLiteral("q"), {"a", "b", "c", "d"}, 1)},
                                              MarkingScheme::MarkEachCorrect, false, false));
        env.load(path);
        auto shownOrder = [&] {
            QStringList texts;
            for (QLabel *l : w.answerOptions)
                if (l->isVisible())
                    texts << l->text();
            return texts;
        };
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        const QStringList first = shownOrder();
        QCOMPARE(first, (QStringList{"d", "c", "b", "a"}));
        env.click(w.answerOptions[3]);
        QTest::mouseClick(w.finishButton, Qt::LeftButton);
        env.sayName(QStringLiteral("bo"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        // The second candidate sees the same shuffled order as the first.
        QCOMPARE(shownOrder(), first);
        QVERIFY(!w.optionButtons[3]->isChecked()); // the last candidate's answer is gone
    }

    // A question that wraps keeps the same vertical centre as a one-line question.
    void aLongQuestionWrapsOnItsBand()
    {
        Env env;
        McTestWindow &w = env.runner;
        const QString longText =
            QStringLiteral("This question is long enough that it cannot possibly fit on one line "
                           "of the question box, so it has to wrap onto a second line.");
        env.load(env.write(testOf({trueFalse(longText, true), trueFalse(QStringLiteral("Short."), true)})));
        env.sayName(QStringLiteral("ann"));
        QTest::mouseClick(w.startButton, Qt::LeftButton);
        const QRect wrapped = w.questionBox->geometry();
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        const QRect single = w.questionBox->geometry();
        // The wrapped box is at least twice the height of the single line, allowing 2 pixels for
        // rounding.
        QVERIFY(wrapped.height() >= 2 * single.height() - 2);
        // Both are centred on the same band.
        QVERIFY(qAbs(wrapped.center().y() - single.center().y()) <= 1);
        // The one-line box lies within its band, allowing 2 pixels at the top.
        QVERIFY(single.top() >= tw(3960) - 2 && single.bottom() <= tw(3960 + 495));
    }

    // Two separate Application instances, each in its own scope, check the two ways into the
    // runner: from the start window, and from a test file given at start-up.
    void theApplicationLeadsHere()
    {
        QTemporaryDir dir;
        const QString test = dir.filePath(QStringLiteral("Class Test.pdt"));
        QCOMPARE(WriteTestFile(everyKind(), test).status, WriteStatus::Ok);
        {
            // Start window, "Multiple-Choice Tests"; then the games menu and back.
            Application app(dir.path());
            ScriptedPrompts prompts;
            app.state().prompts = &prompts;
            StartWindow &start = app.startWindow();
            start.show();
            start.chooseHyperLabel(1);
            // Firing the start window's Timer2 completes the switch to the runner.
            fireTimer(&start, QStringLiteral("Timer2"));
            McTestWindow &runner = app.mcTestWindow();
            QVERIFY(runner.isVisible() && !start.isVisible());
            // Timer1 is still active after arrival, so the runner's arrival step has not run yet.
            QVERIFY(runner.timer1->isActive());
            QVERIFY(runner.gamesAction->isEnabled());
            runner.gamesAction->trigger();
            MenuWindow &menu = app.menuWindow();
            QVERIFY(menu.isVisible() && !runner.isVisible());
            QVERIFY(menu.testsAction->isEnabled());
            menu.testsAction->trigger();
            QVERIFY(runner.isVisible() && !menu.isVisible());
        }
        {
            // From the command line, straight into the runner with the test loaded.
            Application app(dir.path());
            ScriptedPrompts prompts;
            app.state().prompts = &prompts;
            // Opening with a test file goes straight to the runner. The file is loaded only when
            // Timer1's arrival step runs.
            app.StartWithTestFile(test);
            McTestWindow &runner = app.mcTestWindow();
            QVERIFY(runner.isVisible());
            QVERIFY(fireTimer(&runner, QStringLiteral("Timer1")));
            QCOMPARE(runner.fileNameBox->text(), QStringLiteral(" Class Test"));
            QVERIFY(runner.startButton->isEnabled());
            QCOMPARE(runner.attempt().questionCount(), 5);
            // The test loaded cleanly, with no messages shown.
            QVERIFY(prompts.messages.isEmpty());
        }
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because a Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestMcTestWindow)
#include "test_mctestwindow.moc"
