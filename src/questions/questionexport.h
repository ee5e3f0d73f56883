#pragma once

#include "questions/questionimport.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Questions written for a learning platform or a spreadsheet, so that the
// platform takes them in and this program's own import reads them back as
// they were. The level or the category goes into a category named after it.

// GIFT, UTF-8 with CR LF line ends. title is said in a comment at the top.
QByteArray WriteGift(const QList<ImportedQuestion> &questions, const QString &title);

// Moodle XML, UTF-8.
QByteArray WriteMoodleXml(const QList<ImportedQuestion> &questions);

// CSV for a spreadsheet: a header row, then one row a question of one
// correct and three wrong answers (question, correct answer, the wrong
// answers, level). UTF-8 with the mark, CR LF line ends.
QByteArray WriteCsv(const QList<ImportedQuestion> &questions);

// The category a question of a file goes under: the file's name and, when it
// has one, the level ("$course$/Football/Easy").
QString ExportCategory(const QString &fileName, std::optional<Category> level);
