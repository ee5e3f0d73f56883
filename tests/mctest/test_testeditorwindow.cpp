// The test editor's window: the start-up choice, the form and its edit state,
// pictures from the clipboard, the Options window and leaving with the save
// question, driven as a user would through the window's controls.
#include "games/scaledplay.h"
#include "mctest/testeditordialogs.h"
#include "mctest/testeditorwindow.h"
#include "questions/editormessages.h"
#include "shell/dialogs.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "support/eventloop.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/charpalettes.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct World
{
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0))};
    SharedState state{random, sound, clock};
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    std::unique_ptr<SharedDialogs> dialogs;
    std::unique_ptr<TestEditorWindow> editor;
    // Counts each hand-back to the list of tests; leaving with Cancel must leave it unchanged.
    int backToTests = 0;
    // What the user does in each modal window, by window name; run in turn.
    QMap<QString, QList<std::function<void(QWidget *)>>> actions;

    World()
    {
        state.resetDefaults();
        state.folders = AppFolders::under(dir.path());
        state.prompts = &prompts;
        dialogs = std::make_unique<SharedDialogs>(state);
        editor = std::make_unique<TestEditorWindow>(state, *dialogs);
        editor->connectTests([this](QWidget *) { ++backToTests; });
        editor->quitApplication = [] {};
        // Each window takes the next action queued under its name, and each action runs once. A
        // window with nothing queued is left to the scripted prompts.
        prompts.onModal = [this](QWidget *w) {
            auto &list = actions[w->objectName()];
            if (!list.isEmpty())
                list.takeFirst()(w);
        };
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    // Box 0 is the question and boxes 1 onwards are its options. Everything is selected first, so
    // the typed text replaces it. An empty text presses Delete instead, because typing nothing
    // would leave the old text in place.
    void type(int box, const QString &text)
    {
        QLineEdit *edit = editor->textBoxes[static_cast<size_t>(box)];
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    // The start-up choice answered "Create a new file", the options
    // confirmed, and the test named.
    void createTest(const QString &name)
    {
        // The actions and the file answer are added to the end of their queues, so anything queued
        // earlier is used first.
        actions[QStringLiteral("NewOrOld")] << [](QWidget *w) {
            auto *d = static_cast<NewOrOldDialog *>(w);
            d->options[0]->click();
            d->okButton->click();
        };
        actions[QStringLiteral("Options")]
            << [](QWidget *w) { static_cast<TestOptionsDialog *>(w)->okButton->click(); };
        // Given without an extension; the editor writes the test as name.pdt.
        prompts.fileAnswers << path(name);
        // The start-up choice and the Options window come from the window's timers, so both timers
        // are fired after it arrives.
        editor->arriveFrom(nullptr);
        fireTimer(editor.get(), QStringLiteral("Timer1"));
        fireTimer(editor.get(), QStringLiteral("Timer2"));
    }

    // For "Q1" with 4 options the options read "Q1 1" to "Q1 4". Return in the question box then
    // confirms the question.
    void writeChoiceQuestion(const QString &text, int options)
    {
        type(0, text);
        for (int i = 1; i <= options; ++i)
            type(i, QStringLiteral("%1 %2").arg(text).arg(i));
        QTest::keyClick(editor->textBoxes[0], Qt::Key_Return);
    }
};

// A missing or unreadable file gives an empty array, so a later comparison fails instead of
// throwing.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestEditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerFontSubstitutes();
        installProgramStyle(); // as the program draws its controls
    }

    // Save As under the name of a test that is there asks before it
    // replaces it.
    void saveAsOverATestAsks()
    {
        World w;
        w.createTest(QStringLiteral("Maths"));
        w.writeChoiceQuestion(QStringLiteral("Q1"), 4);
        // Creating the test and writing a question have asked nothing so far.
        QVERIFY(w.prompts.log.filter(QStringLiteral("ask:")).isEmpty());
        // Given without ".pdt", yet it still names the file created with the test.
        w.prompts.fileAnswers << w.path(QStringLiteral("Maths"));
        // Cancel, so the question is asked but nothing is replaced.
        w.prompts.yesNoCancelAnswers = {PromptAnswer::Cancel};
        w.editor->saveAs();
        QCOMPARE(w.prompts.log.filter(QStringLiteral("ask:")),
                 QStringList{QStringLiteral("ask: File already exists\nDo you want to replace it?")});
    }

    // Every caption of the form shows whole at every scale: on a small screen
    // (1024 x 600 draws it at about 0.6), at 1, on a projector, and at a
    // pixel ratio of 2. The number box shows its number, the circles and
    // boxes of "Number of options" leave their numbers room, and nothing in
    // that box lies over anything else.
    void theFormShowsWholeAtEveryScale()
    {
        World w;
        w.createTest(QStringLiteral("The Solar System"));
        w.type(0, QStringLiteral("Which of these are planets?"));
        // Index 3 is five options; index i gives i + 2 options.
        w.editor->countOptions[3]->click(); // five options
        w.editor->show();
        // 0.6 stands for a 1024 x 600 screen and 1.6 for a projector.
        for (double scale : {1.0, 0.75, 0.6, 1.6}) {
            scaledplay::drawPanelAt(*w.editor, w.editor->background, scale);
            QApplication::processEvents();
            TestEditorWindow &e = *w.editor;
            QVERIFY(e.choiceNumberBox->isVisible());
            QCOMPARE(e.fileNameBox->text().trimmed(), QStringLiteral("The Solar System"));
            QList<const QWidget *> texts{e.fileNameBox,  e.fitCheck,       e.trueFalseOption,
                                         e.choiceOption, e.howManyCorrect, e.tellCheck};
            for (QRadioButton *option : e.countOptions)
                texts << option;
            texts << e.choiceNumberBox->findChild<QLabel *>(QStringLiteral("Label3"));
            scaledplay::checkWhole(texts, scale);
            // Stops at the first scale that fails, so later scales do not pile on more messages.
            if (QTest::currentTestFailed())
                return;
            // Only the number box's own controls are checked. Hidden ones, such as the rows for
            // counts not chosen, are skipped, and so are Qt's internal children, whose names begin
            // with "qt_".
            const QList<QWidget *> parts =
                e.choiceNumberBox->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (const QWidget *a : parts)
                for (const QWidget *b : parts)
                    if (a != b && a->isVisible() && b->isVisible() &&
                        !a->objectName().startsWith(QLatin1String("qt_")) &&
                        !b->objectName().startsWith(QLatin1String("qt_")))
                        QVERIFY2(!a->geometry().intersects(b->geometry()),
                                 qPrintable(a->objectName() + QStringLiteral(" over ") + b->objectName()));
        }
    }

    // A character the keyboard lacks goes into a box from the keyboard alone:
    // Shift+Tab from the question to "Show foreign characters" (the palettes
    // type into the box that had the focus last: going back from the
    // question passes no other box), Space, the arrows, Enter. The editor
    // takes it as typed.
    void aForeignCharacterFromTheKeyboard()
    {
        // Installed before the window is built, as the program does.
        installEnterClicksButtons(); // as the program does
        World w;
        w.createTest(QStringLiteral("French"));
        TestEditorWindow &e = *w.editor;
        e.show();
        e.activateWindow();
        // Focus moves with keys only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&e));
        w.type(0, QStringLiteral("Le gar"));
        const auto focus = [] { return QApplication::focusWidget(); };
        // At most 40 presses, so a button that cannot be reached fails the comparison below
        // instead of looping forever.
        for (int i = 0; i < 40 && focus() != e.palettes->showForeignButton; ++i)
            QTest::keyClick(focus(), Qt::Key_Backtab);
        QCOMPARE(focus(), e.palettes->showForeignButton);
        QTest::keyClick(focus(), Qt::Key_Space);
        QVERIFY(e.palettes->charsBox->isVisible());
        QTest::keyClick(focus(), Qt::Key_Left); // at the first character: it stays
        // Seven steps right along the palette's first row.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(focus(), Qt::Key_Right); // \u00c7
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(focus(), Qt::Key_Down); // \u00cc, \u00db, \u00e7
        QTest::keyClick(focus(), Qt::Key_Return);
        QTest::keyClicks(e.textBoxes[0], QStringLiteral("on"));
        QCOMPARE(e.textBoxes[0]->text(), QStringLiteral("Le gar\u00e7on"));
        // The form text the document holds matches the box.
        QCOMPARE(e.document().form()[0], QStringLiteral("Le gar\u00e7on"));
    }

    void windowIsNamedAndLaidOut()
    {
        World w;
        QCOMPARE(w.editor->objectName(), QStringLiteral("McChoiceEditor"));
        QCOMPARE(w.editor->windowTitle(), QStringLiteral("Multiple-Choice Test Editor"));
        // The position and size the program gives the button, compared exactly.
        QCOMPARE(w.editor->okButton->geometry(), twRect(1920, 9360, 1455, 615));
        QCOMPARE(w.editor->deleteButton->text(), QStringLiteral("Delete Question"));
        // There is no test to print before one is created or opened.
        QVERIFY(!w.editor->printAction->isEnabled());
    }

    // "Tell the candidate how   many are correct." is longer than its box is
    // wide: it wraps onto a second line inside the box, none of it cut, and a
    // click on the caption's second line still ticks the box.
    void tellCheckCaptionWrapsAndIsClickable()
    {
        World w;
        w.createTest(QStringLiteral("Wrap"));
        WrapCheckBox *check = w.editor->tellCheck;
        // The runs of spaces are part of the caption as the program sets it.
        QCOMPARE(check->text(), QStringLiteral("Tell the candidate how   many are correct."));
        w.editor->show();
        QVERIFY(check->isVisible());
        const QRect caption = check->captionRect();
        const QFontMetrics metrics(check->font());
        // Wider than its rectangle on one line, so the caption has to wrap.
        QVERIFY2(metrics.horizontalAdvance(check->text()) > caption.width(), "the caption fits one line");
        const QRect needed = metrics.boundingRect(caption, Qt::TextWordWrap | Qt::AlignLeft, check->text());
        QVERIFY(needed.height() >= 2 * metrics.height());
        QVERIFY2(caption.contains(needed), qPrintable(QStringLiteral("needs %1x%2 in %3x%4")
                                                          .arg(needed.width())
                                                          .arg(needed.height())
                                                          .arg(caption.width())
                                                          .arg(caption.height())));
        const bool before = check->isChecked();
        // Ten points in from the left and three above the bottom of the wrapped text, which lies
        // on the caption's second line.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(caption.left() + 10, needed.bottom() - 3));
        QCOMPARE(check->isChecked(), !before);
        // The click changes the question in the document, not only the box.
        QCOMPARE(w.editor->document().currentQuestion().tellCandidate, !before);
    }

    void createANewTestWritesItAtOnce()
    {
        World w;
        w.createTest(QStringLiteral("Maths"));
        // Exactly the two windows, and in this order.
        QCOMPARE(w.prompts.log.filter(QStringLiteral("modal:")),
                 (QStringList{"modal: NewOrOld", "modal: Options"}));
        // The file is written at once, with ".pdt" added to the name.
        QVERIFY(QFile::exists(w.path(QStringLiteral("Maths.pdt"))));
        QCOMPARE(w.editor->fileNameBox->text(), QStringLiteral(" Maths"));
        QCOMPARE(w.editor->questionNumber->text(), QStringLiteral(" Question 1 of 1"));
        // A test's only question cannot be deleted.
        QVERIFY(!w.editor->deleteButton->isEnabled());

        w.writeChoiceQuestion(QStringLiteral("Q1"), 4);
        // Confirming the first question does not add another.
        QCOMPARE(w.editor->questionNumber->text(), QStringLiteral(" Question 1 of 1"));
        QVERIFY(w.editor->newQuestionButton->isEnabled());
        QVERIFY(w.editor->saveAction->isEnabled());
        w.editor->save();
        QVERIFY(fileBytes(w.path(QStringLiteral("Maths.pdt"))).contains("Q1 4"));
        // Save stays off until the test changes again.
        QVERIFY(!w.editor->saveAction->isEnabled());
    }

    // File, "Print": enabled with Save As; a cancelled print dialog prints
    // nothing; a confirmed one prints the test's questions; a new question
    // still pending is never printed.
    void printPrintsTheConfirmedQuestions()
    {
        World w;
        w.createTest(QStringLiteral("Maths"));
        w.writeChoiceQuestion(QStringLiteral("First"), 4);
        w.editor->newQuestionButton->click();
        w.writeChoiceQuestion(QStringLiteral("Second"), 4);
        QCOMPARE(w.editor->document().count(), 2);
        QVERIFY(w.editor->printAction->isEnabled());

        const QString pdf = w.path(QStringLiteral("printout.pdf"));
        // The first print dialog is cancelled and the second confirmed.
        w.prompts.printerAnswers = {false, true};
        // The confirmed dialog prints to a PDF file, so the output can be read back as text.
        w.prompts.onPrinter = [&](QPrinter &printer) { printer.setOutputFileName(pdf); };
        w.editor->printAction->trigger();
        // One dialog was shown and nothing was printed.
        QCOMPARE(w.prompts.log.filter(QStringLiteral("printer")).size(), 1);
        QVERIFY(!QFile::exists(pdf));

        w.editor->printAction->trigger();
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed");
        QProcess text;
        // With "-" as the output, pdftotext writes the text to standard output.
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Filename: Maths")), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("1 First [First 1 / First 2 / First 3 / First 4]")));
        QVERIFY(printed.contains(QStringLiteral("2 Second [Second 1 / Second 2 / Second 3 / Second 4]")));

        // Print Preview shows the same pages.
        QVERIFY(w.editor->previewAction->isEnabled());
        // Where the scripted preview writes its pages.
        w.prompts.previewFile = w.path(QStringLiteral("preview.pdf"));
        w.editor->previewAction->trigger();
        QProcess previewText;
        previewText.start(pdftotext, {w.prompts.previewFile, QStringLiteral("-")});
        QVERIFY(previewText.waitForFinished());
        // The preview's text is the printout's, character for character.
        QCOMPARE(QString::fromUtf8(previewText.readAllStandardOutput()), printed);

        // A pending new question: Print waits, as Save As does.
        w.editor->newQuestionButton->click();
        QVERIFY(w.editor->document().pending());
        QVERIFY(!w.editor->printAction->isEnabled());
        QVERIFY(!w.editor->previewAction->isEnabled());
        // Called directly past the disabled action: no printer dialog opens, so the count stays at
        // the two from before.
        w.prompts.printerAnswers = {true};
        w.editor->print();
        QCOMPARE(w.prompts.log.filter(QStringLiteral("printer")).size(), 2);
    }

    // Installed where the user cannot write, the open dialog starts in the
    // user's own folder of tests, not in the program's.
    void openStartsInTheUsersFolder()
    {
        World w;
        w.state.folders.documents = w.path(QStringLiteral("mine/"));
        w.editor->openTest();
        // The prompt's log line holds the title, the filter and the starting folder, split by "|".
        QCOMPARE(w.prompts.log.filter(QStringLiteral("open: ")).last(),
                 QStringLiteral("open: Open|Multi-Choice Test Files (*.pdt)|") +
                     w.path(QStringLiteral("mine/")));
    }

    void cancelledChoiceGoesBackToTests()
    {
        World w;
        w.actions[QStringLiteral("NewOrOld")]
            << [](QWidget *d) { static_cast<NewOrOldDialog *>(d)->cancelButton->click(); };
        w.editor->arriveFrom(nullptr);
        fireTimer(w.editor.get(), QStringLiteral("Timer1"));
        fireTimer(w.editor.get(), QStringLiteral("Timer2"));
        // Cancel hands the window back to the list of tests once.
        QCOMPARE(w.backToTests, 1);
    }

    void cancelledSaveAsOfANewTestAsksAgain()
    {
        World w;
        w.actions[QStringLiteral("NewOrOld")] << [](QWidget *d) {
            auto *c = static_cast<NewOrOldDialog *>(d);
            // OK waits until one of the choices is picked.
            QVERIFY(!c->okButton->isEnabled());
            c->options[0]->click();
            c->okButton->click();
        };
        w.actions[QStringLiteral("Options")]
            << [](QWidget *d) { static_cast<TestOptionsDialog *>(d)->okButton->click(); };
        // No file name is queued, so the name prompt gets no answer.
        w.editor->arriveFrom(nullptr);
        fireTimer(w.editor.get(), QStringLiteral("Timer1"));
        fireTimer(w.editor.get(), QStringLiteral("Timer2"));
        // Timer2 keeps running, so the window asks for a name again.
        QVERIFY(w.editor->timer2->isActive());
    }

    void editStateAndRows()
    {
        World w;
        w.createTest(QStringLiteral("Rows"));
        w.writeChoiceQuestion(QStringLiteral("Q1"), 4);
        w.editor->clickNewQuestion();
        w.writeChoiceQuestion(QStringLiteral("Q2"), 4);
        w.editor->clickFirst();
        // From the first of two questions, Next is enabled.
        QVERIFY(w.editor->nextButton->isEnabled());
        // A change to an option starts the edit state. Every way to move or add a question is
        // disabled, and so is Close.
        w.type(2, QStringLiteral("changed"));
        for (QPushButton *b : {w.editor->firstButton, w.editor->previousButton, w.editor->nextButton,
                               w.editor->lastButton, w.editor->newQuestionButton})
            QVERIFY(!b->isEnabled());
        QVERIFY(!w.editor->closeAction->isEnabled());
        QVERIFY(w.editor->okButton->isEnabled());
        // An empty option box disables OK.
        w.type(3, QString());
        QVERIFY(!w.editor->okButton->isEnabled());
        QVERIFY(!w.editor->saveAction->isEnabled());

        // Five options with three correct: the labels follow.
        w.editor->countOptions[3]->click();
        QVERIFY(w.editor->textBoxes[5]->isVisible());
        QCOMPARE(w.editor->howManyCorrect->count(), 5);
        QCOMPARE(w.editor->howManyCorrect->itemText(4), QStringLiteral(" 5"));
        // The signal is emitted directly; item 2 means three correct.
        w.editor->howManyCorrect->activated(2);
        QStringList labels;
        for (QLabel *l : w.editor->answerLabels)
            labels << l->text();
        // The first three rows are labelled as the correct answers and the other two keep their
        // option numbers.
        QCOMPARE(
            labels,
            (QStringList{"Correct answer:", "Correct answer:", "Correct answer:", "Option 4:", "Option 5:"}));
        // True/false hides the option rows and confirms whatever the boxes hold.
        w.editor->trueFalseOption->click();
        QVERIFY(w.editor->trueFalseBox->isVisible());
        QVERIFY(!w.editor->choicesBox->isVisible());
        w.editor->falseOption->click();
        // OK is enabled although box 3 is still empty, because the option rows are hidden.
        QVERIFY(w.editor->okButton->isEnabled());
        w.editor->clickOk();
        QVERIFY(!w.editor->document().currentQuestion().answerIsTrue);
    }

    void pastedPictureIsFittedWithoutLosingTyping()
    {
        World w;
        w.createTest(QStringLiteral("Pics"));
        // A 60 x 40 picture, smaller than the frame, is put on the clipboard.
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(image);
        w.type(0, QStringLiteral("Typed first"));
        w.editor->pastePicture();
        // Checked against the window, because the window itself need not be on screen.
        QVERIFY(w.editor->removePictureButton->isVisibleTo(w.editor.get()));
        QVERIFY(!w.editor->pasteButton->isVisibleTo(w.editor.get()));
        QVERIFY(w.editor->fitCheck->isEnabled());
        // Natural size, centred in the frame.
        QCOMPARE(w.editor->image1->size(), QSize(60, 40));
        // The frame is tw(3225) wide, the fitted size below, so a 60-wide picture starts half the
        // spare width in.
        QCOMPARE(w.editor->image1->x(), (tw(3225) - 60) / 2);
        w.editor->fitCheck->click();
        QCOMPARE(w.editor->image1->size(), QSize(tw(3225), tw(2265)));
        // Pasting and fitting the picture keep the question text typed before.
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Typed first"));
        for (int i = 1; i <= 4; ++i)
            w.type(i, QStringLiteral("o%1").arg(i));
        w.editor->clickOk();
        w.editor->save();
        // The picture is written beside the test as a bitmap, named after the test.
        QVERIFY(!QImage(w.path(QStringLiteral("PicsPicture 1.bmp"))).isNull());
        const TestReadResult read = ReadTestFile(w.path(QStringLiteral("Pics.pdt")), TestReader::Runner);
        QVERIFY(read.ok);
        QVERIFY(read.test.questions[0].hasPicture && read.test.questions[0].fitPicture);
    }

    void optionsFromTheViewMenu()
    {
        World w;
        w.createTest(QStringLiteral("Opts"));
        w.writeChoiceQuestion(QStringLiteral("Q1"), 4);
        w.editor->save();
        // These options are written to the file, so the window below starts from them.
        w.editor->document().setOptions(true, false, MarkingScheme::MarkAllCorrect);
        w.editor->save();
        w.actions[QStringLiteral("Options")] << [](QWidget *d) {
            auto *o = static_cast<TestOptionsDialog *>(d);
            // option2 is the marking scheme set above, check1 the first flag and check2 the
            // second.
            QVERIFY(o->option2->isChecked());
            QVERIFY(o->check1->isChecked());
            QVERIFY(!o->check2->isChecked());
            o->option1->click();
            // A choice followed by Cancel changes neither the scheme nor the changed flag.
            o->cancelButton->click();
        };
        w.editor->showOptions();
        QCOMPARE(w.editor->document().test().marking, MarkingScheme::MarkAllCorrect);
        QVERIFY(!w.editor->document().changed());
        w.actions[QStringLiteral("Options")] << [](QWidget *d) {
            auto *o = static_cast<TestOptionsDialog *>(d);
            // check2 turns on immediate feedback, and OK makes the test changed.
            o->check2->click();
            o->okButton->click();
        };
        w.editor->showOptions();
        QVERIFY(w.editor->document().test().immediateFeedback);
        QVERIFY(w.editor->document().changed());
        QVERIFY(w.editor->saveAction->isEnabled());
    }

    void leavingAsksToSave()
    {
        World w;
        w.createTest(QStringLiteral("Leave"));
        w.writeChoiceQuestion(QStringLiteral("Q1"), 4);
        w.actions[QStringLiteral("SaveBox")]
            << [&w](QWidget *) { w.dialogs->saveBox().cancelButton->click(); };
        // Cancel keeps the editor open and sounds the mistake.
        w.editor->backToTests();
        QCOMPARE(w.backToTests, 0);
        QCOMPARE(w.sound.played.last(), QStringLiteral("Mistake.wav"));
        w.actions[QStringLiteral("SaveBox")] << [&w](QWidget *) { w.dialogs->saveBox().yesButton->click(); };
        // Yes writes the file and then hands back to the list of tests.
        w.editor->backToTests();
        QCOMPARE(w.backToTests, 1);
        QVERIFY(fileBytes(w.path(QStringLiteral("Leave.pdt"))).contains("Q1"));
    }

    // Half a question then "Yes" to "Save file?": the editor names the empty
    // box, goes there, and neither saves nor leaves; finished, the question
    // is confirmed and saved.
    void yesKeepsTheQuestionOnScreen()
    {
        World w;
        // Shown and active so that the focus check below is meaningful.
        w.editor->show();
        w.editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.editor.get()));
        w.createTest(QStringLiteral("Half"));
        w.writeChoiceQuestion(QStringLiteral("Q1"), 4);
        w.editor->save();
        // The file as saved, for proof that the refused save below leaves it untouched.
        const QByteArray saved = fileBytes(w.path(QStringLiteral("Half.pdt")));
        w.editor->clickNewQuestion();
        w.type(0, QStringLiteral("Half written?"));
        w.type(1, QStringLiteral("Yes"));
        w.actions[QStringLiteral("SaveBox")] << [&w](QWidget *) { w.dialogs->saveBox().yesButton->click(); };
        const int asked = w.prompts.log.size();
        // Open first asks "Save file?", which is answered Yes.
        w.editor->openAction->trigger();
        // The message names Option 2, the first empty box, and the focus goes there.
        QCOMPARE(w.prompts.messages.last(), messages::unfinishedQuestion(QStringLiteral("Option 2")));
        // After the refusal, no open prompt follows.
        QVERIFY(!w.prompts.log.mid(asked).join(u'\n').contains(QStringLiteral("open: ")));
        QCOMPARE(QApplication::focusWidget(), w.editor->textBoxes[2]);
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Half written?"));
        QCOMPARE(w.editor->textBoxes[1]->text(), QStringLiteral("Yes"));
        QCOMPARE(fileBytes(w.path(QStringLiteral("Half.pdt"))), saved);

        w.actions[QStringLiteral("SaveBox")] << [&w](QWidget *) { w.dialogs->saveBox().yesButton->click(); };
        // Leaving with Yes is refused the same way, and the editor stays.
        w.editor->backToTests();
        QCOMPARE(w.backToTests, 0);

        for (int i = 2; i <= 4; ++i)
            w.type(i, QStringLiteral("No %1").arg(i));
        QVERIFY(w.editor->saveAction->isEnabled());
        // Saving now confirms the finished question and writes both questions.
        w.editor->saveAction->trigger();
        const TestReadResult read = ReadTestFile(w.path(QStringLiteral("Half.pdt")), TestReader::Runner);
        QVERIFY(read.ok);
        QCOMPARE(read.test.questionCount(), 2);
        QCOMPARE(read.test.questions[1].text, QStringLiteral("Half written?"));
        QVERIFY(!w.editor->document().changed());
    }

    // Load Picture offers every picture Qt reads here, PNG too, and keeps a
    // PNG as a bitmap, as the test keeps its pictures.
    void loadPictureTakesPng()
    {
        World w;
        w.createTest(QStringLiteral("Png"));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString png = w.path(QStringLiteral("drawn.png"));
        QVERIFY(image.save(png, "PNG"));
        w.prompts.fileAnswers << png;
        w.editor->loadPictureButton->click();
        // The starting folder is the test's own folder, ending in "/".
        QCOMPARE(w.prompts.log.last(),
                 QStringLiteral("open: Load Picture|Picture Files (*.bmp *.jpg *.jpeg *.gif "
                                "*.ico *.png)|") +
                     w.dir.path() + u'/');
        const QByteArray bytes = w.editor->document().currentSlot().picture;
        // A bitmap file starts with the bytes "BM".
        QVERIFY(bytes.startsWith("BM"));
        // The colour survives the change from PNG to bitmap.
        QCOMPARE(QImage::fromData(bytes).pixelColor(5, 5), QColor(Qt::blue));
        QVERIFY(w.editor->removePictureButton->isVisibleTo(w.editor.get()));
    }

    // A picture that cannot be read is told once, on opening, and kept.
    void unreadablePictureIsToldOnceAndKept()
    {
        World w;
        w.createTest(QStringLiteral("Lost"));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QGuiApplication::clipboard()->setImage(image);
        for (int k = 1; k <= 2; ++k) {
            if (k > 1)
                w.editor->clickNewQuestion();
            w.editor->pastePicture();
            w.writeChoiceQuestion(QStringLiteral("Q%1").arg(k), 4);
        }
        w.editor->save();
        // The first question's picture file is removed behind the editor's back.
        QVERIFY(QFile::remove(w.path(QStringLiteral("LostPicture 1.bmp"))));
        w.prompts.messages.clear();
        w.prompts.fileAnswers << w.path(QStringLiteral("Lost.pdt"));
        w.editor->openTest();
        // A single message, naming only question 1.
        QCOMPARE(w.prompts.messages, QStringList{messages::picturesUnread({QStringLiteral("1")})});
        w.editor->clickNext();
        w.editor->clickPrevious();
        // Moving away and back does not repeat the message.
        QCOMPARE(w.prompts.messages.size(), 1);
        // The question keeps its picture even though it cannot be read.
        QVERIFY(w.editor->document().currentQuestion().hasPicture);
        QVERIFY(w.editor->removePictureButton->isVisibleTo(w.editor.get()));
    }

    void moveThroughItsWindow()
    {
        World w;
        w.createTest(QStringLiteral("Move"));
        for (int k = 1; k <= 3; ++k) {
            if (k > 1)
                w.editor->clickNewQuestion();
            w.writeChoiceQuestion(QStringLiteral("Q%1").arg(k), 4);
        }
        // Q1, the first question, is the one moved.
        w.editor->clickFirst();
        w.actions[QStringLiteral("MoveQuestionBox")] << [&w](QWidget *d) {
            auto *m = static_cast<MoveQuestionBoxDialog *>(d);
            // The first choice is disabled here.
            QVERIFY(!m->options[0]->isEnabled());
            m->numberBox->setText(QStringLiteral("4"));
            // 4 is more than the three questions.
            m->okButton->click(); // above the count: refused, the box emptied
            QVERIFY(m->numberBox->text().isEmpty());
            QCOMPARE(w.sound.played.last(), QStringLiteral("Mistake.wav"));
            // With this choice Q1 becomes question 3 of 3.
            m->options[1]->click();
            m->okButton->click();
        };
        w.editor->moveQuestion();
        QCOMPARE(w.editor->questionNumber->text(), QStringLiteral(" Question 3 of 3"));
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Q1"));
    }

    // Edit, "Undo" and "Redo": a question deleted (asked as before) comes
    // back with its picture shown, from the keys in the question box; typing
    // keeps the box's own undo, and the editor's waits for OK.
    void undoBringsBackADeletedQuestionWithItsPicture()
    {
        World w;
        w.editor->show();
        w.editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.editor.get()));
        w.createTest(QStringLiteral("Undo"));
        auto *edit = w.editor->menuBar()->findChild<QMenu *>(QStringLiteral("mnuEdit"));
        QVERIFY(edit);
        QStringList entries;
        for (QAction *a : edit->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries, (QStringList{"&Undo", "&Redo", "-", "&New Question", "&Delete Question",
                                       "&Move Question", "-", "&Insert File"}));
        // Nothing to undo yet.
        QVERIFY(!w.editor->undoAction->isEnabled());

        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(image);
        for (int k = 1; k <= 3; ++k) {
            if (k > 1)
                w.editor->clickNewQuestion();
            // Only Q2 gets the picture, so showing and hiding the picture proves which question is
            // on screen.
            if (k == 2)
                w.editor->pastePicture();
            w.writeChoiceQuestion(QStringLiteral("Q%1").arg(k), 4);
        }
        // The action's text names the last step, which here is adding question 3.
        QCOMPARE(w.editor->undoAction->text(), QStringLiteral("&Undo Add question 3"));
        w.editor->clickPrevious();
        QVERIFY(w.editor->image1->isVisibleTo(w.editor.get()));
        // Yes confirms the deletion in MessageBox2.
        w.actions[QStringLiteral("MessageBox2")]
            << [&w](QWidget *) { w.dialogs->messageBox2().yesButton->click(); };
        w.editor->deleteButton->click();
        // With Q2 deleted, Q3 takes its place as 2 of 2, and no picture is shown.
        QCOMPARE(w.editor->questionNumber->text(), QStringLiteral(" Question 2 of 2"));
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Q3"));
        QVERIFY(!w.editor->image1->isVisibleTo(w.editor.get()));
        QCOMPARE(w.editor->undoAction->text(), QStringLiteral("&Undo Delete question 2"));

        // The focus is in the question box, so the keys below reach the editor through that box.
        QCOMPARE(QApplication::focusWidget(), w.editor->textBoxes[0]);
        QTest::keyClick(w.editor->textBoxes[0], Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z puts Q2 back at its place, 2 of 3, with its red picture.
        QCOMPARE(w.editor->questionNumber->text(), QStringLiteral(" Question 2 of 3"));
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Q2"));
        QVERIFY(w.editor->image1->isVisibleTo(w.editor.get()));
        QCOMPARE(QImage::fromData(w.editor->document().currentSlot().picture).pixelColor(3, 3),
                 QColor(Qt::red));
        QVERIFY(w.editor->removePictureButton->isVisibleTo(w.editor.get()));
        QCOMPARE(w.editor->redoAction->text(), QStringLiteral("&Redo Delete question 2"));
        // Ctrl+Shift+Z redoes the deletion, and the menu's Undo reverses it again.
        QTest::keyClick(w.editor->textBoxes[0], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Q3"));
        w.editor->undoAction->trigger();
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Q2"));

        // Typing: the box undoes its own, and the editor's Undo waits.
        QTest::keyClicks(w.editor->textBoxes[0], QStringLiteral("!"));
        QVERIFY(!w.editor->undoAction->isEnabled());
        // Ctrl+Z now undoes only the box's "!", and no question comes back.
        QTest::keyClick(w.editor->textBoxes[0], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.editor->textBoxes[0]->text(), QStringLiteral("Q2"));
        QCOMPARE(w.editor->document().count(), 3);
        // Return confirms the question and enables the editor's Undo again.
        QTest::keyClick(w.editor->textBoxes[0], Qt::Key_Return);
        QVERIFY(w.editor->undoAction->isEnabled());
    }

    // "Exit" asks "Save file?" once, whatever the answer, when it runs as in
    // the program: the quit that follows closes the window again.
    void exitAsksOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<bool>("saved");
        // Yes and No quit, but only Yes writes the file; Cancel stays open and writes nothing.
        QTest::newRow("No") << QStringLiteral("No") << true << false;
        QTest::newRow("Yes") << QStringLiteral("Yes") << true << true;
        QTest::newRow("Cancel") << QStringLiteral("Cancel") << false << false;
    }
    void exitAsksOnce()
    {
        QFETCH(QString, answer);
        QFETCH(bool, quits);
        QFETCH(bool, saved);
        World w;
        w.editor->show();
        w.createTest(QStringLiteral("Exit"));
        w.writeChoiceQuestion(QStringLiteral("Kept"), 4);
        w.editor->save();
        const QByteArray before = fileBytes(w.path(QStringLiteral("Exit.pdt")));
        w.editor->clickNewQuestion();
        w.writeChoiceQuestion(QStringLiteral("Added"), 4);
        int quitCount = 0;
        // Counts each quit and also ends the event loop, as quitting the program does.
        w.editor->quitApplication = [&quitCount] {
            ++quitCount;
            QApplication::quit();
        };
        int asked = 0;
        // Builds an action that counts each time it is asked and presses the named button in the
        // save box.
        auto press = [&w, &asked](const QString &button) {
            return [&w, &asked, button](QWidget *) {
                ++asked;
                SaveBoxDialog &box = w.dialogs->saveBox();
                (button == QStringLiteral("Yes")  ? box.yesButton
                 : button == QStringLiteral("No") ? box.noButton
                                                  : box.cancelButton)
                    ->click();
            };
        };
        // A second question would be answered the other way.
        w.actions[QStringLiteral("SaveBox")]
            << press(answer)
            << press(answer == QStringLiteral("Yes") ? QStringLiteral("No") : QStringLiteral("Yes"));
        // Run inside an event loop so that QApplication::quit has a loop to end.
        runInEventLoop([&w] { w.editor->exitAction->trigger(); });
        // Asked once only, even though a second answer is queued under the same name.
        QCOMPARE(asked, 1);
        QCOMPARE(quitCount, quits ? 1 : 0);
        // The window closes only when the program quits.
        QCOMPARE(w.editor->isVisible(), !quits);
        const QByteArray after = fileBytes(w.path(QStringLiteral("Exit.pdt")));
        // Only Yes writes the file again, and only then does it hold the second question.
        QCOMPARE(after != before, saved);
        QCOMPARE(after.contains("Added"), saved);
    }
};

QTEST_MAIN(TestEditorWindowTest)
#include "test_testeditorwindow.moc"
