#pragma once

#include <QString>

namespace messages {

// The question in an editor's form cannot be saved yet: the box of that
// label is empty.
inline QString unfinishedQuestion(const QString &boxLabel)
{
    return QStringLiteral(" The question on screen is not finished: the \"%1\" box is empty. ").arg(boxLabel);
}

// Insert File took the first questions of a file and left out the rest,
// questions `first` to `last` of that file, for want of room: a test holds
// at most `capacity` questions.
inline QString insertedQuestionsLeftOut(int first, int last, int capacity)
{
    const QString which =
        first == last ? QStringLiteral("Question %1 of the inserted file was").arg(first)
                      : QStringLiteral("Questions %1 to %2 of the inserted file were").arg(first).arg(last);
    return QStringLiteral(" %1 left out: a test holds at most %2 questions. ").arg(which).arg(capacity);
}

} // namespace messages
