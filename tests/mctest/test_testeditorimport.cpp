// The test editor's File, "Import..." and "Export...": the import window and
// what it does to the test, driven as a teacher would through the prompts.
#include "mctest/testeditorwindow.h"
#include "mctest/testimport.h"
#include "mctestfixtures.h"
#include "questions/questionimport.h"
#include "shell/dialogs.h"
#include "shell/importdialog.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kBirds =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
    "<question type=\"multichoice\"><questiontext format=\"html\"><text>&lt;p&gt;Robin?&lt;/p&gt;</text>"
    "</questiontext><answer fraction=\"0\"><text>Blue</text></answer>"
    "<answer fraction=\"100\"><text>Red</text></answer></question>\n"
    "<question type=\"multichoice\"><questiontext><text>Cannot fly?</text></questiontext>"
    "<single>false</single><answer fraction=\"-100\"><text>Eagle</text></answer>"
    "<answer fraction=\"50\"><text>Penguin</text></answer><answer fraction=\"50\"><text>Kiwi</text></answer>"
    "</question>\n"
    "<question type=\"truefalse\"><questiontext><text>Owls hunt at night.</text></questiontext>"
    "<answer fraction=\"100\"><text>true</text></answer><answer fraction=\"0\"><text>false</text></answer>"
    "</question>\n"
    "<question type=\"essay\"><questiontext><text>Describe a nest.</text></questiontext></question>\n"
    "</quiz>\n";

// One editor per test over a scripted shared state and a temporary folder. Every modal window goes
// through the prompts' onModal, which records the window's name and hands the window to inWindow.
// Members are destroyed in reverse order, so the editor goes before the dialogs and the state it
// was built from.
struct World
{
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0))};
    SharedState state{random, sound, clock};
    ScriptedPrompts prompts;
    // Removed with everything in it when the World is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir dir;
    std::unique_ptr<SharedDialogs> dialogs;
    std::unique_ptr<TestEditorWindow> editor;
    // What the test does inside each import or export window. It may stay empty, and then the
    // window is only recorded.
    std::function<void(QWidget *)> inWindow;
    // The name of every modal window shown, in the order shown; it stays empty when no window
    // opens.
    QStringList modals;

    World()
    {
        state.resetDefaults();
        // Every folder the program uses lies under the temporary folder, so nothing is written
        // elsewhere.
        state.folders = AppFolders::under(dir.path());
        state.prompts = &prompts;
        dialogs = std::make_unique<SharedDialogs>(state);
        editor = std::make_unique<TestEditorWindow>(state, *dialogs);
        // A no-op, so that nothing the editor does can end the test run.
        editor->quitApplication = [] {};
        prompts.onModal = [this](QWidget *w) {
            modals << w->objectName();
            if (inWindow)
                inWindow(w);
        };
        editor->show();
        fireTimer(editor.get(), QStringLiteral("Timer1"));
    }
    // Only builds the name; the file need not exist.
    QString path(const QString &name) const { return dir.filePath(name); }
    // A short write stops the whole run, so a test never reads a partial fixture.
    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write a fixture");
        return path(name);
    }
    // Writes the test as a file and queues its path as the only answer to the editor's open
    // prompt. Any answers left from before are replaced, not added to.
    void open(const TestFile &test, const QString &name)
    {
        const QString p = path(name);
        if (WriteTestFile(test, p).status != WriteStatus::Ok)
            qFatal("cannot write a test");
        prompts.fileAnswers = {p};
        editor->openTest();
    }
    // The path replaces any queued answer and becomes the file the import prompt returns.
    void import(const QString &path)
    {
        prompts.fileAnswers = {path};
        editor->importAction->trigger();
    }
    TestDocument &doc() { return editor->document(); }
};

// Null for any other window, so a QVERIFY on the result fails when the wrong window opens.
ImportDialog *importDialog(QWidget *modal)
{
    return modal->objectName() == QLatin1String("ImportQuestions") ? static_cast<ImportDialog *>(modal)
                                                                   : nullptr;
}

} // namespace

class TestEditorImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerFontSubstitutes(); }

    // Into a new test: the window offers no level; Import fills the test,
    // correct options first, and leaves it changed but not saved.
    void importIntoANewTest()
    {
        World w;
        // A new test can take questions but has none to export yet.
        QVERIFY(w.editor->importAction->isEnabled());
        QVERIFY(!w.editor->exportAction->isEnabled());
        QString report;
        w.inWindow = [&](QWidget *modal) {
            ImportDialog *d = importDialog(modal);
            QVERIFY(d);
            // A new test has no level to choose, so both the level options and their caption stay
            // hidden.
            QVERIFY(!d->levelOptions[0]->isVisible());
            QVERIFY(!d->levelLabel->isVisible());
            QCOMPARE(d->formatLabel->text(), QStringLiteral("Moodle XML"));
            QCOMPARE(d->importedLabel->text(), QStringLiteral("To import: 3 questions"));
            QCOMPARE(d->leftOutLabel->text(), QStringLiteral("Left out: 1 question"));
            // Read before the click, because the window closes once Import is pressed.
            report = d->reportBox->toPlainText();
            d->importButton->click();
        };
        w.import(w.file(QStringLiteral("birds.xml"), kBirds));
        QCOMPARE(report,
                 QStringLiteral("line 6: an essay question; Pondera asks multiple-choice and true/false "
                                "questions only"));
        QCOMPARE(w.doc().count(), 3);
        QVERIFY(!w.doc().pending());
        // Options with a positive fraction come first. Robin's Red moves ahead of Blue. For
        // "Cannot fly?", Penguin and Kiwi count as two correct, Eagle's negative fraction puts it
        // last, and single is false.
        QCOMPARE(w.doc().confirmedTest().questions,
                 (QList<TestQuestion>{fixtures::choice("Robin?", {"Red", "Blue"}, 1, true),
                                      fixtures::choice("Cannot fly?", {"Penguin", "Kiwi", "Eagle"}, 2, false),
                                      fixtures::trueFalse("Owls hunt at night.", true)}));
        // The questions are confirmed, but the file is not written, so the test counts as changed.
        QVERIFY(w.doc().changed());
        QCOMPARE(w.editor->questionNumber->text(), QStringLiteral(" Question 1 of 3"));
        // Box 1 holds the first option of question 1, which is now Red.
        QCOMPARE(w.editor->textBoxes[1]->text(), QStringLiteral("Red"));
        // With questions in it, the test can now be exported.
        QVERIFY(w.editor->exportAction->isEnabled());
    }

    // Cancel leaves the test as it was; the test's capacity holds.
    void cancelAndTheCapacity()
    {
        World w;
        // One place short of the test's capacity.
        w.open(fixtures::numberedTest(99), QStringLiteral("big.pdt"));
        QCOMPARE(w.doc().count(), 99);
        const TestFile before = w.doc().confirmedTest();
        // Cancel is pressed without reading anything in the window.
        w.inWindow = [](QWidget *modal) { importDialog(modal)->cancelButton->click(); };
        const QString birds = w.file(QStringLiteral("birds.xml"), kBirds);
        w.import(birds);
        // The questions and the changed flag are both as they were before the window opened.
        QCOMPARE(w.doc().confirmedTest().questions, before.questions);
        QVERIFY(!w.doc().changed());

        QStringList seen;
        w.inWindow = [&](QWidget *modal) {
            ImportDialog *d = importDialog(modal);
            seen << d->importedLabel->text() << d->reportBox->toPlainText();
            d->importButton->click();
        };
        w.import(birds);
        QCOMPARE(seen.value(0), QStringLiteral("To import: 1 question"));
        QCOMPARE(seen.value(1), QStringLiteral("line 4: the test is full: it holds 100 questions at most\n"
                                               "line 5: the test is full: it holds 100 questions at most\n"
                                               "line 6: an essay question; Pondera asks multiple-choice and "
                                               "true/false questions only"));
        QCOMPARE(w.doc().count(), kTestCapacity);
        // A full test offers Import no more.
        QVERIFY(!w.editor->importAction->isEnabled());
    }

    // Not in the edit state: a change to the question shown comes first.
    void notWhileAQuestionIsBeingChanged()
    {
        World w;
        w.open(fixtures::numberedTest(3), QStringLiteral("three.pdt"));
        QVERIFY(w.editor->importAction->isEnabled());
        // Typing into the question box puts the form into its edit state.
        w.editor->textBoxes[0]->setFocus();
        QTest::keyClicks(w.editor->textBoxes[0], QStringLiteral(" more"));
        QVERIFY(w.doc().editing());
        QVERIFY(!w.editor->importAction->isEnabled());
        // Called directly, past the disabled action, to show that the method refuses by itself: no
        // window opens and the count stays at 3.
        w.editor->importQuestions();
        QCOMPARE(w.modals, QStringList{});
        QCOMPARE(w.doc().count(), 3);
    }

    // Export offers GIFT and Moodle XML, not CSV, and what it writes comes
    // back as the test's questions.
    void exportWritesWhatImportReadsBack()
    {
        World w;
        const TestFile test = fixtures::testOf({fixtures::choice("Which?", {"a", "b", "c"}, 1, true),
                                                fixtures::choice("Which two?", {"a", "b", "c"}, 2, true),
                                                fixtures::trueFalse("True?", false)});
        w.open(test, QStringLiteral("Quiz.pdt"));
        // GIFT first, then XML, each into its own file.
        for (const bool xml : {false, true}) {
            w.inWindow = [xml](QWidget *modal) {
                QCOMPARE(modal->objectName(), QStringLiteral("ExportQuestions"));
                auto *d = static_cast<ExportDialog *>(modal);
                // CSV stays hidden, because Export writes only the two other formats.
                QVERIFY(!d->option(ImportFormat::Csv)->isVisible());
                d->option(xml ? ImportFormat::MoodleXml : ImportFormat::Gift)->click();
                d->okButton->click();
            };
            const QString target = w.path(xml ? QStringLiteral("out.xml") : QStringLiteral("out.gift"));
            w.prompts.fileAnswers = {target};
            w.editor->exportAction->trigger();
            const ImportRead read = ReadImportFile(target);
            QVERIFY2(read.ok, qPrintable(read.message));
            // Read back and fitted to the test's capacity, the file gives the same questions in
            // the same order.
            QCOMPARE(FitForTest(read, false, kTestCapacity).questions, test.questions);
        }
    }
};

QTEST_MAIN(TestEditorImportTest)
#include "test_testeditorimport.moc"
