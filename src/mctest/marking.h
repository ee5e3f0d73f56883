#pragma once

#include "mctest/speech.h"
#include "mctest/testfile.h"

#include <QList>
#include <QString>
#include <array>

// What the candidate sees of one question and what they chose, by display
// position (top to bottom). A true/false question uses position 0 for "True"
// and 1 for "False".
struct QuestionState
{
    std::array<int, kMaxOptions> positionOf{0, 1, 2, 3, 4}; // stored option i -> display position
    std::array<bool, kMaxOptions> correctAt{};              // display position -> shows a correct option
    std::array<bool, kMaxOptions> selected{};               // display position -> selected

    int selectedCount() const;
    bool anySelected() const { return selectedCount() > 0; }
    // The stored option (0-based) shown at a display position, or -1.
    int optionAt(int position) const;
    void clearSelection() { selected.fill(false); }
};

enum class QuestionOutcome { Unanswered = 0, Wrong = 1, Right = 2 };

struct MarkResult
{
    int score = 0;
    int maximum = 0;
    QList<QuestionOutcome> outcomes; // one a question, question 1 first

    QList<int> questionsWith(QuestionOutcome outcome) const; // 1-based numbers
};

// Marks an attempt by the test's scheme. A true/false question and a
// single-answer question (one correct, candidate told) are worth one mark
// under both schemes. Any other question earns the correct answers selected,
// less one for each answer beyond the stated number when the candidate is
// told how many are correct, or less one for each wrong answer when not told,
// and never less than 0; it is worth its correct count under MarkEachCorrect
// and one mark, all or nothing, under MarkAllCorrect.
MarkResult MarkAttempt(const TestFile &test, const QList<QuestionState> &states);

// The most an attempt at the test can score: the maximum every attempt at it
// is marked out of.
int MaximumMark(const TestFile &test);

// The text of the feedback window, in the interface's language or the one given.
QString FeedbackText(const TestFile &test, const MarkResult &result, int fontSize,
                     const Speech &say = Speech());
