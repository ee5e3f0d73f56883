// The games editor's list, driven without a window: the form and the
// counter, the enabling rules, deleting, the 500 limit, the file commands and
// every way of leaving the list.
#include "editor/gamefiledocument.h"
#include "editorfixture.h"
#include "questions/questionround.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// Answers the document's questions from scripts and logs them.
class ScriptedEditorDialogs final : public EditorDialogs
{
public:
    // Each scripted answer is taken from the front of its queue, so the document meets answers in
    // the order a test queued them. An empty queue answers Cancel, which stops any leave, open or
    // save that a test did not expect to be asked about.
    EditorAnswer saveQuestion() override
    {
        log << QStringLiteral("save?");
        return saveAnswers.isEmpty() ? EditorAnswer::Cancel : saveAnswers.takeFirst();
    }
    // With no queued answer the delete is refused. This is why deleteQuestion only goes ahead
    // after a test has queued true.
    bool confirmDelete() override
    {
        log << QStringLiteral("delete?");
        return deleteAnswers.isEmpty() ? false : deleteAnswers.takeFirst();
    }
    // Logged as "replace?" so tests can count how often Save As met an existing file. An empty
    // queue cancels the Save As.
    EditorAnswer replaceQuestion() override
    {
        log << QStringLiteral("replace?");
        return replaceAnswers.isEmpty() ? EditorAnswer::Cancel : replaceAnswers.takeFirst();
    }
    // The log entry joins the dialog's title and its start folder, e.g. "Open: " plus the
    // application folder. Tests use it to check which dialog was shown and where it started.
    QString openPath(const QString &title, const QString &folder) override
    {
        log << QStringLiteral("%1: %2").arg(title, folder);
        // Open, Insert File and Save As all draw from the one paths queue. Queued paths are
        // therefore used up in the order the dialogs appear.
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    // Save As has no title argument, so its log entry is built from a fixed prefix and the start
    // folder.
    QString savePath(const QString &folder) override
    {
        log << QStringLiteral("Save As: ") + folder;
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    // A message goes into both lists. log keeps its place among the other dialogs, and told holds
    // only the texts for comparing with the messages constants.
    void tell(const QString &text) override
    {
        log << QStringLiteral("tell: ") + text;
        told << text;
    }
    // Only the bare file name is logged, e.g. "changed: shared.pdg". An empty queue answers
    // Cancel, so the save is abandoned.
    ChangedFileAnswer askChangedFile(const QString &fileName) override
    {
        log << QStringLiteral("changed: ") + fileName;
        return changedAnswers.isEmpty() ? ChangedFileAnswer::Cancel : changedAnswers.takeFirst();
    }

    // One queue per question kind, filled by a test before the call that should meet the question.
    QList<ChangedFileAnswer> changedAnswers;
    QList<EditorAnswer> saveAnswers;
    QList<bool> deleteAnswers;
    QList<EditorAnswer> replaceAnswers;
    QStringList paths; // answers of the open and save dialogs, in order; empty text = cancel
    // Every dialog call, in order; tests clear it just before the step whose dialogs they check.
    QStringList log;
    // The texts passed to tell, without the other dialog entries. Several tests clear it or take
    // from its front between steps.
    QStringList told;
};

// EditorWorld plus scripted dialogs and a document built on the world's shared state, so every
// test starts from defaults, a private folder and an empty list.
struct DocWorld : EditorWorld
{
    // Declared before doc because members are built in declaration order and doc is built with a
    // reference to dialogs.
    ScriptedEditorDialogs dialogs;
    GameFileDocument doc{state, dialogs};

    // After reset the document shows " Question 0 of 0" with a pending new question, as
    // counterAndConfirming checks.
    DocWorld() { doc.reset(); }

    // Types a question into the form (a new one when none is pending) and confirms it.
    void add(const GameQuestion &q)
    {
        // Right after reset a new question is already pending; after a confirmed one it is not, so
        // New Question must be pressed first.
        if (!doc.pending())
            doc.newQuestion();
        type(q);
        // On failure QVERIFY returns only from this helper; the test is still marked failed.
        QVERIFY(doc.ok());
    }
    // Fills the form without confirming it. Box 0 takes the question text, boxes 1 to 4 the four
    // answers in order, and then the grade is chosen.
    void type(const GameQuestion &q)
    {
        doc.editBox(0, q.text);
        for (int i = 0; i < 4; ++i)
            doc.editBox(i + 1, q.answers[static_cast<size_t>(i)]);
        doc.chooseGrade(q.category);
    }
    // makeQuestions names them "<prefix> 1" up to "<prefix> count", each confirmed in turn.
    // addSome("Q", 3) thus leaves Q 1, Q 2, Q 3 with Q 3 shown as 3 of 3.
    void addSome(const QString &prefix, int count, Category c = Category::Easy)
    {
        for (const GameQuestion &q : makeQuestions(prefix, count, c))
            add(q);
    }
    // Queues the one path the open dialog will answer and returns what open returns. Any save
    // question on the way needs its own queued answer.
    bool open(const QString &p)
    {
        dialogs.paths = {p};
        return doc.open();
    }
    QList<GameQuestion> questionTexts() const { return doc.questions(); }
};

// Turns a list of short names into an EditorControls with just those flags set, starting from a
// default one. An unknown name ends the run through qFatal, so a misspelt name in a table cannot
// pass as a switched-off control.
EditorControls controlsOf(std::initializer_list<const char *> enabled)
{
    EditorControls c;
    for (const char *name : enabled) {
        // Copied into a QByteArray so the comparisons below are by content rather than by pointer.
        const QByteArray n(name);
        if (n == "ok")
            c.ok = true;
        else if (n == "new")
            c.newQuestion = true;
        else if (n == "delete")
            c.deleteQuestion = true;
        else if (n == "first")
            c.first = true;
        else if (n == "previous")
            c.previous = true;
        else if (n == "next")
            c.next = true;
        else if (n == "last")
            c.last = true;
        else if (n == "save")
            c.save = true;
        else if (n == "saveAs")
            c.saveAs = true;
        else if (n == "print")
            c.print = true;
        else if (n == "insert")
            c.insertFile = true;
        else if (n == "close")
            c.close = true;
        else
            qFatal("unknown control %s", name);
    }
    return c;
}

// Renders the flags that are on as space-separated names in a fixed order. Two EditorControls then
// compare as text, and a failing QCOMPARE shows which controls differ.
QString describe(const EditorControls &c)
{
    QStringList on;
    // This list alone fixes the output order; {ok, save, saveAs} prints "ok save saveAs" however
    // controlsOf was given them.
    const std::pair<bool, const char *> all[] = {
        {c.ok, "ok"},       {c.newQuestion, "new"},   {c.deleteQuestion, "delete"},
        {c.first, "first"}, {c.previous, "previous"}, {c.next, "next"},
        {c.last, "last"},   {c.save, "save"},         {c.saveAs, "saveAs"},
        {c.print, "print"}, {c.insertFile, "insert"}, {c.close, "close"}};
    for (const auto &[value, name] : all)
        if (value)
            on << QString::fromLatin1(name);
    // An EditorControls with every flag off gives an empty string, which is what controlsOf({})
    // produces for the rows that expect nothing enabled.
    return on.join(u' ');
}

} // namespace

// Registering the two answer enums lets them be used as column types in addColumn and read back
// with QFETCH.
Q_DECLARE_METATYPE(EditorAnswer)
Q_DECLARE_METATYPE(ChangedFileAnswer)

class TestGameFileDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each slot ending in _data supplies the rows that QtTest runs through the slot of the same
    // name.
    void okNeedsAllFiveBoxes_data();
    void okNeedsAllFiveBoxes();
    void counterAndConfirming();
    void enablingRules_data();
    void enablingRules();
    void deleting_data();
    void deleting();
    void theLimitOf500();
    void pdgExtension_data();
    void pdgExtension();
    void saveAsNamesTheList_data();
    void saveAsNamesTheList();
    void dialogsStartInTheUsersFolder();
    void replaceQuestion();
    void failedWritesKeepTheList();
    void failedWriteKeepsTheOldFile();
    void fullDiskKeepsTheOldFile();
    void saveOverAnotherSave_data();
    void saveOverAnotherSave();
    void insertJoinsInCategoryOrder();
    void insertRefusals();
    void openSucceeds();
    void openFailures_data();
    void openFailures();
    void cancelledOpenChangesNothing();
    void leavingTheList_data();
    void leavingTheList();
    void savedFileReadsBackInTheGames();
    void charactersTheFileCannotKeep();
    void aNewFont();
    void undoTakesBackEachChange();
    void undoFollowsTheSavedState();
    void handingBackToTheGames();
    void samplesSaveUnchanged_data();
    void samplesSaveUnchanged();
};

// One row per box: 0 is the question text, 1 to 4 are the answers.
void TestGameFileDocument::okNeedsAllFiveBoxes_data()
{
    QTest::addColumn<int>("emptyBox");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("box %1 empty").arg(i))) << i;
}

// Starts from a whole typed question so that emptying one box is the only reason OK goes off.
void TestGameFileDocument::okNeedsAllFiveBoxes()
{
    QFETCH(int, emptyBox);
    DocWorld w;
    w.type(makeQuestion(QStringLiteral("Q"), Category::Medium));
    QVERIFY(w.doc.controls().ok);
    w.doc.editBox(emptyBox, QString());
    const EditorControls c = w.doc.controls();
    // An incomplete form also switches off Save, Save As and Print, not just OK.
    QVERIFY(!c.ok && !c.save && !c.saveAs && !c.print);
    // A refused OK confirms nothing, so the list stays empty.
    QVERIFY(!w.doc.ok());
    QCOMPARE(w.doc.count(), 0);
    // Any non-empty text counts as filled; one letter is enough to make OK work again.
    w.doc.editBox(emptyBox, QStringLiteral("x"));
    QVERIFY(w.doc.ok());
    QCOMPARE(w.doc.count(), 1);
}

// Follows the counter and the form as questions are typed, confirmed, browsed, added in the middle
// and changed in place.
void TestGameFileDocument::counterAndConfirming()
{
    DocWorld w;
    // The counter text starts with a space, and a reset list counts its pending question as 0 of
    // 0.
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 0 of 0"));
    QVERIFY(w.doc.pending());
    QCOMPARE(w.doc.paletteTarget(), 0);

    w.type(makeQuestion(QStringLiteral("First"), Category::Difficult));
    QVERIFY(w.doc.ok());
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 1 of 1"));
    QVERIFY(w.doc.changed());
    // The palette target is 0 while the form waits for a new question and -1 once that question is
    // confirmed.
    QCOMPARE(w.doc.paletteTarget(), -1);
    QCOMPARE(w.doc.categoryCount(Category::Difficult), 1);
    QCOMPARE(w.doc.questions().first(), makeQuestion(QStringLiteral("First"), Category::Difficult));

    // Nine more after First make ten, with the last one shown as 10 of 10.
    w.addSome(QStringLiteral("More"), 9, Category::Medium);
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 10 of 10"));
    // goFirst and two goNext land on slot 3, which holds "More 2" because slot 1 holds First.
    w.doc.goFirst();
    w.doc.goNext();
    w.doc.goNext();
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 3 of 10"));
    QCOMPARE(w.doc.boxes()[0], QStringLiteral("More 2"));
    QCOMPARE(w.doc.grade(), Category::Medium);

    // New Question from the middle of the list: the pending question comes last.
    w.doc.newQuestion();
    // A new question always goes after the last one, so from slot 3 the counter jumps to 11 of 11,
    // with five empty boxes.
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 11 of 11"));
    QCOMPARE(w.doc.boxes(), (std::array<QString, 5>{}));

    // Changing a shown question and confirming it replaces it in its slot.
    w.doc.goPrevious();
    // Going back from an untouched pending question drops it, so the count falls back to 10.
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 10 of 10"));
    w.doc.editBox(0, QStringLiteral("Changed"));
    w.doc.chooseGrade(Category::Easy);
    // Confirming a shown question replaces it in its own slot, so the count stays 10. The grade
    // change moves one question from Medium (9 to 8) to Easy (0 to 1).
    QVERIFY(w.doc.ok());
    QCOMPARE(w.doc.count(), 10);
    QCOMPARE(w.doc.questions()[9].text, QStringLiteral("Changed"));
    QCOMPARE(w.doc.categoryCount(Category::Easy), 1);
    QCOMPARE(w.doc.categoryCount(Category::Medium), 8);
}

// The setup number picks a lambda in enablingRules, and the expected controls are stored as
// describe text so a mismatch prints names.
void TestGameFileDocument::enablingRules_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("new list") << 0 << " Question 0 of 0" << describe(controlsOf({}));
    // Half a question typed enables nothing, not even OK.
    QTest::newRow("typing the first question") << 1 << " Question 0 of 0" << describe(controlsOf({}));
    // A finished question can be saved at once: Save confirms it first.
    QTest::newRow("first question complete")
        << 2 << " Question 0 of 0" << describe(controlsOf({"ok", "save", "saveAs"}));
    // One confirmed question: no navigation with only one, and no Close because the list has no
    // file yet.
    QTest::newRow("first question confirmed")
        << 3 << " Question 1 of 1"
        << describe(controlsOf({"new", "delete", "save", "saveAs", "print", "insert"}));
    // Three added, the first shown, then New Question: the pending one is 4 of 4 and only Delete,
    // First and Previous stay on.
    QTest::newRow("pending after New Question")
        << 4 << " Question 4 of 4" << describe(controlsOf({"delete", "first", "previous"}));
    // Three added, then back one: slot 2 in the middle with every move on, and Close off because
    // the list has no file.
    QTest::newRow("shown in the middle")
        << 5 << " Question 2 of 3"
        << describe(controlsOf(
               {"new", "delete", "first", "previous", "next", "last", "save", "saveAs", "print", "insert"}));
    // An edit to a shown question turns on OK and turns off New, Insert and every move until it is
    // confirmed or dropped.
    QTest::newRow("editing a shown question")
        << 6 << " Question 2 of 3" << describe(controlsOf({"ok", "delete", "save", "saveAs", "print"}));
    // With a box emptied, OK, Save, Save As and Print go off as well, leaving only Delete.
    QTest::newRow("a shown question with a box emptied")
        << 7 << " Question 2 of 3" << describe(controlsOf({"delete"}));
    // Choosing a grade alone counts as an edit of the shown question.
    QTest::newRow("a grade clicked") << 8 << " Question 2 of 3"
                                     << describe(controlsOf({"ok", "delete", "save", "saveAs", "print"}));
    // An opened, unchanged file: Close is on and Save is off, with First and Previous off at slot
    // 1.
    QTest::newRow("opened, unchanged, at the first question")
        << 9 << " Question 1 of 3"
        << describe(controlsOf({"new", "delete", "next", "last", "saveAs", "print", "insert", "close"}));
}

void TestGameFileDocument::enablingRules()
{
    QFETCH(int, setup);
    QFETCH(QString, counter);
    QFETCH(QString, enabled);
    DocWorld w;
    // The lambdas capture w by reference and are indexed by the setup column, so their order must
    // match the rows above; entry 0 does nothing.
    const std::function<void()> setups[] = {
        [] {},
        [&] { w.doc.editBox(0, QStringLiteral("Half")); },
        [&] { w.type(makeQuestion(QStringLiteral("Whole"), Category::Easy)); },
        [&] { w.add(makeQuestion(QStringLiteral("One"), Category::Easy)); },
        [&] {
            w.addSome(QStringLiteral("Q"), 3);
            w.doc.goFirst();
            w.doc.newQuestion();
        },
        [&] {
            w.addSome(QStringLiteral("Q"), 3);
            w.doc.goPrevious();
        },
        [&] {
            w.addSome(QStringLiteral("Q"), 3);
            w.doc.goPrevious();
            w.doc.editBox(2, QStringLiteral("another answer"));
        },
        [&] {
            w.addSome(QStringLiteral("Q"), 3);
            w.doc.goPrevious();
            w.doc.editBox(4, QString());
        },
        [&] {
            w.addSome(QStringLiteral("Q"), 3);
            w.doc.goPrevious();
            w.doc.chooseGrade(Category::Difficult);
        },
        [&] {
            // QVERIFY works inside this lambda because it returns void.
            QVERIFY(w.open(
                w.quiz(QStringLiteral("three.pdg"), makeQuestions(QStringLiteral("Q"), 3, Category::Easy))));
        },
    };
    // Runs the chosen setup on this test's own world before both checks.
    setups[setup]();
    QCOMPARE(w.doc.counterText(), counter);
    QCOMPARE(describe(w.doc.controls()), enabled);
}

void TestGameFileDocument::deleting_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current"); // 0: a pending new question
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("pendingAfter");

    // A pending new question is dropped rather than deleted: the count stays 3 and the last one, Q
    // 3, is shown.
    QTest::newRow("a pending question") << 3 << 0 << " Question 3 of 3"
                                        << "Q 3" << false;
    // Deleting in the middle shows the question that followed, now moved up into slot 2.
    QTest::newRow("the middle one") << 3 << 2 << " Question 2 of 2"
                                    << "Q 3" << false;
    // Deleting the first shows Q 2 as the new first.
    QTest::newRow("the first one") << 3 << 1 << " Question 1 of 2"
                                   << "Q 2" << false;
    // Deleting the last shows the one before it, so the counter becomes 2 of 2.
    QTest::newRow("the last one") << 3 << 3 << " Question 2 of 2"
                                  << "Q 2" << false;
    // Deleting the only question leaves an empty list waiting for a new question, with empty
    // boxes.
    QTest::newRow("the only one") << 1 << 1 << " Question 0 of 0"
                                  << "" << true;
}

void TestGameFileDocument::deleting()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(QString, counter);
    QFETCH(QString, shown);
    QFETCH(bool, pendingAfter);
    DocWorld w;
    w.addSome(QStringLiteral("Q"), count);
    // The pending case types one box so that there is something to drop; otherwise the test moves
    // to slot `current` by goFirst and current - 1 goNext.
    if (current == 0) {
        w.doc.newQuestion();
        w.doc.editBox(0, QStringLiteral("dropped"));
    } else {
        w.doc.goFirst();
        for (int k = 1; k < current; ++k)
            w.doc.goNext();
    }
    // Taken so the refused delete below can be shown to leave the list exactly as it was.
    const QList<GameQuestion> before = w.doc.questions();

    // "No" keeps everything.
    w.dialogs.deleteAnswers = {false};
    QVERIFY(!w.doc.deleteQuestion());
    QCOMPARE(w.doc.questions(), before);

    // Cleared so that only the sound of the confirmed delete is compared.
    w.sound.played.clear();
    w.dialogs.deleteAnswers = {true};
    QVERIFY(w.doc.deleteQuestion());
    QCOMPARE(w.sound.played, QStringList{QStringLiteral("Mistake.wav")});
    QCOMPARE(w.doc.counterText(), counter);
    QCOMPARE(w.doc.boxes()[0], shown);
    QCOMPARE(w.doc.pending(), pendingAfter);
    QVERIFY(w.doc.changed());
    // Dropping a pending question removes nothing from the list, so the count only falls when a
    // confirmed question was shown.
    QCOMPARE(w.doc.count(), current == 0 ? count : count - 1);
    const EditorControls c = w.doc.controls();
    QVERIFY(!c.ok);
    // Next follows the shown slot after the delete: on when a later question exists and nothing is
    // pending.
    QCOMPARE(c.next, w.doc.currentSlot() < w.doc.count() && !w.doc.pending());
    QCOMPARE(c.previous, w.doc.currentSlot() > 1);
    // An emptied list switches off everything that needs a question, and its category counts go
    // back to zero.
    if (w.doc.count() == 0) {
        QVERIFY(!c.deleteQuestion && !c.newQuestion && !c.first && !c.last && !c.save && !c.saveAs &&
                !c.print);
        QCOMPARE(w.doc.categoryCount(Category::Easy), 0);
    }
}

// Checks the 500-question limit through New Question, Delete and Insert File.
void TestGameFileDocument::theLimitOf500()
{
    DocWorld w;
    // 200 Easy, 150 Medium and 150 Difficult make exactly 500, read in through Open.
    QList<GameQuestion> full = makeQuestions(QStringLiteral("E"), 200, Category::Easy);
    full << makeQuestions(QStringLiteral("M"), 150, Category::Medium)
         << makeQuestions(QStringLiteral("D"), 150, Category::Difficult);
    QVERIFY(w.open(w.quiz(QStringLiteral("full.pdg"), full)));
    QCOMPARE(w.doc.count(), 500);
    w.doc.goLast();
    QVERIFY(!w.doc.controls().newQuestion);
    // Calling New Question while it is disabled does nothing: no pending question and no 501st
    // slot.
    w.doc.newQuestion();
    QVERIFY(!w.doc.pending());
    QCOMPARE(w.doc.count(), 500);

    // Deleting any of the 500 works and New Question comes back.
    w.doc.goFirst();
    // goFirst plus 249 goNext lands on slot 250; deleting it gives 250 of 499.
    for (int k = 1; k < 250; ++k)
        w.doc.goNext();
    w.dialogs.deleteAnswers = {true};
    QVERIFY(w.doc.deleteQuestion());
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 250 of 499"));
    QVERIFY(w.doc.controls().newQuestion);

    // Two more would pass slot 500: the list keeps its questions.
    w.dialogs.paths = {
        w.quiz(QStringLiteral("two.pdg"), makeQuestions(QStringLiteral("X"), 2, Category::Easy))};
    // 499 plus 2 would be 501, so the whole file is refused with fileTooBig and none of it is
    // added.
    QVERIFY(!w.doc.insertFile());
    QCOMPARE(w.dialogs.told, QStringList{messages::fileTooBig});
    QCOMPARE(w.doc.count(), 499);

    // One more fills the list; a new question is no longer offered.
    w.dialogs.paths = {
        w.quiz(QStringLiteral("one.pdg"), makeQuestions(QStringLiteral("Y"), 1, Category::Easy))};
    // 499 plus 1 is exactly 500, which is allowed.
    QVERIFY(w.doc.insertFile());
    QCOMPARE(w.doc.count(), 500);
    QVERIFY(!w.doc.controls().newQuestion);
}

// The rows fix WithPdgExtension's rule: ".txt" and ".PDG" are replaced by ".pdg", while "my.quiz"
// keeps its ending and gets ".pdg" added.
void TestGameFileDocument::pdgExtension_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("path");
    QTest::newRow("no extension") << "/q/quiz"
                                  << "/q/quiz.pdg";
    QTest::newRow("already .pdg") << "/q/quiz.pdg"
                                  << "/q/quiz.pdg";
    QTest::newRow("another extension") << "/q/quiz.txt"
                                       << "/q/quiz.pdg";
    QTest::newRow("a dot further in") << "/q/my.quiz"
                                      << "/q/my.quiz.pdg";
    QTest::newRow("capitals are replaced") << "/q/quiz.PDG"
                                           << "/q/quiz.pdg";
    // A bare name with no folder still gets the extension.
    QTest::newRow("a short name") << "ab"
                                  << "ab.pdg";
}

void TestGameFileDocument::pdgExtension()
{
    QFETCH(QString, answer);
    QFETCH(QString, path);
    QCOMPARE(WithPdgExtension(answer), path);
}

// The name shown for a list is cut at the first dot of the file name, so "Year 7.quiz.pdg" shows
// as "Year 7".
void TestGameFileDocument::saveAsNamesTheList_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("quiz") << "quiz"
                          << "quiz.pdg"
                          << "quiz";
    QTest::newRow("quiz.txt") << "quiz.txt"
                              << "quiz.pdg"
                              << "quiz";
    QTest::newRow("Year 7.quiz") << "Year 7.quiz"
                                 << "Year 7.quiz.pdg"
                                 << "Year 7";
}

void TestGameFileDocument::saveAsNamesTheList()
{
    QFETCH(QString, answer);
    QFETCH(QString, file);
    QFETCH(QString, name);
    DocWorld w;
    w.add(makeQuestion(QStringLiteral("One"), Category::Easy));
    QVERIFY(w.doc.controls().save);
    w.dialogs.paths = {w.path(answer)};
    QVERIFY(w.doc.save()); // a list without a name goes through Save As
    // Exactly one dialog was shown, and it started in the application folder that the fixture set
    // up in the temporary folder.
    QCOMPARE(w.dialogs.log, QStringList{QStringLiteral("Save As: ") + w.state.folders.application});
    const QString written = w.path(file);
    QVERIFY(QFile::exists(written));
    QCOMPARE(w.doc.path(), written);
    // Saving also points the shared question bank at the written file.
    QCOMPARE(w.state.bank.path, written);
    QCOMPARE(w.doc.documentName(), name);
    // The file name text is the name with one trailing space.
    QCOMPARE(w.doc.fileNameText(), name + u' ');
    // The folder is given in native separators and ends with a separator.
    QCOMPARE(w.doc.folder(), QDir::toNativeSeparators(w.dir.path()) + QDir::separator());
    QVERIFY(!w.doc.changed());
    QVERIFY(!w.doc.controls().save);
    // Close is offered once the list has a file and nothing unsaved.
    QVERIFY(w.doc.controls().close);

    // Save then writes to the same file without a dialog.
    w.add(makeQuestion(QStringLiteral("Two"), Category::Medium));
    w.dialogs.log.clear();
    QVERIFY(w.doc.save());
    // An empty log proves that the second save used the list's own file without asking.
    QVERIFY(w.dialogs.log.isEmpty());
    // Read back with the editor's default font and the usual question limit; two questions mean
    // the second save replaced the first file rather than adding to it.
    const QuestionListRead read = ReadQuestionList(written, kMaxQuestions, editorFileFont());
    QCOMPARE(read.questions.size(), 2);
    QCOMPARE(read.questions[1].text, QStringLiteral("Two"));
}

// Installed where the user cannot write, the program keeps its samples in the
// user's own folder: Open, Insert File and Save As start there, not in the
// program's folder, until a file gives the list a folder of its own.
void TestGameFileDocument::dialogsStartInTheUsersFolder()
{
    // documents is set to a second temporary folder in native form with a trailing separator, so
    // it differs from the application folder.
    DocWorld w;
    QTemporaryDir mine;
    w.state.folders.documents = QDir::toNativeSeparators(mine.path() + u'/');
    QVERIFY(w.state.folders.documents != w.state.folders.application);
    w.add(makeQuestion(QStringLiteral("One"), Category::Easy));
    w.dialogs.paths = {mine.filePath(QStringLiteral("Mine"))};
    QVERIFY(w.doc.save());
    // A list with no file opens Save As in the user's folder, not the application folder.
    QCOMPARE(w.dialogs.log, QStringList{QStringLiteral("Save As: ") + w.state.folders.documents});
    QVERIFY(QFile::exists(mine.filePath(QStringLiteral("Mine.pdg"))));

    // A fresh world with nothing queued: the open dialog is cancelled, but the log still shows
    // where it started.
    DocWorld fresh;
    fresh.state.folders.documents = w.state.folders.documents;
    fresh.doc.open();
    QCOMPARE(fresh.dialogs.log.last(), QStringLiteral("Open: ") + fresh.state.folders.documents);
}

// Save As onto an existing quiz asks whether to replace it: Cancel stops, No asks for another
// name, Yes writes over the old file.
void TestGameFileDocument::replaceQuestion()
{
    DocWorld w;
    const QString existing =
        w.quiz(QStringLiteral("old.pdg"), makeQuestions(QStringLiteral("Old"), 2, Category::Easy));
    const QByteArray oldBytes = fileBytes(existing);
    w.add(makeQuestion(QStringLiteral("New"), Category::Easy));

    // Cancel stops: nothing written, no name taken.
    w.dialogs.paths = {w.path(QStringLiteral("old"))};
    w.dialogs.replaceAnswers = {EditorAnswer::Cancel};
    QVERIFY(!w.doc.saveAs());
    QCOMPARE(fileBytes(existing), oldBytes);
    QVERIFY(w.doc.documentName().isEmpty());
    QVERIFY(w.doc.changed());

    // No shows the dialog again; the second name is free.
    w.dialogs.log.clear();
    // The first name meets the replace question and is answered No; Save As then asks again and
    // "fresh" is free, so there is one question and two dialogs.
    w.dialogs.paths = {w.path(QStringLiteral("old.pdg")), w.path(QStringLiteral("fresh"))};
    w.dialogs.replaceAnswers = {EditorAnswer::No};
    QVERIFY(w.doc.saveAs());
    QCOMPARE(w.dialogs.log.count(QStringLiteral("Save As: ") + w.state.folders.application), 2);
    QCOMPARE(w.dialogs.log.count(QStringLiteral("replace?")), 1);
    QCOMPARE(fileBytes(existing), oldBytes);
    QCOMPARE(w.doc.documentName(), QStringLiteral("fresh"));

    // Yes replaces the old file.
    w.dialogs.paths = {w.path(QStringLiteral("old.txt"))};
    w.dialogs.replaceAnswers = {EditorAnswer::Yes};
    QVERIFY(w.doc.saveAs());
    QCOMPARE(fileBytes(existing), fileBytes(w.path(QStringLiteral("fresh.pdg"))));
    QCOMPARE(w.doc.documentName(), QStringLiteral("old"));
}

// A failed Save As takes no name and no path, and the list stays changed with Save on and Close
// off.
void TestGameFileDocument::failedWritesKeepTheList()
{
    DocWorld w;
    w.add(makeQuestion(QStringLiteral("One"), Category::Easy));
    // unwritablePath puts the file under a plain file, so no folder of that name can hold it.
    w.dialogs.paths = {w.unwritablePath(QStringLiteral("quiz"))};
    QVERIFY(!w.doc.saveAs());
    QCOMPARE(w.dialogs.told, QStringList{messages::cannotWrite});
    // The name is taken only once the file is written.
    QVERIFY(w.doc.documentName().isEmpty());
    QVERIFY(w.doc.path().isEmpty());
    QVERIFY(w.doc.changed());
    QVERIFY(w.doc.controls().save);
    QVERIFY(!w.doc.controls().close);

    // A list with a file whose folder has gone: Save says so and keeps the changes.
    const QString sub = w.path(QStringLiteral("sub"));
    QVERIFY(QDir().mkpath(sub));
    const QString inSub = QDir(sub).filePath(QStringLiteral("quiz.pdg"));
    WriteQuestionFile(inSub, makeQuestions(QStringLiteral("S"), 1, Category::Easy), DisplayFont{});
    // The list from the first part is still changed, so the open asks about saving it; No lets the
    // open go ahead.
    w.dialogs.saveAnswers = {EditorAnswer::No};
    QVERIFY(w.open(inSub));
    w.add(makeQuestion(QStringLiteral("Two"), Category::Easy));
    // The folder of the opened file is removed and a plain file takes its name, so the save in
    // place cannot create its file there.
    QVERIFY(QDir(sub).removeRecursively());
    writeBytes(sub, "a file where the folder was");
    w.dialogs.told.clear();
    QVERIFY(!w.doc.save());
    QCOMPARE(w.dialogs.told, QStringList{messages::cannotWrite});
    QVERIFY(w.doc.changed());
    // The failed save keeps the name the list got from the opened file.
    QCOMPARE(w.doc.documentName(), QStringLiteral("quiz"));
}

// A folder the owner may only read and enter: the save fails and the old file keeps every byte.
void TestGameFileDocument::failedWriteKeepsTheOldFile()
{
    DocWorld w;
    const QString folder = w.path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString old = QDir(folder).filePath(QStringLiteral("quiz.pdg"));
    WriteQuestionFile(old, makeQuestions(QStringLiteral("Old"), 3, Category::Easy), DisplayFont{});
    const QByteArray oldBytes = fileBytes(old);
    QVERIFY(w.open(old));
    w.add(makeQuestion(QStringLiteral("New"), Category::Medium));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // If the folder is still writable, e.g. for a user that permissions do not stop, write access
    // is given back and the test is skipped.
    if (QFileInfo(folder).isWritable()) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("this user can write into a read-only folder");
    }
    QVERIFY(!w.doc.save());
    // Write access is given back before the comparisons, because a failing QCOMPARE returns at
    // once and the temporary folder must still be removable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(w.dialogs.told, QStringList{messages::cannotWrite});
    QCOMPARE(fileBytes(old), oldBytes);
    QVERIFY(w.doc.changed());
}

// A full disk (any user can give one by capping the size of the files this
// process writes): the message, the old file whole, the list still changed.
void TestGameFileDocument::fullDiskKeepsTheOldFile()
{
    DocWorld w;
    const QString old = w.path(QStringLiteral("full.pdg"));
    WriteQuestionFile(old, makeQuestions(QStringLiteral("Old"), 3, Category::Easy), DisplayFont{});
    const QByteArray oldBytes = fileBytes(old);
    QVERIFY(w.open(old));
    // Thirty long questions make the new file far larger than the old one plus the 64 bytes the
    // limit allows.
    w.addSome(QStringLiteral("A new question long enough to need more room"), 30, Category::Medium);
    {
        // The braces end the limit before the checks below, so the second save can succeed.
        FileSizeLimit limit(oldBytes.size() + 64);
        if (!limit.isReady())
            QSKIP("no file-size limit on this system");
        QVERIFY(!w.doc.save());
    }
    QCOMPARE(w.dialogs.told, QStringList{messages::cannotWrite});
    QCOMPARE(fileBytes(old), oldBytes);
    QVERIFY(w.doc.changed());
    // Only full.pdg is among the files whose names contain "full": the failed save leaves no
    // partial or side file next to it.
    QCOMPARE(QDir(QFileInfo(old).absolutePath()).entryList(QDir::Files).filter(QStringLiteral("full")),
             QStringList{QStringLiteral("full.pdg")});
    QVERIFY(w.doc.save());
    // Once the limit is lifted the save in place succeeds: 3 old questions plus 30 new make 33.
    QCOMPARE(ReadQuestionList(old, kMaxQuestions, DisplayFont{}).questions.size(), 33);
}

// saved is what mine's save returns; othersKept says whether the file still holds exactly what
// theirs wrote.
void TestGameFileDocument::saveOverAnotherSave_data()
{
    QTest::addColumn<ChangedFileAnswer>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("othersKept");
    QTest::newRow("cancel") << ChangedFileAnswer::Cancel << false << true;
    QTest::newRow("overwrite") << ChangedFileAnswer::Overwrite << true << false;
    QTest::newRow("save as") << ChangedFileAnswer::SaveAs << true << true;
}

// Two editors on one quiz: the second save over the first asks, and the
// teacher saves elsewhere, overwrites or cancels. A file this editor wrote
// itself is saved over without a word.
void TestGameFileDocument::saveOverAnotherSave()
{
    QFETCH(ChangedFileAnswer, answer);
    QFETCH(bool, saved);
    QFETCH(bool, othersKept);
    DocWorld mine;
    DocWorld theirs;
    const QString file = mine.path(QStringLiteral("shared.pdg"));
    WriteQuestionFile(file, makeQuestions(QStringLiteral("Q"), 3, Category::Easy), DisplayFont{});
    // Both documents open the same file before either changes it.
    QVERIFY(mine.open(file));
    QVERIFY(theirs.open(file));
    mine.add(makeQuestion(QStringLiteral("Mine"), Category::Easy));
    // No changedAnswers is queued yet, so an unexpected question would cancel and this save would
    // fail; it passes because the file is as this editor last knew it.
    QVERIFY(mine.doc.save());
    mine.dialogs.log.clear();

    theirs.add(makeQuestion(QStringLiteral("Theirs"), Category::Easy));
    theirs.dialogs.changedAnswers = {ChangedFileAnswer::Overwrite};
    // theirs is asked, because mine has rewritten the file since theirs opened it, and answers
    // Overwrite.
    QVERIFY(theirs.doc.save());
    const QByteArray theirBytes = fileBytes(file);

    mine.add(makeQuestion(QStringLiteral("Mine again"), Category::Easy));
    mine.dialogs.changedAnswers = {answer};
    const QString elsewhere = mine.path(QStringLiteral("mine.pdg"));
    // The path is only used by the Save As answer; the other rows never open a dialog.
    mine.dialogs.paths = {elsewhere};
    QCOMPARE(mine.doc.save(), saved);
    // The question comes before anything else and names only the file name.
    QCOMPARE(mine.dialogs.log.first(), QStringLiteral("changed: shared.pdg"));
    QCOMPARE(mine.doc.changed(), !saved);
    // Cancel and Save As leave their bytes in the shared file; Overwrite replaces them with this
    // list.
    QCOMPARE(fileBytes(file) == theirBytes, othersKept);
    if (answer == ChangedFileAnswer::Overwrite)
        QVERIFY(fileBytes(file).contains("Mine again"));
    if (answer == ChangedFileAnswer::SaveAs) {
        QVERIFY(fileBytes(elsewhere).contains("Mine again"));
        QCOMPARE(mine.doc.path(), elsewhere);
    }
}

// Inserted questions join by category, with the list's own questions in a category before the
// inserted ones.
void TestGameFileDocument::insertJoinsInCategoryOrder()
{
    DocWorld w;
    w.add(makeQuestion(QStringLiteral("A hard"), Category::Difficult));
    w.add(makeQuestion(QStringLiteral("A easy"), Category::Easy));
    // goFirst leaves no pending question, since Insert File is off while one is pending.
    w.doc.goFirst();
    DisplayFont otherFont;
    otherFont.name = QStringLiteral("Arial");
    const QString other = w.quiz(QStringLiteral("other.pdg"),
                                 {makeQuestion(QStringLiteral("B easy"), Category::Easy),
                                  makeQuestion(QStringLiteral("B medium"), Category::Medium)},
                                 otherFont);
    const DisplayFont fontBefore = w.doc.font();
    w.dialogs.paths = {other};
    QVERIFY(w.doc.insertFile());
    QCOMPARE(w.dialogs.log.last(), QStringLiteral("Insert File: ") + w.state.folders.application);
    QCOMPARE(w.doc.count(), 4);
    // After the insert the first question is shown.
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 1 of 4"));
    QCOMPARE(w.doc.categoryCount(Category::Easy), 2);
    QVERIFY(w.doc.controls().next && w.doc.controls().save);
    QCOMPARE(w.doc.font(), fontBefore); // the inserted file's trailer is not taken

    // Saved so that the order can be read back record by record.
    w.dialogs.paths = {w.path(QStringLiteral("joined"))};
    QVERIFY(w.doc.saveAs());
    QuestionBank bank;
    bank.path = w.path(QStringLiteral("joined.pdg"));
    // Easy, then Medium, then Difficult: A easy, then B easy from the inserted file, B medium, and
    // A hard last although it was entered first.
    const QStringList expected = {QStringLiteral("A easy"), QStringLiteral("B easy"),
                                  QStringLiteral("B medium"), QStringLiteral("A hard")};
    // ReadQuestionRecord counts records from 1.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(ReadQuestionRecord(bank, k)->text, expected[k - 1]);
}

// Insert File is refused while the form holds a pending or edited question, and any bad file is
// refused whole.
void TestGameFileDocument::insertRefusals()
{
    const QList<GameQuestion> three = makeQuestions(QStringLiteral("G"), 3, Category::Easy);
    {
        // Not while a question is pending or edited.
        DocWorld w;
        w.addSome(QStringLiteral("Q"), 2);
        w.doc.newQuestion();
        // Both the control and the command itself refuse; the queued path is never used.
        QVERIFY(!w.doc.controls().insertFile);
        w.dialogs.paths = {w.quiz(QStringLiteral("good.pdg"), three)};
        QVERIFY(!w.doc.insertFile());
        // Going back drops the untouched pending question, which turns Insert File on again.
        w.doc.goPrevious();
        QVERIFY(w.doc.controls().insertFile);
        w.doc.editBox(1, QStringLiteral("edited"));
        QVERIFY(!w.doc.controls().insertFile);
        QVERIFY(!w.doc.insertFile());
        QCOMPARE(w.doc.count(), 2);
        // No Insert File dialog was opened in either refused case.
        QVERIFY(w.dialogs.log.filter(QStringLiteral("Insert File")).isEmpty());
    }
    DocWorld w;
    w.addSome(QStringLiteral("Q"), 2);

    // A broken file is refused whole.
    const QString broken = w.path(QStringLiteral("broken.pdg"));
    // broken says 2 but its second record stops after one text; badCategory's one record has
    // category 4; negative has a count of -1.
    writeBytes(broken, QByteArray(" 2 \r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n 1 \r\n\"f\"\r\n"));
    const QString badCategory = w.path(QStringLiteral("category.pdg"));
    writeBytes(badCategory, QByteArray(" 1 \r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n 4 \r\n"));
    const QString negative = w.path(QStringLiteral("negative.pdg"));
    writeBytes(negative, QByteArray("-1 \r\n"));
    // Each bad file gives invalidFile and adds no question, not even the whole records before the
    // fault.
    for (const QString &bad : {broken, badCategory, negative}) {
        w.dialogs.paths = {bad};
        QVERIFY(!w.doc.insertFile());
        QCOMPARE(w.dialogs.told.takeFirst(), messages::invalidFile);
        QCOMPARE(w.doc.count(), 2);
        QCOMPARE(w.doc.categoryCount(Category::Easy), 2);
    }
    // A file of no questions adds nothing and changes nothing.
    const QString empty = w.path(QStringLiteral("empty.pdg"));
    // A count of 0 is accepted here: the insert succeeds, with no message and no new question.
    writeBytes(empty, QByteArray(" 0 \r\n"));
    w.dialogs.paths = {empty};
    w.dialogs.told.clear();
    QVERIFY(w.doc.insertFile());
    QVERIFY(w.dialogs.told.isEmpty());
    QCOMPARE(w.doc.count(), 2);
}

// Opening sets the list, the font from the file's trailer, the name and the bank path, and leaves
// the list unchanged.
void TestGameFileDocument::openSucceeds()
{
    DocWorld w;
    DisplayFont font;
    font.name = QStringLiteral("Georgia");
    font.italic = true;
    font.size = 22;
    // The file is written Medium first, then Easy; the writer puts Easy first in the file.
    const QString withTrailer = w.quiz(QStringLiteral("Class 5.spring.pdg"),
                                       {makeQuestion(QStringLiteral("Med"), Category::Medium),
                                        makeQuestion(QStringLiteral("Easy"), Category::Easy)},
                                       font);
    w.doc.editBox(0, QStringLiteral("typed")); // asks first, answered No
    w.dialogs.saveAnswers = {EditorAnswer::No};
    QVERIFY(w.open(withTrailer));
    // The save question comes before the open dialog.
    QCOMPARE(w.dialogs.log.first(), QStringLiteral("save?"));
    QCOMPARE(w.dialogs.log.last(), QStringLiteral("Open: ") + w.state.folders.application);
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 1 of 2"));
    QCOMPARE(w.doc.boxes()[0], QStringLiteral("Easy")); // the file lists Easy first
    QCOMPARE(w.doc.font(), font);
    QCOMPARE(w.doc.documentName(), QStringLiteral("Class 5"));
    QCOMPARE(w.state.bank.path, withTrailer);
    QVERIFY(!w.doc.changed());
    // The palette target is 0 after an open, as it is for a new list.
    QCOMPARE(w.doc.paletteTarget(), 0);

    // Without a trailer the editor shows the file in Comic Sans MS 16; the
    // next open dialog starts in the folder of the last file.
    const QString bare = w.path(QStringLiteral("bare.pdg"));
    QByteArray bytes = fileBytes(withTrailer);
    // Cutting the bytes where the font name starts leaves the questions without their trailer.
    bytes.truncate(bytes.indexOf("Georgia"));
    writeBytes(bare, bytes);
    w.dialogs.log.clear();
    QVERIFY(w.open(bare));
    // The next Open starts in the folder of the file opened last, not in the application folder.
    QCOMPARE(w.dialogs.log, QStringList{QStringLiteral("Open: ") + w.doc.folder()});
    QCOMPARE(w.doc.font(), editorFileFont());
}

// Empty bytes leave bad.pdg unwritten, so that row opens a file that does not exist.
void TestGameFileDocument::openFailures_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("message");
    const QByteArray record = "\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n 1 \r\n";
    // A file that cannot be found, that holds more than 500 questions or that ends too early gives
    // cantFindFile. A count of 0 or below, text where a number belongs, or a category of 4 gives
    // invalidFile.
    QTest::newRow("no such file") << QByteArray() << messages::cantFindFile;
    // Unlike Insert File, Open refuses a count of 0.
    QTest::newRow("a count of 0") << QByteArray(" 0 \r\n") << messages::invalidFile;
    QTest::newRow("a count below 0") << QByteArray("-3 \r\n") << messages::invalidFile;
    QTest::newRow("a text for the count") << QByteArray("\"hello\"\r\n") << messages::invalidFile;
    QTest::newRow("more than 500") << QByteArray(" 501 \r\n") + record << messages::cantFindFile;
    QTest::newRow("breaks off") << QByteArray(" 2 \r\n") + record + "\"q\"\r\n\"a\"\r\n"
                                << messages::cantFindFile;
    QTest::newRow("ends before a category")
        << QByteArray(" 1 \r\n\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n") << messages::cantFindFile;
    QTest::newRow("a category of 4") << QByteArray(
                                            " 1 \r\n\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n 4 \r\n")
                                     << messages::invalidFile;
    QTest::newRow("a text for a category")
        << QByteArray(" 1 \r\n\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n")
        << messages::invalidFile;
}

// Any failed open gives one message and the Mistake sound, and leaves the current list, position,
// font, name, bank path and controls as they were.
void TestGameFileDocument::openFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    DocWorld w;
    DisplayFont font;
    font.name = QStringLiteral("Arial");
    QVERIFY(w.open(
        w.quiz(QStringLiteral("kept.pdg"), makeQuestions(QStringLiteral("K"), 3, Category::Easy), font)));
    // Moved to question 2 so that the check below also shows the shown position is kept.
    w.doc.goNext();
    const QString bad = w.path(QStringLiteral("bad.pdg"));
    if (!bytes.isEmpty())
        writeBytes(bad, bytes);
    w.sound.played.clear();

    QVERIFY(!w.open(bad));
    QCOMPARE(w.dialogs.told, QStringList{message});
    QCOMPARE(w.sound.played, QStringList{QStringLiteral("Mistake.wav")});
    QCOMPARE(w.doc.count(), 3);
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 2 of 3"));
    QCOMPARE(w.doc.font(), font);
    QCOMPARE(w.doc.documentName(), QStringLiteral("kept"));
    QCOMPARE(w.state.bank.path, w.path(QStringLiteral("kept.pdg")));
    QVERIFY(w.doc.controls().close && w.doc.controls().insertFile);
}

void TestGameFileDocument::cancelledOpenChangesNothing()
{
    // A list of Medium questions only, pending a new one: a cancelled open
    // leaves it and its controls as they were.
    DocWorld w;
    // Saved so the list has a file and is unchanged; New Question then leaves an untouched
    // question pending.
    w.addSome(QStringLiteral("M"), 2, Category::Medium);
    w.dialogs.paths = {w.path(QStringLiteral("m"))};
    QVERIFY(w.doc.saveAs());
    w.doc.newQuestion();
    const EditorControls before = w.doc.controls();
    QVERIFY(before.close);
    // An empty paths queue makes the open dialog answer with an empty path, which counts as
    // cancel.
    w.dialogs.paths.clear();
    QVERIFY(!w.doc.open());
    QCOMPARE(describe(w.doc.controls()), describe(before));
    QVERIFY(w.doc.pending());
    QCOMPARE(w.doc.count(), 2);
}

// Covers every answer to the save question when a new list is asked for, for each kind of list,
// and what ends up on disk.
void TestGameFileDocument::leavingTheList_data()
{
    QTest::addColumn<int>("setup"); // 0 changed list with a file, 1 changed list without one,
                                    // 2 a finished question only typed, 3 half a question typed, 4 nothing
    QTest::addColumn<EditorAnswer>("answer");
    QTest::addColumn<int>(
        "dialog"); // save dialog: 0 not shown, 1 a name, 2 cancelled, 3 a path that cannot be written
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("saved"); // questions in the written file; -1 nothing written

    // Yes writes the 2 questions of the opened file plus the one added, 3 in all, over that file
    // without a dialog.
    QTest::newRow("file: Yes saves in place") << 0 << EditorAnswer::Yes << 0 << true << true << 3;
    QTest::newRow("file: No") << 0 << EditorAnswer::No << 0 << true << true << -1;
    QTest::newRow("file: Cancel") << 0 << EditorAnswer::Cancel << 0 << true << false << -1;
    // Yes with a file whose folder is gone: the write fails, the list stays, and the file keeps
    // its bytes.
    QTest::newRow("file: Yes, the write fails") << 0 << EditorAnswer::Yes << 3 << true << false << -1;
    // Yes on a list without a file goes through Save As and writes its 2 questions there.
    QTest::newRow("new: Yes and a name") << 1 << EditorAnswer::Yes << 1 << true << true << 2;
    QTest::newRow("new: Yes, dialog cancelled") << 1 << EditorAnswer::Yes << 2 << true << false << -1;
    QTest::newRow("new: Yes, the write fails") << 1 << EditorAnswer::Yes << 3 << true << false << -1;
    QTest::newRow("new: No") << 1 << EditorAnswer::No << 0 << true << true << -1;
    QTest::newRow("new: Cancel") << 1 << EditorAnswer::Cancel << 0 << true << false << -1;
    // Yes on a whole typed question confirms it and saves it through Save As, one question in all.
    QTest::newRow("typed question: Yes keeps it") << 2 << EditorAnswer::Yes << 1 << true << true << 1;
    QTest::newRow("typed question: No") << 2 << EditorAnswer::No << 0 << true << true << -1;
    QTest::newRow("typed question: Cancel") << 2 << EditorAnswer::Cancel << 0 << true << false << -1;
    // Half a question is not thrown away: Yes stops so that it can be finished.
    QTest::newRow("half a question: Yes, finish it first")
        << 3 << EditorAnswer::Yes << 0 << true << false << -1;
    // An empty list with nothing typed is left without a question.
    QTest::newRow("nothing to lose") << 4 << EditorAnswer::Cancel << 0 << false << true << -1;
}

void TestGameFileDocument::leavingTheList()
{
    QFETCH(int, setup);
    QFETCH(EditorAnswer, answer);
    QFETCH(int, dialog);
    QFETCH(bool, asked);
    QFETCH(bool, goesOn);
    QFETCH(int, saved);
    DocWorld w;
    const QString file =
        w.quiz(QStringLiteral("file.pdg"), makeQuestions(QStringLiteral("F"), 2, Category::Easy));
    const QByteArray fileBefore = fileBytes(file);
    // For a failing write in place, the list's file is a copy in a folder
    // that then turns into a plain file.
    const QString sub = w.path(QStringLiteral("sub"));
    QVERIFY(QDir().mkpath(sub));
    const QString copy = QDir(sub).filePath(QStringLiteral("file.pdg"));
    // The copy is made in every row but only used when a save in place has to fail.
    QVERIFY(QFile::copy(file, copy));
    switch (setup) {
    case 0:
        QVERIFY(w.open(dialog == 3 ? copy : file));
        w.add(makeQuestion(QStringLiteral("added"), Category::Medium));
        if (dialog == 3) {
            QVERIFY(QDir(sub).removeRecursively());
            writeBytes(sub, "no longer a folder");
        }
        break;
    case 1:
        w.addSome(QStringLiteral("N"), 2);
        break;
    case 2:
        w.type(makeQuestion(QStringLiteral("typed"), Category::Easy));
        break;
    case 3:
        w.doc.editBox(0, QStringLiteral("half"));
        break;
    default:
        break;
    }
    const QString target =
        dialog == 3 ? w.unwritablePath(QStringLiteral("x.pdg")) : w.path(QStringLiteral("out.pdg"));
    // A name is queued only where Save As should get one; dialog 2 finds the queue empty and so
    // cancels, and a save in place opens no dialog.
    if (dialog == 1 || (dialog == 3 && setup != 0))
        w.dialogs.paths = {target};
    w.dialogs.log.clear();
    w.dialogs.told.clear();
    // One answer is queued; the row where nothing is asked leaves it unused.
    w.dialogs.saveAnswers = {answer};
    const int countBefore = w.doc.count();

    // newList is the leaving action here and returns whether the list was replaced.
    const bool wentOn = w.doc.newList();
    QCOMPARE(w.dialogs.log.contains(QStringLiteral("save?")), asked);
    QCOMPARE(wentOn, goesOn);
    // Save As appears only for a list without a file, and for the two rows that cancel it or write
    // to the blocked path.
    const bool saveDialog = dialog == 1 || dialog == 2 || (dialog == 3 && setup != 0);
    QCOMPARE(w.dialogs.log.contains(QStringLiteral("Save As: ") + w.state.folders.application), saveDialog);
    if (dialog == 3)
        QCOMPARE(w.dialogs.told, QStringList{messages::cannotWrite});
    if (goesOn) {
        QCOMPARE(w.doc.count(), 0);
        QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 0 of 0"));
    } else {
        // A stopped newList removes no question, and the list still needs the save question.
        QVERIFY(w.doc.count() >= countBefore);
        QVERIFY(w.doc.needsSaveQuestion());
    }
    // A list with a file is written in place; any other list goes to the Save As target.
    const QString written = setup == 0 ? file : target;
    if (saved < 0) {
        if (setup == 0)
            QCOMPARE(fileBytes(file), fileBefore);
        else
            QVERIFY(!QFile::exists(target));
    } else {
        QCOMPARE(ReadQuestionList(written, kMaxQuestions, editorFileFont()).questions.size(), saved);
    }
}

// Checks the saved bytes against what the games read back, and that a second save gives the same
// bytes.
void TestGameFileDocument::savedFileReadsBackInTheGames()
{
    DocWorld w;
    // Entered Difficult, Easy, Medium, with quotes, "&", commas and foreign letters.
    const QList<GameQuestion> entered = {
        {QStringLiteral("Who wrote \"Hamlet\", and when?"),
         {QStringLiteral("Shakespeare"), QStringLiteral("Marlowe"), QStringLiteral("Jonson"),
          QStringLiteral("Kyd")},
         Category::Difficult},
        {QStringLiteral("Salt & pepper?"),
         {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("  Maybe  "), QStringLiteral("Never")},
         Category::Easy},
        {QString::fromUtf8("Où est la gare ? €5, ½ or ¾"),
         {QString::fromUtf8("Là-bas"), QString::fromUtf8("Ici"), QString::fromUtf8("Übrigens"),
          QString::fromUtf8("Ça")},
         Category::Medium},
    };
    for (const GameQuestion &q : entered)
        w.add(q);
    w.dialogs.paths = {w.path(QStringLiteral("mixed"))};
    QVERIFY(w.doc.saveAs());
    const QString path = w.path(QStringLiteral("mixed.pdg"));
    const QByteArray bytes = fileBytes(path);
    // The file starts with the count line and, with Easy first, the Easy question.
    QVERIFY(bytes.startsWith(" 3 \r\n\"Salt & pepper?\"\r\n"));
    // The double quotes inside a question are stored as another byte, so that each quoted field
    // stays whole.
    QVERIFY(bytes.contains(QByteArray("\"Who wrote \xA5Hamlet\xA5, and when?\"\r\n")));
    // The foreign letters and symbols are stored one byte each, as the literal shows.
    QVERIFY(bytes.contains(QByteArray("\"O\xF9 est la gare ? \x80"
                                      "5, \xBD or \xBE\"\r\n")));
    // The trailer ends the file: font name, two flags and the size. aNewFont shows a true flag
    // written as -1.
    QVERIFY(bytes.endsWith("\r\nVerdana\r\n 0 \r\n 0 \r\n 18 \r\n"));

    // The games' reader: the counts, and each record as it was entered.
    QuestionBank bank;
    QCOMPARE(OpenQuestionBank(bank, path).status, OpenStatus::Warning); // one of each is not much of a game
    bank.path = path;
    // File record k holds entered[order[k - 1]]: Easy, then Medium, then Difficult.
    const int order[3] = {1, 2, 0};
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(*ReadQuestionRecord(bank, k), entered[order[k - 1]]);

    // Opened again and saved under another name: the same bytes.
    QVERIFY(w.open(path));
    w.dialogs.paths = {w.path(QStringLiteral("again"))};
    QVERIFY(w.doc.saveAs());
    // Opening the file and saving it again gives the very same bytes.
    QCOMPARE(fileBytes(w.path(QStringLiteral("again.pdg"))), bytes);
}

void TestGameFileDocument::charactersTheFileCannotKeep()
{
    // Characters a question file cannot keep stop a save, with a message built from 1 and the
    // character, and nothing is written.
    DocWorld w;
    // A teacher's UTF-8 file (marked as such) may hold characters a question
    // file cannot keep.
    const QByteArray utf8 =
        "\xEF\xBB\xBF" +
        QString::fromUtf8(" 1 \r\n\"Ωmega\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n 1 \r\n").toUtf8();
    const QString from = w.path(QStringLiteral("greek.pdg"));
    writeBytes(from, utf8);
    QVERIFY(w.open(from));
    w.add(makeQuestion(QStringLiteral("fine"), Category::Easy));
    w.dialogs.told.clear();
    // The save in place is refused and the UTF-8 file keeps its bytes.
    QVERIFY(!w.doc.save());
    QCOMPARE(w.dialogs.told, QStringList{messages::cannotStoreCharacter(1, QString::fromUtf8("Ω"))});
    QCOMPARE(fileBytes(from), utf8); // never written with a "?"

    // The character 165 would come back as a double quote.
    DocWorld y;
    y.add(makeQuestion(QString::fromUtf8("Price in ¥"), Category::Easy));
    y.dialogs.paths = {y.path(QStringLiteral("yen"))};
    // Refused at Save As too, and no file is created.
    QVERIFY(!y.doc.saveAs());
    QCOMPARE(y.dialogs.told, QStringList{messages::cannotStoreCharacter(1, QString::fromUtf8("¥"))});
    QVERIFY(!QFile::exists(y.path(QStringLiteral("yen.pdg"))));
}

// Checks which font changes mark the list as changed and where the font ends up.
void TestGameFileDocument::aNewFont()
{
    DocWorld w;
    const DisplayFont start = w.doc.font();
    // Setting the font it already has returns false and changes nothing.
    QVERIFY(!w.doc.setFont(start));
    QVERIFY(!w.doc.changed());

    // A new font on an empty list marks it, but there is nothing to save.
    DisplayFont arial{QStringLiteral("Arial"), true, false, 12};
    QVERIFY(w.doc.setFont(arial));
    QVERIFY(w.doc.changed());
    // A changed empty list has nothing to save, so Save stays off and leaving it asks nothing.
    QVERIFY(!w.doc.controls().save);
    QVERIFY(!w.doc.needsSaveQuestion());

    w.add(makeQuestion(QStringLiteral("Q"), Category::Easy));
    w.dialogs.paths = {w.path(QStringLiteral("font"))};
    QVERIFY(w.doc.saveAs());
    // Bold Arial 12 comes out as -1, 0 and 12 after the name.
    QVERIFY(fileBytes(w.path(QStringLiteral("font.pdg"))).endsWith("\r\nArial\r\n-1 \r\n 0 \r\n 12 \r\n"));
    QVERIFY(!w.doc.controls().save);
    // A font change after a save switches Save on again and reaches the shared bank's font at
    // once.
    QVERIFY(w.doc.setFont(DisplayFont{QStringLiteral("Arial"), true, true, 12}));
    QVERIFY(w.doc.controls().save);
    QCOMPARE(w.state.bank.font.italic, true);
}

// Hands the list to the games only as it is on disk, and only when the games can play it.
void TestGameFileDocument::handingBackToTheGames()
{
    // A saved list is open in the games as it is on disk.
    {
        DocWorld w;
        w.state.bank.path = QStringLiteral("/elsewhere/old.pdg");
        for (Category c : {Category::Easy, Category::Medium, Category::Difficult})
            w.addSome(categoryName(c), 5, c);
        w.dialogs.paths = {w.path(QStringLiteral("saved"))};
        QVERIFY(w.doc.saveAs());
        // A question mark set as used in the games is cleared by the hand-back.
        w.state.usedMarks.used[3] = true;
        w.doc.handBackToGames();
        QVERIFY(w.state.gameFileOpen());
        QCOMPARE(w.state.bank.path, w.path(QStringLiteral("saved.pdg")));
        // Five questions in each of the three categories make 15.
        QCOMPARE(w.state.bank.questionCount, 15);
        QVERIFY(!w.state.usedMarks.isUsed(3));
    }
    // Changed after the save and left with No: the games see the file on disk.
    {
        DocWorld w;
        for (Category c : {Category::Easy, Category::Medium, Category::Difficult})
            w.addSome(categoryName(c), 5, c);
        w.dialogs.paths = {w.path(QStringLiteral("saved"))};
        QVERIFY(w.doc.saveAs());
        w.add(makeQuestion(QStringLiteral("unsaved"), Category::Easy));
        w.dialogs.saveAnswers = {EditorAnswer::No};
        // No lets the editor be left without saving, so the games see 15 questions and 5 Easy, not
        // 16 and 6.
        QVERIFY(w.doc.mayLeave());
        w.doc.handBackToGames();
        QCOMPARE(w.state.bank.questionCount, 15);
        QCOMPARE(w.state.bank.count(Category::Easy), 5);
    }
    // A list never saved, or a file the games cannot play: no file open.
    {
        DocWorld w;
        w.state.bank.path = QStringLiteral("/elsewhere/old.pdg");
        w.state.bank.questionCount = 20;
        w.state.bank.categoryCounts = {10, 5, 5};
        // Reset drops whatever the bank held before, so the stale path and counts of 20 do not
        // carry over.
        w.doc.reset();
        w.addSome(QStringLiteral("E"), 6);
        w.doc.handBackToGames();
        QVERIFY(!w.state.gameFileOpen());
        // A list never saved leaves no file open in the games and every category count at zero.
        QCOMPARE(w.state.bank.categoryCounts, (std::array<qint16, 3>{0, 0, 0}));

        w.dialogs.paths = {w.path(QStringLiteral("easy only"))};
        QVERIFY(w.doc.saveAs());
        // A saved file of Easy questions only is still not opened for the games.
        w.doc.handBackToGames();
        QVERIFY(!w.state.gameFileOpen());
        QCOMPARE(w.state.bank.easyCount(), 0);
    }
}

// One row per sample quiz in the samples folder given to the build, sorted by name; at least 12
// must be found.
void TestGameFileDocument::samplesSaveUnchanged_data()
{
    QTest::addColumn<QString>("sample");
    const QDir samples(QStringLiteral(PONDERA_SAMPLES_DIR));
    const QStringList names = samples.entryList({QStringLiteral("*.pdg")}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 12);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << samples.filePath(name);
}

// Each sample opened and saved under a new name must come out byte for byte the same.
void TestGameFileDocument::samplesSaveUnchanged()
{
    QFETCH(QString, sample);
    DocWorld w;
    QVERIFY(w.open(sample));
    QVERIFY(w.doc.count() > 0);
    w.dialogs.paths = {w.path(QStringLiteral("copy"))};
    QVERIFY(w.doc.saveAs());
    QCOMPARE(fileBytes(w.path(QStringLiteral("copy.pdg"))), fileBytes(sample));
}

// Every change to the list is taken back and done again whole, with the
// question it showed: a confirmed question, a change, a delete, an inserted
// file, imported questions and the font.
void TestGameFileDocument::undoTakesBackEachChange()
{
    DocWorld w;
    const QString other =
        w.quiz(QStringLiteral("other.pdg"), makeQuestions(QStringLiteral("I"), 2, Category::Difficult));
    QVERIFY(!w.doc.history().canUndo());

    w.addSome(QStringLiteral("Q"), 3);
    w.doc.goPrevious(); // to 2
    w.type(makeQuestion(QStringLiteral("Q2 new"), Category::Medium));
    // Undo is refused while the form holds typing; OK then makes the typing the change "Change
    // question 2".
    QVERIFY(!w.doc.mayUndo()); // not while the form holds typing
    QVERIFY(!w.doc.undo());
    QVERIFY(w.doc.ok());
    w.dialogs.deleteAnswers = {true};
    w.doc.goLast();
    QVERIFY(w.doc.deleteQuestion()); // question 3
    w.dialogs.paths = {other};
    QVERIFY(w.doc.insertFile());
    QVERIFY(w.doc.setFont(DisplayFont{QStringLiteral("Arial"), true, false, 12}));
    // Import adds three Easy questions as one history entry.
    QVERIFY(w.doc.appendImported(makeQuestions(QStringLiteral("M"), 3, Category::Easy)));

    // One row per undo: the name Undo shows before it, then the list, the shown question and the
    // font afterwards.
    struct Step
    {
        QString text;     // what Undo names
        QStringList list; // the list once it is undone
        int shown;        // the question shown then
        QString font;     // the font then
    };
    // The name of a default DisplayFont, which the list has until the font change.
    const QString verdana = DisplayFont{}.name;
    const QList<Step> steps = {
        {QStringLiteral("Import 3 questions"), {"Q 1", "Q2 new", "I 1", "I 2"}, 2, QStringLiteral("Arial")},
        {QStringLiteral("Change font"), {"Q 1", "Q2 new", "I 1", "I 2"}, 2, verdana},
        {QStringLiteral("Insert file other.pdg"), {"Q 1", "Q2 new"}, 2, verdana},
        {QStringLiteral("Delete question 3"), {"Q 1", "Q2 new", "Q 3"}, 3, verdana},
        {QStringLiteral("Change question 2"), {"Q 1", "Q 2", "Q 3"}, 2, verdana},
        {QStringLiteral("Add question 3"), {"Q 1", "Q 2"}, 2, verdana},
        {QStringLiteral("Add question 2"), {"Q 1"}, 1, verdana},
        {QStringLiteral("Add question 1"), {}, 0, verdana},
    };
    auto listTexts = [&w] {
        QStringList texts;
        for (const GameQuestion &q : w.doc.questions())
            texts << q.text;
        return texts;
    };
    // Each list is put at the front before its undo, so after the loop they run oldest first, the
    // order in which redo brings them back.
    QList<QStringList> after; // the list before each undo, for the redo
    for (const Step &step : steps) {
        QCOMPARE(w.doc.history().undoText(), step.text);
        after.prepend(listTexts());
        QVERIFY(w.doc.undo());
        QCOMPARE(listTexts(), step.list);
        QCOMPARE(w.doc.shownNumber(), step.shown);
        QCOMPARE(w.doc.font().name, step.font);
        // After each undo the form is not edited, and it shows the question as the list holds it.
        QVERIFY(!w.doc.edited());
        // The form shows the question as the list holds it.
        if (step.shown > 0)
            QCOMPARE(w.doc.boxes()[0], step.list[step.shown - 1]);
    }
    QVERIFY(!w.doc.history().canUndo());
    // With everything undone the list is empty and waits for a new question.
    QVERIFY(w.doc.pending());
    QCOMPARE(w.doc.counterText(), QStringLiteral(" Question 0 of 0"));

    for (const QStringList &list : after) {
        QVERIFY(w.doc.redo());
        QCOMPARE(listTexts(), list);
    }
    // After the last redo there is nothing left to redo.
    QVERIFY(!w.doc.redo());
    QCOMPARE(w.doc.questions()[1].category, Category::Medium);
    QCOMPARE(w.doc.font().name, QStringLiteral("Arial"));
    // The redone import shows its first question, number 5, after the four already there.
    QCOMPARE(w.doc.shownNumber(), 5); // the first imported question

    // A change after an undo leaves nothing to redo.
    QVERIFY(w.doc.undo());
    w.doc.goFirst();
    w.dialogs.deleteAnswers = {true};
    QVERIFY(w.doc.deleteQuestion());
    QVERIFY(!w.doc.history().canRedo());
    QCOMPARE(w.doc.history().undoText(), QStringLiteral("Delete question 1"));

    // Dropping a pending new question changes no question: nothing to undo.
    w.doc.goLast();
    w.doc.newQuestion();
    w.dialogs.deleteAnswers = {true};
    QVERIFY(w.doc.deleteQuestion());
    // Dropping a pending new question adds no history entry, so Undo still names the delete.
    QCOMPARE(w.doc.history().undoText(), QStringLiteral("Delete question 1"));
}

// The changed mark follows the history: undoing back to what was saved
// leaves nothing to save, and a save keeps the history. A new list or an
// opened file starts a history of its own.
void TestGameFileDocument::undoFollowsTheSavedState()
{
    DocWorld w;
    w.addSome(QStringLiteral("Q"), 3);
    w.dialogs.paths = {w.path(QStringLiteral("saved"))};
    QVERIFY(w.doc.saveAs());
    const QByteArray saved = fileBytes(w.path(QStringLiteral("saved.pdg")));
    QVERIFY(!w.doc.changed());
    // A save keeps the history, so the adds before it can still be undone.
    QVERIFY(w.doc.history().canUndo());

    w.dialogs.deleteAnswers = {true};
    w.doc.goFirst();
    QVERIFY(w.doc.deleteQuestion());
    QVERIFY(w.doc.changed());
    QVERIFY(w.doc.undo());
    // Undoing the delete is back at the saved point: unchanged, no save question, Save off.
    QVERIFY(!w.doc.changed());
    QVERIFY(!w.doc.needsSaveQuestion());
    QVERIFY(!w.doc.controls().save);
    // Back past the save: changed again, and Save writes what is shown.
    QVERIFY(w.doc.undo());
    QVERIFY(w.doc.changed());
    QCOMPARE(w.doc.count(), 2);
    // Redo to the saved point clears the mark, and one redo further sets it again.
    QVERIFY(w.doc.redo());
    QVERIFY(!w.doc.changed());
    QVERIFY(w.doc.redo());
    QVERIFY(w.doc.changed());
    QVERIFY(w.doc.undo());
    QVERIFY(w.doc.undo());
    // Saving two questions makes this point the saved one, and the file becomes smaller than
    // before.
    QVERIFY(w.doc.save());
    QVERIFY(fileBytes(w.path(QStringLiteral("saved.pdg"))).size() < saved.size());
    QVERIFY(!w.doc.changed());
    // Redo from the new saved point brings back the third question and marks the list changed.
    QVERIFY(w.doc.redo());
    QVERIFY(w.doc.changed());

    w.dialogs.saveAnswers = {EditorAnswer::No};
    // The open asks about the changed list and, with No, starts an empty history.
    QVERIFY(w.open(w.path(QStringLiteral("saved.pdg"))));
    QVERIFY(!w.doc.history().canUndo());
    QVERIFY(!w.doc.history().canRedo());
    w.add(makeQuestion(QStringLiteral("R"), Category::Easy));
    w.dialogs.saveAnswers = {EditorAnswer::No};
    // newList on a changed list asks, goes on with No and starts an empty history as well.
    QVERIFY(w.doc.newList());
    QVERIFY(!w.doc.history().canUndo());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestGameFileDocument)
#include "test_gamefiledocument.moc"
