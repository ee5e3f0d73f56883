#pragma once

#include <QString>
#include <QStringList>

namespace messages {

// An editor's or an export's save dialog chose a file that exists.
inline const QString replaceFile = QStringLiteral("File already exists\nDo you want to replace it?");

// The question in an editor's form cannot be saved yet: the box of that
// label is empty.
inline QString unfinishedQuestion(const QString &boxLabel)
{
    return QStringLiteral(" The question on screen is not finished: the \"%1\" box is empty. ").arg(boxLabel);
}

// The file an editor is about to save over has been written by someone else
// since the editor opened or saved it.
inline QString changedOnDisk(const QString &fileName)
{
    return QStringLiteral("\"%1\" has been changed since you opened it, by another teacher or in "
                          "another window.\n\n"
                          "Save As…: keep both, and save your work under another name.\n"
                          "Overwrite: replace the other changes with your work.\n"
                          "Cancel: do not save now.")
        .arg(fileName);
}
inline const QStringList changedOnDiskButtons{QStringLiteral("Save As…"), QStringLiteral("Overwrite"),
                                              QStringLiteral("Cancel")};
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

// An answer to a question of Yes, No and Cancel.
enum class EditorAnswer { Yes, No, Cancel };

// What a teacher chose when the file to save over was changed by someone else.
enum class ChangedFileAnswer { SaveAs, Overwrite, Cancel };
