#include "shell/undoactions.h"

#include "shell/edithistory.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// Lets the editor's Undo and Redo keys through a text box that has nothing
// of its own to undo or redo. A line edit claims the keys whatever its own
// history holds (and Ctrl+Y for itself on some systems), so without this
// Ctrl+Z after a delete, with the focus back in the question box, would do
// nothing.
class BoxUndoFirst final : public QObject
{
public:
    BoxUndoFirst(QObject *parent, const QAction *undo, const QAction *redo)
        : QObject(parent), m_undo(undo), m_redo(redo)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        bool boxFirst = true;
        if (m_undo->shortcuts().contains(pressed))
            boxFirst = box->isUndoAvailable() && key->matches(QKeySequence::Undo);
        else if (m_redo->shortcuts().contains(pressed))
            boxFirst = box->isRedoAvailable() && key->matches(QKeySequence::Redo);
        if (boxFirst)
            return false;
        event->ignore();
        return true;
    }

private:
    const QAction *m_undo;
    const QAction *m_redo;
};

} // namespace

UndoActions::UndoActions(QMenu *edit, Steps steps) : m_steps(std::move(steps))
{
    QAction *first = edit->actions().isEmpty() ? nullptr : edit->actions().first();
    undoAction = new QAction(QCoreApplication::translate("UndoActions", "&Undo"), edit);
    undoAction->setObjectName(QStringLiteral("mnuUndo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QObject::connect(undoAction, &QAction::triggered, edit, [this] { step(m_steps.undo); });
    redoAction = new QAction(QCoreApplication::translate("UndoActions", "&Redo"), edit);
    redoAction->setObjectName(QStringLiteral("mnuRedo"));
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QObject::connect(redoAction, &QAction::triggered, edit, [this] { step(m_steps.redo); });
    edit->insertAction(first, undoAction);
    edit->insertAction(first, redoAction);
    edit->insertSeparator(first);
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
}

void UndoActions::step(const std::function<bool()> &take)
{
    if (!take())
        return;
    // The boxes forget their typing, so that the keys go on through the
    // editor's history rather than the typing of a question no longer shown.
    for (QLineEdit *box : m_boxes) {
        // Setting a box's text clears its undo history.
        const QSignalBlocker blocker(box);
        const int cursor = box->cursorPosition();
        box->setText(box->text());
        box->setCursorPosition(cursor);
    }
    m_steps.show();
}

void UndoActions::watchBoxes(const QList<QLineEdit *> &boxes)
{
    if (boxes.isEmpty())
        return;
    m_boxes = boxes;
    auto *filter = new BoxUndoFirst(boxes.first()->parent(), undoAction, redoAction);
    for (QLineEdit *box : boxes)
        box->installEventFilter(filter);
}

void UndoActions::show(const EditHistory &history, bool available)
{
    const bool undo = available && history.canUndo();
    const bool redo = available && history.canRedo();
    undoAction->setEnabled(undo);
    redoAction->setEnabled(redo);
    // A file's name may hold "&", which a menu would take for a key.
    auto entry = [](const QString &text) { return QString(text).replace(u'&', QStringLiteral("&&")); };
    undoAction->setText(
        undo ? QCoreApplication::translate("UndoActions", "&Undo %1").arg(entry(history.undoText()))
             : QCoreApplication::translate("UndoActions", "&Undo"));
    redoAction->setText(
        redo ? QCoreApplication::translate("UndoActions", "&Redo %1").arg(entry(history.redoText()))
             : QCoreApplication::translate("UndoActions", "&Redo"));
}
