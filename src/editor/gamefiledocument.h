#pragma once

#include "questions/editormessages.h"
#include "questions/fileread.h"
#include "questions/questionbank.h"
#include "shell/edithistory.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

class SharedState;

// The games editor's own messages, in English; shown through
// QCoreApplication::translate("GameFileDocument", ...).
namespace messages {
inline const QString cantFindFile =
    QStringLiteral(QT_TRANSLATE_NOOP("GameFileDocument", "     Can't find file !       "));
inline const QString fileTooBig =
    QStringLiteral(QT_TRANSLATE_NOOP("GameFileDocument", "     File too big!       "));
} // namespace messages

// What the games editor asks the user. The window answers with its dialogs;
// a test answers from a script.
class EditorDialogs
{
public:
    virtual ~EditorDialogs() = default;
    // "Save file?" with Yes, No and Cancel.
    virtual EditorAnswer saveQuestion() = 0;
    // "Are you sure you want to delete this question?"; true for Yes.
    virtual bool confirmDelete() = 0;
    // "File already exists ... Do you want to replace it?" with Yes, No and Cancel.
    virtual EditorAnswer replaceQuestion() = 0;
    // The open dialog, titled "Open" or "Insert File"; empty when cancelled.
    virtual QString openPath(const QString &title, const QString &folder) = 0;
    // The save dialog, titled "Save As"; empty when cancelled.
    virtual QString savePath(const QString &folder) = 0;
    // A beep and a box titled "Pondera" with the text and OK.
    virtual void tell(const QString &text) = 0;
    // The file about to be saved over was changed by someone else since it
    // was opened: save under another name, overwrite it, or cancel.
    virtual ChangedFileAnswer askChangedFile(const QString &fileName) = 0;
};

// Which of the editor's buttons (and their menu entries) can be used.
struct EditorControls
{
    bool ok = false;
    bool newQuestion = false;
    bool deleteQuestion = false;
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;
    bool save = false;
    bool saveAs = false;
    bool print = false; // the list can be printed
    bool insertFile = false;
    bool close = false;

    friend bool operator==(const EditorControls &, const EditorControls &) = default;
};

// What Undo and Redo put back in the games editor: the questions, the display
// font and the question shown. A new question still pending is not kept: a
// state with one shows the last question instead.
struct GameListState
{
    QList<GameQuestion> questions;
    DisplayFont font;
    int current = 0; // 0 for an empty list

    friend bool operator==(const GameListState &, const GameListState &) = default;
};

// The games editor's list of questions and the form in which one of them is
// shown and edited.
//
// The list holds slots 1 to N (at most 500). The form holds the five texts and
// the grade of the current slot; while a new question is pending the current
// slot is N + 1 and the form will become that slot when it is confirmed. A
// form that the user has changed is "edited" until it is confirmed (OK) or
// left (navigation, New Question, Delete, a new list).
//
// The path, counts and display font of the shared question bank are the
// editor's while it is shown: it writes its list and the display font there,
// and hands the bank back to the games in a state that describes a file.
class GameFileDocument final : public SnapshotDocument<GameListState>
{
public:
    static constexpr int kBoxes = 5; // question, correct answer, options 2 to 4

    GameFileDocument(SharedState &state, EditorDialogs &dialogs);

    // --- What the window shows
    const QList<GameQuestion> &questions() const { return m_slots; }
    int count() const { return static_cast<int>(m_slots.size()); }
    qint16 categoryCount(Category category) const;
    int currentSlot() const { return m_current; }
    bool pending() const { return m_pending; }
    bool edited() const { return m_edited; }
    // The number in the counter: the current slot, N + 1 while a new question
    // is pending, and 0 for a list with no questions.
    int shownNumber() const;
    // " Question 3 of 12"
    QString counterText() const;
    const std::array<QString, kBoxes> &boxes() const { return m_boxes; }
    Category grade() const { return m_grade; }
    bool formComplete() const;
    // The file's name without its folder, cut before its first dot; empty for
    // a list that has never been saved or opened.
    const QString &documentName() const { return m_name; }
    // What the file name box shows: the name and one blank, or nothing.
    QString fileNameText() const;
    // The folder of the last file opened or saved, ending in a separator.
    const QString &folder() const { return m_folder; }
    // Where the open dialogs start: the folder, else the application folder.
    QString startFolder() const;
    const QString &path() const { return m_path; }
    bool changed() const { return m_changed; }
    // Leaving the list would lose something: a changed list of questions, or
    // text typed into the form that is not confirmed yet.
    bool needsSaveQuestion() const;
    const DisplayFont &font() const;
    // The box the character palettes type into (0 to 4), or -1 for none.
    int paletteTarget() const { return m_paletteTarget; }
    void setPaletteTarget(int box);
    EditorControls controls() const;
    // The box a refused save or leave wants finished (0 to 4), once: the
    // window puts the focus there. -1 when there is none.
    int takeBoxToFinish();

    // --- Events
    // A new, empty list with a pending first question.
    void reset();
    void editBox(int box, const QString &text);
    void chooseGrade(Category grade);
    // Confirms the form into the current slot (or as slot N + 1).
    bool ok();
    void newQuestion();
    bool goFirst() override;
    bool goPrevious() override;
    bool goNext() override;
    bool goLast() override;
    // Asks first; true when a question was deleted.
    bool deleteQuestion();

    // The save question, when there is something to lose. True when the
    // caller may go on: No, or Yes and the list was saved.
    bool mayLeave();
    // "New" and "Close": the save question, then a new list.
    bool newList();
    // "Open": the save question, the open dialog and the file read.
    bool open();
    bool save();
    bool saveAs();
    bool insertFile();
    // A font chosen for the file; true when it differs from the display font.
    bool setFont(const DisplayFont &font);
    // Edit, "Undo" and "Redo": every change to the list (a question confirmed
    // or deleted, a file inserted, questions imported, the font) is taken
    // back and done again whole. Not while the form holds changes that are
    // not confirmed: typing keeps the box's own undo.
    bool mayUndo() const override { return !m_edited; }

    // The editor is left for the games: the file of the list is opened in the
    // games as it is on disk, or no file is open there.
    void handBackToGames();

    // "Import": questions of another program's file appended after slot N,
    // as many as the list has room for; the first of them is shown and the
    // list is changed but not saved. Not while the form holds typing that is
    // not confirmed, nor when the list is full.
    bool canImport() const override;
    bool appendImported(const QList<GameQuestion> &questions);

private:
    void goTo(int k);
    void showSlot(int k);
    void clearForm();
    bool write(const QString &path);
    bool checkStorable();
    bool keepForm();
    void takeNameFrom(const QString &path);
    bool mayWriteOver(bool &saveAsInstead);
    GameListState snapshot() const;
    void restore(const GameListState &state) override;
    void record(const QString &text, const GameListState &before);

    SharedState &m_state;
    EditorDialogs &m_dialogs;
    QList<GameQuestion> m_slots;
    std::array<QString, kBoxes> m_boxes;
    Category m_grade = Category::Easy;
    int m_current = 1;
    bool m_pending = true;
    bool m_edited = false;
    int m_paletteTarget = -1;
    int m_boxToFinish = -1;
    QString m_name;
    QString m_folder;
    QString m_path;    // the file of the list: set by Open and a successful save
    FileStamp m_stamp; // m_path as it was when the list was read or written
};

// Takes a save dialog's answer to a question file's name: ".pdg" is added
// when the fourth character from the end is not a dot, and put in place of
// any other four-character extension.
QString WithPdgExtension(const QString &path);
