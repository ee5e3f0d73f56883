/*
 * Wraps QUndoStack's undo and redo so that callers learn whether anything happened, and builds the
 * translated texts that name each recorded change in the Undo and Redo items.
 */
#include "shell/edithistory.h"

#include <QCoreApplication>
#include <QFileInfo>

bool EditHistory::undo()
{
    // Checking first gives false, not a silent no-op, when the stack is empty.
    if (!m_stack.canUndo())
        return false;
    m_stack.undo();
    return true;
}

bool EditHistory::redo()
{
    if (!m_stack.canRedo())
        return false;
    m_stack.redo();
    return true;
}

void EditHistory::push(QUndoCommand *done)
{
    // QUndoStack takes ownership and calls the command's redo() at once, which is why a pushed
    // command skips its first redo.
    m_stack.push(done);
}

namespace changes {

QString addQuestion(int number)
{
    return QCoreApplication::translate("EditHistory", "Add question %1").arg(number);
}

QString changeQuestion(int number)
{
    return QCoreApplication::translate("EditHistory", "Change question %1").arg(number);
}

QString deleteQuestion(int number)
{
    return QCoreApplication::translate("EditHistory", "Delete question %1").arg(number);
}

QString moveQuestion(int from, int to)
{
    return QCoreApplication::translate("EditHistory", "Move question %1 to %2").arg(from).arg(to);
}

QString insertFile(const QString &path)
{
    // Only the file name is kept: "/a/b/quiz.qbk" gives "Insert file quiz.qbk".
    return QCoreApplication::translate("EditHistory", "Insert file %1").arg(QFileInfo(path).fileName());
}

QString importQuestions(int count)
{
    // One has its own text, so that it does not read "Import 1 questions".
    return count == 1 ? QCoreApplication::translate("EditHistory", "Import 1 question")
                      : QCoreApplication::translate("EditHistory", "Import %1 questions").arg(count);
}

QString changeFont()
{
    return QCoreApplication::translate("EditHistory", "Change font");
}

QString changeOptions()
{
    return QCoreApplication::translate("EditHistory", "Change options");
}

} // namespace changes
