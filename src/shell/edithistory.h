#pragma once

#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <utility>

// What an editor's Edit, "Undo" and "Redo" take back and do again. Each change
// to the document is recorded as the document's state before and after it;
// undoing or redoing the change puts the whole state back, so a change of any
// kind (a question confirmed, deleted, moved, a file inserted, questions
// imported, the font, the options) is undone the same way.
//
// The saved state is the stack's clean state: after undoing back to what was
// last saved the document is unchanged again, and a save keeps the history.
class EditHistory
{
public:
    // The steps kept: each holds a copy of the document's list (its texts
    // and pictures shared, not copied), so a long session stays small.
    static constexpr int kSteps = 100;

    EditHistory() { m_stack.setUndoLimit(kSteps); }
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;
    virtual ~EditHistory() = default;

    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    // What the next Undo or Redo takes back or does again ("Delete question 7").
    QString undoText() const { return m_stack.undoText(); }
    QString redoText() const { return m_stack.redoText(); }
    // Each returns false when there is nothing to undo or redo.
    bool undo();
    bool redo();

    // The present state is the one on disk.
    void markSaved() { m_stack.setClean(); }
    // The present state is the one last marked saved (or the one the history
    // started from, when nothing was saved since).
    bool atSaved() const { return m_stack.isClean(); }
    // A new or newly opened document: nothing to undo, and this is its saved state.
    void clear() { m_stack.clear(); }

protected:
    // Takes the command, which is already done.
    void push(QUndoCommand *done);

private:
    QUndoStack m_stack;
};

// The history of a document whose state is a value of State: `restore` puts
// a state back into the document.
template <typename State> class SnapshotHistory final : public EditHistory
{
public:
    explicit SnapshotHistory(std::function<void(const State &)> restore) : m_restore(std::move(restore)) {}

    // A change made: its text, and the states before and after it. A change
    // that left the state as it was is not recorded.
    void record(const QString &text, State before, State after)
    {
        if (before == after)
            return;
        push(new Command(m_restore, text, std::move(before), std::move(after)));
    }

private:
    class Command final : public QUndoCommand
    {
    public:
        Command(const std::function<void(const State &)> &restore, const QString &text, State before,
                State after)
            : QUndoCommand(text), m_restore(restore), m_before(std::move(before)), m_after(std::move(after))
        {
        }
        void undo() override { m_restore(m_before); }
        void redo() override
        {
            // Pushed after the change was made: the first redo has nothing to do.
            if (m_done)
                m_restore(m_after);
            m_done = true;
        }

    private:
        const std::function<void(const State &)> &m_restore;
        State m_before;
        State m_after;
        bool m_done = false;
    };

    std::function<void(const State &)> m_restore;
};

// What the editor frame asks of a document: its history, Undo and Redo, and
// whether questions can be imported into it now.
class EditedDocument
{
public:
    virtual ~EditedDocument() = default;
    virtual const EditHistory &history() const = 0;
    // Undo and Redo wait while the form holds changes that are not confirmed.
    virtual bool mayUndo() const = 0;
    // Each returns false when nothing was undone or redone.
    virtual bool undo() = 0;
    virtual bool redo() = 0;
    virtual bool canImport() const = 0;
    // The question shown: the first, the one before, after, the last; false
    // when the document does not offer the step now.
    virtual bool goFirst() = 0;
    virtual bool goPrevious() = 0;
    virtual bool goNext() = 0;
    virtual bool goLast() = 0;
};

// A document that records its changes as whole states of type State: the
// history, the changed mark that follows it, Undo, Redo and the saved state.
// The document puts a state back in restore.
template <typename State> class SnapshotDocument : public EditedDocument
{
public:
    const EditHistory &history() const override { return m_history; }
    bool undo() override
    {
        if (!mayUndo() || !m_history.undo())
            return false;
        m_changed = !m_history.atSaved();
        return true;
    }
    bool redo() override
    {
        if (!mayUndo() || !m_history.redo())
            return false;
        m_changed = !m_history.atSaved();
        return true;
    }

protected:
    virtual void restore(const State &state) = 0;
    // The document is as the files on disk: the history keeps its changes,
    // and undoing any of them changes the document again.
    void markSaved()
    {
        m_changed = false;
        m_history.markSaved();
    }

    bool m_changed = false;
    SnapshotHistory<State> m_history{[this](const State &state) { restore(state); }};
};

// The words of the changes both editors record, as Undo and Redo name them.
namespace changes {
QString addQuestion(int number);
QString changeQuestion(int number);
QString deleteQuestion(int number);
QString moveQuestion(int from, int to);
QString insertFile(const QString &path);
QString importQuestions(int count);
QString changeFont();
QString changeOptions();
} // namespace changes
