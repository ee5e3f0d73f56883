/*
 * Holds the test editor's state in memory: the question slots with their picture bytes, the
 * current position, a pending new question, the six-box form and the changed mark. Edits go
 * through startEditing, which keeps a snapshot of the state on first entry, and confirm copies the
 * form into the current slot. Each whole change is recorded in the history as a before and after
 * pair built by snapshot, which leaves a pending question out. Saving first settles the form
 * through keepForm; writeTo then stages every picture and then the test file in one StagedSave.
 * Opening and inserting read test files and their pictures into slots.
 */
#include "mctest/testdocument.h"

#include "questions/editormessages.h"
#include "questions/fileread.h"
#include "questions/stagedsave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace {

const QString kMistakeSound = QStringLiteral("Mistake.wav");
// Box 0 of the form is the question text; boxes 1 to 5 hold options 1 to 5, so option i lives in
// box i and in options[i - 1].
constexpr int kBoxes = 6;

// Decodes the whole picture rather than only its header, so a file with a valid header but broken
// data counts as unreadable.
bool isReadablePicture(const QByteArray &bytes)
{
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    return !reader.read().isNull();
}

} // namespace

// A picture that decodes keeps its own bytes when it is already a bitmap, icon or cursor; any
// other readable format is re-encoded as BMP. Undecodable bytes, or a failed re-encode, give
// nullopt.
std::optional<QByteArray> pictureFileBytes(const QByteArray &raw)
{
    QBuffer source;
    source.setData(raw);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    // The format is read before read() and lowered, so "BMP" and "bmp" compare alike.
    const QByteArray format = reader.format().toLower();
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (format == "bmp" || format == "ico" || format == "cur")
        return raw;
    QByteArray out;
    QBuffer converted(&out);
    converted.open(QIODevice::WriteOnly);
    if (!image.save(&converted, "BMP"))
        return std::nullopt;
    return out;
}

TestDocument::TestDocument(TestEditorDialogs &dialogs) : m_dialogs(dialogs)
{
    m_test.font = editorDefaultFont();
    // The font is set before reset because reset keeps the test's font and options.
    reset();
}

// ---------------------------------------------------------------------------
// What the window shows

QString TestDocument::counterText() const
{
    // Example: 3 confirmed questions and a pending one at slot 4 show " Question 4 of 4"; the same
    // pending question placed at slot 2 shows " Question 2 of 4".
    const int shownCount = m_pending ? m_count + 1 : m_count;
    return QCoreApplication::translate("TestDocument", " Question %1 of %2").arg(m_current).arg(shownCount);
}

QString TestDocument::fileNameText() const
{
    return hasName() ? u' ' + m_test.name : QString();
}

bool TestDocument::formComplete() const
{
    // Only the option boxes up to optionCount are checked; the question text in box 0 is not, and
    // boxes past optionCount may be empty.
    const TestQuestion &q = currentQuestion();
    if (q.isTrueFalse())
        return true;
    for (int i = 1; i <= q.optionCount; ++i)
        if (m_form[static_cast<size_t>(i)].isEmpty())
            return false;
    return true;
}

TestEditorControls TestDocument::controls() const
{
    TestEditorControls c;
    // Settled means nothing is being typed and no new question is waiting; most structural
    // commands need it.
    const bool settled = !m_editing && !m_pending;
    c.ok = m_editing && formComplete();
    if (!m_editing) {
        // A pending question in the middle is either confirmed or deleted.
        const bool canLeave = !m_pending || m_current > m_count;
        // A pending question sits past the end when m_current is count + 1; only then may the user
        // step back from it. Example: count 5 and pending at slot 3 turns First and Previous off,
        // while pending at 6 leaves them on.
        c.first = c.previous = canLeave && m_current > 1;
        c.next = c.last = !m_pending && m_current < m_count;
    }
    // An empty test (as written when a test is created) reads back as one
    // question with no text: there is nothing yet to add after, delete or move.
    const bool emptyTest = m_count == 1 && m_slots[0].question.text.isEmpty();
    // The count must stay below kTestCapacity because the new question takes one more slot while
    // pending.
    c.newQuestion = settled && m_count >= 1 && m_count < kTestCapacity && !emptyTest;
    c.deleteQuestion = m_count > 0 && !emptyTest;
    c.move = settled && m_count >= 2;
    c.insertFile = settled && m_count >= 1 && m_count < kTestCapacity;
    // A finished question on screen is saved with the test: Save confirms it
    // first, even as the first question of a new test.
    c.save = (settled && m_changed && m_count >= 1) || c.ok;
    // c.ok counts because Save and Save As confirm a complete form first through keepForm.
    c.saveAs = (settled && m_count >= 1) || c.ok;
    c.close = !m_editing && hasName();
    return c;
}

int TestDocument::takeBoxToFinish()
{
    // The box is handed out once: the value is cleared so a later call gets -1 until keepForm
    // refuses again.
    const int box = m_boxToFinish;
    m_boxToFinish = -1;
    return box;
}

TestFile TestDocument::confirmedTest() const
{
    TestFile test = m_test;
    test.questions.clear();
    // Slots are numbered from 1 while m_slots is indexed from 0; the pending slot, wherever it
    // sits, is skipped so the questions keep their confirmed order.
    for (int k = 1; k <= m_slots.size(); ++k) {
        if (m_pending && k == m_current)
            continue;
        test.questions.append(m_slots[k - 1].question);
    }
    return test;
}

// ---------------------------------------------------------------------------
// Reset and the form

void TestDocument::reset()
{
    // The single slot is built from emptyTestQuestion with a true answer and no fit, then marked
    // pending with count 0, so the new test shows " Question 1 of 1" but holds no question.
    EditorSlot slot;
    slot.question = emptyTestQuestion();
    slot.question.answerIsTrue = true;
    slot.question.fitPicture = false;
    m_slots = {slot};
    m_count = 0;
    m_current = 1;
    m_pending = true;
    m_editing = false;
    m_changed = false;
    // Only the name is cleared; folder, options and font are left, and the open and save dialogs
    // start from that folder.
    m_test.name.clear();
    m_history.clear();
    fillForm();
}

void TestDocument::fillForm()
{
    const TestQuestion &q = currentQuestion();
    m_form[0] = q.text;
    // A true/false question shows empty option boxes; its slot's option texts stay as they were
    // and come back if the kind is switched back.
    for (int i = 1; i < kBoxes; ++i)
        m_form[static_cast<size_t>(i)] = q.isTrueFalse() ? QString() : q.options[static_cast<size_t>(i - 1)];
}

EditorSlot TestDocument::newSlotLike(const TestQuestion &model) const
{
    EditorSlot slot;
    TestQuestion &q = slot.question;
    q.kind = model.kind;
    q.answerIsTrue = model.answerIsTrue;
    q.optionCount = model.optionCount;
    q.correctCount = model.correctCount;
    // With one correct answer tellCandidate is forced true; otherwise the model's choice is
    // copied. Texts and picture are left empty, and fit starts on.
    q.tellCandidate = model.correctCount == 1 ? true : model.tellCandidate;
    q.hasPicture = false;
    q.fitPicture = true;
    return slot;
}

// ---------------------------------------------------------------------------
// Editing

void TestDocument::type(int box, const QString &text)
{
    // Typing the text a box already holds does nothing, so refilling a box from fillForm does not
    // start an edit.
    if (box < 0 || box >= kBoxes || m_form[static_cast<size_t>(box)] == text)
        return;
    // Typing is kept by OK only, but it is a change the save question must know of.
    startEditing();
    m_form[static_cast<size_t>(box)] = text;
}

void TestDocument::chooseKind(QuestionKind kind)
{
    if (currentQuestion().kind == kind)
        return;
    // The kind is stored at once: outside the edit state it is a change of its
    // own. (The state is kept before the slot is written through a reference,
    // which would write into the kept copy too.)
    const TestEditorState before = confirmedState();
    TestQuestion &q = m_slots[m_current - 1].question;
    q.kind = kind;
    if (kind == QuestionKind::MultipleChoice) {
        q.tellCandidate = false;
        // The option boxes come back with what the slot holds.
        for (int i = 1; i < kBoxes; ++i)
            if (m_form[static_cast<size_t>(i)].isEmpty())
                m_form[static_cast<size_t>(i)] = q.options[static_cast<size_t>(i - 1)];
    } else {
        // Leaving multiple choice clears the boxes, so formComplete and keepForm see only what the
        // new kind shows.
        for (int i = 1; i < kBoxes; ++i)
            m_form[static_cast<size_t>(i)].clear();
    }
    m_changed = true;
    // In the edit state the kind change joins the edit and is recorded by confirm with the rest.
    if (!m_editing)
        record(changes::changeQuestion(m_current), before);
}

void TestDocument::chooseAnswer(bool isTrue)
{
    startEditing();
    m_slots[m_current - 1].question.answerIsTrue = isTrue;
}

void TestDocument::chooseOptionCount(int n)
{
    startEditing();
    TestQuestion &q = m_slots[m_current - 1].question;
    // The value is clamped to kMinOptions..kMaxOptions and the correct count reset to 1, so it can
    // never exceed the new option count.
    q.optionCount = static_cast<qint16>(qBound(kMinOptions, n, kMaxOptions));
    q.correctCount = 1;
}

void TestDocument::chooseCorrectCount(int c)
{
    startEditing();
    TestQuestion &q = m_slots[m_current - 1].question;
    // Example: with 4 options, asking for 6 correct answers stores 4, and asking for 0 stores 1.
    q.correctCount = static_cast<qint16>(qBound(1, c, static_cast<int>(q.optionCount)));
}

void TestDocument::chooseTellCandidate(bool tell)
{
    startEditing();
    m_slots[m_current - 1].question.tellCandidate = tell;
}

void TestDocument::chooseFit(bool fit)
{
    startEditing();
    m_slots[m_current - 1].question.fitPicture = fit;
}

void TestDocument::placePicture(const QByteArray &pictureFile, bool fit)
{
    startEditing();
    EditorSlot &slot = m_slots[m_current - 1];
    // The bytes stay in memory until writeTo; clearing the unread mark and source makes writeTo
    // use these bytes rather than copy the old file.
    slot.picture = pictureFile;
    slot.pictureUnread = false;
    slot.pictureSource.clear();
    slot.question.hasPicture = true;
    slot.question.fitPicture = fit;
}

void TestDocument::removePicture()
{
    startEditing();
    EditorSlot &slot = m_slots[m_current - 1];
    // With hasPicture false writeTo skips this question, so no picture file is written for it.
    slot.picture.clear();
    slot.pictureUnread = false;
    slot.pictureSource.clear();
    slot.question.hasPicture = false;
    slot.question.fitPicture = false;
}

void TestDocument::markPictureUnread()
{
    // Only the slot is marked: no edit state starts and the changed mark is untouched.
    m_slots[m_current - 1].pictureUnread = true;
}

bool TestDocument::confirm()
{
    if (!formComplete())
        return false;
    const TestEditorState before = confirmedState();
    // Both the before state and the change text are taken before m_pending and m_count change, so
    // the step reads "add" for a new question and "change" for an existing one.
    const QString change = m_pending ? changes::addQuestion(m_current) : changes::changeQuestion(m_current);
    if (m_pending) {
        ++m_count;
        m_pending = false;
    }
    // The slot's settings were written as they were chosen; only the texts wait in the form until
    // this point.
    TestQuestion &q = m_slots[m_current - 1].question;
    q.text = m_form[0];
    for (int i = 1; i < kBoxes; ++i)
        q.options[static_cast<size_t>(i - 1)] = m_form[static_cast<size_t>(i)];
    m_editing = false;
    m_changed = true;
    record(change, before);
    return true;
}

// ---------------------------------------------------------------------------
// Moving between questions

void TestDocument::dropPending()
{
    if (!m_pending)
        return;
    // With count 0 the pending slot is the test's only slot, and removing it would leave
    // currentSlot with nothing to point at.
    if (m_count == 0)
        return; // the only question of an empty test stays
    // m_current is not moved: it now names the question that moved up into this slot, or count + 1
    // if the pending one was last.
    m_slots.removeAt(m_current - 1);
    m_pending = false;
}

void TestDocument::goTo(int k)
{
    if (m_editing)
        return;
    // k is checked against the confirmed count before the pending slot goes, because after
    // dropPending the numbers match confirmed questions again.
    const int last = m_count;
    if (k < 1 || k > last)
        return;
    dropPending();
    m_current = k;
    fillForm();
}

// ---------------------------------------------------------------------------
// Adding, deleting and moving

void TestDocument::newQuestion(NewQuestionPlace place)
{
    if (!controls().newQuestion)
        return;
    // A copy, since the insert below can move the slot the reference would point into.
    const TestQuestion model = currentQuestion();
    int slot = m_count + 1;
    // Before and After apply only in the middle; on the last question, or with AtEnd, the new slot
    // is count + 1. Example: count 5, current 2, After gives slot 3 and the old 3 to 5 become 4 to
    // 6.
    if (m_current < m_count) {
        if (place == NewQuestionPlace::Before)
            slot = m_current;
        else if (place == NewQuestionPlace::After)
            slot = m_current + 1;
    }
    m_slots.insert(slot - 1, newSlotLike(model));
    m_current = slot;
    m_pending = true;
    m_editing = false;
    fillForm();
}

void TestDocument::deleteQuestion()
{
    if (m_count == 0)
        return;
    // Changes not yet confirmed go with the question: Undo brings it back as
    // it was last confirmed. A pending question dropped leaves the test as
    // it was, and nothing is recorded.
    const TestEditorState before = confirmedState();
    const QString change = changes::deleteQuestion(m_current);
    // A pending question at the end falls back to the last confirmed one; one in the middle leaves
    // m_current on the question that moved up.
    if (m_pending) {
        const bool atEnd = m_current > m_count;
        dropPending();
        if (atEnd)
            m_current = m_count;
    } else {
        m_slots.removeAt(m_current - 1);
        --m_count;
        // Deleting the last question leaves one pending empty slot, as reset does, so currentSlot
        // always has a slot to return.
        if (m_count == 0) {
            m_slots = {newSlotLike(emptyTestQuestion())};
            m_current = 1;
            m_pending = true;
        } else if (m_current > m_count) {
            m_current = m_count;
        }
    }
    m_editing = false;
    m_changed = true;
    fillForm();
    record(change, before);
}

bool TestDocument::moveQuestion(int t)
{
    // controls().move requires a settled document, so no pending slot or unconfirmed typing is
    // moved here.
    if (!controls().move || t < 1 || t > m_count)
        return false;
    if (t == m_current)
        return true;
    const TestEditorState before = snapshot();
    const QString change = changes::moveQuestion(m_current, t);
    // QList::move shifts the questions in between. Example: moving question 2 to 5 makes the old
    // 3, 4 and 5 questions 2, 3 and 4.
    m_slots.move(m_current - 1, t - 1);
    m_current = t;
    m_changed = true;
    fillForm();
    record(change, before);
    return true;
}

// ---------------------------------------------------------------------------
// Options and font

void TestDocument::setOptions(bool savePerformance, bool immediateFeedback, MarkingScheme marking)
{
    // In the edit state this before is the edit start, which setNewTestOptions then updates, so
    // the step changes only the options.
    const TestEditorState before = confirmedState();
    setNewTestOptions(savePerformance, immediateFeedback, marking);
    record(changes::changeOptions(), before);
}

void TestDocument::setNewTestOptions(bool savePerformance, bool immediateFeedback, MarkingScheme marking)
{
    m_test.savePerformance = savePerformance;
    m_test.immediateFeedback = immediateFeedback;
    m_test.marking = marking;
    m_changed = true;
    // In the edit state the options join the state the edit started from,
    // so that Undo takes them back apart from the question being edited.
    m_editStart.savePerformance = savePerformance;
    m_editStart.immediateFeedback = immediateFeedback;
    m_editStart.marking = marking;
}

void TestDocument::setFont(const DisplayFont &font)
{
    // As for the options, the font is written into the edit start too, so the recorded step holds
    // the new font without the unconfirmed typing.
    const TestEditorState before = confirmedState();
    m_test.font = font;
    m_editStart.font = font;
    m_changed = true;
    record(changes::changeFont(), before);
}

// ---------------------------------------------------------------------------
// Files

bool TestDocument::askToSave()
{
    if (!m_changed)
        return true;
    // No lets the caller go on without writing; Cancel stops it; Yes falls through to confirm the
    // form and save.
    switch (m_dialogs.askSave()) {
    case EditorAnswer::No:
        return true;
    case EditorAnswer::Cancel:
        return false;
    case EditorAnswer::Yes:
        break;
    }
    // A form that cannot be confirmed stops the save and the command that asked for it.
    if (!keepForm())
        return false;
    return save(m_test.folder);
}

// Before the test is written, or left after "Yes" to "Save file?": a question
// finished on screen is confirmed as OK would; one with an empty option box
// stops the command, and the teacher is told which box to finish. A new
// question with nothing typed in it is nothing to keep: it stays pending and
// out of the file.
bool TestDocument::keepForm()
{
    // Cleared on every call, so a box from an earlier refusal is not reported again after a later
    // success.
    m_boxToFinish = -1;
    if (!m_editing)
        return true;
    if (confirm())
        return true;
    const bool typed =
        std::any_of(m_form.begin(), m_form.end(), [](const QString &t) { return !t.isEmpty(); });
    // A pending question with nothing typed is left pending and out of the file; an existing
    // question with empty boxes still blocks.
    if (!typed && m_pending) {
        m_editing = false;
        return true;
    }
    const TestQuestion &q = currentQuestion();
    // The first empty option box is found, stopping at optionCount. Example: 4 options, boxes 1
    // and 2 filled, box 3 empty gives 3; with one correct answer the message names "Option 3".
    int empty = 1;
    while (empty < q.optionCount && !m_form[static_cast<size_t>(empty)].isEmpty())
        ++empty;
    // Boxes up to correctCount are named as the correct answer, the rest by option number.
    const QString label = empty <= q.correctCount
                              ? QCoreApplication::translate("TestDocument", "Correct answer")
                              : QCoreApplication::translate("TestDocument", "Option %1").arg(empty);
    m_dialogs.tell(kMistakeSound, messages::unfinishedQuestion(label));
    m_boxToFinish = empty;
    return false;
}

TestDocument::OpenResult TestDocument::open(const QString &startFolder)
{
    const QString path = m_dialogs.openTestPath(m_test.folder.isEmpty() ? startFolder : m_test.folder);
    if (path.isEmpty())
        return OpenResult::Cancelled;
    return openPath(path);
}

TestDocument::OpenResult TestDocument::openPath(const QString &path)
{
    // A file that fails to read is reported and the open test is left untouched.
    const TestReadResult read = ReadTestFile(path, TestReader::Editor);
    if (!read.ok) {
        m_dialogs.tell(read.sound, read.message);
        return OpenResult::Invalid;
    }
    QList<EditorSlot> loaded;
    loaded.reserve(read.test.questions.size());
    QStringList unread;
    for (int k = 1; k <= read.test.questions.size(); ++k) {
        EditorSlot slot;
        slot.question = read.test.questions[k - 1];
        // Picture k is looked for beside the test under the name PicturePath builds from the
        // test's folder, name and k, and is read up to kMaxPictureFileBytes.
        if (slot.question.hasPicture) {
            const QString file = PicturePath(read.test.folder, read.test.name, k);
            const auto bytes = readWholeFile(file, kMaxPictureFileBytes);
            if (bytes && isReadablePicture(*bytes)) {
                slot.picture = *bytes;
            } else {
                // Kept as it is: the teacher may mend or replace the file.
                slot.pictureUnread = true;
                slot.pictureSource = file;
                unread << QString::number(k);
            }
        }
        loaded.append(slot);
    }
    // The questions are cleared from m_test because the slots hold them; confirmedTest puts them
    // back when needed.
    m_test = read.test;
    m_test.questions.clear();
    m_slots = loaded;
    m_count = static_cast<int>(m_slots.size());
    m_current = 1;
    m_pending = false;
    m_editing = false;
    m_changed = false;
    // The stamp taken here is what save compares against to notice another program's change.
    m_stamp = FileStamp::of(path);
    m_history.clear();
    fillForm();
    if (!unread.isEmpty())
        m_dialogs.tell(kMistakeSound, messages::picturesUnread(unread));
    return OpenResult::Opened;
}

bool TestDocument::save(const QString &startFolder)
{
    // keepForm may confirm the form here, before the name is checked, so Save As also gets the
    // confirmed question.
    if (!keepForm())
        return false;
    if (!hasName())
        return saveAs(startFolder);
    const QString path = m_test.folder + m_test.name + QStringLiteral(".pdt");
    // The test is written over only while it is what this editor last read
    // or wrote there, or when the teacher says so.
    // A file that has gone is simply written again: nobody's work is there.
    const FileStamp now = FileStamp::of(path);
    // A null stamp means no file is there now; only a present file that differs from the kept
    // stamp raises the question.
    if (!now.isNull() && now != m_stamp) {
        switch (m_dialogs.askChangedFile(QFileInfo(path).fileName())) {
        case ChangedFileAnswer::Overwrite:
            break;
        case ChangedFileAnswer::SaveAs:
            return saveAs(startFolder);
        case ChangedFileAnswer::Cancel:
            return false;
        }
    }
    return writeTo(path);
}

QString TestDocument::testPathFor(const QString &chosen)
{
    // Example: "quiz" becomes "quiz.pdt", "quiz.txt" becomes "quiz.pdt", "quiz.PDT" is kept as it
    // is, and "ab.c" becomes "ab.c.pdt" since no dot stands fourth from the end.
    if (chosen.size() < 4 || chosen.at(chosen.size() - 4) != u'.')
        return chosen + QStringLiteral(".pdt");
    if (!chosen.endsWith(QStringLiteral(".pdt"), Qt::CaseInsensitive))
        return chosen.chopped(4) + QStringLiteral(".pdt");
    return chosen;
}

bool TestDocument::saveAs(const QString &startFolder)
{
    if (!keepForm())
        return false;
    const QString folder = m_test.folder.isEmpty() ? startFolder : m_test.folder;
    // An unnamed test proposes the pattern "*.pdt" in the save dialog.
    const QString proposed = hasName() ? m_test.name : QStringLiteral("*.pdt");
    for (;;) {
        const QString chosen = m_dialogs.saveTestPath(folder, proposed);
        if (chosen.isEmpty())
            return false;
        const QString path = testPathFor(chosen);
        // No to the replace question shows the save dialog again; only Yes or a new name reaches
        // writeTo.
        if (QFileInfo::exists(path)) {
            const EditorAnswer answer = m_dialogs.askReplace();
            if (answer == EditorAnswer::Cancel)
                return false;
            if (answer == EditorAnswer::No)
                continue;
        }
        return writeTo(path);
    }
}

bool TestDocument::writeTo(const QString &path)
{
    // Typing not yet confirmed is never written as if it were.
    if (m_editing)
        return false;
    // Works on a copy, so clearing a picture flag below changes only what is written, not the
    // slots.
    TestFile test = confirmedTest();
    const QString folder = TestFolder(path);
    const QString name = TestName(path);
    test.folder = folder;
    test.name = name;

    // What goes where: each picture, from its bytes or, for one that could
    // not be read, from its file; then the test file.
    StagedSave save;
    save.setStepWatch(m_saveStepWatch);
    // Maps question k to its slot index with the pending slot skipped, matching the order
    // confirmedTest used.
    QList<int> slotOfQuestion;
    for (int s = 1; s <= m_slots.size(); ++s)
        if (!(m_pending && s == m_current))
            slotOfQuestion << s - 1;
    for (int k = 1; k <= test.questionCount(); ++k) {
        const EditorSlot &slot = m_slots[slotOfQuestion[k - 1]];
        TestQuestion &q = test.questions[k - 1];
        if (!q.hasPicture)
            continue;
        const QString target = PicturePath(folder, name, k);
        // Three cases: bytes in memory are written; an unread file is copied when its name
        // changes; a question marked with a picture but holding neither is written with no
        // picture.
        if (!slot.picture.isEmpty()) {
            save.addBytes(target, slot.picture);
        } else if (slot.pictureUnread) {
            // Its file stays as it is; under another name it is copied over
            // byte for byte when it is there to copy.
            if (!samePath(slot.pictureSource, target) && QFileInfo(slot.pictureSource).isFile())
                save.addCopy(target, slot.pictureSource);
        } else {
            q.hasPicture = false;
            q.fitPicture = false;
        }
    }
    // A test that cannot be formatted stages nothing more and is reported like a failed write.
    const auto bytes = FormatTestFile(test);
    if (bytes)
        save.addBytes(path, *bytes); // the test file takes its place last
    if (!bytes || !save.commit()) {
        m_dialogs.tell(QString(), messages::cannotWrite);
        return false;
    }
    // After a successful write each unread picture's source is set to its path under the new name,
    // so the next save treats that file as its own.
    for (int k = 1; k <= test.questionCount(); ++k) {
        EditorSlot &slot = m_slots[slotOfQuestion[k - 1]];
        if (slot.pictureUnread)
            slot.pictureSource = PicturePath(folder, name, k);
    }
    // The name and folder change only now, once the commit has succeeded.
    m_test.folder = folder;
    m_test.name = name;
    markSaved();
    m_stamp = FileStamp::of(path);
    return true;
}

TestDocument::InsertResult TestDocument::insertFile(const QString &startFolder)
{
    const QString path = m_dialogs.openTestPath(m_test.folder.isEmpty() ? startFolder : m_test.folder);
    if (path.isEmpty())
        return InsertResult::Cancelled;
    return insertPath(path);
}

TestDocument::InsertResult TestDocument::insertPath(const QString &path)
{
    // Checked again here because insertPath can be called without the dialog;
    // controls().insertFile needs a settled document with room.
    if (!controls().insertFile)
        return InsertResult::Cancelled;
    // At most the remaining room is read; pictures come back beside the questions, index for
    // index.
    const AppendRead read = ReadQuestionsForAppend(path, kTestCapacity - m_count);
    if (!read.ok) {
        m_dialogs.tell(kMistakeSound, messages::invalidFile);
        return InsertResult::Invalid;
    }
    const TestEditorState before = snapshot();
    for (int i = 0; i < read.questions.size(); ++i)
        m_slots.append(EditorSlot{read.questions[i], read.pictures[i], false, {}});
    m_count += static_cast<int>(read.questions.size());
    m_changed = true;
    record(changes::insertFile(path), before);
    const int inserted = static_cast<int>(read.questions.size());
    // Example: with room for 3 and a file of 10 questions, 3 are inserted and the message is
    // passed 4, 10 and the capacity.
    if (read.fileCount > inserted)
        m_dialogs.tell(kMistakeSound,
                       messages::insertedQuestionsLeftOut(inserted + 1, read.fileCount, kTestCapacity));
    return InsertResult::Inserted;
}

// ---------------------------------------------------------------------------
// Import

bool TestDocument::onlyEmptyQuestion() const
{
    // True only for a test saved with nothing in it: its one confirmed question equals
    // emptyTestQuestion and holds no picture bytes.
    return m_count == 1 && !m_pending && m_slots[0].question == emptyTestQuestion() &&
           m_slots[0].picture.isEmpty();
}

int TestDocument::importRoom() const
{
    // Such a question gives way on import, so the whole capacity counts as room.
    return kTestCapacity - (onlyEmptyQuestion() ? 0 : m_count);
}

bool TestDocument::canImport() const
{
    return !m_editing && importRoom() > 0;
}

bool TestDocument::appendImported(const QList<TestQuestion> &questions)
{
    if (!canImport() || questions.isEmpty())
        return false;
    // The before state is taken ahead of the clearing below, so Undo brings back the empty
    // question and any pending slot.
    const TestEditorState before = snapshot();
    if (onlyEmptyQuestion()) {
        m_slots.clear();
        m_count = 0;
    }
    // Any pending slot is removed, so the imported questions follow directly after the last
    // confirmed one.
    if (m_pending) {
        m_slots.removeAt(m_current - 1);
        m_pending = false;
    }
    const int first = m_count + 1;
    const QList<TestQuestion> taken = questions.mid(0, kTestCapacity - m_count);
    for (const TestQuestion &q : taken)
        m_slots.append(EditorSlot{q, {}, false, {}});
    m_count = static_cast<int>(m_slots.size());
    m_changed = true;
    // first was taken before the append, so the view opens on the first imported question.
    m_current = first;
    fillForm();
    record(changes::importQuestions(static_cast<int>(taken.size())), before);
    return true;
}

// ---------------------------------------------------------------------------
// Undo and Redo

TestEditorState TestDocument::snapshot() const
{
    TestEditorState state;
    state.questions = m_slots;
    state.current = m_current;
    // A pending slot is removed from the copy and current clamped. Example: count 3 and pending at
    // 4 keeps current 3; pending at 2 keeps 2, which is the question that moved up.
    if (m_pending) {
        state.questions.removeAt(m_current - 1);
        state.current = qMin(m_current, m_count);
    }
    state.savePerformance = m_test.savePerformance;
    state.immediateFeedback = m_test.immediateFeedback;
    state.marking = m_test.marking;
    state.font = m_test.font;
    return state;
}

TestEditorState TestDocument::confirmedState() const
{
    // In the edit state the snapshot kept at its start stands for the test, so unconfirmed typing
    // never enters the history.
    return m_editing ? m_editStart : snapshot();
}

void TestDocument::startEditing()
{
    // Only the first call keeps a snapshot; later calls during the same edit leave the starting
    // state alone.
    if (!m_editing)
        m_editStart = snapshot();
    m_editing = true;
    m_changed = true;
}

void TestDocument::restore(const TestEditorState &state)
{
    // The restored state never holds a pending slot, so the count is the slot count and both flags
    // are cleared.
    m_slots = state.questions;
    m_count = static_cast<int>(m_slots.size());
    m_test.savePerformance = state.savePerformance;
    m_test.immediateFeedback = state.immediateFeedback;
    m_test.marking = state.marking;
    m_test.font = state.font;
    m_editing = false;
    m_pending = false;
    // An empty restored state gets the one pending empty slot that currentSlot needs.
    if (m_count == 0) {
        m_slots = {newSlotLike(emptyTestQuestion())};
        m_current = 1;
        m_pending = true;
    } else {
        m_current = qBound(1, state.current, m_count);
    }
    fillForm();
}

void TestDocument::record(const QString &text, const TestEditorState &before)
{
    // The after state is read after the change has been made, through confirmedState, so a change
    // made while typing is recorded without the typing.
    m_history.record(text, before, confirmedState());
}
