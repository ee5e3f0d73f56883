#pragma once

#include <QList>
#include <functional>

class EditHistory;
class QAction;
class QLineEdit;
class QMenu;

// An editor's Edit, "Undo" (Ctrl+Z) and "Redo" (Ctrl+Shift+Z, Ctrl+Y), at
// the top of its Edit menu. Each names the change it takes back or does
// again ("Undo Delete question 7").
//
// Typing in a text box keeps the box's own undo: the keys undo and redo the
// typing in the box that has the focus while it has typing to undo or redo,
// and only then go to the editor's Undo and Redo.
class UndoActions
{
public:
    // What the entries do in an editor.
    struct Steps
    {
        std::function<bool()> undo; // false when nothing was undone
        std::function<bool()> redo; // false when nothing was redone
        // Shows the document as the step left it.
        std::function<void()> show;
    };

    // Adds the two entries and a separator at the top of `edit`.
    UndoActions(QMenu *edit, Steps steps);

    // The boxes whose own undo comes first.
    void watchBoxes(const QList<QLineEdit *> &boxes);

    // Shows what the history can undo and redo; `available` is false while
    // the form holds changes that are not confirmed, and both are then off.
    void show(const EditHistory &history, bool available);

    QAction *undoAction = nullptr; // mnuUndo
    QAction *redoAction = nullptr; // mnuRedo

private:
    void step(const std::function<bool()> &take);

    Steps m_steps;
    QList<QLineEdit *> m_boxes;
};
