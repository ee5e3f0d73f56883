#pragma once

#include "mctest/testfile.h"
#include "shell/printlayout.h"

#include <QString>

// The printed listing of a test, as the test editor prints it.

// Question k's line: two blanks when k is below 10, k and a blank, "(picture) "
// when the question has a picture, the text, and the options in brackets
// (" [True / False]" for a true/false question; else the options in stored
// order joined by " / ").
QString TestListingLine(int k, const TestQuestion &question);

// A line shorter than 87 characters is printed whole. A longer one is broken
// after the word that runs past its 80th character: the rest after the blank
// that ends that word goes on a second line. With no blank after the 80th
// character the line is printed whole.
struct TestListingSplit
{
    QString first;
    QString rest; // empty when the line is printed whole
};
TestListingSplit SplitTestListingLine(const QString &line);

// The note under a question with more than one correct answer; empty for one
// correct answer (and for a true/false question).
QString TestListingNote(const TestQuestion &question);

// The whole listing: three empty lines, "Filename: " and the test name, two
// empty lines, then questions 1 to printedCount (the confirmed questions; a
// new question still pending is not printed), each with its second line at
// position 9 (or, where the first line is wider than the page, the whole line
// broken at the printable width), its note at position 8 and an empty line.
Printout LayoutTestListing(const TestFile &test, int printedCount, const PageMetrics &metrics);
