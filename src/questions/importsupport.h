#pragma once

#include "questions/questionimport.h"

#include <QString>
#include <QStringView>

// What the four readers share.
namespace importsupport {

QString feedbackNote();
QString pictureNote();

// A note said once, however many questions give cause for it.
void addNote(ImportRead &read, const QString &note);

// "a matching question; Pondera asks multiple-choice and true/false questions only"
QString notAChoiceQuestion(const QString &what);

void leaveOut(ImportRead &read, int line, const QString &reason);

// How a text of the file is written.
enum class TextFormat { Plain, Html };

// A text of the file as plain text. Plain text keeps its characters, the
// line ends between two lines (with the blanks around them) becoming one
// line break, and no blank at either end; HTML is turned into plain text (a
// note is added when a picture was dropped from it). The fitting joins the
// lines and says so.
QString plainText(QStringView raw, TextFormat format, ImportRead &read);

} // namespace importsupport
