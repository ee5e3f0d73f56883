// The test editor's document: editing a question, the completeness rule, new,
// delete and move with their pictures, the capacity, and the files: open,
// save, Save As, Insert File and the question before leaving.
#include "mctest/testdocument.h"
#include "mctestfixtures.h"
#include "questions/editormessages.h"
#include "support/fulldisk.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixtures;

namespace {

// Answers each dialog the document opens from queues the test fills in beforehand, and records
// each question asked in log and each message in told, so a test can check both what was asked and
// in what order. When a queue is empty, the answer is Cancel or an empty path.
class ScriptedEditorDialogs final : public TestEditorDialogs
{
public:
    // takeFirst uses up one queued answer per question. A test that queues one answer and sees the
    // document ask twice gets Cancel the second time, and the second "save?" entry in log shows
    // it.
    EditorAnswer askSave() override
    {
        log << QStringLiteral("save?");
        return saveAnswers.isEmpty() ? EditorAnswer::Cancel : saveAnswers.takeFirst();
    }
    // The proposed folder or filter is ignored here; only the queued path matters. An empty string
    // comes back once the queue runs dry.
    QString openTestPath(const QString &) override
    {
        log << QStringLiteral("open");
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    // The proposed text is logged after "save as: ", so a test can see what the document offered.
    // saveAsCarriesPicturesToAnotherFolder expects "*.pdt" there for a test that has no name yet.
    QString saveTestPath(const QString &, const QString &proposed) override
    {
        log << QStringLiteral("save as: ") + proposed;
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    // Asked when a chosen Save As path already holds a file. saveAsAsksBeforeReplacing queues No
    // then Cancel to show that No leads to a second path being asked for.
    EditorAnswer askReplace() override
    {
        log << QStringLiteral("replace?");
        return replaceAnswers.isEmpty() ? EditorAnswer::Cancel : replaceAnswers.takeFirst();
    }
    // Messages go to told, not log, joined as "sound|text", so one string compare covers both. An
    // empty sound leaves a leading '|', as in the cannotWrite checks.
    void tell(const QString &sound, const QString &text) override { told << sound + u'|' + text; }
    // Only the file name, not its folder, is passed here; saveOverAnotherSave expects "changed:
    // Shared.pdt" as the first log entry.
    ChangedFileAnswer askChangedFile(const QString &fileName) override
    {
        log << QStringLiteral("changed: ") + fileName;
        return changedAnswers.isEmpty() ? ChangedFileAnswer::Cancel : changedAnswers.takeFirst();
    }

    // Answer queues, consumed front first by the methods above. Tests assign them just before the
    // call that should ask.
    QList<ChangedFileAnswer> changedAnswers;
    QList<EditorAnswer> saveAnswers;
    QList<EditorAnswer> replaceAnswers;
    QStringList paths;
    // One entry per question asked, in order. A test that expects no dialog checks that it is
    // empty.
    QStringList log;
    // Every message the document showed, as "sound|text". Tests clear it between cases when only
    // the latest message matters.
    QStringList told;
};

// Encodes the fixture picture of one colour as BMP bytes in memory. Tests compare a document's
// stored picture with a fresh call for the same colour, so equal colours must give equal bytes.
QByteArray bmpOf(const QColor &colour)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    picture(colour).save(&buffer, "BMP");
    return out;
}

// The colour at the bottom right of a picture file (the top left is black).
QColor colourOfFile(const QString &path)
{
    const QImage image(path);
    // A file that can't be read gives an invalid QColor, so the compare fails instead of reading a
    // pixel of a null image.
    return image.isNull() ? QColor() : image.pixelColor(image.width() - 1, image.height() - 1);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array. Tests use that both to say that a file
    // was not written and to compare whole contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Types a complete multiple-choice question into the form and confirms it.
void writeQuestion(TestDocument &doc, const QString &text)
{
    // Box 0 is the question text and boxes 1..optionCount are the options. The count is read from
    // the current question, so this works after chooseOptionCount. Each option's text includes the
    // question's text, so later checks can find a given option in saved bytes, as "Q option 4".
    doc.type(0, text);
    for (int i = 1; i <= doc.currentQuestion().optionCount; ++i)
        doc.type(i, QStringLiteral("%1 option %2").arg(text).arg(i));
    // Inside this void helper, a failed QVERIFY returns from the helper only, but the failure is
    // still recorded against the running test.
    QVERIFY(doc.confirm());
}

// A document holding n confirmed questions "Q1" .. "Qn".
void fill(TestDocument &doc, int n)
{
    // A new document already shows one pending question, so the first is typed straight in without
    // newQuestion. Every later one is appended at the end, which leaves the last question current
    // once fill returns.
    writeQuestion(doc, QStringLiteral("Q1"));
    for (int k = 2; k <= n; ++k) {
        doc.newQuestion(NewQuestionPlace::AtEnd);
        writeQuestion(doc, QStringLiteral("Q%1").arg(k));
    }
}

// One entry per slot, including a pending slot not yet confirmed, whose text is empty;
// newQuestionPlaces relies on that empty entry.
QStringList texts(const TestDocument &doc)
{
    QStringList out;
    for (const EditorSlot &slot : doc.slotList())
        out << slot.question.text;
    return out;
}

} // namespace

// Needed so QTest::addColumn and QFETCH can carry ChangedFileAnswer in saveOverAnotherSave_data.
Q_DECLARE_METATYPE(ChangedFileAnswer)

class TestDocumentTest : public QObject
{
    Q_OBJECT

private:
    // Shared by every test function in the class and removed when the class object goes, so names
    // written here stay for the whole run. Tests that need an empty folder, or remove it, make
    // their own QTemporaryDir.
    QTemporaryDir m_dir;
    // Resolves a bare file name into the shared folder, for example path("Thirty.pdt").
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // A fresh document has no confirmed question but shows one pending question, so the counter
    // reads " Question 1 of 1", with its leading space, while count() is 0. The form starts with
    // four options and tell candidate on. Every control checked is off, since nothing is complete
    // or changed yet.
    void resetGivesOnePendingQuestion()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        QCOMPARE(doc.count(), 0);
        QVERIFY(doc.pending());
        QCOMPARE(doc.counterText(), QStringLiteral(" Question 1 of 1"));
        QCOMPARE(doc.currentQuestion().optionCount, 4);
        QVERIFY(doc.currentQuestion().tellCandidate);
        const TestEditorControls c = doc.controls();
        QVERIFY(!c.ok && !c.deleteQuestion && !c.newQuestion && !c.first && !c.next && !c.save && !c.close);
    }

    // filled is the number of option boxes typed into, counted from box 1. The true/false row
    // types none and is still complete, while each multiple-choice row is complete only when every
    // shown option holds text, for example two of two but not one of two.
    void completenessRule_data()
    {
        QTest::addColumn<bool>("trueFalse");
        QTest::addColumn<int>("optionCount");
        QTest::addColumn<int>("filled"); // option boxes 1..filled hold text
        QTest::addColumn<bool>("complete");
        QTest::newRow("true/false, nothing typed") << true << 4 << 0 << true;
        QTest::newRow("two options, both") << false << 2 << 2 << true;
        QTest::newRow("two options, one") << false << 2 << 1 << false;
        QTest::newRow("three of three") << false << 3 << 3 << true;
        QTest::newRow("four, only three") << false << 4 << 3 << false;
        QTest::newRow("five of five") << false << 5 << 5 << true;
        QTest::newRow("five, four") << false << 5 << 4 << false;
    }
    // The same rule must show in four places at once: formComplete, the OK control, confirm's
    // result, and whether count() becomes 1.
    void completenessRule()
    {
        QFETCH(bool, trueFalse);
        QFETCH(int, optionCount);
        QFETCH(int, filled);
        QFETCH(bool, complete);
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        // Choosing an option count keeps the kind multiple choice. Only the true/false rows switch
        // kind, and those rows ignore optionCount.
        if (trueFalse)
            doc.chooseKind(QuestionKind::TrueFalse);
        else
            doc.chooseOptionCount(optionCount);
        for (int i = 1; i <= filled; ++i)
            doc.type(i, QStringLiteral("x"));
        // The question text is always typed, and typed last, so each row differs only in its
        // options.
        doc.type(0, QStringLiteral("?"));
        QCOMPARE(doc.formComplete(), complete);
        QCOMPARE(doc.controls().ok, complete);
        QCOMPARE(doc.confirm(), complete);
        QCOMPARE(doc.count(), complete ? 1 : 0);
    }

    // Editing an existing question puts the document in the edit state.
    void editStateBlocksLeavingAndSetsChanged()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 3);
        // Question 2 of 3 is in the middle, so Next is on before the edit; that makes the later
        // "Next is off" mean the edit turned it off.
        doc.goTo(2);
        QVERIFY(doc.controls().next);
        doc.type(1, QStringLiteral("changed"));
        const TestEditorControls c = doc.controls();
        // In the edit state, navigation and structural controls are off, while OK and both saves
        // stay on because the form is still complete.
        QVERIFY(doc.editing() && doc.changed());
        QVERIFY(!c.first && !c.previous && !c.next && !c.last && !c.newQuestion && !c.insertFile && !c.move);
        // The finished question can be confirmed, or saved (which confirms it).
        QVERIFY(c.ok && c.save && c.saveAs);
        // Refusal shows as current() staying at 2, not as an error.
        doc.goNext(); // refused
        QCOMPARE(doc.current(), 2);
        // Emptying option 1 makes the form incomplete, which turns OK and both saves off together.
        doc.type(1, QString());
        QVERIFY(!doc.controls().ok && !doc.controls().save && !doc.controls().saveAs);
    }

    // Changing the option count hides boxes without losing their text, and resets a correct count
    // that no longer fits.
    void optionCountKeepsHiddenTextsAndResetsCorrectCount()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        writeQuestion(doc, QStringLiteral("Q"));
        // Three correct answers out of four options.
        doc.chooseCorrectCount(3);
        QCOMPARE(doc.currentQuestion().correctCount, 3);
        // With only three options, a correct count of three is reset to one, as the next line
        // checks.
        doc.chooseOptionCount(3);
        QCOMPARE(doc.currentQuestion().correctCount, 1);
        QVERIFY(doc.confirm());
        // Raising the count again shows the fourth option's text, kept from before.
        doc.chooseOptionCount(4);
        QCOMPARE(doc.form()[4], QStringLiteral("Q option 4"));
        // Only three options are written while the count is three.
        doc.chooseOptionCount(3);
        QVERIFY(doc.confirm());
        // FormatTestFile returns optional bytes that the next line checks before reading. The
        // checks then show that hidden option texts are not written.
        const auto bytes = FormatTestFile(doc.confirmedTest());
        QVERIFY(bytes);
        QVERIFY(bytes->contains("Q option 3"));
        QVERIFY(!bytes->contains("Q option 4"));
    }

    // Switching the kind of a confirmed question counts as a change without asking anything.
    void kindChangeIsAChange()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        writeQuestion(doc, QStringLiteral("Q"));
        // No save question is queued, so any dialog would be answered Cancel; an empty queue here
        // shows none was needed.
        QVERIFY(d.saveAnswers.isEmpty());
        doc.chooseKind(QuestionKind::TrueFalse);
        QVERIFY(doc.changed());
        // True/false hides the option texts from the form, but switching back to multiple choice
        // restores them, and tell candidate is then off.
        QVERIFY(doc.form()[1].isEmpty());
        doc.chooseKind(QuestionKind::MultipleChoice);
        QVERIFY(!doc.currentQuestion().tellCandidate);
        QCOMPARE(doc.form()[1], QStringLiteral("Q option 1"));
    }

    // from is the current question of ten; slot is where the new question lands. Before a question
    // takes its place, After takes the next place, and AtEnd gives 11. On question 10, even Before
    // gives 11.
    void newQuestionPlaces_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("slot");
        QTest::newRow("before 5 of 10") << 5 << int(NewQuestionPlace::Before) << 5;
        QTest::newRow("after 5 of 10") << 5 << int(NewQuestionPlace::After) << 6;
        QTest::newRow("at end from 5") << 5 << int(NewQuestionPlace::AtEnd) << 11;
        QTest::newRow("after 9 of 10") << 9 << int(NewQuestionPlace::After) << 10;
        QTest::newRow("on the last, whatever asked") << 10 << int(NewQuestionPlace::Before) << 11;
    }
    // The current question is first given two correct answers and tell candidate off. The new
    // question must copy these settings but no text.
    void newQuestionPlaces()
    {
        QFETCH(int, from);
        QFETCH(int, place);
        QFETCH(int, slot);
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 10);
        doc.goTo(from);
        doc.chooseCorrectCount(2);
        doc.chooseTellCandidate(false);
        QVERIFY(doc.confirm());
        // Where to place the new question is asked only when the current question is not the last;
        // on question 10 it is always appended.
        QCOMPARE(doc.newQuestionAsksWhere(), from < 10);
        doc.newQuestion(static_cast<NewQuestionPlace>(place));
        QVERIFY(doc.pending());
        QCOMPARE(doc.current(), slot);
        QCOMPARE(doc.counterText(), QStringLiteral(" Question %1 of 11").arg(slot));
        // The new question takes the model's form, empty.
        QCOMPARE(doc.currentQuestion().correctCount, 2);
        QVERIFY(!doc.currentQuestion().tellCandidate);
        QVERIFY(doc.currentQuestion().text.isEmpty());
        QStringList expected;
        for (int k = 1; k <= 10; ++k)
            expected << QStringLiteral("Q%1").arg(k);
        // Slots are 1-based but the list is 0-based, so "after 5" (slot 6) puts the empty text at
        // index 5.
        expected.insert(slot - 1, QString());
        QCOMPARE(texts(doc), expected);
        const TestEditorControls c = doc.controls();
        QVERIFY(!c.next && !c.last && !c.newQuestion && !c.insertFile && !c.move && !c.ok);
        // Previous is on only when the pending question is appended at the end (slot 11), and off
        // when it sits inside the list.
        QCOMPARE(c.previous, slot == 11);

        // Confirming the pending question makes it a real question at its slot, taking count from
        // 10 to 11.
        writeQuestion(doc, QStringLiteral("New"));
        QCOMPARE(doc.count(), 11);
        QCOMPARE(doc.slotList()[slot - 1].question.text, QStringLiteral("New"));
    }

    // A pending question that is left without confirming is removed. Here it is appended as slot
    // 4, then Previous lands on question 3, leaving three questions and no empty slot.
    void pendingQuestionIsDroppedOnLeaving()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 3);
        doc.newQuestion(NewQuestionPlace::AtEnd);
        doc.goPrevious();
        QVERIFY(!doc.pending());
        QCOMPARE(texts(doc), (QStringList{"Q1", "Q2", "Q3"}));
        QCOMPARE(doc.current(), 3);
    }

    // pendingPlace is -1 for no pending question, else a NewQuestionPlace made pending before the
    // delete. Deleting a pending question removes only that slot. Deleting the only question
    // leaves the one empty pending question of a new test, with count 0.
    void deleteCases_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("pendingPlace"); // -1 none
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("pendingAfter");
        QTest::newRow("middle") << 4 << 2 << -1 << QStringList{"Q1", "Q3", "Q4"} << 2 << false;
        QTest::newRow("last") << 4 << 4 << -1 << QStringList{"Q1", "Q2", "Q3"} << 3 << false;
        QTest::newRow("only") << 1 << 1 << -1 << QStringList{QString()} << 1 << true;
        QTest::newRow("pending at end")
            << 3 << 3 << int(NewQuestionPlace::AtEnd) << QStringList{"Q1", "Q2", "Q3"} << 3 << false;
        QTest::newRow("pending in middle")
            << 3 << 2 << int(NewQuestionPlace::Before) << QStringList{"Q1", "Q2", "Q3"} << 2 << false;
    }
    // For each row, the checks are the texts left, the current slot, and whether a pending
    // question remains.
    void deleteCases()
    {
        QFETCH(int, count);
        QFETCH(int, at);
        QFETCH(int, pendingPlace);
        QFETCH(QStringList, after);
        QFETCH(int, current);
        QFETCH(bool, pendingAfter);
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, count);
        doc.goTo(at);
        // With a pending question, the delete applies to it, not to the question that was current
        // before.
        if (pendingPlace >= 0)
            doc.newQuestion(static_cast<NewQuestionPlace>(pendingPlace));
        doc.deleteQuestion();
        QCOMPARE(texts(doc), after);
        QCOMPARE(doc.current(), current);
        QCOMPARE(doc.pending(), pendingAfter);
        // Every delete marks the test changed, even the one that removes only a pending question.
        QVERIFY(doc.changed());
        if (pendingAfter) {
            QCOMPARE(doc.count(), 0);
            QCOMPARE(doc.counterText(), QStringLiteral(" Question 1 of 1"));
            QVERIFY(!doc.controls().deleteQuestion);
        } else {
            QCOMPARE(doc.count(), after.size());
            // current is 1-based, so for "middle" (current 2), box 0 must show after[1], that is
            // "Q3".
            QCOMPARE(doc.form()[0], after[current - 1]);
        }
    }

    // Moving a question carries its picture with it, and move is refused while editing or with a
    // slot out of range.
    void moveKeepsPicturesWithTheirQuestions()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 6);
        doc.goTo(2);
        // Picture 2 is placed with its second argument true; the undo test later reads that as
        // fitPicture.
        doc.placePicture(bmpOf(Qt::red), true);
        QVERIFY(doc.confirm());
        // Move is refused in the edit state.
        doc.type(0, QStringLiteral("Q2 edited"));
        // The edit is not confirmed, so the move is refused.
        QVERIFY(!doc.moveQuestion(5));
        QVERIFY(doc.confirm());
        // Slots run 1..6, so 0 and 7 are refused.
        QVERIFY(!doc.moveQuestion(0));
        QVERIFY(!doc.moveQuestion(7));
        // Moving 2 to 5 shifts questions 3 to 5 up by one and makes slot 5 current.
        QVERIFY(doc.moveQuestion(5));
        QCOMPARE(texts(doc), (QStringList{"Q1", "Q3", "Q4", "Q5", "Q2 edited", "Q6"}));
        QCOMPARE(doc.current(), 5);
        QVERIFY(doc.currentQuestion().hasPicture);
        QCOMPARE(doc.currentSlot().picture, bmpOf(Qt::red));
        // Slot 2, now holding Q3, has no picture left over from the moved question.
        QVERIFY(doc.slotList()[1].picture.isEmpty());
        QVERIFY(doc.moveQuestion(1));
        QCOMPARE(texts(doc).first(), QStringLiteral("Q2 edited"));
    }

    // A test holds at most 100 questions. 95 questions plus a file of 30 leaves room for the
    // file's first five, so its Q5 and green picture land in slot 100.
    void capacityOfOneHundred()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 95);
        TestDocument other(d);
        fill(other, 30);
        other.goTo(5);
        // Question 5 of the file is given a picture so the check can show that pictures come with
        // inserted questions.
        other.placePicture(bmpOf(Qt::green), false);
        QVERIFY(other.confirm());
        QVERIFY(other.writeTo(path(QStringLiteral("Thirty.pdt"))));

        // The told string is built from the same message function with 6, 30 and 100, then checked
        // again for its wording.
        QCOMPARE(doc.insertPath(path(QStringLiteral("Thirty.pdt"))), TestDocument::InsertResult::Inserted);
        // The teacher is told which of the file's questions did not fit.
        QCOMPARE(d.told, QStringList{QStringLiteral("Mistake.wav|") +
                                     messages::insertedQuestionsLeftOut(6, 30, 100)});
        QVERIFY(
            d.told.first().contains(QStringLiteral("Questions 6 to 30 of the inserted file were left out")));
        // count() and slotList() both stop at 100, with no pending slot.
        QCOMPARE(doc.count(), 100);
        QCOMPARE(doc.slotList().size(), 100);
        QCOMPARE(doc.slotList()[99].question.text, QStringLiteral("Q5"));
        QCOMPARE(doc.slotList()[99].picture, bmpOf(Qt::green));
        QVERIFY(doc.changed());
        const TestEditorControls c = doc.controls();
        // At capacity New Question and Insert File are off, but Save and Next stay on.
        QVERIFY(!c.newQuestion && !c.insertFile && c.save && c.next);
        // newQuestion at capacity does nothing: no pending slot appears and count stays 100.
        doc.newQuestion(NewQuestionPlace::AtEnd);
        QCOMPARE(doc.count(), 100);
        QVERIFY(!doc.pending());
        doc.goLast();
        // Next on the last question does nothing, so current stays 100.
        doc.goNext();
        QCOMPARE(doc.current(), 100);
        QVERIFY(!doc.controls().next);
    }

    // Insert File keeps what fits and names the rest; a file that fits whole
    // is inserted without a word, and one whose questions past the room
    // break off is refused whole, as one that breaks off before.
    void insertNamesTheQuestionsLeftOut()
    {
        // Three.pdt holds Q1..Q3 and is reused by all three cases below.
        ScriptedEditorDialogs d;
        TestDocument three(d);
        fill(three, 3);
        QVERIFY(three.writeTo(path(QStringLiteral("Three.pdt"))));

        TestDocument doc(d);
        fill(doc, 96);
        // 96 + 3 = 99 fits whole, so nothing is told.
        QCOMPARE(doc.insertPath(path(QStringLiteral("Three.pdt"))), TestDocument::InsertResult::Inserted);
        QCOMPARE(doc.count(), 99);
        QVERIFY(d.told.isEmpty());

        TestDocument full(d);
        fill(full, 98);
        // 98 + 3 leaves room for two, so Q2 is last and only question 3 is named, in the singular
        // form.
        QCOMPARE(full.insertPath(path(QStringLiteral("Three.pdt"))), TestDocument::InsertResult::Inserted);
        QCOMPARE(full.count(), 100);
        QCOMPARE(full.slotList()[99].question.text, QStringLiteral("Q2"));
        QCOMPARE(d.told, QStringList{QStringLiteral("Mistake.wav|") +
                                     QStringLiteral(" Question 3 of the inserted file was left out: a test "
                                                    "holds at most 100 questions. ")});

        // The file says three questions and holds two.
        QByteArray bytes = fileBytes(path(QStringLiteral("Three.pdt")));
        // The bytes are cut where the third question's quoted text starts. The file still says
        // three questions but holds two, which is fewer than the room for two would need.
        const qsizetype third = bytes.indexOf("\"Q3\"");
        QVERIFY(third > 0);
        bytes.truncate(third);
        QFile cut(path(QStringLiteral("Cut.pdt")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(bytes);
        cut.close();
        // told still holds the message from the case above, so it is cleared before the next
        // compare.
        d.told.clear();
        TestDocument again(d);
        fill(again, 98);
        // Although the questions that break off lie past the room, the whole file is refused as
        // invalid and count stays 98.
        QCOMPARE(again.insertPath(cut.fileName()), TestDocument::InsertResult::Invalid);
        QCOMPARE(again.count(), 98);
        QCOMPARE(d.told, QStringList{QStringLiteral("Mistake.wav|") + messages::invalidFile});
    }

    // Undo takes back a delete, a move and an inserted file whole: the
    // questions come back with the pictures held for them, and a save then
    // writes those pictures. Undoing back to the saved test leaves it
    // unchanged.
    void undoBringsBackQuestionsWithTheirPictures()
    {
        // Other.pdt holds two questions, the second with a green picture, for the insert step
        // further on.
        ScriptedEditorDialogs d;
        TestDocument other(d);
        fill(other, 2);
        other.goTo(2);
        other.placePicture(bmpOf(Qt::green), false);
        QVERIFY(other.confirm());
        QVERIFY(other.writeTo(path(QStringLiteral("Other.pdt"))));

        TestDocument doc(d);
        fill(doc, 4);
        doc.goTo(2);
        doc.placePicture(bmpOf(Qt::red), true);
        QVERIFY(doc.confirm());
        // Placing a picture and confirming is recorded as one change of question 2.
        QCOMPARE(doc.history().undoText(), QStringLiteral("Change question 2"));
        QVERIFY(doc.writeTo(path(QStringLiteral("Pics.pdt"))));
        QVERIFY(doc.history().canUndo()); // a save keeps the history

        // Deleting question 2 takes its red picture with it. Undo must return both.
        doc.deleteQuestion();
        QCOMPARE(texts(doc), (QStringList{"Q1", "Q3", "Q4"}));
        QVERIFY(doc.changed());
        QCOMPARE(doc.history().undoText(), QStringLiteral("Delete question 2"));
        // Undo returns to the saved state, so changed() is false again and the delete waits on the
        // redo side.
        QVERIFY(doc.undo());
        QCOMPARE(texts(doc), (QStringList{"Q1", "Q2", "Q3", "Q4"}));
        QCOMPARE(doc.current(), 2);
        QCOMPARE(doc.form()[0], QStringLiteral("Q2"));
        QVERIFY(doc.currentQuestion().hasPicture && doc.currentQuestion().fitPicture);
        QCOMPARE(doc.currentSlot().picture, bmpOf(Qt::red));
        QVERIFY(!doc.changed());
        QCOMPARE(doc.history().redoText(), QStringLiteral("Delete question 2"));

        // A new action after an undo clears the redo side.
        QVERIFY(doc.moveQuestion(4));
        QCOMPARE(texts(doc), (QStringList{"Q1", "Q3", "Q4", "Q2"}));
        QVERIFY(!doc.history().canRedo());
        QCOMPARE(doc.history().undoText(), QStringLiteral("Move question 2 to 4"));
        // Undoing a move puts the current slot back where the question was, 2; redo goes to 4.
        QVERIFY(doc.undo());
        QCOMPARE(texts(doc), (QStringList{"Q1", "Q2", "Q3", "Q4"}));
        QCOMPARE(doc.current(), 2);
        QVERIFY(doc.redo());
        QCOMPARE(doc.current(), 4);
        QCOMPARE(doc.currentSlot().picture, bmpOf(Qt::red));

        // Two questions are appended after the four, so Other's green picture belongs to slot 6.
        QCOMPARE(doc.insertPath(path(QStringLiteral("Other.pdt"))), TestDocument::InsertResult::Inserted);
        QCOMPARE(doc.count(), 6);
        QCOMPARE(doc.history().undoText(), QStringLiteral("Insert file Other.pdt"));
        QVERIFY(doc.undo());
        QCOMPARE(doc.count(), 4);
        QVERIFY(doc.redo());
        QCOMPARE(doc.slotList()[5].picture, other.slotList()[1].picture);

        // Back to before the move, and saved elsewhere: question 2's picture
        // is written as question 2's.
        QVERIFY(doc.undo());
        QVERIFY(doc.undo());
        QVERIFY(!doc.changed());
        // A delete and its undo after the rollback check that the restored picture is still tied
        // to question 2.
        doc.deleteQuestion(); // question 2
        QVERIFY(doc.undo());
        QVERIFY(doc.writeTo(path(QStringLiteral("Again.pdt"))));
        // Picture files are numbered by question position, so question 2's red picture is written
        // as picture 2. Question 3 has none, so no picture 3 file appears.
        QCOMPARE(colourOfFile(path(QStringLiteral("AgainPicture 2.bmp"))), QColor(Qt::red));
        QVERIFY(!QFile::exists(path(QStringLiteral("AgainPicture 3.bmp"))));
    }

    // Changing a question is undone as a whole: what was stored at once in
    // the edit state (the option count, the correct count) goes back with the
    // texts. The font or the options changed during the edit are undone on
    // their own. Undo waits while the form holds changes not confirmed.
    void undoTakesBackTheWholeEdit()
    {
        // Question 1's option count, correct count and text are all changed inside one edit.
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 2);
        doc.goTo(1);
        doc.chooseOptionCount(3);
        doc.chooseCorrectCount(2);
        doc.type(0, QStringLiteral("Q1 edited"));
        // While the form holds unconfirmed changes, undo is neither offered nor done.
        QVERIFY(!doc.mayUndo());
        QVERIFY(!doc.undo());
        const DisplayFont before = doc.test().font;
        const DisplayFont arial{QStringLiteral("Arial"), true, false, 12};
        // The font and the options are set during the edit but recorded as separate entries before
        // the question change. Undo meets them in the order question, options, font.
        doc.setFont(arial);
        doc.setOptions(true, true, MarkingScheme::MarkEachCorrect);
        QVERIFY(doc.confirm());
        QCOMPARE(doc.history().undoText(), QStringLiteral("Change question 1"));

        // One undo restores the text, four options and one correct answer together, but leaves the
        // font and immediate feedback as set.
        QVERIFY(doc.undo());
        QCOMPARE(doc.currentQuestion().text, QStringLiteral("Q1"));
        QCOMPARE(doc.currentQuestion().optionCount, 4);
        QCOMPARE(doc.currentQuestion().correctCount, 1);
        QCOMPARE(doc.form()[0], QStringLiteral("Q1"));
        QCOMPARE(doc.test().font, arial);
        QVERIFY(doc.test().immediateFeedback);
        QCOMPARE(doc.history().undoText(), QStringLiteral("Change options"));
        QVERIFY(doc.undo());
        QVERIFY(!doc.test().immediateFeedback);
        QCOMPARE(doc.test().marking, MarkingScheme::MarkAllCorrect);
        QCOMPARE(doc.history().undoText(), QStringLiteral("Change font"));
        QVERIFY(doc.undo());
        QCOMPARE(doc.test().font, before);
        QCOMPARE(doc.history().undoText(), QStringLiteral("Add question 2"));

        // Three redos replay font, options and the question change, in that order.
        for (int i = 0; i < 3; ++i)
            QVERIFY(doc.redo());
        QCOMPARE(doc.currentQuestion().text, QStringLiteral("Q1 edited"));
        QCOMPARE(doc.currentQuestion().optionCount, 3);
        QCOMPARE(doc.currentQuestion().correctCount, 2);
        QCOMPARE(doc.test().font, arial);

        // The kind is stored at once: a change of its own.
        doc.chooseKind(QuestionKind::TrueFalse);
        QCOMPARE(doc.history().undoText(), QStringLiteral("Change question 1"));
        // Undo restores multiple choice with the option texts still in the form.
        QVERIFY(doc.undo());
        QCOMPARE(doc.currentQuestion().kind, QuestionKind::MultipleChoice);
        QCOMPARE(doc.form()[1], QStringLiteral("Q1 option 1"));

        // A new question dropped is no change to undo.
        doc.goLast();
        doc.newQuestion(NewQuestionPlace::AtEnd);
        doc.chooseKind(QuestionKind::TrueFalse);
        doc.goFirst();
        QCOMPARE(doc.history().redoText(), QStringLiteral("Change question 1"));
        QCOMPARE(doc.history().undoText(), QStringLiteral("Change question 1"));
        QCOMPARE(texts(doc), (QStringList{"Q1 edited", "Q2"}));

        // Undoing every question leaves the empty new question of a new test.
        while (doc.undo()) {
        }
        // With every question undone, the document is back to one pending question, not changed.
        QCOMPARE(doc.count(), 0);
        QVERIFY(doc.pending());
        QCOMPARE(doc.counterText(), QStringLiteral(" Question 1 of 1"));
        QVERIFY(!doc.changed());

        // A new test's first options are part of making it.
        TestDocument fresh(d);
        fresh.setNewTestOptions(true, false, MarkingScheme::MarkEachCorrect);
        QVERIFY(!fresh.history().canUndo());
    }

    // Inserting a file that can't be read must leave the questions as they were.
    void insertOfAnInvalidFileChangesNothing()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 2);
        QFile bad(path(QStringLiteral("Bad.pdt")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A short hand-written file that the reader must reject.
        bad.write(" 3 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n\"only one\"\r\n 1 \r\n-1 \r\n");
        bad.close();
        const QStringList before = texts(doc);
        QCOMPARE(doc.insertPath(bad.fileName()), TestDocument::InsertResult::Invalid);
        // The question texts are compared before and after the insert, and one invalid-file
        // message is expected.
        QCOMPARE(texts(doc), before);
        QCOMPARE(d.told, QStringList{QStringLiteral("Mistake.wav|") + messages::invalidFile});
    }

    // A test saved before its first question was confirmed holds no question;
    // opened again it shows one empty question, and New Question, Delete and
    // Move stay off until that question is written.
    void openedEmptyTestOffersNothingToDelete()
    {
        // A document with nothing confirmed is saved through Save As. The chosen name "Blank" is
        // written as Blank.pdt.
        ScriptedEditorDialogs d;
        TestDocument created(d);
        d.paths = {path(QStringLiteral("Blank"))};
        QVERIFY(created.saveAs(QString()));

        // A separate dialog object keeps the second document's log and messages apart from the
        // first.
        ScriptedEditorDialogs d2;
        TestDocument doc(d2);
        fill(doc, 2);
        // Opening replaces the two questions. count() reports 1 here, even though the question's
        // text is empty.
        QCOMPARE(doc.openPath(path(QStringLiteral("Blank.pdt"))), TestDocument::OpenResult::Opened);
        QCOMPARE(doc.count(), 1);
        QVERIFY(doc.currentQuestion().text.isEmpty());
        TestEditorControls c = doc.controls();
        // Save As and Close are on, but the structural controls stay off until the question is
        // written.
        QVERIFY(!c.newQuestion && !c.deleteQuestion && !c.move);
        QVERIFY(c.saveAs && c.close);

        writeQuestion(doc, QStringLiteral("Now one"));
        c = doc.controls();
        QVERIFY(c.newQuestion && c.deleteQuestion && c.save);
    }

    // Opening a file that can't be read must leave the current test, its position and its lack of
    // a name as they were.
    void openOfAnInvalidFileKeepsTheTest()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 2);
        doc.goTo(2);
        QFile bad(path(QStringLiteral("Broken.pdt")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Another short hand-written file that the reader must reject.
        bad.write(" 5 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n\"one\"\r\n 1 \r\n-1 \r\n 0 \r\n");
        bad.close();
        QCOMPARE(doc.openPath(bad.fileName()), TestDocument::OpenResult::Invalid);
        QCOMPARE(texts(doc), (QStringList{"Q1", "Q2"}));
        QCOMPARE(doc.current(), 2);
        QVERIFY(!doc.hasName());
        // The failure is told exactly once.
        QCOMPARE(d.told.size(), 1);
    }

    // Each way of leaving a changed test: Yes saves (and a failed save stops),
    // No goes on unsaved, Cancel stops.
    void askToSave_data()
    {
        // answer is the reply to "save?". writable false removes the folder so the save fails.
        // goesOn is askToSave's result, and saved says whether the file now holds the typed text.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << int(EditorAnswer::Yes) << true << true << true;
        QTest::newRow("yes, write fails") << int(EditorAnswer::Yes) << false << false << false;
        QTest::newRow("no") << int(EditorAnswer::No) << true << true << false;
        QTest::newRow("cancel") << int(EditorAnswer::Cancel) << true << false << false;
    }
    void askToSave()
    {
        QFETCH(int, answer);
        QFETCH(bool, writable);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        // Each row uses its own folder, because the failing row deletes it.
        QTemporaryDir dir;
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 2);
        const QString file = dir.filePath(QStringLiteral("Leave.pdt"));
        QVERIFY(doc.writeTo(file));
        const QByteArray before = fileBytes(file);
        QVERIFY(!doc.changed());
        // An unchanged test returns true without asking, which log being empty confirms.
        QVERIFY(doc.askToSave()); // nothing to ask
        QVERIFY(d.log.isEmpty());

        // A complete question typed but not confirmed is part of what is saved.
        doc.type(0, QStringLiteral("Typed, not confirmed"));
        // A folder that has gone away cannot be written to, whoever runs the test.
        if (!writable)
            QVERIFY(QDir(dir.path()).removeRecursively());
        // One answer is queued; exactly one "save?" must be logged.
        d.saveAnswers = {static_cast<EditorAnswer>(answer)};
        QCOMPARE(doc.askToSave(), goesOn);
        QCOMPARE(d.log, QStringList{QStringLiteral("save?")});
        // Only a save that went through clears changed().
        QCOMPARE(doc.changed(), !saved);
        const QByteArray after = fileBytes(file);
        QCOMPARE(after.contains("Typed, not confirmed"), saved);
        // No and Cancel leave the file byte for byte as written before.
        if (!saved && writable)
            QCOMPARE(after, before);
        if (!writable)
            QCOMPARE(d.told, QStringList{u'|' + messages::cannotWrite});
    }

    // A save cut off at any step (a crash, a power cut) after a question was
    // moved: the next open finds the old test with its own pictures or the
    // new one with its own, never a mix, and no temporary file is left.
    void cutSaveOpensOldOrNewTest()
    {
        // Each colour goes to the question of the same number, so a picture's colour tells which
        // question it was written for.
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        // Writes the old test, opens it and moves question 1 to the end.
        auto prepare = [&colours](const QString &file, ScriptedEditorDialogs &d, TestDocument &doc) {
            // prepare writes the test and opens it again, so the document has a name to save to
            // and the saved files on disk.
            fill(doc, 3);
            for (int k = 1; k <= 3; ++k) {
                doc.goTo(k);
                doc.placePicture(bmpOf(colours[k - 1]), false);
                QVERIFY(doc.confirm());
            }
            QVERIFY(doc.writeTo(file));
            QCOMPARE(doc.openPath(file), TestDocument::OpenResult::Opened);
            doc.goTo(1);
            // Moving question 1 to the end changes every question's position, so every picture
            // file must change.
            QVERIFY(doc.moveQuestion(3));
            // d is taken so each caller's dialogs outlive the document; the lambda itself does not
            // use it.
            Q_UNUSED(d);
        };
        // First pass: the watch counts each save step and lets every one through, to learn how
        // many steps a save takes.
        int steps = 0;
        {
            QTemporaryDir dir;
            ScriptedEditorDialogs d;
            TestDocument doc(d);
            prepare(dir.filePath(QStringLiteral("Cut.pdt")), d, doc);
            doc.setSaveStepWatch([&steps] {
                ++steps;
                return true;
            });
            QVERIFY(doc.save(QString()));
        }
        // More than ten steps means the loop below cuts the save at many different points.
        QVERIFY(steps > 10);
        const QStringList oldOrder{"Q1", "Q2", "Q3"};
        const QStringList newOrder{"Q2", "Q3", "Q1"};
        int oldSeen = 0;
        int newSeen = 0;
        // For each cut from 1 to steps, the watch returns false at that step. For example, cut 3
        // lets steps 1 and 2 through and stops the save at step 3.
        for (int cut = 1; cut <= steps; ++cut) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("Cut.pdt"));
            {
                ScriptedEditorDialogs d;
                TestDocument doc(d);
                prepare(file, d, doc);
                int step = 0;
                doc.setSaveStepWatch([&step, cut] { return ++step < cut; });
                // The save's result is not checked; only what lands on disk matters.
                doc.save(QString());
            }
            // The runner's, the editor's and the check's reader alike.
            const TestReadResult read = ReadTestFile(file, TestReader::Runner);
            QVERIFY2(read.ok, qPrintable(QStringLiteral("cut at step %1").arg(cut)));
            QStringList order;
            for (const TestQuestion &q : read.test.questions)
                order << q.text;
            // Every cut must give exactly the old order or the new one.
            QVERIFY2(order == oldOrder || order == newOrder, qPrintable(order.join(u',')));
            (order == oldOrder ? oldSeen : newSeen)++;
            for (int k = 1; k <= 3; ++k) {
                // The k-th picture must match the question now at k. "Q2".mid(1) is 2, which picks
                // colours[1], green, for picture 1 in the new order.
                const QColor expected = colours[order[k - 1].mid(1).toInt() - 1];
                QCOMPARE(colourOfFile(PicturePath(read.test.folder, QStringLiteral("Cut"), k)), expected);
            }
            // Hidden files are included, so a temporary file left by the cut save would show here.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{"Cut.pdt", "CutPicture 1.bmp", "CutPicture 2.bmp", "CutPicture 3.bmp"}));
        }
        // Over all cuts, both outcomes must occur, so the checks above cover both.
        QVERIFY(oldSeen > 0);
        QVERIFY(newSeen > 0);
    }

    // On a full disk the save is refused with the usual message, the test
    // stays changed and the old test and pictures are whole.
    void fullDiskKeepsTheOldTest()
    {
        // A two-question test with a red picture on question 1 is saved. Its bytes are kept to
        // compare after the failed save.
        QTemporaryDir dir;
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 2);
        doc.goTo(1);
        doc.placePicture(bmpOf(Qt::red), false);
        QVERIFY(doc.confirm());
        const QString file = dir.filePath(QStringLiteral("Full.pdt"));
        QVERIFY(doc.writeTo(file));
        const QByteArray before = fileBytes(file);
        const QByteArray pictureBefore = fileBytes(PicturePath(doc.test().folder, QStringLiteral("Full"), 1));
        // The 38 added questions, with longer texts, make the new test larger than the old file.
        for (int k = 3; k <= 40; ++k) {
            doc.newQuestion(NewQuestionPlace::AtEnd);
            writeQuestion(doc, QStringLiteral("A longer question number %1 to fill the disk").arg(k));
        }
        {
            // While limit exists, a file just 64 bytes bigger than the old test can't be written;
            // the test skips where no such limit can be set.
            FileSizeLimit limit(before.size() + 64);
            if (!limit.isReady())
                QSKIP("no file-size limit on this system");
            QVERIFY(!doc.save(QString()));
        }
        // The failure is told with the usual cannot-write message and no sound.
        QCOMPARE(d.told, QStringList{u'|' + messages::cannotWrite});
        QVERIFY(doc.changed());
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(fileBytes(PicturePath(doc.test().folder, QStringLiteral("Full"), 1)), pictureBefore);
        // Only the old test and its picture remain, with no partly written file next to them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Full.pdt", "FullPicture 1.bmp"}));

        // The same on a real full disk, where the system lets the test make one.
        FullFolder disk;
        if (!disk.isReady())
            QSKIP("a memory file system can be mounted only as root");
        const QString onDisk = disk.filePath(QStringLiteral("Full.pdt"));
        // The old test and its picture are copied onto the disk and opened there, so the next save
        // targets it.
        QVERIFY(QFile::copy(file, onDisk));
        QVERIFY(QFile::copy(PicturePath(doc.test().folder, QStringLiteral("Full"), 1),
                            disk.filePath(QStringLiteral("FullPicture 1.bmp"))));
        QCOMPARE(doc.openPath(onDisk), TestDocument::OpenResult::Opened);
        for (int k = 3; k <= 60; ++k) {
            doc.newQuestion(NewQuestionPlace::AtEnd);
            writeQuestion(doc, QStringLiteral("A longer question number %1 to fill the disk").arg(k));
        }
        // The disk is filled only after the questions are added, so only the save itself runs out
        // of space.
        QVERIFY(disk.fill());
        d.told.clear();
        QVERIFY(!doc.save(QString()));
        QCOMPARE(d.told, QStringList{u'|' + messages::cannotWrite});
        QCOMPARE(fileBytes(onDisk), before);
    }

    // Someone else saved the test after it was opened here: Save asks, and
    // the teacher saves elsewhere, overwrites or cancels. Unchanged, it does
    // not ask.
    void saveOverAnotherSave_data()
    {
        // answer is the reply to the changed-file question. saved is save's result, and othersKept
        // says whether the other editor's bytes survive.
        QTest::addColumn<ChangedFileAnswer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("othersKept");
        QTest::newRow("cancel") << ChangedFileAnswer::Cancel << false << true;
        QTest::newRow("overwrite") << ChangedFileAnswer::Overwrite << true << false;
        QTest::newRow("save as") << ChangedFileAnswer::SaveAs << true << true;
    }
    void saveOverAnotherSave()
    {
        QFETCH(ChangedFileAnswer, answer);
        QFETCH(bool, saved);
        QFETCH(bool, othersKept);
        // Each row starts from its own folder, so the shared file is fresh.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Shared.pdt"));
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 2);
        QVERIFY(doc.writeTo(file));

        // Saved again from here: nothing to ask.
        doc.goTo(1);
        doc.type(0, QStringLiteral("Mine"));
        QVERIFY(doc.confirm());
        QVERIFY(doc.save(QString()));
        QVERIFY(d.log.isEmpty());

        // Another teacher's editor saves its own version.
        ScriptedEditorDialogs otherDialogs;
        TestDocument other(otherDialogs);
        QCOMPARE(other.openPath(file), TestDocument::OpenResult::Opened);
        other.goTo(2);
        other.type(0, QStringLiteral("Theirs"));
        QVERIFY(other.confirm());
        QVERIFY(other.save(QString()));
        const QByteArray theirs = fileBytes(file);

        doc.goTo(1);
        doc.type(0, QStringLiteral("Mine again"));
        QVERIFY(doc.confirm());
        // The reply is queued, and a path is queued for the Save As case.
        d.changedAnswers = {answer};
        const QString elsewhere = dir.filePath(QStringLiteral("Mine.pdt"));
        d.paths = {elsewhere};
        QCOMPARE(doc.save(QString()), saved);
        QCOMPARE(d.log.first(), QStringLiteral("changed: Shared.pdt"));
        QCOMPARE(doc.changed(), !saved);
        // Cancel and Save As leave the other editor's bytes; Overwrite replaces them.
        QCOMPARE(fileBytes(file) == theirs, othersKept);
        if (answer == ChangedFileAnswer::SaveAs) {
            QVERIFY(fileBytes(elsewhere).contains("Mine again"));
            // After Save As, the test's name follows the new file.
            QCOMPARE(doc.test().name, QStringLiteral("Mine"));
        }
        if (answer == ChangedFileAnswer::Overwrite)
            QVERIFY(fileBytes(file).contains("Mine again"));
    }

    // A save is refused while the form holds an incomplete question, and the document keeps the
    // edit.
    void unconfirmableTypingStopsTheSave()
    {
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 1);
        QVERIFY(doc.writeTo(path(QStringLiteral("Stop.pdt"))));
        // Option 2 is emptied, so the form can't be confirmed.
        doc.type(2, QString()); // the question is no longer complete
        d.saveAnswers = {EditorAnswer::Yes};
        // Yes to saving still fails, because the question can't be confirmed first. askToSave
        // returns false and the edit state remains.
        QVERIFY(!doc.askToSave());
        QVERIFY(doc.changed());
        QVERIFY(doc.editing());
        // The teacher is told which box to finish, and the window is sent there.
        QCOMPARE(d.told, QStringList{QStringLiteral("Mistake.wav|") +
                                     messages::unfinishedQuestion(QStringLiteral("Option 2"))});
        // takeBoxToFinish hands out the box number once and then gives -1.
        QCOMPARE(doc.takeBoxToFinish(), 2);
        QCOMPARE(doc.takeBoxToFinish(), -1);
        QCOMPARE(doc.form()[0], QStringLiteral("Q1"));
        // A direct save is refused the same way and sets the box again.
        QVERIFY(!doc.save(QString()));
        QCOMPARE(doc.takeBoxToFinish(), 2);
        QVERIFY(!fileBytes(path(QStringLiteral("Stop.pdt"))).isEmpty());
    }

    // Save confirms a finished question on screen first, as OK would: also
    // the only question of a new test.
    void saveConfirmsTheQuestionOnScreen()
    {
        // In a new test, nothing confirmed yet, a complete question on screen can be saved
        // straight away.
        QTemporaryDir dir;
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        d.paths = {dir.filePath(QStringLiteral("First"))};
        doc.type(0, QStringLiteral("Only question"));
        for (int i = 1; i <= 4; ++i)
            doc.type(i, QStringLiteral("option %1").arg(i));
        QVERIFY(doc.controls().save && doc.controls().saveAs);
        // With no name yet, save asks for a path; "First" becomes First.pdt.
        QVERIFY(doc.save(QString()));
        QCOMPARE(doc.count(), 1);
        QVERIFY(!doc.pending() && !doc.editing() && !doc.changed());
        TestReadResult read = ReadTestFile(dir.filePath(QStringLiteral("First.pdt")), TestReader::Runner);
        QVERIFY(read.ok);
        QCOMPARE(read.test.questionCount(), 1);
        QCOMPARE(read.test.questions[0].text, QStringLiteral("Only question"));

        // A change to a saved question, unconfirmed, then Save.
        doc.type(3, QStringLiteral("changed option"));
        QVERIFY(doc.controls().save);
        QVERIFY(doc.save(QString()));
        read = ReadTestFile(dir.filePath(QStringLiteral("First.pdt")), TestReader::Runner);
        // Option box 3 is read back as options[2], because options are 0-based.
        QCOMPARE(read.test.questions[0].options[2], QStringLiteral("changed option"));
    }

    // Pictures placed, moved and deleted before "No" to saving leave the files
    // of the saved test as they were.
    void abandonedPictureChangesLeaveDiskAlone()
    {
        // Moves, deletes and a new question on a saved test with four pictures are abandoned by
        // answering No.
        QTemporaryDir dir;
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 4);
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int k = 1; k <= 4; ++k) {
            doc.goTo(k);
            // k % 2 places odd pictures fitted and even ones not, so both kinds are saved.
            doc.placePicture(bmpOf(colours[k - 1]), k % 2);
            QVERIFY(doc.confirm());
        }
        const QString file = dir.filePath(QStringLiteral("Pics.pdt"));
        QVERIFY(doc.writeTo(file));

        doc.goTo(1);
        QVERIFY(doc.moveQuestion(4));
        doc.goTo(2);
        doc.deleteQuestion();
        doc.goTo(1);
        doc.newQuestion(NewQuestionPlace::Before);
        writeQuestion(doc, QStringLiteral("Fresh"));
        d.saveAnswers = {EditorAnswer::No};
        // No lets the document go on unsaved.
        QVERIFY(doc.askToSave());

        const TestReadResult saved = ReadTestFile(file, TestReader::Runner);
        QVERIFY(saved.ok);
        QCOMPARE(saved.test.questionCount(), 4);
        for (int k = 1; k <= 4; ++k) {
            // The file still holds Q1..Q4 in order, each with its own colour.
            QCOMPARE(saved.test.questions[k - 1].text, QStringLiteral("Q%1").arg(k));
            QCOMPARE(colourOfFile(PicturePath(saved.test.folder, saved.test.name, k)), colours[k - 1]);
        }
        // The new question placed first writes no picture numbered 0.
        QVERIFY(!QFile::exists(PicturePath(saved.test.folder, saved.test.name, 0)));
    }

    // A save that cannot finish (here a folder stands where a file must go,
    // which stops whoever runs the test) leaves the saved test, its pictures
    // and the folder exactly as they were, and the test still changed.
    void failedSaveLeavesTheOldTestAndPictures_data()
    {
        // blocked is the file that the save can't write: the test file itself or the second
        // picture.
        QTest::addColumn<QString>("blocked");
        QTest::newRow("test file") << QStringLiteral("Keep.pdt");
        QTest::newRow("second picture") << QStringLiteral("KeepPicture 2.bmp");
    }
    void failedSaveLeavesTheOldTestAndPictures()
    {
        QFETCH(QString, blocked);
        QTemporaryDir dir;
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 3);
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        for (int k = 1; k <= 3; ++k) {
            doc.goTo(k);
            doc.placePicture(bmpOf(colours[k - 1]), false);
            QVERIFY(doc.confirm());
        }
        const QString file = dir.filePath(QStringLiteral("Keep.pdt"));
        QVERIFY(doc.writeTo(file));

        // Question 1 moves to the end: every picture file would change.
        doc.goTo(1);
        QVERIFY(doc.moveQuestion(3));
        QVERIFY(doc.changed());
        // The file is replaced by a folder holding a file, so the save can't put a file at that
        // name.
        const QString blocker = dir.filePath(blocked);
        QVERIFY(QFile::remove(blocker));
        QVERIFY(QDir(dir.path()).mkpath(blocked + QStringLiteral("/inside")));
        // Files only are snapshotted; the blocking folder is checked apart below.
        QMap<QString, QByteArray> before;
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            before[name] = fileBytes(dir.filePath(name));

        // The save fails with one cannot-write message.
        QVERIFY(!doc.save(QString()));
        QCOMPARE(d.told, QStringList{u'|' + messages::cannotWrite});
        QVERIFY(doc.changed());
        QMap<QString, QByteArray> after;
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            after[name] = fileBytes(dir.filePath(name));
        // The names and contents of every file match the snapshot, and the blocking folder is
        // untouched.
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after == before);
        QVERIFY(QFileInfo(blocker).isDir());
        QVERIFY(QFileInfo::exists(blocker + QStringLiteral("/inside")));

        // Once the way is clear the same save goes through, every picture
        // with its question.
        QVERIFY(QDir(blocker).removeRecursively());
        // Order after the move is Q2, Q3, Q1, so the pictures become green, blue, red.
        QVERIFY(doc.save(QString()));
        const QList<QColor> moved{Qt::green, Qt::blue, Qt::red};
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(colourOfFile(PicturePath(doc.test().folder, QStringLiteral("Keep"), k)), moved[k - 1]);
        // Four files: the test and three pictures, with nothing left over.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    }

    // Pictures that cannot be read when the test is opened (a spoilt file, a
    // missing one) are named to the teacher once, and kept: Save leaves their
    // files alone and Save As copies them byte for byte.
    void unreadablePicturesAreKept()
    {
        // A test of three questions, each with a fitted cyan picture, is written and then its
        // picture files are damaged.
        QTemporaryDir dir;
        {
            ScriptedEditorDialogs d;
            TestDocument doc(d);
            fill(doc, 3);
            for (int k = 1; k <= 3; ++k) {
                doc.goTo(k);
                doc.placePicture(bmpOf(Qt::cyan), true);
                QVERIFY(doc.confirm());
            }
            QVERIFY(doc.writeTo(dir.filePath(QStringLiteral("Old.pdt"))));
        }
        // Picture 2 is overwritten with bytes that start like a bitmap but are cut short, and
        // picture 3 is removed.
        const QByteArray spoilt("BM this picture was cut short");
        QFile spoiltFile(dir.filePath(QStringLiteral("OldPicture 2.bmp")));
        QVERIFY(spoiltFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spoiltFile.write(spoilt);
        spoiltFile.close();
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("OldPicture 3.bmp"))));
        const QByteArray testBytes = fileBytes(dir.filePath(QStringLiteral("Old.pdt")));

        ScriptedEditorDialogs d;
        TestDocument doc(d);
        QCOMPARE(doc.openPath(dir.filePath(QStringLiteral("Old.pdt"))), TestDocument::OpenResult::Opened);
        // Both pictures are named in one message on opening.
        QCOMPARE(d.told, QStringList{QStringLiteral("Mistake.wav|") +
                                     messages::picturesUnread({QStringLiteral("2"), QStringLiteral("3")})});
        QVERIFY(!doc.slotList()[0].pictureUnread);
        QVERIFY(doc.slotList()[1].pictureUnread && doc.slotList()[2].pictureUnread);

        // Saved where it is, questions never visited: nothing is lost.
        doc.markChanged();
        QVERIFY(doc.save(QString()));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("Old.pdt"))), testBytes);
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("OldPicture 2.bmp"))), spoilt);

        // Saved under a new name: the spoilt file's bytes go with it.
        d.paths = {dir.filePath(QStringLiteral("New"))};
        QVERIFY(doc.saveAs(QString()));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("NewPicture 2.bmp"))), spoilt);
        QCOMPARE(colourOfFile(dir.filePath(QStringLiteral("NewPicture 1.bmp"))), QColor(Qt::cyan));
        const TestReadResult saved =
            ReadTestFile(dir.filePath(QStringLiteral("New.pdt")), TestReader::Runner);
        QVERIFY(saved.ok);
        // Every question read back is still marked as having a fitted picture.
        for (const TestQuestion &q : saved.test.questions)
            QVERIFY(q.hasPicture && q.fitPicture);
        // Nothing more is told on saving.
        QCOMPARE(d.told.size(), 1); // told once, on opening
    }

    void saveAsCarriesPicturesToAnotherFolder()
    {
        // Two folders show that Save As carries pictures between folders.
        QTemporaryDir first;
        QTemporaryDir second;
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 3);
        doc.goTo(3);
        doc.placePicture(bmpOf(Qt::magenta), false);
        QVERIFY(doc.confirm());
        // The first save has no name, so it asks with the "*.pdt" filter. The name then shows as "
        // Maths", with a leading space.
        d.paths = {first.filePath(QStringLiteral("Maths"))};
        QVERIFY(doc.save(QString()));
        QCOMPARE(doc.fileNameText(), QStringLiteral(" Maths"));
        QCOMPARE(d.log.last(), QStringLiteral("save as: *.pdt"));

        // A ".txt" ending is replaced: the file is Algebra.pdt and the test's name is Algebra.
        d.paths = {second.filePath(QStringLiteral("Algebra.txt"))};
        QVERIFY(doc.saveAs(QString()));
        QCOMPARE(doc.test().name, QStringLiteral("Algebra"));
        ScriptedEditorDialogs d2;
        TestDocument reopened(d2);
        QCOMPARE(reopened.openPath(second.filePath(QStringLiteral("Algebra.pdt"))),
                 TestDocument::OpenResult::Opened);
        // The reopened test has question 3's magenta picture, both in memory and as the picture
        // file.
        QCOMPARE(reopened.slotList()[2].picture, bmpOf(Qt::magenta));
        QCOMPARE(colourOfFile(PicturePath(reopened.test().folder, QStringLiteral("Algebra"), 3)),
                 QColor(Qt::magenta));
    }

    void saveAsAsksBeforeReplacing()
    {
        // Save As onto an existing file asks before replacing it.
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        fill(doc, 1);
        QVERIFY(doc.writeTo(path(QStringLiteral("Taken.pdt"))));
        const QByteArray before = fileBytes(path(QStringLiteral("Taken.pdt")));
        doc.goTo(1);
        writeQuestion(doc, QStringLiteral("Other"));
        // "No" asks for another name; "Cancel" on the second abandons it all.
        d.paths = {path(QStringLiteral("Taken")), path(QStringLiteral("Taken.pdt"))};
        d.replaceAnswers = {EditorAnswer::No, EditorAnswer::Cancel};
        // No leads to a second path and Cancel there ends it: nothing written and the test still
        // changed.
        QVERIFY(!doc.saveAs(QString()));
        QCOMPARE(fileBytes(path(QStringLiteral("Taken.pdt"))), before);
        QVERIFY(doc.changed());
        d.paths = {path(QStringLiteral("Taken"))};
        // Yes overwrites the file with the new text.
        d.replaceAnswers = {EditorAnswer::Yes};
        QVERIFY(doc.saveAs(QString()));
        QVERIFY(fileBytes(path(QStringLiteral("Taken.pdt"))).contains("Other"));
    }

    // Rows map a chosen name to the file written and the test's name. ".txt" is replaced, ".test"
    // is kept with ".pdt" added, and ".pdt" is left alone.
    void savePathNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "algebra"
                               << "algebra.pdt"
                               << "algebra";
        QTest::newRow("other ending") << "Algebra.txt"
                                      << "Algebra.pdt"
                                      << "Algebra";
        QTest::newRow("long ending") << "Algebra.test"
                                     << "Algebra.test.pdt"
                                     << "Algebra.test";
        QTest::newRow("already") << "Maths.pdt"
                                 << "Maths.pdt"
                                 << "Maths";
    }
    void savePathNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QString, name);
        QCOMPARE(TestDocument::testPathFor(chosen), written);
        QCOMPARE(TestName(written), name);
        // A name that does not end exactly in ".pdt" comes back from TestName unchanged, for
        // example "Maths.pdtx".
        QCOMPARE(TestName(chosen + QStringLiteral("x")), chosen + QStringLiteral("x"));
    }

    void samplesSaveBackByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("question types") << QStringLiteral("Question Types");
        QTest::newRow("solar system") << QStringLiteral("The Solar System");
    }
    void samplesSaveBackByteForByte()
    {
        QFETCH(QString, name);
        // The samples folder is given at build time through the macro.
        const QString samples = QStringLiteral(PONDERA_SAMPLES_DIR) + u'/';
        QTemporaryDir out;
        ScriptedEditorDialogs d;
        TestDocument doc(d);
        QCOMPARE(doc.openPath(samples + name + QStringLiteral(".pdt")), TestDocument::OpenResult::Opened);
        int pictures = 0;
        for (const EditorSlot &slot : doc.slotList())
            pictures += slot.question.hasPicture ? 1 : 0;
        // Each sample must have at least one picture, or the picture compare below would check
        // nothing.
        QVERIFY(pictures > 0);
        // Writing an opened sample must reproduce its file exactly.
        QVERIFY(doc.writeTo(out.filePath(name + QStringLiteral(".pdt"))));
        QCOMPARE(fileBytes(out.filePath(name + QStringLiteral(".pdt"))),
                 fileBytes(samples + name + QStringLiteral(".pdt")));
        // Picture files are numbered by question position, so only questions with a picture are
        // compared.
        for (int k = 1; k <= doc.count(); ++k) {
            if (!doc.slotList()[k - 1].question.hasPicture)
                continue;
            const QString picture = name + QStringLiteral("Picture %1.bmp").arg(k);
            QCOMPARE(fileBytes(out.filePath(picture)), fileBytes(samples + picture));
        }
    }

    // BMP bytes pass through unchanged, other formats are converted to BMP, and data that isn't a
    // picture gives an empty result.
    void pictureFilesKeepBitmapsAndConvertOthers()
    {
        const QByteArray bmp = bmpOf(Qt::cyan);
        QCOMPARE(pictureFileBytes(bmp).value(), bmp);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture(Qt::cyan).save(&buffer, "PNG");
        const auto converted = pictureFileBytes(png);
        QVERIFY(converted);
        // A converted picture must start with the "BM" signature of a bitmap.
        QVERIFY(converted->startsWith("BM"));
        QVERIFY(!pictureFileBytes("not a picture"));
    }
};

// The class is declared in this file with Q_OBJECT, so its moc output is included below.
QTEST_MAIN(TestDocumentTest)
#include "test_testdocument.moc"
