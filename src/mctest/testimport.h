#pragma once

#include "mctest/testfile.h"
#include "questions/questionimport.h"

#include <QList>
#include <QString>

// Questions of another program made into test questions, and a test's
// questions made ready to be written for another program.

struct TestImport
{
    QList<TestQuestion> questions;
    ImportReport report;
};

// The questions of a file that fit a test: true/false questions, and
// questions of 2 to 5 options of which at least one is correct (stored with
// the correct options first). At most room questions are taken; the rest are
// left out with their reasons.
TestImport FitForTest(const ImportRead &read, bool replace, int room);

// A test's questions as exchange questions, under a category named after the
// test. Pictures are not carried.
QList<ImportedQuestion> TestQuestionsForExport(const QList<TestQuestion> &questions, const QString &testName);
