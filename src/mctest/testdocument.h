#pragma once

#include "mctest/testfile.h"
#include "questions/editormessages.h"
#include "questions/fileread.h"
#include "shell/edithistory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// What the test editor asks the user. The window answers with its dialogs; a
// test answers from a script.
class TestEditorDialogs
{
public:
    virtual ~TestEditorDialogs() = default;
    // "Mistake.wav", then "Save file?" with Yes, No and Cancel.
    virtual EditorAnswer askSave() = 0;
    // The open dialog for a test file ("Open"); empty when cancelled.
    virtual QString openTestPath(const QString &folder) = 0;
    // The save dialog ("Save As"), proposing a name; empty when cancelled.
    virtual QString saveTestPath(const QString &folder, const QString &proposed) = 0;
    // "File already exists" / "Do you want to replace it?" with Yes, No and Cancel.
    virtual EditorAnswer askReplace() = 0;
    // A message box titled "Pondera" after a sound (an empty sound: a beep).
    virtual void tell(const QString &sound, const QString &text) = 0;
    // The test about to be saved over was changed by someone else since it
    // was opened: save under another name, overwrite it, or cancel.
    virtual ChangedFileAnswer askChangedFile(const QString &fileName) = 0;
};

// One question slot of the editor: the question and, when it shows one, the
// bytes of its picture file as they will be written beside the test.
struct EditorSlot
{
    TestQuestion question;
    QByteArray picture;
    // The picture file could not be read when the test was opened: it is kept
    // as it is, and copied from this file when the test is saved elsewhere.
    bool pictureUnread = false;
    QString pictureSource;

    friend bool operator==(const EditorSlot &, const EditorSlot &) = default;
};

// Which of the editor's commands can be used (buttons and menu entries).
struct TestEditorControls
{
    bool ok = false;
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;
    bool newQuestion = false;
    bool deleteQuestion = false;
    bool move = false;
    bool insertFile = false;
    bool save = false;
    bool saveAs = false;
    bool close = false;

    friend bool operator==(const TestEditorControls &, const TestEditorControls &) = default;
};

// What Undo and Redo put back in the test editor: the questions with their
// pictures, the question shown, the options and the display font. A new
// question still pending is not kept: a state with one shows the question
// that took its place, as after deleting it.
struct TestEditorState
{
    QList<EditorSlot> questions;
    int current = 0; // 0 for a test with no questions
    bool savePerformance = false;
    bool immediateFeedback = false;
    MarkingScheme marking = MarkingScheme::MarkAllCorrect;
    DisplayFont font;

    friend bool operator==(const TestEditorState &, const TestEditorState &) = default;
};

// Where New Question puts the new question when it is asked in the middle.
enum class NewQuestionPlace { Before, After, AtEnd };

// The test editor's document: the questions of the open test in their slots,
// the current slot, the form of the six text boxes, the edit state, the
// pending new question and the changed mark.
//
// Slots 1 to count() hold the questions. A new question is "pending" until OK
// confirms it: it sits in its slot and the questions after it have moved up
// one, so that there are count() + 1 slots meanwhile; leaving it drops it
// again. Pictures are held in memory with their questions and written beside
// the test only when it is saved, so that the files on disk always belong to
// the saved test, whatever is moved, deleted or abandoned in between.
class TestDocument final : public SnapshotDocument<TestEditorState>
{
public:
    explicit TestDocument(TestEditorDialogs &dialogs);

    // --- What the window shows
    const TestFile &test() const { return m_test; }
    const QList<EditorSlot> &slotList() const { return m_slots; }
    int count() const { return m_count; }
    int current() const { return m_current; }
    const EditorSlot &currentSlot() const { return m_slots[m_current - 1]; }
    const TestQuestion &currentQuestion() const { return currentSlot().question; }
    bool pending() const { return m_pending; }
    bool editing() const { return m_editing; }
    bool changed() const { return m_changed; }
    bool hasName() const { return !m_test.name.isEmpty(); }
    // The texts of the six boxes: the question and options 1 to 5.
    const std::array<QString, 6> &form() const { return m_form; }
    // " Question 3 of 20"; a pending question counts.
    QString counterText() const;
    // The test name after one blank, or nothing for an unnamed test.
    QString fileNameText() const;
    // The form can be confirmed: a true/false question, or every shown
    // option box holds something.
    bool formComplete() const;
    TestEditorControls controls() const;
    // The box a refused save or leave wants finished (1 to 5), once: the
    // window puts the focus there. -1 when there is none.
    int takeBoxToFinish();
    // The slots that make up the test, as a TestFile (pending question left
    // out).
    TestFile confirmedTest() const;

    // --- The new-test reset: one pending empty question, no name, nothing
    // changed; the options and the display font stay.
    void reset();

    // --- Editing the current question
    void type(int box, const QString &text);
    void chooseKind(QuestionKind kind);
    void chooseAnswer(bool isTrue);
    void chooseOptionCount(int n);
    void chooseCorrectCount(int c);
    void chooseTellCandidate(bool tell);
    void chooseFit(bool fit);
    // A picture read from a file or the clipboard, as the bytes of its file.
    void placePicture(const QByteArray &pictureFile, bool fit);
    void removePicture();
    // The current question's picture cannot be shown: its file is kept as it
    // is, and the teacher has been told.
    void markPictureUnread();
    // OK: false (and nothing done) while the form is incomplete.
    bool confirm();

    // --- Moving between questions (dropping a pending question)
    // Nothing moves while the form is being edited or past either end; the
    // steps still answer true, so the window shows the form again.
    void goTo(int k);
    bool goFirst() override
    {
        goTo(1);
        return true;
    }
    bool goPrevious() override
    {
        goTo(m_current - 1);
        return true;
    }
    bool goNext() override
    {
        goTo(m_current + 1);
        return true;
    }
    bool goLast() override
    {
        goTo(m_count);
        return true;
    }

    // --- Adding, deleting and moving questions
    // New Question asks where only when the current question is not the last.
    bool newQuestionAsksWhere() const { return m_current < m_count; }
    void newQuestion(NewQuestionPlace place);
    // After the user said Yes.
    void deleteQuestion();
    // Moves the current question to slot t (1 to count); false when refused.
    bool moveQuestion(int t);

    // --- The test's options and font
    void setOptions(bool savePerformance, bool immediateFeedback, MarkingScheme marking);
    // The options a new test is created with, before it is first saved: part
    // of making it, not a change Undo takes back.
    void setNewTestOptions(bool savePerformance, bool immediateFeedback, MarkingScheme marking);
    void setFont(const DisplayFont &font);
    void markChanged() { m_changed = true; }

    // --- Edit, "Undo" and "Redo": every change to the test (a question
    // confirmed, deleted or moved, a file inserted, questions imported, the
    // kind of a question, the font, the options) is taken back and done
    // again whole, pictures included. Not in the edit state: typing keeps
    // the box's own undo.
    bool mayUndo() const override { return !m_editing; }

    // --- Files. Each returns true when the command went through.
    // Asks to save a changed test: true when the caller may go on.
    bool askToSave();
    // The open dialog, then reading into a new test; an invalid file keeps the
    // current test. Nothing happens when the dialog is cancelled.
    enum class OpenResult { Opened, Cancelled, Invalid };
    OpenResult open(const QString &startFolder);
    OpenResult openPath(const QString &path);
    // Save: a named test is written; an unnamed one goes to Save As.
    bool save(const QString &startFolder);
    bool saveAs(const QString &startFolder);
    // Writes the test and its pictures at path; the name and folder become
    // the path's only when the write succeeds. Every new file is written
    // under a temporary name first and then put in place, the test file
    // last; on any failure the old test and its pictures stay as they were.
    bool writeTo(const QString &path);
    // Called after each step of a save that changes the disk; false stops the
    // save dead there, as a power cut would (how a test cuts a save short).
    void setSaveStepWatch(std::function<bool()> keepGoing) { m_saveStepWatch = std::move(keepGoing); }
    // Insert File: appends another test's questions up to the capacity.
    enum class InsertResult { Inserted, Cancelled, Invalid };
    InsertResult insertFile(const QString &startFolder);
    InsertResult insertPath(const QString &path);

    // The path a Save As writes for the name the user chose: ".pdt" is put
    // on a name without a three-letter ending and replaces any other.
    static QString testPathFor(const QString &chosen);

    // "Import": questions of another program's file appended after the last
    // question, as many as the test has room for; the first of them is shown
    // and the test is changed but not saved. A pending new question that
    // holds nothing gives way, and so does the one empty question of a test
    // saved with none. Not in the edit state, nor when the test is full.
    bool canImport() const override;
    int importRoom() const;
    bool appendImported(const QList<TestQuestion> &questions);

private:
    void fillForm();
    void dropPending();
    bool keepForm();
    EditorSlot newSlotLike(const TestQuestion &model) const;
    bool onlyEmptyQuestion() const;
    // Enters the edit state, first keeping the state the edit started from.
    void startEditing();
    TestEditorState snapshot() const;
    // The test as confirmed: in the edit state, the state the edit started from.
    TestEditorState confirmedState() const;
    void restore(const TestEditorState &state) override;
    void record(const QString &text, const TestEditorState &before);

    TestEditorDialogs &m_dialogs;
    TestFile m_test; // options, font, folder and name; the questions live in m_slots
    QList<EditorSlot> m_slots;
    int m_count = 0;
    int m_current = 1;
    bool m_pending = false;
    bool m_editing = false;
    int m_boxToFinish = -1;
    std::array<QString, 6> m_form;
    std::function<bool()> m_saveStepWatch;
    FileStamp m_stamp; // the test file as it was when it was read or written
    TestEditorState m_editStart;
};

// The bytes of a picture file as the test keeps it: a bitmap or an icon as
// it is, any other picture Qt can read as a Windows bitmap. Empty when the
// bytes are not a picture.
std::optional<QByteArray> pictureFileBytes(const QByteArray &raw);
