// The games editor's File, "Import..." and "Export...": the import window
// and what it does to the list, driven as a teacher would through the prompts.
#include "editor/quizeditorwindow.h"
#include "editorfixture.h"
#include "questions/gameimport.h"
#include "questions/questionimport.h"
#include "shell/dialogs.h"
#include "shell/importdialog.h"
#include "shell/prompts.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// An Aiken file of five questions: two fit a game, one only with the
// closest letters, two are broken.
const QByteArray kCapitals =
    "What is the capital of France?\nA. Lyon\nB. Paris\nC. Marseille\nD. Nice\nANSWER: B\n\n"
    "What is the capital of Poland?\nA) Krak\xC3\xB3w\nB) Gda\xC5\x84sk\nC) Warszawa\n"
    "D) \xC5\x81\xC3\xB3"
    "d\xC5\xBA\nANSWER: C\n\n"
    "Which city is the capital of Spain?\nA. Madrid\nANSWER: A\n\n"
    "What is the capital of Italy?\nA.Rome\nB.Milan\nC.Naples\nD.Turin\nANSWER: E\n\n"
    "What is the capital of Germany?\nA. Berlin\nB. Munich\nC. Hamburg\nD. Cologne\n"
    "ANSWER: A\n";

// How the report names the character "ń".
#ifdef PONDERA_HAVE_ICU
const QString kNWithAcute = QStringLiteral("U+0144 LATIN SMALL LETTER N WITH ACUTE");
#else
const QString kNWithAcute = QStringLiteral("U+0144");
#endif

// Builds one editor over a test world whose prompts are scripted, records every modal window the
// editor opens by its object name, and hands that window to inWindow, so a test sets inWindow
// before it triggers Import or Export and acts inside the dialog from there.
struct Fixture
{
    EditorWorld world;
    ScriptedPrompts prompts;
    // Built from world.state, so world must stay declared above it: members are initialised in
    // declaration order.
    SharedDialogs dialogs{world.state};
    QuizEditorWindow *editor = nullptr;
    // What the teacher does in the import or export window.
    std::function<void(QWidget *)> inWindow;
    // Object names of the modals in the order they appeared; a test compares the whole list to
    // prove that exactly one window, or none, was opened.
    QStringList modals;

    Fixture()
    {
        // Set before the editor is constructed, so every prompt the editor shows from its first
        // moment goes through the script.
        world.state.prompts = &prompts;
        prompts.onModal = [this](QWidget *modal) {
            // Recorded before inWindow runs and even when inWindow is empty, so a refused import
            // can be checked by an empty list.
            modals << modal->objectName();
            if (inWindow)
                inWindow(modal);
        };
        editor = new QuizEditorWindow(world.state, dialogs);
        // An empty quit keeps Exit from ending the test run.
        editor->quitApplication = [] {};
        editor->show();
        // The timer is started and then fired by hand, so its work is done before the first test
        // step instead of arriving later.
        editor->startTimer1();
        fireTimer(editor, QStringLiteral("Timer1"));
    }
    // The fixture owns the editor it created with new.
    ~Fixture() { delete editor; }

    QuizEditorWindow &w() { return *editor; }
    GameFileDocument &doc() { return editor->document(); }

    // Writes the bytes under the world's folder and returns the full path, ready to be queued as a
    // file answer.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString p = world.path(name);
        writeBytes(p, bytes);
        return p;
    }
    void open(const QString &path)
    {
        // The next file prompt takes this path as its answer; open and import both work by queuing
        // one path and then triggering the menu entry.
        prompts.fileAnswers = {path};
        w().openAction->trigger();
    }
    void import(const QString &path)
    {
        prompts.fileAnswers = {path};
        w().importAction->trigger();
    }
};

ImportDialog *importDialog(QWidget *modal)
{
    // Returns the dialog only when the modal's name says it is the import window, so QVERIFY(d) in
    // a callback fails when any other window shows up instead.
    return modal->objectName() == QLatin1String("ImportQuestions") ? static_cast<ImportDialog *>(modal)
                                                                   : nullptr;
}

} // namespace

class QuizEditorImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerFontSubstitutes(); }

    // The window says what would come in and what not, and why; Cancel leaves
    // the list as it was.
    void theWindowShowsTheReportAndCancelChangesNothing()
    {
        Fixture f;
        const QString quiz =
            f.world.quiz(QStringLiteral("quiz.pdg"), makeQuestions(QStringLiteral("Q"), 3, Category::Easy));
        f.open(quiz);
        // Taken before the import so that Cancel can be shown to leave every question exactly as
        // it was.
        const QList<GameQuestion> before = f.doc().questions();
        QStringList seen;
        f.inWindow = [&](QWidget *modal) {
            ImportDialog *d = importDialog(modal);
            // A failing QVERIFY leaves only the lambda, so the comparisons of seen after the
            // import also show that the window did not behave.
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Import"));
            QCOMPARE(d->fileLabel->text(), QStringLiteral("capitals.txt"));
            QCOMPARE(d->formatLabel->text(), QStringLiteral("Aiken"));
            QVERIFY(d->levelOptions[0]->isVisible() && d->levelOptions[0]->isChecked());
            QVERIFY(!d->replaceCheck->isChecked());
            QCOMPARE(d->replaceCheck->text(),
                     QStringLiteral("replace what cannot be stored with the closest letter"));
            // seen holds, in order, the imported count, the left-out count and the report before
            // Replace is ticked; entries 3 and 4 come after it.
            seen << d->importedLabel->text() << d->leftOutLabel->text() << d->reportBox->toPlainText();
            // The reasons can be selected and copied, and not changed.
            QVERIFY(d->reportBox->isReadOnly());
            QVERIFY(d->reportBox->textInteractionFlags() & Qt::TextSelectableByMouse);
            // With Replace on, the Poland question is brought in with its letters replaced, so the
            // count goes from 2 to 3.
            d->setReplace(true);
            seen << d->importedLabel->text() << d->reportBox->toPlainText();
            QVERIFY(d->importButton->isEnabled());
            d->cancelButton->click();
        };
        f.import(f.file(QStringLiteral("capitals.txt"), kCapitals));
        QCOMPARE(f.modals, QStringList{QStringLiteral("ImportQuestions")});
        QCOMPARE(seen.value(0), QStringLiteral("To import: 2 questions"));
        // France and Germany fit; Poland (a character the file cannot store), Spain (one option)
        // and Italy (letter E) are left out: 3.
        QCOMPARE(seen.value(1), QStringLiteral("Left out: 3 questions"));
        // What the list would lack for a game comes first.
        QCOMPARE(
            seen.value(2),
            QStringLiteral(
                "The games cannot play this quiz: it has no Medium or Difficult questions, and every level "
                "needs at least 1 (Easy 5, Medium 0, Difficult 0).\n"
                "For a full game every level needs 5 questions: Medium needs 5 more, Difficult needs 5 "
                "more.\n\n"
                "line 8: the answer \"Gda\u0144sk\" holds the character \"\u0144\" (") +
                kNWithAcute +
                QStringLiteral("), which a Pondera file cannot store\n"
                               "line 15: the question has only one option\n"
                               "line 19: the answer letter E is not one of the question's options"));
        QCOMPARE(seen.value(3), QStringLiteral("To import: 3 questions"));
        // Only the tail is compared, since the level summary at the head changes with the count of
        // questions that fit.
        QVERIFY2(seen.value(4).endsWith(QStringLiteral(
                     "line 8: \"\u0144\" became \"n\", \"\u0141\" became \"L\", \"\u017A\" became \"z\"")),
                 qPrintable(seen.value(4)));
        // After Cancel the document keeps its questions, its unchanged state and a disabled Save.
        QCOMPARE(f.doc().questions(), before);
        QVERIFY(!f.doc().changed());
        QVERIFY(!f.w().saveAction->isEnabled());
    }

    // Import appends, at the level the teacher picks when the file gives
    // none, and leaves the list changed but not saved.
    void importAppendsAtTheChosenLevel()
    {
        Fixture f;
        const QString quiz =
            f.world.quiz(QStringLiteral("quiz.pdg"), makeQuestions(QStringLiteral("Q"), 2, Category::Easy));
        f.open(quiz);
        // Kept so that the end of the test can show that the import did not write the quiz file.
        const QByteArray onDisk = fileBytes(quiz);
        f.inWindow = [](QWidget *modal) {
            ImportDialog *d = importDialog(modal);
            QVERIFY(d);
            // The third level option is Difficult, as the expected categories below show.
            d->levelOptions[2]->click();
            // Replace starts unticked, so one click turns it on and lets the Poland question in.
            d->replaceCheck->click();
            d->importButton->click();
        };
        f.import(f.file(QStringLiteral("capitals.txt"), kCapitals));
        // 2 questions already in the list plus 3 imported: 5.
        QCOMPARE(f.doc().count(), 5);
        // The imported questions follow the existing two, with the right answer moved to the first
        // place whatever letter the file gave it.
        QCOMPARE(f.doc().questions().mid(2),
                 (QList<GameQuestion>{{"What is the capital of France?",
                                       {"Paris", "Lyon", "Marseille", "Nice"},
                                       Category::Difficult},
                                      {"What is the capital of Poland?",
                                       {"Warszawa", "Krak\u00F3w", "Gdansk", "L\u00F3dz"},
                                       Category::Difficult},
                                      {"What is the capital of Germany?",
                                       {"Berlin", "Munich", "Hamburg", "Cologne"},
                                       Category::Difficult}}));
        // The first question brought in is shown; the list is changed, not saved.
        QCOMPARE(f.w().questionNumber->text(), QStringLiteral(" Question 3 of 5"));
        QCOMPARE(f.w().textBoxes[0]->text(), QStringLiteral("What is the capital of France?"));
        // The Difficult counter shows the three questions just imported.
        QCOMPARE(f.w().addUp[2]->text(), QStringLiteral("3"));
        QVERIFY(f.doc().changed());
        QVERIFY(f.w().saveAction->isEnabled());
        QCOMPARE(fileBytes(quiz), onDisk);

        // A level the file gives wins over the one picked.
        f.inWindow = [](QWidget *modal) {
            ImportDialog *d = importDialog(modal);
            QVERIFY(d);
            // The Difficult pick of the previous import is not kept: every import window opens at
            // Easy.
            QVERIFY(d->levelOptions[0]->isChecked()); // each import starts at Easy
            d->importButton->click();
        };
        // The first CSV row gives level 3 and comes in as Difficult; the second gives none and
        // takes the Easy level that is picked.
        f.import(f.file(QStringLiteral("levels.csv"), "Hard one?,a,b,c,d,3\nNo level?,a,b,c,d\n"));
        // 5 plus the 2 CSV rows: 7, at indices 5 and 6.
        QCOMPARE(f.doc().count(), 7);
        QCOMPARE(f.doc().questions()[5].category, Category::Difficult);
        QCOMPARE(f.doc().questions()[6].category, Category::Easy);
    }

    // The list never passes 500 questions.
    void theListLimitHolds()
    {
        Fixture f;
        f.open(
            f.world.quiz(QStringLiteral("big.pdg"), makeQuestions(QStringLiteral("Q"), 499, Category::Easy)));
        QString report;
        f.inWindow = [&](QWidget *modal) {
            ImportDialog *d = importDialog(modal);
            QVERIFY(d);
            report = d->reportBox->toPlainText();
            d->importButton->click();
        };
        f.import(f.file(QStringLiteral("two.gift"), "A? {=a ~b ~c ~d}\n\nB? {=a ~b ~c ~d}\n"));
        QCOMPARE(f.doc().count(), kMaxQuestions);
        QCOMPARE(report,
                 QStringLiteral("The games cannot play this quiz: it has no Medium or Difficult questions, "
                                "and every level needs at least 1 (Easy 500, Medium 0, Difficult 0).\n"
                                "For a full game every level needs 5 questions: Medium needs 5 more, "
                                "Difficult needs 5 more.\n\n"
                                "line 3: the list is full: it holds 500 questions at most"));
        // Full: Import is no longer offered.
        QVERIFY(!f.w().importAction->isEnabled());
    }

    // Not while a question is being typed; a file that cannot be read is
    // said so, with the mistake sound, and nothing is shown.
    void whenImportIsRefused()
    {
        Fixture f;
        // An empty list accepts an import but has nothing to export.
        QVERIFY(f.w().importAction->isEnabled());  // a new, empty list takes questions in
        QVERIFY(!f.w().exportAction->isEnabled()); // and has none to give
        QTest::keyClicks(f.w().textBoxes[0], QStringLiteral("Half a question"));
        // A half-typed question turns Import off, and clearing the box turns it back on, so
        // nothing typed is lost to an import.
        QVERIFY(!f.w().importAction->isEnabled());
        f.w().textBoxes[0]->clear(); // nothing typed is lost
        QVERIFY(f.w().importAction->isEnabled());

        f.import(f.file(QStringLiteral("letter.txt"), "Dear class,\nsee you on Monday.\n"));
        // A file in no known format opens no window: one message and one mistake sound only.
        QCOMPARE(f.modals, QStringList{});
        QCOMPARE(f.world.sound.played.count(QStringLiteral("Mistake.wav")), 1);
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(f.prompts.messages[0].contains(QStringLiteral("not a file of questions Pondera knows")));
        QCOMPARE(f.doc().count(), 0);
    }

    // A list with every level full says nothing of levels; one whose
    // questions would fill the last level is said to make a full game.
    void theWindowSaysWhatAGameStillLacks()
    {
        Fixture f;
        // 5 Easy, 5 Medium and 3 Difficult: only Difficult lacks questions for a full game.
        QList<GameQuestion> questions = makeQuestions(QStringLiteral("E"), 5, Category::Easy);
        questions << makeQuestions(QStringLiteral("M"), 5, Category::Medium);
        questions << makeQuestions(QStringLiteral("D"), 3, Category::Difficult);
        f.open(f.world.quiz(QStringLiteral("quiz.pdg"), questions));
        QStringList seen;
        f.inWindow = [&](QWidget *modal) {
            ImportDialog *d = importDialog(modal);
            QVERIFY(d);
            // At Easy the two GIFT questions make Easy 7, and Difficult still needs 2 more.
            seen << d->reportBox->toPlainText();
            // At Difficult 3 + 2 = 5 fills the last level, so the report says nothing of levels.
            d->levelOptions[2]->click();
            seen << d->reportBox->toPlainText();
            d->cancelButton->click();
        };
        f.import(f.file(QStringLiteral("two.gift"), "A? {=a ~b ~c ~d}\n\nB? {=a ~b ~c ~d}\n"));
        QCOMPARE(seen, (QStringList{"The games will say there are not enough questions (Easy 7, Medium 5, "
                                    "Difficult 3).\nFor a full game every level needs 5 questions: Difficult "
                                    "needs 2 more.",
                                    "Nothing is left out."}));
    }

    // An export over a file that is there asks first, in the words the
    // editors use.
    void exportOverAFileAsks()
    {
        Fixture f;
        f.open(
            f.world.quiz(QStringLiteral("quiz.pdg"), makeQuestions(QStringLiteral("Q"), 2, Category::Easy)));
        // An existing file with the name the export will produce once the default GIFT extension
        // is added.
        const QString there = f.file(QStringLiteral("for the platform.gift"), "kept");
        // OK without changing the format keeps GIFT, so the written name hits the existing file.
        f.inWindow = [](QWidget *modal) { static_cast<ExportDialog *>(modal)->okButton->click(); };
        f.prompts.fileAnswers = {f.world.path(QStringLiteral("for the platform"))};
        // Cancel at the replace question must leave the existing file's bytes as they were.
        f.prompts.yesNoCancelAnswers = {PromptAnswer::Cancel};
        f.w().exportAction->trigger();
        // The question is asked exactly once.
        QCOMPARE(f.prompts.log.filter(QStringLiteral("ask:")),
                 QStringList{QStringLiteral("ask: File already exists\nDo you want to replace it?")});
        QCOMPARE(fileBytes(there), QByteArray("kept"));
    }

    // Export writes the list in the format chosen; the import reads it back.
    void exportWritesWhatImportReadsBack_data()
    {
        // option indexes the three format buttons in the order GIFT, Moodle XML, CSV; extension is
        // what the written name should end with.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("extension");
        QTest::newRow("GIFT") << 0 << ".gift";
        QTest::newRow("Moodle XML") << 1 << ".xml";
        QTest::newRow("CSV") << 2 << ".csv";
    }

    void exportWritesWhatImportReadsBack()
    {
        QFETCH(int, option);
        QFETCH(QString, extension);
        Fixture f;
        QList<GameQuestion> questions = makeQuestions(QStringLiteral("Easy"), 2, Category::Easy);
        // The quotes, comma and braces in the question text are special in CSV and GIFT, so the
        // round trip shows that export escapes them.
        questions << makeQuestions(QStringLiteral("Hard \"one\", {x}"), 2, Category::Difficult);
        f.open(f.world.quiz(QStringLiteral("class quiz.pdg"), questions));
        QVERIFY(f.w().exportAction->isEnabled());
        f.inWindow = [option](QWidget *modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("ExportQuestions"));
            auto *d = static_cast<ExportDialog *>(modal);
            // The export window opens with GIFT chosen.
            QVERIFY(d->option(ImportFormat::Gift)->isChecked());
            QVERIFY(d->option(ImportFormat::Csv)->isVisible());
            QList<QRadioButton *>{d->option(ImportFormat::Gift), d->option(ImportFormat::MoodleXml),
                                  d->option(ImportFormat::Csv)}[option]
                ->click();
            d->okButton->click();
        };
        // A name without its extension is given the format's.
        f.prompts.fileAnswers = {f.world.path(QStringLiteral("for the platform"))};
        f.w().exportAction->trigger();
        // The last prompt logged is the save prompt titled Export.
        QVERIFY2(f.prompts.log.last().startsWith(QStringLiteral("save: Export|")),
                 qPrintable(f.prompts.log.last()));
        // The name was given without an extension, so the file is looked for under the name plus
        // the format's extension.
        const QString written = f.world.path(QStringLiteral("for the platform") + extension);
        const ImportRead read = ReadImportFile(written);
        QVERIFY2(read.ok, qPrintable(read.message));
        // Medium is passed as the level to use where the file gives none; since the list holds
        // only Easy and Difficult, a level lost in the export would show up as Medium and fail the
        // comparison.
        QCOMPARE(FitForGames(read, Category::Medium, false, kMaxQuestions).questions, questions);
        // Exporting writes another file and leaves the list itself unchanged.
        QVERIFY(!f.doc().changed());
    }
};

QTEST_MAIN(QuizEditorImportTest)
#include "test_quizeditorimport.moc"
