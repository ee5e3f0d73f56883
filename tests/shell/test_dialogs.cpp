// The shared question, end-of-game, name and note windows, driven as a user
// would through the test prompts.
#include "shell/dialogs.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Declaration order matters: random, sound and clock are built before state, which takes them in
// its constructor. The constructor routes state.prompts to the scripted prompts, so showModal runs
// the test's onModal callback and logs the window instead of waiting for a user.
struct Env
{
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
    Env() { state.prompts = &prompts; }
};

// Shorthand for twRect, so the expected geometry below is written in the same units as the layout
// it checks.
QRect twips(int l, int t, int w, int h)
{
    return twRect(l, t, w, h);
}

// Types text as a keyboard would, one key a character (letters beyond ASCII too).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Qt's key codes for letters equal their upper-case code points (Qt::Key_A is 0x41), so
        // upper-casing gives the key while the event text keeps the character as given, e.g. 'b'
        // sends Key_B with text "b".
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        // Press and release are sent separately, with the character as the event text, so a
        // lower-case or accented letter reaches the widget unchanged.
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// Looks a child up by object name; the result is nullptr when none matches, which the callers
// check before use.
template <typename T> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsSetTheirAnswerAndHide_data();
    void buttonsSetTheirAnswerAndHide();
    void focusTimerMovesFocus_data();
    void focusTimerMovesFocus();
    void enterOnQueryStopKeepsTheTestRunning();
    void onlyTheButtonsCloseAWindow();
    void windowsAreReusedAcrossShowings();
    void looksAsLaidOut();
    void getNameTyping_data();
    void getNameTyping();
    void getNameEnterAndOk();
    void winGameLines();
    void placement();
};

// Which answer each button gives. The answer starts at a value no button
// gives, so a button that sets nothing is caught.
void TestDialogs::buttonsSetTheirAnswerAndHide_data()
{
    // The answer column chooses where the result is read: "code" is showModal's return value,
    // "save" is saveBox().answer().
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("MessageBox Ignore") << "MessageBox"
                                       << "Command1"
                                       << "code" << int(QDialog::Accepted);
    QTest::newRow("MessageBox Go back") << "MessageBox"
                                        << "Command2"
                                        << "code" << int(QDialog::Rejected);
    QTest::newRow("MessageBox2 Yes") << "MessageBox2"
                                     << "Command1"
                                     << "code" << int(QDialog::Accepted);
    QTest::newRow("MessageBox2 No") << "MessageBox2"
                                    << "Command2"
                                    << "code" << int(QDialog::Rejected);
    QTest::newRow("QueryStop End") << "QueryStop"
                                   << "Command1"
                                   << "code" << int(QDialog::Accepted);
    QTest::newRow("QueryStop Cancel") << "QueryStop"
                                      << "Command2"
                                      << "code" << int(QDialog::Rejected);
    // The save box has three outcomes, so its rows compare answer() rather than the dialog's
    // accept or reject code.
    QTest::newRow("SaveBox Yes") << "SaveBox"
                                 << "ComYes"
                                 << "save" << int(EditorAnswer::Yes);
    QTest::newRow("SaveBox No") << "SaveBox"
                                << "ComNo"
                                << "save" << int(EditorAnswer::No);
    QTest::newRow("SaveBox Cancel") << "SaveBox"
                                    << "ComCancel"
                                    << "save" << int(EditorAnswer::Cancel);
}

void TestDialogs::buttonsSetTheirAnswerAndHide()
{
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(int, expected);

    Env env;
    SharedDialogs dialogs(env.state);
    QDialog *window = nullptr;
    // The window is picked by object name; if no dialog matches, it stays null and the QVERIFY
    // below stops the row.
    for (QDialog *d : std::initializer_list<QDialog *>{&dialogs.messageBox(), &dialogs.messageBox2(),
                                                       &dialogs.queryStop(), &dialogs.saveBox()})
        if (d->objectName() == dialog)
            window = d;
    QVERIFY(window);

    bool hiddenByButton = false;
    // The callback runs in place of a modal loop, so the click and the visibility check happen
    // while the window is still being shown.
    env.prompts.onModal = [&](QWidget *shown) {
        QCOMPARE(shown, window);
        // Neither answer yet: the button must give one.
        window->setResult(99);
        auto *b = shown->findChild<QPushButton *>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        // Visibility is taken right after the click, which proves the button itself hid the
        // window, not the end of showModal.
        hiddenByButton = !shown->isVisible();
    };
    const int code = env.state.prompts->showModal(window);
    // For the "SaveBox No" row the code is ignored and answer() gives EditorAnswer::No, compared
    // as an int with the expected value.
    const int given = answer == "code" ? code : int(dialogs.saveBox().answer());
    QCOMPARE(given, expected);
    QVERIFY(hiddenByButton);
    // Exactly one entry: the window was shown modally once, logged by its object name.
    QCOMPARE(env.prompts.log, QStringList{"modal: " + dialog});
}

void TestDialogs::focusTimerMovesFocus_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focused");
    QTest::newRow("MessageBox") << "MessageBox"
                                << "Command2";
    QTest::newRow("MessageBox2") << "MessageBox2"
                                 << "Command1";
    QTest::newRow("QueryStop") << "QueryStop"
                               << "Command2";
    QTest::newRow("GetName") << "GetName"
                             << "Text1";
}

void TestDialogs::focusTimerMovesFocus()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focused);
    Env env;
    SharedDialogs dialogs(env.state);
    FocusTimerDialog *window = nullptr;
    for (FocusTimerDialog *d : std::initializer_list<FocusTimerDialog *>{
             &dialogs.messageBox(), &dialogs.messageBox2(), &dialogs.queryStop(), &dialogs.getName()})
        if (d->objectName() == dialog)
            window = d;
    QVERIFY(window);

    // The focus timer waits 20 ms and stays idle until startFocusTimer is called.
    QCOMPARE(window->timer1->interval(), 20);
    QVERIFY(!window->timer1->isActive());
    window->startFocusTimer();
    QVERIFY(window->timer1->isActive());
    window->show();
    // The timer is fired on demand rather than waited for, and firing it must succeed.
    QVERIFY(fireTimer(window, "Timer1"));
    // After one firing the timer is stopped, so focus moves only once per showing.
    QVERIFY(!window->timer1->isActive());
    // Each window has its own default control, e.g. MessageBox focuses Command2 ("Go back") and
    // GetName focuses the text box Text1.
    QCOMPARE(window->focusWidget(), window->findChild<QWidget *>(focused));
    window->hide();
}

void TestDialogs::enterOnQueryStopKeepsTheTestRunning()
{
    Env env;
    SharedDialogs dialogs(env.state);
    // Starting the timer lets the fired timer put focus on Command2 before Return is pressed.
    dialogs.queryStop().startFocusTimer();
    env.prompts.onModal = [&](QWidget *shown) {
        // Accepted until a button says otherwise.
        static_cast<QDialog *>(shown)->setResult(QDialog::Accepted);
        fireTimer(shown, "Timer1");
        // Return goes to whichever control the timer focused; the result was preset to Accepted,
        // so getting Rejected proves Enter pressed the Cancel button and not End.
        QTest::keyClick(shown->focusWidget(), Qt::Key_Return);
        QVERIFY(!shown->isVisible());
    };
    QCOMPARE(env.state.prompts->showModal(&dialogs.queryStop()), int(QDialog::Rejected));

    // The same for the warning of too many answers: Enter means "Go back".
    dialogs.messageBox().startFocusTimer();
    // onModal is still the callback set above, so the warning box gets the same sequence: fire the
    // timer, then press Return.
    QCOMPARE(env.state.prompts->showModal(&dialogs.messageBox()), int(QDialog::Rejected));
}

void TestDialogs::onlyTheButtonsCloseAWindow()
{
    Env env;
    SharedDialogs dialogs(env.state);
    for (QDialog *d : std::initializer_list<QDialog *>{
             &dialogs.messageBox(), &dialogs.messageBox2(), &dialogs.queryStop(), &dialogs.saveBox(),
             &dialogs.winGame(), &dialogs.winGame2(), &dialogs.getName(), &dialogs.note()}) {
        // Each of the eight windows is shown, and neither Escape nor close() may hide it; only a
        // button click does.
        d->show();
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY2(d->isVisible(), qPrintable(d->objectName()));
        d->close();
        QVERIFY2(d->isVisible(), qPrintable(d->objectName()));
        QVERIFY2(!(d->windowFlags() & Qt::WindowCloseButtonHint), qPrintable(d->objectName()));
        // The save box has no Command1, so its Cancel button, ComCancel, is used to dismiss it.
        d->findChild<QPushButton *>(d->objectName() == "SaveBox" ? "ComCancel" : "Command1")->click();
        QVERIFY2(!d->isVisible(), qPrintable(d->objectName()));
    }
}

void TestDialogs::windowsAreReusedAcrossShowings()
{
    Env env;
    SharedDialogs dialogs(env.state);
    // takeFirst consumes one button name per showing, so the three showings click No, Yes and
    // Cancel in turn on the same saveBox instance.
    QStringList script = {"ComNo", "ComYes", "ComCancel"};
    env.prompts.onModal = [&](QWidget *shown) {
        shown->findChild<QPushButton *>(script.takeFirst())->click();
    };
    QList<EditorAnswer> seen;
    for (int i = 0; i < 3; ++i) {
        env.state.prompts->showModal(&dialogs.saveBox());
        seen << dialogs.saveBox().answer();
    }
    // The order No, Yes, Cancel shows that each showing records its own click rather than keeping
    // an earlier answer.
    QCOMPARE(seen, (QList<EditorAnswer>{EditorAnswer::No, EditorAnswer::Yes, EditorAnswer::Cancel}));
}

// Places, texts, fonts and colours as a user sees them.
void TestDialogs::looksAsLaidOut()
{
    Env env;
    SharedDialogs dialogs(env.state);
    // One expected control: its window, its child's object name, its geometry, its text and its
    // font size in points.
    struct Control
    {
        QWidget *window;
        const char *name;
        QRect place;
        QString text;
        double points;
    };
    // Sizes such as 11.25 and 14.25 are compared exactly with pointSizeF, so each font must be set
    // to these exact point values.
    const QList<Control> controls = {
        {&dialogs.messageBox(), "Label1", twips(840, 240, 3615, 975),
         "You have selected too many answers. You will lose marks for this.", 12},
        {&dialogs.messageBox(), "Command2", twips(2880, 1440, 1335, 600), "Go back", 11.25},
        {&dialogs.messageBox2(), "Label1", twips(960, 360, 3375, 855),
         "Are you sure you want to delete this question?", 14.25},
        {&dialogs.messageBox2(), "Command2", twips(2760, 1440, 1455, 600), "No", 12},
        {&dialogs.queryStop(), "Label1", twips(660, 360, 3375, 735), "You haven't completed the test!",
         14.25},
        {&dialogs.queryStop(), "Command1", twips(360, 1560, 1335, 600), "End", 12},
        {&dialogs.saveBox(), "Label1", twips(0, 240, 4575, 375), "Save file?", 14.25},
        {&dialogs.saveBox(), "ComNo", twips(1680, 1080, 1215, 615), "No", 12},
        {&dialogs.saveBox(), "ComCancel", twips(3240, 1080, 1215, 615), "Cancel", 12},
        {&dialogs.winGame(), "Command1", twips(1440, 1560, 1455, 615), "OK", 14.25},
        {&dialogs.winGame2(), "Label2", twips(0, 840, 4695, 495), "", 18},
        {&dialogs.getName(), "Label1", twips(120, 240, 4095, 375), "That's the best score so far.", 14.25},
        {&dialogs.getName(), "Label2", twips(120, 840, 2895, 375), "What's your name?", 14.25},
        {&dialogs.getName(), "Command1", twips(1320, 2280, 1575, 615), "OK", 12},
        {&dialogs.note(), "Label3", twips(240, 2280, 6015, 375), "Subject to a minimum mark of 0.", 12},
        {&dialogs.note(), "Command1", twips(2400, 2880, 1455, 615), "OK", 12},
    };
    for (const Control &c : controls) {
        const QString where = c.window->objectName() + "." + c.name;
        auto *w = c.window->findChild<QWidget *>(c.name);
        QVERIFY2(w, qPrintable(where));
        QCOMPARE(w->geometry(), c.place);
        QCOMPARE(w->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(w->font().pointSizeF(), c.points);
        // Each listed control is either a label or a push button, and its text is read
        // accordingly.
        const QString text = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                       : static_cast<QPushButton *>(w)->text();
        QCOMPARE(text, c.text);
    }

    const QList<std::pair<QWidget *, QSize>> sizes = {
        {&dialogs.messageBox(), twips(0, 0, 4695, 2250).size()},
        {&dialogs.messageBox2(), twips(0, 0, 4695, 2250).size()},
        {&dialogs.queryStop(), twips(0, 0, 4170, 2400).size()},
        {&dialogs.saveBox(), twips(0, 0, 4605, 2025).size()},
        {&dialogs.winGame(), twips(0, 0, 4305, 2505).size()},
        {&dialogs.winGame2(), twips(0, 0, 4725, 2505).size()},
        {&dialogs.getName(), twips(0, 0, 4320, 3135).size()},
        {&dialogs.note(), twips(0, 0, 6105, 3705).size()},
    };
    // A window counts as fixed when its minimum and maximum sizes are equal.
    for (const auto &[window, size] : sizes) {
        QCOMPARE(window->size(), size);
        // Only the name window can be resized.
        const bool fixed = window->minimumSize() == window->maximumSize();
        QCOMPARE(fixed, window != &dialogs.getName());
    }

    // Grey question windows; teal OK buttons on the end and name windows.
    const QColor grey(224, 224, 224);
    for (QWidget *w :
         std::initializer_list<QWidget *>{&dialogs.messageBox(), &dialogs.messageBox2(), &dialogs.queryStop(),
                                          &dialogs.saveBox(), &dialogs.getName(), dialogs.note().backGround})
        QCOMPARE(w->palette().color(QPalette::Window), grey);
    for (QWidget *w : std::initializer_list<QWidget *>{
             dialogs.winGame().okButton, dialogs.winGame2().okButton, dialogs.getName().okButton})
        QCOMPARE(w->palette().color(QPalette::Button), QColor(0, 192, 192));
    // The note paints its grey through the backGround child, which fills the whole window and
    // holds the OK button; this is why backGround, not the note, is in the grey list.
    QCOMPARE(dialogs.note().backGround->geometry(), dialogs.note().rect());
    QCOMPARE(dialogs.note().okButton->parentWidget(), dialogs.note().backGround);

    // The question windows show their picture.
    for (QWidget *w : std::initializer_list<QWidget *>{&dialogs.messageBox(), &dialogs.messageBox2(),
                                                       &dialogs.queryStop(), &dialogs.saveBox()}) {
        // Each question window has a Picture1 label of 495 by 495 twips with a pixmap loaded.
        auto *picture = child<QLabel>(w, "Picture1");
        QVERIFY(picture);
        QCOMPARE(picture->size(), twips(0, 0, 495, 495).size());
        QVERIFY(!picture->pixmap().isNull());
    }
    // The end window is a tool window, while the name window is a normal top-level window.
    QVERIFY(dialogs.winGame().windowFlags() & Qt::Tool);
    QVERIFY(dialogs.getName().windowFlags() & Qt::Window);
}

void TestDialogs::getNameTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The first letter of each word is capitalised and the other letters stay as typed.
    QTest::newRow("each word gets a capital") << "blue team"
                                              << "Blue Team";
    QTest::newRow("a capital inside a word stays") << "mcDonald"
                                                   << "McDonald";
    QTest::newRow("capitals typed stay") << "ANN"
                                         << "ANN";
    QTest::newRow("double blank") << "red  rovers"
                                  << "Red  Rovers";
    QTest::newRow("digits are not changed") << "team 2b"
                                            << "Team 2b";
    QTest::newRow("accented letters are typed as they are")
        << QString::fromUtf8("émile") << QString::fromUtf8("émile");
    // Thirteen characters are typed but only twelve are kept: "the blue team" becomes "The Blue
    // Tea".
    QTest::newRow("twelve characters at most") << "the blue team"
                                               << "The Blue Tea";
}

void TestDialogs::getNameTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Env env;
    SharedDialogs dialogs(env.state);
    GetNameDialog &getName = dialogs.getName();
    // Filling the box and then calling clearName shows that clearName empties it before the typing
    // starts.
    getName.text1->setText("old name");
    getName.clearName();
    getName.startFocusTimer();
    env.prompts.onModal = [&](QWidget *window) {
        // Firing the focus timer first gives the text box focus, as it would have when a user
        // starts typing.
        fireTimer(window, "Timer1");
        typeText(getName.text1, typed);
        QCOMPARE(getName.text1->text(), shown);
        getName.okButton->click();
    };
    env.state.prompts->showModal(&getName);
    // name() gives the typed text once OK has closed the window.
    QCOMPARE(getName.name(), shown);
}

void TestDialogs::getNameEnterAndOk()
{
    Env env;
    SharedDialogs dialogs(env.state);
    GetNameDialog &getName = dialogs.getName();

    // Enter on an empty box beeps and the window stays.
    getName.show();
    // Both Return and the keypad's Enter are checked; each refused press adds one beep to the
    // scripted prompts' count.
    QTest::keyClick(getName.text1, Qt::Key_Return);
    QCOMPARE(env.prompts.beeps, 1);
    QVERIFY(getName.isVisible());
    QTest::keyClick(getName.text1, Qt::Key_Enter);
    QCOMPARE(env.prompts.beeps, 2);
    QVERIFY(getName.isVisible());

    // With a name, Enter acts as OK and nothing is typed into the box.
    QTest::keyClicks(getName.text1, "ann");
    // "ann" was capitalised to "Ann" as it was typed; Return now closes the window without another
    // beep, so the count stays at 2.
    QTest::keyClick(getName.text1, Qt::Key_Return);
    QVERIFY(!getName.isVisible());
    QCOMPARE(getName.name(), QStringLiteral("Ann"));
    QCOMPARE(env.prompts.beeps, 2);

    // OK closes the window even with no name.
    getName.clearName();
    getName.show();
    // With an empty box, OK closes the window and name() returns a null QString.
    getName.okButton->click();
    QVERIFY(!getName.isVisible());
    QCOMPARE(getName.name(), QString());
}

void TestDialogs::winGameLines()
{
    Env env;
    SharedDialogs dialogs(env.state);
    // label1 stays hidden until setResult gives it a text to show, and the text is centred.
    QVERIFY(dialogs.winGame().label1->isHidden());
    dialogs.winGame().setResult("Blue Team wins.");
    QVERIFY(!dialogs.winGame().label1->isHidden());
    QCOMPARE(dialogs.winGame().label1->text(), QStringLiteral("Blue Team wins."));
    QCOMPARE(dialogs.winGame().label1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    // The two lines of the second end window are set independently and shown as given, pound sign
    // included.
    dialogs.winGame2().setLines("Not bad!", QString::fromUtf8("You've won £1,000."));
    QCOMPARE(dialogs.winGame2().label1->text(), QStringLiteral("Not bad!"));
    QCOMPARE(dialogs.winGame2().label2->text(), QString::fromUtf8("You've won £1,000."));

    env.prompts.onModal = [](QWidget *w) {
        QTest::mouseClick(w->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    };
    // Command1 is clicked through the scripted prompts, and the window must be hidden afterwards.
    env.state.prompts->showModal(&dialogs.winGame2());
    QVERIFY(!dialogs.winGame2().isVisible());
}

void TestDialogs::placement()
{
    Env env;
    SharedDialogs dialogs(env.state);
    // The caller is placed at 100,80 with a size of 700 by 500, so its centre is well away from
    // the screen origin.
    QWidget caller;
    caller.setGeometry(100, 80, 700, 500);
    caller.show();

    dialogs.saveBox().centreOn(&caller);
    dialogs.saveBox().show();
    // A tolerance of 2 pixels (Manhattan distance) allows for rounding when the sizes are odd and
    // halving them is not exact.
    QVERIFY(
        (dialogs.saveBox().frameGeometry().center() - caller.frameGeometry().center()).manhattanLength() <=
        2);
    // It belongs to the calling window, which keeps it out of the task bar...
    QCOMPARE(dialogs.saveBox().windowHandle()->transientParent(), caller.windowHandle());
    dialogs.saveBox().hide();
    // ...except the name window, which has a task-bar entry of its own.
    dialogs.getName().centreOn(&caller);
    dialogs.getName().show();
    // The name window has no transient parent, even after being centred on the caller.
    QCOMPARE(dialogs.getName().windowHandle()->transientParent(), nullptr);
    dialogs.getName().hide();

    // A game puts its end window at a place of its own.
    dialogs.winGame().placeAt(QPoint(150, 120));
    dialogs.winGame().show();
    QCOMPARE(dialogs.winGame().frameGeometry().topLeft(), QPoint(150, 120));
    dialogs.winGame().hide();
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
