#include "shell/edithistory.h"

#include <QFileInfo>

bool EditHistory::undo()
{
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
    m_stack.push(done);
}

namespace changes {

QString addQuestion(int number)
{
    return QStringLiteral("Add question %1").arg(number);
}

QString changeQuestion(int number)
{
    return QStringLiteral("Change question %1").arg(number);
}

QString deleteQuestion(int number)
{
    return QStringLiteral("Delete question %1").arg(number);
}

QString moveQuestion(int from, int to)
{
    return QStringLiteral("Move question %1 to %2").arg(from).arg(to);
}

QString insertFile(const QString &path)
{
    return QStringLiteral("Insert file %1").arg(QFileInfo(path).fileName());
}

QString importQuestions(int count)
{
    return count == 1 ? QStringLiteral("Import 1 question")
                      : QStringLiteral("Import %1 questions").arg(count);
}

QString changeFont()
{
    return QStringLiteral("Change font");
}

QString changeOptions()
{
    return QStringLiteral("Change options");
}

} // namespace changes
