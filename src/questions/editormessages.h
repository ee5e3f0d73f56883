#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace messages {

// An editor's or an export's save dialog chose a file that exists.
inline const QString replaceFile =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "File already exists\nDo you want to replace it?"));

// The question in an editor's form cannot be saved yet: the box of that
// label is empty.
inline QString unfinishedQuestion(const QString &boxLabel)
{
    return QCoreApplication::translate("Messages",
                                       " The question on screen is not finished: the \"%1\" box is empty. ")
        .arg(boxLabel);
}

// The file an editor is about to save over has been written by someone else
// since the editor opened or saved it.
inline QString changedOnDisk(const QString &fileName)
{
    return QCoreApplication::translate(
               "Messages", "\"%1\" has been changed since you opened it, by another teacher or in "
                           "another window.\n\n"
                           "Save As…: keep both, and save your work under another name.\n"
                           "Overwrite: replace the other changes with your work.\n"
                           "Cancel: do not save now.")
        .arg(fileName);
}
// Shown in the user's language by the box that offers them.
inline const QStringList changedOnDiskButtons{QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Save As…")),
                                              QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Overwrite")),
                                              QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Cancel"))};
// Insert File took the first questions of a file and left out the rest,
// questions `first` to `last` of that file, for want of room: a test holds
// at most `capacity` questions.
inline QString insertedQuestionsLeftOut(int first, int last, int capacity)
{
    if (first == last)
        return QCoreApplication::translate(
                   "Messages",
                   " Question %1 of the inserted file was left out: a test holds at most %2 questions. ")
            .arg(first)
            .arg(capacity);
    return QCoreApplication::translate(
               "Messages",
               " Questions %1 to %2 of the inserted file were left out: a test holds at most %3 questions. ")
        .arg(first)
        .arg(last)
        .arg(capacity);
}

} // namespace messages

// An answer to a question of Yes, No and Cancel.
enum class EditorAnswer { Yes, No, Cancel };

// What a teacher chose when the file to save over was changed by someone else.
enum class ChangedFileAnswer { SaveAs, Overwrite, Cancel };
