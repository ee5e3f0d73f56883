// Renders the program's windows, in the states worth seeing, to PNG files.
// Usage: QT_QPA_PLATFORM=offscreen snapshot OUTPUT_FOLDER [--app APP_FOLDER] [--full-screen]
//        [--accessibility] [NAME...]
// Without names every window is rendered; the names are listed by --list.
// --full-screen shows the large windows over the whole screen, as on a
// projector: give the screen's size to the offscreen platform, e.g.
// QT_QPA_PLATFORM=offscreen:configfile=tools/screen-1920x1080.json
// --accessibility writes what a screen reader finds in each window beside its
// picture (NAME.accessible.txt) and fails when a control has no name.
// --language CODE speaks that language ("fr", "de", "es"; English without).
// --check-text writes no pictures: it fails when the text of a visible label
// or button does not show whole in its box, listing each one.
#include "editor/quizeditorwindow.h"
#include "games/connections/blockoptions.h"
#include "games/connections/connectionswindow.h"
#include "games/millionaire/lifelinewindows.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"
#include "games/races/raceoptions.h"
#include "games/races/raceswindow.h"
#include "games/sky/skyoptions.h"
#include "games/sky/skywindow.h"
#include "games/snakes/snakeoptions.h"
#include "games/snakes/snakesquestions.h"
#include "games/snakes/snakeswindow.h"
#include "mctest/classresultswindow.h"
#include "mctest/mctestwindow.h"
#include "mctest/results.h"
#include "mctest/testdialogs.h"
#include "questions/seams.h"
#include "shell/dialogs.h"
#include "shell/language.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "shell/tipbox.h"
#include "widgets/animatedpicture.h"
#include "widgets/answerarea.h"
#include "widgets/charpalettes.h"
#include "widgets/uikit.h"
#include "widgets/wrapcheckbox.h"

#include "classgame/classgame.h"
#include "classgame/classgamewindow.h"
#include "mctest/livetest.h"
#include "mctest/livetestwindow.h"
#include "mctest/testeditordialogs.h"
#include "mctest/testeditorwindow.h"
#include "shell/importdialog.h"
#include "support/accessibilitywalk.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Everything one shot runs against. main builds a fresh one for each shot, so no shot sees
// another's state. `state` is declared last because C++ builds members in declaration order, and
// it takes the random, sound and clock members, which must already exist.
struct Environment
{
    ScriptedRandom random{{0.1, 0.6, 0.3, 0.8, 0.5}};
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 30, 0))};
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
};

// Three rounds of event processing let show, layout and paint events take effect before a picture
// is grabbed. Events posted while the first round is being handled are taken by the later rounds.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Large windows are shown over the whole screen.
bool g_fullScreen = false;
// Each window's accessibility tree is written beside its picture, and a
// control a user can act on with no name fails the run.
bool g_accessibility = false;

bool checkNames(QWidget *window, const QString &folder, const QString &name)
{
    // If the tree file cannot be opened it is not written, but the check for unnamed controls
    // still runs and still decides the result.
    QFile tree(QDir(folder).filePath(name + QStringLiteral(".accessible.txt")));
    if (tree.open(QIODevice::WriteOnly))
        tree.write(accessibility::describe(accessibility::walk(window)).toUtf8());
    // Each control without a name is printed with its path and role. The result is true only when
    // the list is empty.
    const auto missing = accessibility::unnamed(window);
    for (const auto &c : missing)
        std::printf("UNNAMED %s: %s [%s]\n", qPrintable(name), qPrintable(c.path), qPrintable(c.role));
    return missing.isEmpty();
}

// Each window's labels and buttons are measured instead of pictured.
bool g_checkText = false;

// The text a label or a button draws, in the font it draws it in, needs no
// more room than its box leaves it: across, and down where it takes more
// than one line. Each text that does not is listed.
bool checkTextWhole(QWidget *window, const QString &name)
{
    // Cleared at the first text that does not fit. Checking goes on, so one run lists every cut
    // text in the window.
    bool whole = true;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window);
    for (QWidget *control : controls) {
        // isVisible() is false for a control inside a hidden parent too, so hidden pages and tabs
        // are not measured. A widget that is its own window is left for its own shot.
        if (!control->isVisible() || control->isWindow())
            continue;
        QString text;
        QRect box;
        int flags = Qt::AlignLeft | Qt::AlignTop;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            // A picture or rich text is drawn in a way these plain-text metrics do not model, so
            // such labels are skipped. An AutoText label whose text looks like markup counts as
            // rich text.
            if (!label->pixmap().isNull() || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                continue;
            text = label->text();
            const int m = label->margin();
            // contentsRect already leaves out the frame and contents margins, and the label's
            // margin is then taken from each side. For example, 200 x 40 contents with a margin of
            // 4 leave a 192 x 32 box.
            box = label->contentsRect().adjusted(m, m, -m, -m);
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            text = button->text();
            // "&&" draws a single '&', while a lone '&' marks a shortcut and draws nothing. "&&"
            // is parked as \x01 so that remove('&') spares it, then restored. For example, "Save
            // && &Quit" is measured as "Save & Quit".
            text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            if (auto *wrapping = dynamic_cast<WrapCheckBox *>(button)) {
                // This box reports its own caption rectangle, and its caption wraps, so word wrap
                // is measured as well.
                box = wrapping->captionRect();
                flags |= Qt::TextWordWrap;
            } else {
                // The style works out where a button of this kind puts its text. The result is cut
                // to the button's own rectangle, so the box is never larger than the widget.
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QStyle::SubElement part =
                    qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                    : qobject_cast<QCheckBox *>(button)  ? QStyle::SE_CheckBoxContents
                                                         : QStyle::SE_PushButtonContents;
                box = button->style()->subElementRect(part, &option, button) & button->rect();
                // An icon sits to the left of the text: its width plus a 4 pixel gap is taken from
                // the box.
                if (!button->icon().isNull())
                    box.setLeft(box.left() + button->iconSize().width() + 4);
            }
        } else {
            continue;
        }
        // A control with no visible text has nothing that can be cut.
        if (text.trimmed().isEmpty())
            continue;
        const QFontMetrics metrics(control->font());
        // The width is the box's and the height is 1 << 20 (1048576) pixels, so wrapping follows
        // the real width and the height never limits the result. `needed` is the room the text
        // asks for.
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
        // One line keeps its letters inside the box: the spacing above and
        // below them may overhang it.
        const bool oneLine = needed.height() <= metrics.lineSpacing();
        const bool across = needed.width() <= box.width();
        // One line is judged by the height of its letters alone. For example, letters 12 pixels
        // tall pass in a 14 pixel box even when the line spacing is 16. Several lines must fit
        // their full height.
        const bool down = oneLine ? metrics.tightBoundingRect(text).height() <= box.height()
                                  : needed.height() <= box.height();
        if (across && down)
            continue;
        whole = false;
        // Each cut text gets one CUT line: the control's object name, the text, the size it needs,
        // the size it has and the font's point size.
        std::printf("CUT %s: %s \"%s\" needs %dx%d, has %dx%d at %.2f pt\n", qPrintable(name),
                    qPrintable(control->objectName()), qPrintable(text), needed.width(), needed.height(),
                    box.width(), box.height(), control->font().pointSizeF());
    }
    return whole;
}

bool save(QWidget *window, const QString &folder, const QString &name)
{
    // Full-screen mode applies to main windows only; dialogs keep their own size.
    if (g_fullScreen && qobject_cast<QMainWindow *>(window)) {
        window->showFullScreen();
    } else {
        // A large window fits the screen as the program fits it (a small
        // screen: 1024 x 600, 1366 x 768).
        if (qobject_cast<QMainWindow *>(window) && !window->isVisible())
            centreOnScreen(window);
        window->show();
    }
    settle();
    // When measuring text, no picture is written and the accessibility tree is not checked.
    if (g_checkText) {
        window->grab(); // drawn once, as on the screen
        return checkTextWhole(window, name);
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    // The PNG goes to FOLDER/NAME.png. "wrote" or "FAILED" is printed either way, so the log lists
    // every file tried.
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    if (g_accessibility)
        return checkNames(window, folder, name) && ok;
    return ok;
}

using Shot = std::function<bool(Environment &, const QString &)>;

// Opens a sample quiz for the game windows.
void openSample(Environment &env, const QString &name)
{
    // Opens the quiz from the application folder, then clears the used marks so that each scene
    // starts from the same marks however many scenes ran before it.
    OpenQuestionBank(env.state.bank, env.state.folders.application + name);
    ClearUsedMarks(env.state.usedMarks);
}

// A game window with its shared dialogs and options window, on the General
// Knowledge sample, past its start-up (Timer1); shown first where the
// start-up is to find it on the screen.
template <class Window, class Options> struct GameScene
{
    // Declared in this order because the window's constructor takes the dialogs and the options,
    // and members are built in declaration order.
    SharedDialogs dialogs;
    Options options;
    Window window;

    explicit GameScene(Environment &env, bool shownFirst = false)
        : dialogs(env.state), options(env.state), window(env.state, dialogs, options)
    {
        // The sample is opened before Timer1 fires, so the window's start-up finds a quiz in the
        // shared state.
        openSample(env, QStringLiteral("General Knowledge.pdg"));
        if (shownFirst)
            window.show();
        fireTimer(&window, QStringLiteral("Timer1"));
    }
};

// Plays Millionaire through its window up to L right answers and shows the
// next question's four answers.
void playMillionaireTo(MillionaireWindow &window, int L)
{
    window.clickStart();
    // Each pass shows a question's answers with four TimerDisplay firings, then answers rightly
    // and moves on. The last pass stops after showing. For example, L = 2 answers the first two
    // questions and leaves the third one's answers on the screen.
    for (int i = 0; i <= L; ++i) {
        for (int k = 0; k < 4; ++k)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
        if (i == L)
            break;
        // correctBox 0 to 3 maps to the keys 'a' to 'd'.
        window.pressKey('a' + window.game().round().current().correctBox);
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
        window.clickNext();
    }
}

// The test runner with a test of the application folder loaded and an attempt
// started, at question k; `act` answers before the picture is taken.
bool runnerShot(Environment &env, const QString &out, const QString &name, const QString &testPath, int k,
                const std::function<void(McTestWindow &)> &act = {})
{
    SharedDialogs dialogs(env.state);
    McTestWindow runner(env.state, dialogs);
    runner.show();
    // The next file prompt returns this path, so loadTest opens it with no chooser on the screen.
    env.prompts.fileAnswers = {testPath};
    runner.loadTest();
    if (k > 0) {
        // The name dialog of the attempt is filled in and confirmed as it opens, so startAttempt
        // goes on without anyone typing. The hook stays set for the rest of the shot.
        env.prompts.onModal = [](QWidget *w) {
            if (auto *name = qobject_cast<GetName2Dialog *>(w)) {
                name->text1->setText(QStringLiteral("Pupil One"));
                name->pressOk();
            }
        };
        runner.startAttempt();
        // After startAttempt the runner stands on question 1, so k - 1 steps reach question k. For
        // example, k = 3 takes two steps.
        for (int i = 1; i < k; ++i)
            runner.goNext();
    }
    if (act)
        act(runner);
    return save(&runner, out, name);
}

// Connections with two named sides and a sample quiz open, at its entry.
struct ConnectionsScene
{
    // Declared in this order for the same reason as in GameScene: the window's constructor takes
    // the dialogs and the options.
    SharedDialogs dialogs;
    BlockOptionsDialog options;
    ConnectionsWindow window;

    explicit ConnectionsScene(Environment &env)
        : dialogs(env.state), options(env.state), window(env.state, dialogs, options)
    {
        // The side names are set before the window's start-up runs, so it finds both of them.
        env.state.twoPlayer.names = {QStringLiteral("Red Team"), QStringLiteral("Blue Team")};
        openSample(env, QStringLiteral("General Knowledge.pdg"));
        window.show();
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
    }

    // The side to play types a cell's number; the question comes and its
    // four answers appear.
    void ask(int cell)
    {
        // The number is typed into the box and entered as a player would enter it. TimerAsk brings
        // the question, and the four TimerDisplay firings show its answers one by one.
        window.numberBox->setText(QString::number(cell));
        window.enterNumber();
        fireTimer(&window, QStringLiteral("TimerAsk"));
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
    }
    int correctBox() { return window.game().round().current().correctBox; }
    // A whole turn, the cell won or missed.
    void turn(int cell, bool right)
    {
        ask(cell);
        // A wrong answer takes the box after the right one, wrapping at 4. For example, right box
        // 3 gives key 'a'.
        window.pressKey('a' + (right ? correctBox() : (correctBox() + 1) % 4));
        fireTimer(&window, QStringLiteral("TimerCheck"));
        // Only a won cell has TimerWinBox fired. After a miss, the game waits for Next before the
        // other side plays.
        if (right)
            fireTimer(&window, QStringLiteral("TimerWinBox"));
        fireTimer(&window, QStringLiteral("TimerContinue"));
        if (!right)
            window.clickNext();
    }
};

void addConnectionsShots(std::map<QString, Shot> &all)
{
    all[QStringLiteral("connections-entry")] = [](Environment &env, const QString &out) {
        ConnectionsScene scene(env);
        return save(&scene.window, out, QStringLiteral("connections-entry"));
    };
    // Mid-game: cells of both sides, the second side choosing by typing.
    all[QStringLiteral("connections-turn")] = [](Environment &env, const QString &out) {
        ConnectionsScene scene(env);
        scene.window.clickStart();
        // Six turns alternate between the sides, each one winning or missing the cell listed.
        for (const auto &[cell, right] : std::initializer_list<std::pair<int, bool>>{
                 {12, true}, {8, true}, {9, false}, {1, true}, {6, true}, {20, false}})
            scene.turn(cell, right);
        // "1" is only typed, not entered, so the picture shows the second side choosing.
        scene.window.numberBox->setText(QStringLiteral("1"));
        return save(&scene.window, out, QStringLiteral("connections-turn"));
    };
    // A question of the game, the chosen answer waiting for its check.
    all[QStringLiteral("connections-question")] = [](Environment &env, const QString &out) {
        ConnectionsScene scene(env);
        scene.window.clickStart();
        for (const auto &[cell, right] : std::initializer_list<std::pair<int, bool>>{{12, true}, {8, true}})
            scene.turn(cell, right);
        scene.ask(16);
        // This wrong answer differs from the one turn() would pick. TimerCheck is not fired, so
        // the choice is still unchecked when the picture is taken.
        scene.window.pressKey('a' + (scene.correctBox() + 2) % 4);
        return save(&scene.window, out, QStringLiteral("connections-question"));
    };
    // The winning claim: the board with its chain and the end window.
    all[QStringLiteral("connections-win")] = [](Environment &env, const QString &out) {
        ConnectionsScene scene(env);
        scene.window.clickStart();
        // Red along the top row; Blue wins three cells and misses one.
        for (const auto &[red, blue, blueRight] : std::initializer_list<std::tuple<int, int, bool>>{
                 {13, 18, true}, {4, 3, false}, {16, 8, true}, {19, 11, true}}) {
            scene.turn(red, true);
            scene.turn(blue, blueRight);
        }
        // Red's fifth cell, answered rightly, completes the chain that the win timers act on.
        scene.ask(2);
        scene.window.pressKey('a' + scene.correctBox());
        fireTimer(&scene.window, QStringLiteral("TimerCheck"));
        fireTimer(&scene.window, QStringLiteral("TimerWinBox"));
        bool ok = false;
        // The end window is modal, so it can only be pictured from inside the prompt hook while it
        // is open. `ok` stays false, and the shot fails, if that window never opens.
        env.prompts.onModal = [&](QWidget *modal) {
            if (modal == &scene.dialogs.winGame()) {
                ok = save(&scene.window, out, QStringLiteral("connections-win"));
                ok = save(modal, out, QStringLiteral("connections-win-end")) && ok;
            }
        };
        fireTimer(&scene.window, QStringLiteral("TimerWinGame"));
        return ok;
    };
    all[QStringLiteral("blockoptions")] = [](Environment &env, const QString &out) {
        BlockOptionsDialog options(env.state);
        // Names and colour are set before prepare(), so the dialog reads them when it fills its
        // controls.
        env.state.twoPlayer.names = {QStringLiteral("Red Team"), QStringLiteral("Blue Team")};
        env.state.settings.colour2 = 5;
        options.prepare(nullptr);
        options.show();
        // Events are handled before Timer1 fires, so the timer acts on a dialog that is already on
        // the screen.
        settle();
        fireTimer(&options, QStringLiteral("Timer1"));
        return save(&options, out, QStringLiteral("blockoptions"));
    };
}

void addTestRunnerShots(std::map<QString, Shot> &all)
{
    // Builds the path of a test in the application folder at the moment the shot runs, when the
    // environment knows that folder.
    const auto sample = [](Environment &env, const char *file) {
        return env.state.folders.application + QString::fromLatin1(file);
    };
    all[QStringLiteral("mctest")] = [](Environment &env, const QString &out) {
        return runnerShot(env, out, QStringLiteral("mctest"), QString(), 0);
    };
    all[QStringLiteral("mctest-loaded")] = [sample](Environment &env, const QString &out) {
        // k = 0 loads the test but starts no attempt, so the runner shows the loaded test before
        // its first question.
        return runnerShot(env, out, QStringLiteral("mctest-loaded"), sample(env, "Question Types.pdt"), 0);
    };
    all[QStringLiteral("mctest-truefalse")] = [sample](Environment &env, const QString &out) {
        // Questions 1 to 6 of the sample test each show one kind of question. Where given, the
        // last argument clicks an answer before the picture is taken.
        return runnerShot(env, out, QStringLiteral("mctest-truefalse"), sample(env, "Question Types.pdt"), 1,
                          [](McTestWindow &w) { w.trueFalseOptions[0]->click(); });
    };
    all[QStringLiteral("mctest-single")] = [sample](Environment &env, const QString &out) {
        return runnerShot(env, out, QStringLiteral("mctest-single"), sample(env, "Question Types.pdt"), 2,
                          [](McTestWindow &w) { w.optionButtons[1]->click(); });
    };
    all[QStringLiteral("mctest-several-told")] = [sample](Environment &env, const QString &out) {
        return runnerShot(env, out, QStringLiteral("mctest-several-told"), sample(env, "Question Types.pdt"),
                          3, [](McTestWindow &w) {
                              w.checkBoxes[0]->click();
                              w.checkBoxes[3]->click();
                          });
    };
    all[QStringLiteral("mctest-several-not-told")] = [sample](Environment &env, const QString &out) {
        return runnerShot(env, out, QStringLiteral("mctest-several-not-told"),
                          sample(env, "Question Types.pdt"), 4);
    };
    all[QStringLiteral("mctest-picture-fitted")] = [sample](Environment &env, const QString &out) {
        return runnerShot(env, out, QStringLiteral("mctest-picture-fitted"),
                          sample(env, "Question Types.pdt"), 5);
    };
    all[QStringLiteral("mctest-picture-natural")] = [sample](Environment &env, const QString &out) {
        return runnerShot(env, out, QStringLiteral("mctest-picture-natural"),
                          sample(env, "Question Types.pdt"), 6);
    };
    all[QStringLiteral("mctest-long-question")] = [sample](Environment &env, const QString &out) {
        return runnerShot(env, out, QStringLiteral("mctest-long-question"),
                          sample(env, "The Solar System.pdt"), 26);
    };
    // A picture larger than the frame, at its natural size: cut off at the right and bottom.
    all[QStringLiteral("mctest-picture-cut")] = [](Environment &env, const QString &out) {
        // The temporary folder lives until the shot returns, so the runner reads the test and its
        // picture before the folder is removed.
        QTemporaryDir dir;
        TestFile test;
        TestQuestion q;
        q.kind = QuestionKind::TrueFalse;
        q.text = QStringLiteral("The picture is wider and taller than its frame.");
        q.hasPicture = true;
        test.questions = {q};
        const QString path = dir.filePath(QStringLiteral("Large.pdt"));
        WriteTestFile(test, path);
        // The 6 pixel frame is drawn from (3, 3) with size 314 x 194, so its outer edge ends on
        // the image's edge. The diagonal runs corner to corner, so cropping can be seen on both
        // axes.
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(QColor(255, 240, 200));
        QPainter p(&image);
        p.setPen(QPen(Qt::darkBlue, 6));
        p.drawRect(3, 3, 314, 194);
        p.drawLine(0, 0, 320, 200);
        p.end();
        // The picture is stored for question 1 of "Large", the one question of the test written
        // above.
        image.save(PicturePath(TestFolder(path), QStringLiteral("Large"), 1), "BMP");
        return runnerShot(env, out, QStringLiteral("mctest-picture-cut"), path, 1);
    };
    all[QStringLiteral("getname2")] = [](Environment &env, const QString &out) {
        GetName2Dialog name(env.state);
        // prepare() runs before the name is typed, so the typed name is what the picture shows.
        name.prepare();
        name.text1->setText(QStringLiteral("Pupil One"));
        name.startFocusTimer();
        fireTimer(&name, QStringLiteral("Timer1"));
        return save(&name, out, QStringLiteral("getname2"));
    };
    all[QStringLiteral("feedback")] = [](Environment &env, const QString &out) {
        FeedBackFormDialog feedback(env.state);
        // The text uses CRLF line ends and is shown in Verdana at 14 points.
        feedback.setFeedback(
            QStringLiteral("\r\nYou scored 6 out of 10\r\n\r\nAnswers incorrect:\r\n\r\n"
                           "3: The Thames flows through Paris.: false.\r\n\r\n"
                           "6: Which of these are capital cities?\r\nCorrect answer: Paris, Rome\r\n\r\n"
                           "Questions unanswered: 8, 9"),
            pointFont(QStringLiteral("Verdana"), 14));
        return save(&feedback, out, QStringLiteral("feedback"));
    };
    // The note while another computer holds a candidate's results file.
    all[QStringLiteral("wait-results")] = [](Environment &env, const QString &out) {
        WaitResultsDialog wait(env.state);
        ResultsWrite held;
        // A write whose status says another computer holds the lock. The function passed last
        // returns a default ResultsWrite each time it is called.
        held.status = ResultsStatus::LockHeld;
        held.heldBy = QStringLiteral("Pondera on ROOM2-PC");
        wait.prepare(held, 1, [] { return ResultsWrite{}; });
        return save(&wait, out, QStringLiteral("wait-results"));
    };
}

// The live test window on the projector, with a class part of the way through.
void addLiveShots(std::map<QString, Shot> &all)
{
    all[QStringLiteral("live-window")] = [](Environment &env, const QString &out) {
        // A copy of the sample, so that the results files are written beside it.
        QTemporaryDir data;
        // The data folder points at the temporary copy, so results files are written there and not
        // beside the sample. `data` is declared before the window, so it is removed only after the
        // window is gone.
        env.state.folders.data = data.path();
        const QDir app(env.state.folders.application);
        // Every file whose name starts with the test's name is copied, so the test keeps the files
        // that sit beside it.
        for (const QString &name : app.entryList({QStringLiteral("The Solar System*")}, QDir::Files))
            QFile::copy(app.filePath(name), data.filePath(name));
        TestAttempt loaded;
        loaded.LoadTest(data.filePath(QStringLiteral("The Solar System.pdt")), env.random, {});
        LiveTestWindow window(env.state);
        // The shot fails, and writes no picture, when the live test cannot be opened.
        if (!window.open(loaded, 0, nullptr))
            return false;
        LiveTest &live = *window.live();
        // Each request is a form POST carrying the given session cookie, sent straight to the live
        // test's handler with no network in between.
        auto post = [&live](const QByteArray &path, const QByteArray &body, const QByteArray &cookie) {
            LiveRequest r;
            r.method = "POST";
            r.path = path;
            r.body = body;
            r.cookie = cookie;
            r.contentType = "application/x-www-form-urlencoded";
            r.address = QStringLiteral("192.168.1.20");
            return live.handle(r);
        };
        // The live test is started before anyone joins.
        live.start();
        // A class of thirty, seven of them finished.
        const QStringList first{QStringLiteral("Amira"), QStringLiteral("Ben"),   QStringLiteral("Chloe"),
                                QStringLiteral("Dev"),   QStringLiteral("Ella"),  QStringLiteral("Finn"),
                                QStringLiteral("Grace"), QStringLiteral("Hamza"), QStringLiteral("Isla"),
                                QStringLiteral("Jonah")};
        const QStringList last{QStringLiteral("Khan"), QStringLiteral("Okafor"), QStringLiteral("Martin")};
        QStringList names;
        // The 30 names take first[i % 10] and last[i / 10]. For example, i = 13 gives the fourth
        // first name with the second last name, and i = 0 to 9 all take the first last name.
        for (int i = 0; i < 30; ++i)
            names << first[i % 10] + u' ' + last[i / 10];
        for (int i = 0; i < names.size(); ++i) {
            const LiveResponse joined =
                post("/join",
                     "code=" + live.joinCode().toUtf8() + "&name=" + QUrl::toPercentEncoding(names[i]), {});
            QByteArray cookie;
            for (const auto &h : joined.headers)
                if (h.first == "Set-Cookie")
                    cookie = h.second.left(h.second.indexOf(';'));
            // i % 4 == 0 with i < 28 picks i = 0, 4, 8, 12, 16, 20 and 24: seven pupils who
            // finish.
            const bool finishes = i % 4 == 0 && i < 28;
            // Finishers go through 26 questions. The others stop at 1 + (7 * i) % 25: for example,
            // i = 1 reaches 8 and i = 5 reaches 11.
            const int reached = finishes ? 26 : 1 + (7 * i) % 25;
            for (int k = 1; k <= reached; ++k) {
                // Each question is gone to and then answered. The selection (k + i) % 2
                // alternates, so the class's answers are spread.
                post("/go", "check=0&to=" + QByteArray::number(k), cookie);
                post("/answer", "q=" + QByteArray::number(k) + "&sel=" + QByteArray::number((k + i) % 2),
                     cookie);
            }
            if (finishes)
                post("/finish", "passed=2", cookie);
        }
        // One pupil lost the session: the name is asked for again.
        post("/join", "code=" + live.joinCode().toUtf8() + "&name=" + QUrl::toPercentEncoding(names[5]), {});
        // TimerRefresh is fired after all requests, so the window's tables show the whole class.
        fireTimer(&window, QStringLiteral("TimerRefresh"));
        // The projector's screen.
        window.showNormal();
        // The window is set to a 1920 x 1080 projector size after showNormal, so the picture has
        // that size whatever screen is in use.
        window.resize(1920, 1080);
        const bool ok = save(&window, out, QStringLiteral("live-window"));
        // The live test is closed before the window and the copied data are destroyed.
        live.close();
        return ok;
    };
}

// At the races: a turn of the side named, through the window's own timers.
// A right answer gallops `gallopTicks` steps.
void raceTurn(RacesWindow &window, bool right, int gallopTicks = 60)
{
    // TimerAsk brings the question, and four TimerDisplay firings show its answers.
    fireTimer(&window, QStringLiteral("TimerAsk"));
    for (int k = 0; k < 4; ++k)
        fireTimer(&window, QStringLiteral("TimerDisplay"));
    const int correct = window.game().round().current().correctBox;
    // A wrong answer takes the box after the right one, as in the other games.
    window.pressKey('a' + (right ? correct : (correct + 1) % 4));
    fireTimer(&window, QStringLiteral("TimerCheck"));
    // A wrong answer ends the turn with Next; no horse moves.
    if (!right) {
        window.clickNext();
        return;
    }
    // Only the galloping horse's timer is fired. Its name carries that horse's number from
    // gallopingHorse(), in the form "TimerMoveHorse(N)".
    const QString gallop = QStringLiteral("TimerMoveHorse(%1)").arg(window.game().gallopingHorse());
    for (int i = 0; i < gallopTicks; ++i)
        fireTimer(&window, gallop);
}

void moveFence(RacesWindow &window, int ticks)
{
    // Each tick fires the fence timer and the start timer together, so the two move in step.
    for (int i = 0; i < ticks; ++i) {
        fireTimer(&window, QStringLiteral("TimerMoveFence"));
        fireTimer(&window, QStringLiteral("TimerMoveStart"));
    }
}

// A race window with the sample quiz open and two named players.
struct RaceShot
{
    // Declared before the window, which takes the dialogs and options in its constructor.
    SharedDialogs dialogs;
    RaceOptionsDialog options;
    RacesWindow window;
    explicit RaceShot(Environment &env)
        : dialogs(env.state), options(env.state), window(env.state, dialogs, options)
    {
        // The names are set before the window is built and its start-up runs.
        env.state.twoPlayer.names = {QStringLiteral("Red Rum"), QStringLiteral("Blue Team")};
        openSample(env, QStringLiteral("General Knowledge.pdg"));
        window.show();
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
    }
};

void addRaceShots(std::map<QString, Shot> &all)
{
    all[QStringLiteral("races-ready")] = [](Environment &env, const QString &out) {
        RaceShot shot(env);
        return save(&shot.window, out, QStringLiteral("races-ready"));
    };
    // The start of a race: the first side named, its question shown.
    all[QStringLiteral("races-start")] = [](Environment &env, const QString &out) {
        RaceShot shot(env);
        shot.window.clickStart();
        // After 12 ticks of fence and start movement the first picture is taken. The same scene
        // then asks its first question for the second picture.
        moveFence(shot.window, 12);
        bool ok = save(&shot.window, out, QStringLiteral("races-start"));
        fireTimer(&shot.window, QStringLiteral("TimerAsk"));
        for (int k = 0; k < 4; ++k)
            fireTimer(&shot.window, QStringLiteral("TimerDisplay"));
        // The first save has already run, so both pictures are written even when the first one
        // failed.
        return save(&shot.window, out, QStringLiteral("races-question")) && ok;
    };
    // A gallop half-way, after a wrong answer by the other side.
    all[QStringLiteral("races-gallop")] = [](Environment &env, const QString &out) {
        RaceShot shot(env);
        shot.window.clickStart();
        // The sequence is: 80 ticks, a right turn of 60 steps, 60 ticks, a miss, then a right turn
        // of only 30 steps and 45 more ticks, so the second gallop stops part way.
        moveFence(shot.window, 80);
        raceTurn(shot.window, true);
        moveFence(shot.window, 60);
        raceTurn(shot.window, false);
        raceTurn(shot.window, true, 30);
        moveFence(shot.window, 45);
        return save(&shot.window, out, QStringLiteral("races-gallop"));
    };
    // The finish: the winner past the mark, the finish line and sign coming
    // in, then the win window.
    all[QStringLiteral("races-finish")] = [](Environment &env, const QString &out) {
        RaceShot shot(env);
        shot.window.clickStart();
        moveFence(shot.window, 80);
        // At most 30 turns are played; the loop stops early once the game is won. Side 2 always
        // answers rightly, and the other side only on turns 0, 3, 6 and so on.
        for (int turn = 0; turn < 30 && shot.window.game().phase() != RacePhase::Won; ++turn) {
            raceTurn(shot.window, shot.window.game().side() == 2 || turn % 3 == 0);
            // Six TimerMoveHorse2 firings follow each turn.
            for (int i = 0; i < 6; ++i)
                fireTimer(&shot.window, QStringLiteral("TimerMoveHorse2"));
        }
        // 40 ticks of TimerEnd and TimerMoveFence bring in the finish line and sign before the
        // board is pictured.
        for (int i = 0; i < 40; ++i) {
            fireTimer(&shot.window, QStringLiteral("TimerEnd"));
            fireTimer(&shot.window, QStringLiteral("TimerMoveFence"));
        }
        bool ok = save(&shot.window, out, QStringLiteral("races-finish"));
        // The win window is found by its object name, and its picture is taken while it is open.
        env.prompts.onModal = [&](QWidget *modal) {
            if (modal->objectName() == QLatin1String("WinGame"))
                ok = save(modal, out, QStringLiteral("races-win")) && ok;
        };
        fireTimer(&shot.window, QStringLiteral("TimerWinGame"));
        return ok;
    };
    all[QStringLiteral("raceoptions")] = [](Environment &env, const QString &out) {
        RaceOptionsDialog options(env.state);
        env.state.twoPlayer.names = {QStringLiteral("Red Rum"), QStringLiteral("Blue Team")};
        // The names and colour are set before prepare(), so the dialog shows them.
        env.state.settings.colour1 = 3;
        options.prepare(nullptr);
        options.show(); // its timer acts once it is on the screen
        fireTimer(&options, QStringLiteral("Timer1"));
        return save(&options, out, QStringLiteral("raceoptions"));
    };
}

// Snakes and Ladders: the window with the sample quiz open and two named
// sides; `act` sets up the game before the picture is taken.
bool snakesShot(Environment &env, const QString &out, const QString &name,
                const std::function<bool(SnakesWindow &, SharedDialogs &)> &act)
{
    // The dialogs and options are built first, and the names and sample quiz are set before the
    // window exists, so its constructor and start-up see them. The window shows before Timer1
    // fires.
    SharedDialogs dialogs(env.state);
    SnakeOptionsDialog options(env.state);
    env.state.twoPlayer.names = {QStringLiteral("Red Team"), QStringLiteral("Blue Team")};
    openSample(env, QStringLiteral("General Knowledge.pdg"));
    SnakesWindow window(env.state, dialogs, options);
    window.show();
    window.startTimer1();
    fireTimer(&window, QStringLiteral("Timer1"));
    // When `act` returns false the shot fails with no picture written. That happens when the game
    // did not reach the state the picture needs.
    if (!act(window, dialogs))
        return false;
    return save(&window, out, name);
}

void addSnakesShots(std::map<QString, Shot> &all)
{
    all[QStringLiteral("snakes-entry")] = [](Environment &env, const QString &out) {
        return snakesShot(env, out, QStringLiteral("snakes-entry"),
                          [](SnakesWindow &, SharedDialogs &) { return true; });
    };
    // Both tokens on the board, two dice in the middle of their roll.
    all[QStringLiteral("snakes-rolling")] = [](Environment &env, const QString &out) {
        // Two dice are turned on in the shared state before the window is built.
        env.state.run.snakesTwoDice = true;
        // static because the game keeps a pointer to it after this function returns. It is built
        // once per process.
        static ScriptedRandom dice({0.4, 0.9});
        return snakesShot(env, out, QStringLiteral("snakes-rolling"),
                          [&env](SnakesWindow &w, SharedDialogs &) {
                              w.game().setDiceRandom(&dice);
                              w.clickStart();
                              // Tokens are placed directly on the board and the board is redrawn,
                              // so the game need not be played to get there.
                              w.game().board().placeToken(0, 23);
                              w.game().board().placeToken(1, 46);
                              w.refreshBoard();
                              w.clickThrow();
                              // Each die's animation is prepared, then advanced six frames, so the
                              // dice are caught mid-roll.
                              for (AnimatedPicture *roll : w.diceRoll) {
                                  fireTimer(roll, QStringLiteral("TimerPrepare"));
                                  for (int i = 0; i < 6; ++i)
                                      fireTimer(roll, QStringLiteral("TimerFrame"));
                              }
                              return true;
                          });
    };
    // Both tokens on one square: the marker; the second side's turn.
    all[QStringLiteral("snakes-twotokens")] = [](Environment &env, const QString &out) {
        env.state.settings.colour1 = 5;
        env.state.settings.colour2 = 6;
        return snakesShot(env, out, QStringLiteral("snakes-twotokens"), [](SnakesWindow &w, SharedDialogs &) {
            w.clickStart();
            // Side 1 is placed first and side 0 second.
            w.game().board().placeToken(1, 66);
            w.game().board().placeToken(0, 66);
            w.refreshBoard();
            return true;
        });
    };
    // Half way up the long ladder from 28 and down the long snake from 87.
    all[QStringLiteral("snakes-climbing")] = [](Environment &env, const QString &out) {
        // Questions are off, so a throw moves the token without a question in between.
        env.state.run.snakesWithoutQuestions = true;
        static ScriptedRandom dice({0.5});
        return snakesShot(env, out, QStringLiteral("snakes-climbing"), [](SnakesWindow &w, SharedDialogs &) {
            w.game().setDiceRandom(&dice);
            w.clickStart();
            w.game().board().placeToken(0, 24);
            w.game().board().placeToken(1, 87);
            w.clickThrow();
            // Fires whichever of the window's timers is active first in `timers` order, one at a
            // time, until the ladder timer runs. The guard of 2000 firings keeps a game that never
            // reaches the ladder from looping for ever.
            for (int guard = 0; guard < 2000 && !w.timers[size_t(SnakesTimer::UpLadder)]->isActive();
                 ++guard) {
                for (QTimer *t : w.timers)
                    if (t->isActive()) {
                        fireTimer(&w, t->objectName());
                        break;
                    }
            }
            // 55 steps of the climb leave the token part way up the ladder.
            for (int i = 0; i < 55; ++i)
                fireTimer(&w, QStringLiteral("TimerUpLadder"));
            // The shot counts only if side 0 is still recorded on square 28.
            return w.game().board().square(0) == 28;
        });
    };
    // The question window with its four answers, the chosen one wrong, the
    // right one green.
    all[QStringLiteral("snakes-question")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        openSample(env, QStringLiteral("General Knowledge.pdg"));
        // A question round is built for Snakes straight from the shared bank, random source and
        // used marks, with no game window involved.
        QuestionRound round(scheduleFor(GameKind::Snakes), env.state.bank, env.state.usedMarks,
                            env.state.random);
        round.prepare(0);
        QuestionsWindow questions(round);
        questions.setDisplayFont(env.state.bank.font);
        // TimerDisplay is fired five times, once more than the four answers.
        questions.ask(nullptr);
        questions.show();
        for (int i = 0; i < 5; ++i)
            fireTimer(&questions, QStringLiteral("TimerDisplay"));
        // A wrong answer is chosen, then TimerCheck marks it wrong and the right one green.
        questions.pressKey('a' + (round.current().correctBox + 1) % 4);
        fireTimer(&questions, QStringLiteral("TimerCheck"));
        return save(&questions, out, QStringLiteral("snakes-question"));
    };
    // The win: the window in front of the board, the winner's token on 100.
    all[QStringLiteral("snakes-win")] = [](Environment &env, const QString &out) {
        // static for the same reason as the other dice: the game keeps a pointer to it.
        static ScriptedRandom dice({0.9});
        bool ok = false;
        const bool shown = snakesShot(env, out, QStringLiteral("snakes-win-board"),
                                      [&](SnakesWindow &w, SharedDialogs &dialogs) {
                                          w.game().setDiceRandom(&dice);
                                          w.clickStart();
                                          w.game().board().placeToken(0, 94);
                                          w.game().board().placeToken(1, 52);
                                          w.clickThrow();
                                          // The hook is set before play starts, so it is ready
                                          // when the win window opens. The end window is pictured
                                          // first and the game window second.
                                          env.prompts.onModal = [&](QWidget *modal) {
                                              if (modal == &dialogs.winGame()) {
                                                  ok = save(modal, out, QStringLiteral("snakes-win"));
                                                  ok = save(&w, out, QStringLiteral("snakes-win-game")) && ok;
                                              }
                                          };
                                          // Active timers are fired one at a time until the game
                                          // stops playing, with a guard of 3000 firings.
                                          // snakesShot then writes "snakes-win-board" after `act`
                                          // returns.
                                          for (int guard = 0; guard < 3000 && w.game().playing(); ++guard)
                                              for (QTimer *t : w.timers)
                                                  if (t->isActive()) {
                                                      fireTimer(&w, t->objectName());
                                                      break;
                                                  }
                                          return true;
                                      });
        // The shot passes only if the board picture and both pictures taken while the win window
        // was open were written.
        return shown && ok;
    };
    // The longest names the options allow, the second side's turn, the
    // questions off (Ctrl+N); Start and "Throw the dice" disabled while the
    // token moves.
    all[QStringLiteral("snakes-longnames")] = [](Environment &env, const QString &out) {
        static ScriptedRandom dice({0.4});
        return snakesShot(env, out, QStringLiteral("snakes-longnames"),
                          [&env](SnakesWindow &w, SharedDialogs &) {
                              // The names change after the window was built, so the window shows
                              // them only where it reads them again.
                              env.state.twoPlayer.names = {QStringLiteral("Mohammed Abdullah Rahman"),
                                                           QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWW")};
                              w.game().setDiceRandom(&dice);
                              w.toggleNoQuestions();
                              w.clickStart();
                              w.clickThrow();
                              // Timers are fired until "Throw the dice" is enabled again, that is,
                              // once the token has stopped. The guard caps the loop at 2000
                              // firings.
                              for (int guard = 0; guard < 2000 && !w.throwButton->isEnabled(); ++guard)
                                  for (QTimer *t : w.timers)
                                      if (t->isActive()) {
                                          fireTimer(&w, t->objectName());
                                          break;
                                      }
                              // The shot passes only if the turn has passed to side 2.
                              return w.game().sideToMove() == 2;
                          });
    };
    all[QStringLiteral("snakeoptions")] = [](Environment &env, const QString &out) {
        SnakeOptionsDialog options(env.state);
        // The second side's name is left empty.
        env.state.twoPlayer.names = {QStringLiteral("Red Team"), QString()};
        env.state.settings.colour2 = 4;
        options.prepare(nullptr);
        fireTimer(&options, QStringLiteral("Timer1"));
        return save(&options, out, QStringLiteral("snakeoptions"));
    };
}

// Plays Vuz Ivu'v aze Zazid through its window up to n right answers and
// shows the next question's four answers. Pass 0 is used on question
// `passAt` (none when negative).
void playSkyTo(SkyWindow &window, int n, int passAt = -1)
{
    window.clickStart();
    // The loop works like Millionaire's: show four answers, answer rightly, check, Next. The last
    // pass only shows.
    for (int i = 0; i <= n; ++i) {
        for (int k = 0; k < 4; ++k)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
        if (i == n)
            break;
        // On question `passAt` the pass is used and the replacement question is shown. The loop
        // then answers the replacement, so passing does not lower the count of right answers. For
        // example, playSkyTo(w, 5, 2) passes on the third question and still gives five right
        // answers.
        if (i == passAt) {
            window.clickPass(0);
            fireTimer(&window, QStringLiteral("TimerPass"));
            window.clickNext();
            for (int k = 0; k < 4; ++k)
                fireTimer(&window, QStringLiteral("TimerDisplay"));
        }
        window.pressKey('a' + window.game().round().current().correctBox);
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
        window.clickNext();
    }
}

// Moves the clock on and lets the game's clock see it.
void skyClockAfter(Environment &env, SkyWindow &window, int seconds)
{
    // Seconds are turned into milliseconds: 83 gives 83000. TimerTime is fired afterwards so the
    // game reads the new time.
    env.clock.advance(seconds * 1000LL);
    fireTimer(&window, QStringLiteral("TimerTime"));
}

void addSkyShots(std::map<QString, Shot> &all)
{
    all[QStringLiteral("sky-entry")] = [](Environment &env, const QString &out) {
        GameScene<SkyWindow, SkyOptionsDialog> scene(env);
        // The structured binding only names the scene's members; nothing is copied.
        auto &[dialogs, options, window] = scene;
        return save(&window, out, QStringLiteral("sky-entry"));
    };
    // Five right, a pass used, the clock at 3:37, the sixth question's answers all shown.
    all[QStringLiteral("sky-question")] = [](Environment &env, const QString &out) {
        GameScene<SkyWindow, SkyOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playSkyTo(window, 5, 2);
        skyClockAfter(env, window, 83);
        return save(&window, out, QStringLiteral("sky-question"));
    };
    // A wrong answer chosen, the right one green; the end is to come.
    all[QStringLiteral("sky-wrong")] = [](Environment &env, const QString &out) {
        GameScene<SkyWindow, SkyOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playSkyTo(window, 14);
        skyClockAfter(env, window, 200);
        // After 14 right answers, the wrong box is chosen and checked, with nothing fired after
        // the check.
        window.pressKey('a' + (window.game().round().current().correctBox + 1) % 4);
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
        return save(&window, out, QStringLiteral("sky-wrong"));
    };
    // Time runs out after eleven right: the end window in front of the game.
    all[QStringLiteral("sky-end")] = [](Environment &env, const QString &out) {
        // Shown before start-up, as this shot needs.
        GameScene<SkyWindow, SkyOptionsDialog> scene(env, true);
        auto &[dialogs, options, window] = scene;
        playSkyTo(window, 11);
        skyClockAfter(env, window, 300);
        bool ok = false;
        // As in the other end shots, the end window is pictured from inside the hook. `ok` stays
        // false if it never opens.
        env.prompts.onModal = [&](QWidget *modal) {
            if (modal == &dialogs.winGame()) {
                ok = save(modal, out, QStringLiteral("sky-end"));
                ok = save(&window, out, QStringLiteral("sky-end-game")) && ok;
            }
        };
        fireTimer(&window, QStringLiteral("TimerEnd"));
        return ok;
    };
    // A best score with a name; the window back at its entry with the scoreboard.
    all[QStringLiteral("sky-best")] = [](Environment &env, const QString &out) {
        GameScene<SkyWindow, SkyOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playSkyTo(window, 17);
        // After 17 right answers, a wrong one ends the run.
        window.pressKey('a' + (window.game().round().current().correctBox + 1) % 4);
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
        env.prompts.onModal = [&](QWidget *modal) {
            // The name dialog is filled in but not pictured. The picture comes after the window
            // has returned to its entry.
            if (modal == &dialogs.getName())
                dialogs.getName().text1->setText(QStringLiteral("Blue Team"));
        };
        fireTimer(&window, QStringLiteral("TimerEnd"));
        return save(&window, out, QStringLiteral("sky-best"));
    };
    // The longest end of all: the top of the ladder.
    all[QStringLiteral("sky-end-top")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        // The end window's text is put together from the game's own lines, with kSkyTop for the
        // top of the ladder, and no game is played.
        dialogs.winGame().setResult(SkyGame::RatingLine(kSkyTop, false) + u'\n' +
                                    SkyGame::PrizeLine(kSkyTop));
        return save(&dialogs.winGame(), out, QStringLiteral("sky-end-top"));
    };
    all[QStringLiteral("skyoptions")] = [](Environment &env, const QString &out) {
        SkyOptionsDialog options(env.state);
        options.prepare(nullptr);
        fireTimer(&options, QStringLiteral("Timer1"));
        return save(&options, out, QStringLiteral("skyoptions"));
    };
}

// The class results window over a class of twelve made-up candidates, some
// with earlier attempts, one of them out of a damaged file.
// The class plays Millionaire on the projector: the lobby with thirty pupils,
// a question with the votes growing, the board after it and the podium.
void addClassGameShots(std::map<QString, Shot> &all)
{
    // Four shots share one body. Each one replays the game up to its own stage and saves there, so
    // later stages repeat every step of the earlier ones.
    for (const char *stage : {"class-lobby", "class-votes", "class-board", "class-podium"}) {
        const QString name = QString::fromLatin1(stage);
        // The shot's name is captured by value, because `stage` changes on each pass of the loop.
        all[name] = [name](Environment &env, const QString &out) {
            GameScene<MillionaireWindow, MillOptionsDialog> scene(env, true);
            MillionaireWindow &window = scene.window;
            // A copy of the sample, so that the class's table is written beside it.
            QTemporaryDir data;
            const QString quiz = data.filePath(QStringLiteral("General Knowledge.pdg"));
            QFile::copy(env.state.folders.application + QStringLiteral("General Knowledge.pdg"), quiz);
            // The quiz opened by the scene is replaced by the temporary copy.
            OpenQuestionBank(env.state.bank, quiz);
            setFullScreen(&window, true);
            // Full screen is set and events are handled before the class panel opens, so the panel
            // opens onto the laid-out window.
            settle();
            ClassGameWindow panel(env.state);
            // The shot fails, with no picture, when the class game cannot be opened.
            if (!panel.open(&window, window.answerArea, 0))
                return false;
            ClassGame &game = *panel.game();
            // A fixed join code, so that every join request can carry it.
            game.setJoinCode(QStringLiteral("4827"));
            auto request = [&game](const QByteArray &path, const QByteArray &body, const QByteArray &cookie) {
                LiveRequest r;
                r.method = "POST";
                r.path = path;
                r.body = body;
                r.cookie = cookie;
                r.contentType = "application/x-www-form-urlencoded";
                r.address = QStringLiteral("192.168.1.20");
                return game.handle(r);
            };
            const QStringList first{QStringLiteral("Amira"), QStringLiteral("Ben"),   QStringLiteral("Chloe"),
                                    QStringLiteral("Dev"),   QStringLiteral("Ella"),  QStringLiteral("Finn"),
                                    QStringLiteral("Grace"), QStringLiteral("Hamza"), QStringLiteral("Isla"),
                                    QStringLiteral("Jonah")};
            const QStringList last{QStringLiteral("Khan"), QStringLiteral("Okafor"),
                                   QStringLiteral("Martin")};
            QList<QByteArray> cookies;
            // 28 pupils join. Each one's cookie is kept in join order for the votes below.
            for (int i = 0; i < 28; ++i) {
                const QString pupil = first[i % 10] + u' ' + last[i / 10];
                const LiveResponse joined =
                    request("/join", "code=4827&name=" + QUrl::toPercentEncoding(pupil), QByteArray());
                for (const auto &h : joined.headers)
                    if (h.first == "Set-Cookie")
                        cookies << h.second.left(h.second.indexOf(';'));
            }
            // TimerClass is fired so that the window shows who has joined.
            fireTimer(&panel, QStringLiteral("TimerClass"));
            if (name == QStringLiteral("class-lobby"))
                return save(&window, out, name);

            // The game starts, and four TimerDisplay firings show the question's answers.
            panel.startGame();
            for (int k = 0; k < 4; ++k)
                fireTimer(&window, QStringLiteral("TimerDisplay"));
            const int right = window.answerArea->round().current().correctBox;
            // Twenty-three of them vote over a few seconds, most of them right.
            for (int i = 0; i < 23; ++i) {
                // Each vote comes 250 ms after the last, so the 23 votes take 5.75 seconds of
                // clock time.
                env.clock.advance(250);
                // Every third voter (i = 2, 5, 8 and so on, 7 of 23) picks a wrong box, one or two
                // places after the right one. For example, right box 0 gives box 1 for i = 2 and
                // box 2 for i = 5.
                const int box = i % 3 == 2 ? (right + 1 + i % 2) % 4 : right;
                request("/vote", "q=1&box=" + QByteArray::number(box), cookies[i]);
            }
            fireTimer(&panel, QStringLiteral("TimerClass"));
            if (name == QStringLiteral("class-votes"))
                return save(&window, out, name);

            // Votes are locked before the check timers run, then TimerBoard shows the board.
            panel.lockVotes();
            fireTimer(&window, QStringLiteral("TimerCheck"));
            fireTimer(&window, QStringLiteral("TimerCheck2"));
            fireTimer(&panel, QStringLiteral("TimerBoard"));
            if (name == QStringLiteral("class-board"))
                return save(&window, out, name);

            // The game is stopped and TimerClass fires again to show the podium.
            window.clickStop();
            fireTimer(&panel, QStringLiteral("TimerClass"));
            return save(&window, out, name);
        };
    }
}

void addClassResultsShot(std::map<QString, Shot> &all)
{
    all[QStringLiteral("classresults")] = [](Environment &env, const QString &out) {
        QTemporaryDir dir;
        // The folder path ends in a separator, so file names can be appended directly.
        const QString folder = dir.path() + QDir::separator();
        TestFile test;
        for (int k = 1; k <= 10; ++k) {
            TestQuestion q;
            q.kind = QuestionKind::TrueFalse;
            q.text = QStringLiteral("Question %1").arg(k);
            test.questions << q;
        }
        // A test of ten true/false questions, written before any results.
        WriteTestFile(test, folder + QStringLiteral("Fractions.pdt"));
        // The order in which the class tends to get the questions wrong.
        const QList<int> hardest{7, 3, 9, 4, 10, 1, 6, 2, 8, 5};
        struct Sitting
        {
            const char *name;
            // Each number is one attempt's score out of 10.
            QList<int> scores; // oldest first
        };
        const QList<Sitting> sittings{
            {"Amira Haddad", {6, 9}}, {"Ben Okafor", {7}},           {"Chlo\u00e9 Martin", {4, 5, 8}},
            {"Daniel Kowalski", {3}}, {"Ella Brown", {10}},          {"Finn O'Neill", {5, 6}},
            {"Grace Liu", {8}},       {"Hugo \u00c1lvarez", {2, 6}}, {"Isla Campbell", {7}},
            {"Jonas Berg", {9}},      {"Kemi Adeyemi", {5}},         {"Liam Novak", {6}},
        };
        const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
        // The base time of the first attempt. The attempts below are dated relative to it.
        QDateTime when(QDate(2026, 3, 9), QTime(9, 12, 40));
        // Two sittings of the test before its tenth question was added.
        for (const char *name : {"Finn O'Neill", "Mia Santos"}) {
            MarkResult r;
            r.score = 6;
            r.maximum = 9;
            // The earlier sittings had nine questions and score 6 of 9, with questions 3, 7 and 9
            // wrong, dated 21 days before the base time.
            for (int k = 1; k <= 9; ++k)
                r.outcomes << (k == 3 || k == 7 || k == 9 ? QuestionOutcome::Wrong : QuestionOutcome::Right);
            WriteResults(folder, QString::fromUtf8(name), QStringLiteral("Fractions"), r, when.addDays(-21),
                         britain);
        }

        for (int i = 0; i < sittings.size(); ++i) {
            for (int attempt = 0; attempt < sittings[i].scores.size(); ++attempt) {
                const int score = sittings[i].scores[attempt];
                MarkResult r;
                r.score = score;
                r.maximum = 10;
                // Score s misses the first 10 - s entries of `hardest`. For example, a score of 7
                // misses 7, 3 and 9, and a score of 10 misses none.
                QList<int> missed = hardest.mid(0, 10 - score);
                if (!missed.isEmpty() && i % 3 == 1)
                    missed.last() = hardest[(10 - score + i) % 10];
                // A missed question is left unanswered when (k + i + attempt) % 4 == 0 and
                // answered wrongly otherwise, so both kinds appear.
                for (int k = 1; k <= 10; ++k)
                    r.outcomes << (!missed.contains(k)          ? QuestionOutcome::Right
                                   : (k + i + attempt) % 4 == 0 ? QuestionOutcome::Unanswered
                                                                : QuestionOutcome::Wrong);
                // Attempts are a week apart. Each candidate's times are 97 seconds after the one
                // before, so no two sittings share a time.
                WriteResults(folder, QString::fromUtf8(sittings[i].name), QStringLiteral("Fractions"), r,
                             when.addDays(attempt * 7).addSecs(i * 97), britain);
            }
        }
        // A file edited by hand, its last attempt cut short.
        QFile damaged(folder + QStringLiteral("Liam Novak Fractions.txt"));
        // A few lines are appended by hand, the last one cut short. If the file cannot be opened
        // nothing is written, and the window still opens.
        if (damaged.open(QIODevice::Append))
            damaged.write("\r\n\r\nDate: 16/03/2026\r\nTime: 09:20:11\r\nScore:  7  out");
        damaged.close();

        ClassResultsWindow window(env.state);
        // In full screen, at the scale of a runner that fills the screen.
        if (g_fullScreen)
            if (const QScreen *screen = QGuiApplication::primaryScreen())
                window.drawAtScale(fittingScale(screen->size(), true));
        // showResults reads the test and every results file in the folder.
        window.showResults(folder + QStringLiteral("Fractions.pdt"), 10, 10);
        // Centred after the results fill it, so the window's final size is what gets centred.
        centreOnScreen(&window);
        return save(&window, out, QStringLiteral("classresults"));
    };
}

// The games editor: the window after its reset, or with a sample quiz open;
// `act` brings it to the state worth seeing.
bool editorShot(Environment &env, const QString &out, const QString &name, const QString &sample,
                const std::function<void(QuizEditorWindow &)> &act = {})
{
    SharedDialogs dialogs(env.state);
    QuizEditorWindow editor(env.state, dialogs);
    // The editor is shown and its start-up run before any file is opened.
    editor.show();
    editor.startTimer1();
    fireTimer(&editor, QStringLiteral("Timer1"));
    if (!sample.isEmpty()) {
        // The file prompt returns the sample path, so openFile opens it with no chooser.
        env.prompts.fileAnswers = {env.state.folders.application + sample};
        editor.openFile();
    }
    if (act)
        act(editor);
    return save(&editor, out, name);
}

void addEditorShots(std::map<QString, Shot> &all)
{
    all[QStringLiteral("editor")] = [](Environment &env, const QString &out) {
        return editorShot(env, out, QStringLiteral("editor"), QString());
    };
    all[QStringLiteral("editor-question")] = [](Environment &env, const QString &out) {
        return editorShot(env, out, QStringLiteral("editor-question"), QStringLiteral("French 1.pdg"),
                          [](QuizEditorWindow &e) {
                              // Four steps from the first question reach the fifth.
                              for (int i = 0; i < 4; ++i)
                                  e.clickNext();
                          });
    };
    // A new question half typed: OK waits for the last option.
    all[QStringLiteral("editor-editing")] = [](Environment &env, const QString &out) {
        return editorShot(env, out, QStringLiteral("editor-editing"), QStringLiteral("German 1.pdg"),
                          [](QuizEditorWindow &e) {
                              // A new question is added after the last one. Its four text boxes
                              // are filled and grade 2 is chosen.
                              e.clickLast();
                              e.clickNewQuestion();
                              e.textBoxes[0]->setText(QString::fromUtf8("Wie heißt die Straße?"));
                              e.textBoxes[1]->setText(QStringLiteral("Hauptstraße"));
                              e.textBoxes[2]->setText(QStringLiteral("Bahnhofstrasse"));
                              e.textBoxes[3]->setText(QStringLiteral("Marktplatz"));
                              e.chooseGrade(2);
                          });
    };
    all[QStringLiteral("editor-foreign")] = [](Environment &env, const QString &out) {
        return editorShot(env, out, QStringLiteral("editor-foreign"), QString(), [](QuizEditorWindow &e) {
            // A palette character is added after the typed text. The number is the palette's own
            // index.
            e.textBoxes[0]->setText(QStringLiteral("Caf"));
            e.palettes->showForeign();
            e.palettes->clickChar(37);
        });
    };
    all[QStringLiteral("editor-symbols")] = [](Environment &env, const QString &out) {
        return editorShot(env, out, QStringLiteral("editor-symbols"), QString(), [](QuizEditorWindow &e) {
            e.textBoxes[0]->setText(QStringLiteral("What is 1 + "));
            e.palettes->showSymbols();
            e.palettes->clickChar(64);
        });
    };
    // Leaving with changes: the save question in front of the editor.
    all[QStringLiteral("editor-savebox")] = [](Environment &env, const QString &out) {
        bool ok = false;
        const bool shown = editorShot(env, out, QStringLiteral("editor-savebox-editor"),
                                      QStringLiteral("Football.pdg"), [&](QuizEditorWindow &e) {
                                          // A change is made and confirmed, so leaving the editor
                                          // finds unsaved work.
                                          e.textBoxes[4]->setText(QStringLiteral("Changed"));
                                          e.clickOk();
                                          env.prompts.onModal = [&](QWidget *modal) {
                                              // The save question is recognised by its object name
                                              // and pictured while it is open.
                                              if (modal->objectName() == QLatin1String("SaveBox"))
                                                  ok = save(modal, out, QStringLiteral("editor-savebox"));
                                          };
                                          // Replaced by a function that does nothing, so leaving
                                          // the editor cannot end this process.
                                          e.quitApplication = [] {};
                                          e.exitEditor();
                                      });
        return shown && ok;
    };
    // Edit, "Undo" after question 3 was deleted (Yes to the question as
    // before): the menu names the change; undone, the question is back.
    for (const bool undone : {false, true}) {
        const QString name = undone ? QStringLiteral("editor-undone") : QStringLiteral("editor-undo");
        all[name] = [name, undone](Environment &env, const QString &out) {
            bool menuSaved = true;
            const bool shown =
                editorShot(env, out, name, QStringLiteral("French 1.pdg"), [&](QuizEditorWindow &e) {
                    // Two steps from the first question reach question 3.
                    e.clickNext();
                    e.clickNext();
                    // Any modal that has a Command1 button gets it clicked, which answers Yes to
                    // the delete question. The hook is cleared right after, so no later modal is
                    // answered.
                    env.prompts.onModal = [](QWidget *modal) {
                        if (auto *yes = modal->findChild<QPushButton *>(QStringLiteral("Command1")))
                            yes->click();
                    };
                    e.clickDelete();
                    env.prompts.onModal = nullptr;
                    if (undone) {
                        e.undoAction->trigger();
                        return;
                    }
                    // The menu is popped up below the editor's top edge, pictured on its own, then
                    // hidden. The editor's picture is written by editorShot after `act` returns.
                    e.editMenu->popup(e.mapToGlobal(QPoint(tw(600), 0)));
                    menuSaved = save(e.editMenu, out, QStringLiteral("editor-undo-menu"));
                    e.editMenu->hide();
                });
            return shown && menuSaved;
        };
    }
}

// Declared here because shots() calls these functions before they are defined further down.
void addTestEditorShots(std::map<QString, Shot> &all);
void addImportShots(std::map<QString, Shot> &all);

std::map<QString, Shot> shots()
{
    // Every shot, keyed by name. std::map keeps the names sorted, so --list and every run go in
    // name order. Assigning a name twice keeps only the last shot.
    std::map<QString, Shot> all;
    all[QStringLiteral("start")] = [](Environment &env, const QString &out) {
        TipBoxDialog tip(env.state);
        StartWindow start(env.state, tip);
        return save(&start, out, QStringLiteral("start"));
    };
    all[QStringLiteral("start-choosing")] = [](Environment &env, const QString &out) {
        TipBoxDialog tip(env.state);
        StartWindow start(env.state, tip);
        // The first choice on the start window is picked before the picture is taken.
        start.chooseHyperLabel(0);
        return save(&start, out, QStringLiteral("start-choosing"));
    };
    all[QStringLiteral("tip")] = [](Environment &env, const QString &out) {
        TipBoxDialog tip(env.state);
        tip.startTimer1();
        fireTimer(&tip, QStringLiteral("Timer1"));
        return save(&tip, out, QStringLiteral("tip"));
    };
    all[QStringLiteral("millionaire-entry")] = [](Environment &env, const QString &out) {
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        return save(&window, out, QStringLiteral("millionaire-entry"));
    };
    all[QStringLiteral("millionaire-question")] = [](Environment &env, const QString &out) {
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playMillionaireTo(window, 7);
        // After seven right answers, lifeline 2 is used on the eighth question.
        window.clickLifeline(2);
        return save(&window, out, QStringLiteral("millionaire-question"));
    };
    all[QStringLiteral("millionaire-chosen")] = [](Environment &env, const QString &out) {
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playMillionaireTo(window, 3);
        window.pressKey('a' + (window.game().round().current().correctBox + 1) % 4);
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
        return save(&window, out, QStringLiteral("millionaire-chosen"));
    };
    all[QStringLiteral("millionaire-stepdown")] = [](Environment &env, const QString &out) {
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playMillionaireTo(window, 12);
        window.pressKey('a' + (window.game().round().current().correctBox + 1) % 4);
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
        // The money steps down, with TimerDing between the two steps.
        fireTimer(&window, QStringLiteral("TimerMoneyDown"));
        fireTimer(&window, QStringLiteral("TimerDing"));
        fireTimer(&window, QStringLiteral("TimerMoneyDown"));
        return save(&window, out, QStringLiteral("millionaire-stepdown"));
    };
    all[QStringLiteral("millionaire-end")] = [](Environment &env, const QString &out) {
        // A wrong answer at 12: down to 10, then the end window in front of the game.
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env, true);
        auto &[dialogs, options, window] = scene;
        playMillionaireTo(window, 12);
        window.pressKey('a' + (window.game().round().current().correctBox + 1) % 4);
        // The same fall as in "millionaire-stepdown", then a further TimerDing before the end
        // timer.
        for (const char *timer :
             {"TimerCheck", "TimerCheck2", "TimerMoneyDown", "TimerDing", "TimerMoneyDown"})
            fireTimer(&window, QString::fromLatin1(timer));
        fireTimer(&window, QStringLiteral("TimerDing"));
        bool ok = false;
        // The end window is recognised by its object name. It is pictured first, then the game
        // behind it.
        env.prompts.onModal = [&](QWidget *modal) {
            if (modal->objectName() == QLatin1String("WinGame2")) {
                ok = save(modal, out, QStringLiteral("millionaire-end"));
                ok = save(&window, out, QStringLiteral("millionaire-end-game")) && ok;
            }
        };
        fireTimer(&window, QStringLiteral("TimerEnd"));
        return ok;
    };
    all[QStringLiteral("millionaire-best")] = [](Environment &env, const QString &out) {
        // Money taken at 6 with a name for the scoreboard; the window back at its entry.
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playMillionaireTo(window, 6);
        window.clickTakeMoney();
        // `ok` starts true, so the shot does not fail if no name dialog opens. It becomes false
        // only if that dialog's picture fails.
        bool ok = true;
        env.prompts.onModal = [&](QWidget *modal) {
            if (modal == &dialogs.getName()) {
                dialogs.getName().text1->setText(QStringLiteral("Blue Team"));
                ok = save(modal, out, QStringLiteral("millionaire-getname"));
            }
        };
        fireTimer(&window, QStringLiteral("TimerEnd"));
        return save(&window, out, QStringLiteral("millionaire-best")) && ok;
    };
    // The expert at L = 12, from the game window: the longest advice there is
    // at that level, whole in its bubble.
    all[QStringLiteral("phonefriend-12")] = [](Environment &env, const QString &out) {
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env, true);
        auto &[dialogs, options, window] = scene;
        playMillionaireTo(window, 12);
        bool ok = false;
        env.prompts.onModal = [&](QWidget *modal) {
            if (modal->objectName() == QLatin1String("PhoneFriend")) {
                // The dialog's own timer is fired inside the hook, so its advice is shown before
                // the picture.
                fireTimer(modal, QStringLiteral("Timer1"));
                ok = save(modal, out, QStringLiteral("phonefriend-12"));
            }
        };
        env.random.setValues({0.7}); // "I think the answer is ..., but I'm not sure."
        window.clickLifeline(1);
        return ok;
    };
    // The answers still appearing: "Take the money" is disabled, and looks it.
    all[QStringLiteral("millionaire-appearing")] = [](Environment &env, const QString &out) {
        GameScene<MillionaireWindow, MillOptionsDialog> scene(env);
        auto &[dialogs, options, window] = scene;
        playMillionaireTo(window, 2);
        window.pressKey('a' + window.game().round().current().correctBox);
        fireTimer(&window, QStringLiteral("TimerCheck"));
        fireTimer(&window, QStringLiteral("TimerCheck2"));
        // After a third right answer, Next is clicked and only one of four TimerDisplay firings
        // runs, so answers are still appearing.
        window.clickNext();
        fireTimer(&window, QStringLiteral("TimerDisplay"));
        return save(&window, out, QStringLiteral("millionaire-appearing"));
    };
    all[QStringLiteral("phonefriend")] = [](Environment &env, const QString &out) {
        // The game is built without its window. Only the lifeline dialogs are pictured.
        MillionaireGame game(env.state);
        openSample(env, QStringLiteral("General Knowledge.pdg"));
        game.start();
        // Answers are revealed until showNextAnswer returns a negative value, that is, until all
        // of them are shown.
        while (game.round().showNextAnswer() >= 0) {
        }
        game.useLifeline(Lifeline::Expert);
        PhoneFriendDialog dialog(game);
        dialog.prepare();
        fireTimer(&dialog, QStringLiteral("Timer1"));
        return save(&dialog, out, QStringLiteral("phonefriend"));
    };
    all[QStringLiteral("asktheaud-waiting")] = [](Environment &env, const QString &out) {
        MillionaireGame game(env.state);
        openSample(env, QStringLiteral("General Knowledge.pdg"));
        game.start();
        AskTheAudDialog dialog(game);
        dialog.prepare();
        // Only Timer1 runs here. The next shot also fires Timer2.
        fireTimer(&dialog, QStringLiteral("Timer1"));
        return save(&dialog, out, QStringLiteral("asktheaud-waiting"));
    };
    all[QStringLiteral("asktheaud")] = [](Environment &env, const QString &out) {
        MillionaireGame game(env.state);
        openSample(env, QStringLiteral("General Knowledge.pdg"));
        game.start();
        AskTheAudDialog dialog(game);
        dialog.prepare();
        fireTimer(&dialog, QStringLiteral("Timer1"));
        fireTimer(&dialog, QStringLiteral("Timer2"));
        return save(&dialog, out, QStringLiteral("asktheaud"));
    };
    all[QStringLiteral("milloptions")] = [](Environment &env, const QString &out) {
        MillOptionsDialog options(env.state);
        // Lifeline 1 is marked as not offered, so the options show one lifeline turned off.
        env.state.run.lifelineOffered[1] = false;
        options.prepare(nullptr);
        fireTimer(&options, QStringLiteral("Timer1"));
        return save(&options, out, QStringLiteral("milloptions"));
    };
    // The shared dialogs, each as a caller shows it.
    auto dialog = [&all](const char *name, std::function<QWidget *(SharedDialogs &)> prepare) {
        // Registers a shot that builds fresh shared dialogs, lets `prepare` pick and set up one of
        // them, fires its Timer1 and saves it. `name` points at a string literal, so capturing the
        // pointer stays valid.
        all[QString::fromLatin1(name)] = [name, prepare](Environment &env, const QString &out) {
            SharedDialogs dialogs(env.state);
            QWidget *window = prepare(dialogs);
            fireTimer(window, QStringLiteral("Timer1"));
            return save(window, out, QString::fromLatin1(name));
        };
    };
    dialog("dialog-messagebox", [](SharedDialogs &d) {
        d.messageBox().startFocusTimer();
        return &d.messageBox();
    });
    dialog("dialog-messagebox2", [](SharedDialogs &d) {
        d.messageBox2().startFocusTimer();
        return &d.messageBox2();
    });
    dialog("dialog-querystop", [](SharedDialogs &d) {
        d.queryStop().startFocusTimer();
        return &d.queryStop();
    });
    dialog("dialog-savebox", [](SharedDialogs &d) { return &d.saveBox(); });
    dialog("dialog-wingame", [](SharedDialogs &d) {
        d.winGame().setResult(QStringLiteral("Blue Team wins."));
        return &d.winGame();
    });
    dialog("dialog-wingame2", [](SharedDialogs &d) {
        d.winGame2().setLines(QStringLiteral("Well done!"), QString::fromUtf8("You've won £32,000."));
        return &d.winGame2();
    });
    dialog("dialog-getname", [](SharedDialogs &d) {
        d.getName().clearName();
        d.getName().text1->setText(QStringLiteral("Blue Team"));
        d.getName().startFocusTimer();
        return &d.getName();
    });
    dialog("dialog-note", [](SharedDialogs &d) { return &d.note(); });
    // The games menu as it first appears, and with the Editor button shown (Ctrl-E).
    all[QStringLiteral("menu")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        MenuWindow menu(env.state, dialogs);
        menu.startTimer1();
        fireTimer(&menu, QStringLiteral("Timer1"));
        return save(&menu, out, QStringLiteral("menu"));
    };
    // As players see it once the games are connected: every button enabled.
    all[QStringLiteral("menu-connected")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        MenuWindow menu(env.state, dialogs);
        // Every game is connected to a callback that does nothing, so every button is enabled but
        // no game opens.
        for (int game = 0; game < kGameCount; ++game)
            menu.connectGame(GameKind(game), [](QWidget *) {});
        menu.selectButtons[gameNumber(GameKind::Connections)]->setFocus();
        return save(&menu, out, QStringLiteral("menu-connected"));
    };
    all[QStringLiteral("menu-editor")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        MenuWindow menu(env.state, dialogs);
        // The editor is connected the same way, and its button is shown as Ctrl-E would show it.
        menu.connectEditor([](QWidget *) {});
        menu.editorButton->show();
        menu.editorButton->setFocus();
        return save(&menu, out, QStringLiteral("menu-editor"));
    };
    // Every help page, as the topics menus and Back and Next show them.
    for (int page = 0; page <= 6; ++page) {
        all[QStringLiteral("help-%1").arg(page)] = [page](Environment &env, const QString &out) {
            SharedDialogs dialogs(env.state);
            // The page is set before start-up, so the help window opens on it.
            env.state.helpPage = page;
            dialogs.help().startTimer1();
            fireTimer(&dialogs.help(), QStringLiteral("Timer1"));
            return save(&dialogs.help(), out, QStringLiteral("help-%1").arg(page));
        };
    }
    for (int page = 1; page <= 8; ++page) {
        all[QStringLiteral("editorhelp-%1").arg(page)] = [page](Environment &env, const QString &out) {
            SharedDialogs dialogs(env.state);
            env.state.helpPage = page;
            dialogs.editorHelp().startTimer1();
            fireTimer(&dialogs.editorHelp(), QStringLiteral("Timer1"));
            return save(&dialogs.editorHelp(), out, QStringLiteral("editorhelp-%1").arg(page));
        };
    }
    addTestRunnerShots(all);
    addLiveShots(all);
    addClassGameShots(all);
    addRaceShots(all);
    addSkyShots(all);
    addClassResultsShot(all);
    addConnectionsShots(all);
    addSnakesShots(all);
    addEditorShots(all);
    addTestEditorShots(all);
    addImportShots(all);
    return all;
}

// The test editor with each kind of question, a fitted and a natural picture,
// the edit state, and its Options, NewOrOld and question windows.
void addTestEditorShots(std::map<QString, Shot> &all)
{
    // Builds a test editor, runs its start-up, opens the sample test and goes to the first
    // question, then lets `act` act. save() shows the window, since nothing here does.
    auto editorAt = [](Environment &env, const QString &out, const QString &name,
                       const std::function<void(TestEditorWindow &)> &act) {
        SharedDialogs dialogs(env.state);
        TestEditorWindow editor(env.state, dialogs);
        const QString samples = env.state.folders.application + QStringLiteral("Question Types.pdt");
        fireTimer(&editor, QStringLiteral("Timer1"));
        editor.document().openPath(samples);
        editor.clickFirst();
        act(editor);
        return save(&editor, out, name);
    };
    // Question 4 is left out of this loop. Question k is reached with k - 1 steps.
    for (int k : {1, 2, 3, 5, 6}) {
        all[QStringLiteral("testeditor-q%1").arg(k)] = [editorAt, k](Environment &env, const QString &out) {
            return editorAt(env, out, QStringLiteral("testeditor-q%1").arg(k), [k](TestEditorWindow &e) {
                for (int i = 1; i < k; ++i)
                    e.clickNext();
            });
        };
    }
    all[QStringLiteral("testeditor-editing")] = [editorAt](Environment &env, const QString &out) {
        return editorAt(env, out, QStringLiteral("testeditor-editing"), [](TestEditorWindow &e) {
            e.clickNext();
            // On the second question, box 2 is emptied both in the widget and in the document,
            // then option count 3 is clicked.
            e.textBoxes[2]->setFocus();
            e.textBoxes[2]->setText(QString());
            e.document().type(2, QString());
            e.countOptions[3]->click();
        });
    };
    // Edit, "Undo" after the question with a picture was deleted; undone,
    // it is back with its picture.
    for (const bool undone : {false, true}) {
        const QString name = undone ? QStringLiteral("testeditor-undone") : QStringLiteral("testeditor-undo");
        all[name] = [editorAt, name, undone](Environment &env, const QString &out) {
            bool menuSaved = true;
            const bool shown = editorAt(env, out, name, [&](TestEditorWindow &e) {
                // Four steps reach question 5, the one that is deleted.
                for (int i = 1; i < 5; ++i)
                    e.clickNext();
                env.prompts.onModal = [](QWidget *modal) {
                    if (auto *yes = modal->findChild<QPushButton *>(QStringLiteral("Command1")))
                        yes->click();
                };
                e.clickDelete();
                env.prompts.onModal = nullptr;
                if (undone) {
                    e.undoAction->trigger();
                    return;
                }
                // The Edit menu is found as the parent of the Undo action. The editor is shown
                // first, so mapToGlobal uses its position on the screen.
                auto *edit = qobject_cast<QMenu *>(e.undoAction->parent());
                e.show();
                edit->popup(e.mapToGlobal(QPoint(tw(600), 0)));
                menuSaved = save(edit, out, QStringLiteral("testeditor-undo-menu"));
                edit->hide();
            });
            return shown && menuSaved;
        };
    }
    all[QStringLiteral("testeditor-new")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        TestEditorWindow editor(env.state, dialogs);
        // Start-up only, with no test opened.
        fireTimer(&editor, QStringLiteral("Timer1"));
        return save(&editor, out, QStringLiteral("testeditor-new"));
    };
    all[QStringLiteral("testoptions")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        TestOptionsDialog options(env.state, dialogs.note());
        options.startTimer1();
        fireTimer(&options, QStringLiteral("Timer1"));
        return save(&options, out, QStringLiteral("testoptions"));
    };
    all[QStringLiteral("neworold")] = [](Environment &env, const QString &out) {
        NewOrOldDialog d(env.state);
        d.prepare();
        return save(&d, out, QStringLiteral("neworold"));
    };
    all[QStringLiteral("newquestionbox")] = [](Environment &env, const QString &out) {
        NewQuestionBoxDialog d(env.state);
        d.prepare();
        return save(&d, out, QStringLiteral("newquestionbox"));
    };
    all[QStringLiteral("movequestionbox")] = [](Environment &env, const QString &out) {
        MoveQuestionBoxDialog d(env.state);
        d.prepareFor(2, 6);
        return save(&d, out, QStringLiteral("movequestionbox"));
    };
}

// File, "Import..." in both editors: the import window over a file with
// questions left out, and the editor after the import; "Export...".
void addImportShots(std::map<QString, Shot> &all)
{
    // Written here so that the pictures need no file from elsewhere.
    static const QByteArray aiken =
        "What is the capital of France?\nA. Lyon\nB. Paris\nC. Marseille\nD. Nice\nANSWER: B\n\n"
        "What is the capital of Poland?\nA) Krak\xC3\xB3w\nB) Gda\xC5\x84sk\nC) Warszawa\n"
        "D) \xC5\x81\xC3\xB3"
        "d\xC5\xBA\nANSWER: C\n\n"
        "Which city is the capital of Spain?\nA. Madrid\nANSWER: A\n\n"
        "What is the capital of Italy?\nA.Rome\nB.Milan\nC.Naples\nD.Turin\nANSWER: E\n\n"
        "What is the capital of Germany?\nA. Berlin\nB. Munich\nC. Hamburg\nD. Cologne\nANSWER: A\n";
    // Both texts are kept in this file. The first one includes a question with a single option and
    // one whose answer letter has no option, alongside well-formed questions.
    static const QByteArray gift =
        "// Birds, from the school's learning platform\n$CATEGORY: $course$/Birds\n\n"
        "::Robin::[html]<p>What colour is a robin's <b>breast</b>?</p> {=Red#Yes! ~Blue ~Green ~Yellow}\n\n"
        "Which of these birds cannot fly? {~%50%Penguin ~%50%Ostrich ~%-100%Eagle}\n\n"
        "Owls hunt at night. {TRUE}\n\n"
        "Match the bird to its young. {=swan -> cygnet =goose -> gosling}\n\n"
        "A young swan is called a {=cygnet ~gosling ~chick}.\n\n"
        "Write about the birds in your garden. {}\n";
    // Returns the path even when the file could not be written.
    auto writeFile = [](const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return dir.filePath(name);
    };
    all[QStringLiteral("editor-import")] = [writeFile](Environment &env, const QString &out) {
        QTemporaryDir dir;
        const QString file = writeFile(dir, QStringLiteral("capitals.txt"), aiken);
        bool ok = false;
        const bool shown = editorShot(env, out, QStringLiteral("editor-import-after"),
                                      QStringLiteral("Football.pdg"), [&](QuizEditorWindow &e) {
                                          env.prompts.fileAnswers = {file};
                                          // In the import window, level Medium is chosen and
                                          // pictured. Then Replace is turned on and pictured, and
                                          // the import runs. The editor's picture is written after
                                          // `act` returns, as "editor-import-after".
                                          env.prompts.onModal = [&](QWidget *modal) {
                                              auto *d = qobject_cast<ImportDialog *>(modal);
                                              if (!d)
                                                  return;
                                              d->chooseLevel(Category::Medium);
                                              ok = save(d, out, QStringLiteral("editor-import"));
                                              d->setReplace(true);
                                              ok =
                                                  save(d, out, QStringLiteral("editor-import-replace")) && ok;
                                              d->pressImport();
                                          };
                                          e.importQuestions();
                                      });
        return shown && ok;
    };
    all[QStringLiteral("testeditor-import")] = [writeFile](Environment &env, const QString &out) {
        QTemporaryDir dir;
        const QString file = writeFile(dir, QStringLiteral("birds.gift"), gift);
        SharedDialogs dialogs(env.state);
        TestEditorWindow editor(env.state, dialogs);
        fireTimer(&editor, QStringLiteral("Timer1"));
        bool ok = false;
        env.prompts.fileAnswers = {file};
        // The import window is pictured as it opens and the import is run. The editor is pictured
        // afterwards.
        env.prompts.onModal = [&](QWidget *modal) {
            auto *d = qobject_cast<ImportDialog *>(modal);
            if (!d)
                return;
            ok = save(d, out, QStringLiteral("testeditor-import"));
            d->pressImport();
        };
        editor.importQuestions();
        return save(&editor, out, QStringLiteral("testeditor-import-after")) && ok;
    };
    all[QStringLiteral("editor-export")] = [](Environment &env, const QString &out) {
        ExportDialog d(env.state);
        // The export window is prepared for the games side and pictured with no file involved.
        d.prepare(ExchangeSide::Games);
        return save(&d, out, QStringLiteral("editor-export"));
    };
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object must exist before fonts, styles or any widget are set up. The four
    // install calls all run before the first window is built.
    QApplication app(argc, argv);
    registerFontSubstitutes();
    installProgramStyle();
    installFocusRing();
    installTextFitting();
    QStringList args = app.arguments().mid(1);
    // --language and --check-text are taken out before the output folder is read, so they may come
    // anywhere on the command line.
    if (const qsizetype i = args.indexOf(QStringLiteral("--language")); i >= 0 && i + 1 < args.size()) {
        if (!installInterfaceLanguage(args[i + 1])) {
            std::fprintf(stderr, "no translation for %s\n", qPrintable(args[i + 1]));
            return 2;
        }
        args.remove(i, 2);
    }
    if (const qsizetype i = args.indexOf(QStringLiteral("--check-text")); i >= 0) {
        g_checkText = true;
        args.remove(i);
    }
    const auto registry = shots();
    if (args.contains(QStringLiteral("--list"))) {
        for (const auto &entry : registry)
            std::printf("%s\n", qPrintable(entry.first));
        return 0;
    }
    // Nothing is left: there is no output folder.
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: snapshot OUTPUT_FOLDER [--app APP_FOLDER] [NAME...]\n");
        return 2;
    }
    // The first remaining argument is the output folder. --app, --full-screen and --accessibility
    // are removed only after this, so they must come after the folder; "--full-screen OUT" would
    // take "--full-screen" as the folder.
    const QString out = args.takeFirst();
    // By default the application folder is a folder beside the one holding this program.
    QString appFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Pondera"));
    if (const qsizetype i = args.indexOf(QStringLiteral("--app")); i >= 0 && i + 1 < args.size()) {
        appFolder = args[i + 1];
        args.remove(i, 2);
    }
    if (const qsizetype i = args.indexOf(QStringLiteral("--full-screen")); i >= 0) {
        g_fullScreen = true;
        args.remove(i);
    }
    if (const qsizetype i = args.indexOf(QStringLiteral("--accessibility")); i >= 0) {
        g_accessibility = true;
        args.remove(i);
    }
    QDir().mkpath(out);
    bool ok = true;
    // Whatever is left after the options is read as shot names. A name that matches no shot is
    // passed over without a message.
    for (const auto &[name, shot] : registry) {
        if (!args.isEmpty() && !args.contains(name))
            continue;
        // Each shot gets a fresh environment, with the prompts wired into the shared state and the
        // folders set under the application folder.
        Environment env;
        env.state.prompts = &env.prompts;
        env.state.folders = AppFolders::under(appFolder);
        // The shot runs before `ok` is read, so a failure does not stop the shots after it. The
        // exit code is 1 if any shot failed.
        ok = shot(env, out) && ok;
    }
    return ok ? 0 : 1;
}
