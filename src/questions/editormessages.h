#pragma once

#include <QString>

namespace messages {

// The question in an editor's form cannot be saved yet: the box of that
// label is empty.
inline QString unfinishedQuestion(const QString &boxLabel)
{
    return QStringLiteral(" The question on screen is not finished: the \"%1\" box is empty. ").arg(boxLabel);
}

} // namespace messages
