#pragma once

#include "questions/questionbank.h"
#include "shell/printlayout.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The printed listing of a game question file, as the games editor prints it.

// "A = Easy, B = Medium, C = Difficult"
inline const QString kCategoryLegend =
    QStringLiteral(QT_TRANSLATE_NOOP("QuestionListing", "A = Easy, B = Medium, C = Difficult"));

// Question k's line: two blanks when k is below 10, k, a blank, the question,
// the correct answer and the three other options each after ", ", and ", "
// with the category's letter (A Easy, B Medium, C Difficult).
QString QuestionListingLine(int k, const GameQuestion &question);

// A line of at most 110 characters is printed whole. A longer one is printed
// in two: its first 105 characters, lengthened by the characters 106 to 113
// up to the first blank among them, and the rest after that blank.
struct ListingSplit
{
    QString first;
    QString rest; // empty when the line is printed whole
};
ListingSplit SplitQuestionListingLine(const QString &line);

// The whole listing: three empty lines, "Filename: " and the document name,
// an empty line, the legend, an empty line, then every question in the list's
// order (a line at position 5, its second part at position 8). Where the first
// part is wider than the page, the whole line is broken at the printable width
// instead. Only the first page has the heading.
Printout LayoutQuestionListing(const QList<GameQuestion> &questions, const QString &documentName,
                               const PageMetrics &metrics);
