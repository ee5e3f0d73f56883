/*
 * Marks a candidate's attempt and turns the marks into the feedback text. MarkAttempt walks the
 * test's questions in order and pairs each one with the candidate's QuestionState, using an empty
 * state once the list runs short. It gathers a score, a maximum and one outcome per question.
 * MaximumMark runs it with no answers at all. FeedbackText reads the outcomes back through
 * questionsWith to list the wrong and unanswered questions.
 */
#include "mctest/marking.h"

#include <algorithm>

namespace {

// The line break used all through the feedback text, CR then LF.
const QString kBreak = QStringLiteral("\r\n");

} // namespace

int QuestionState::selectedCount() const
{
    // Counts across all kMaxOptions positions, not only the positions the question shows.
    return static_cast<int>(std::count(selected.begin(), selected.end(), true));
}

int QuestionState::optionAt(int position) const
{
    // A linear search of positionOf. With the default {0, 1, 2, 3, 4}, optionAt(3) is 3; a
    // position no stored option maps to gives -1.
    for (int i = 0; i < kMaxOptions; ++i)
        if (positionOf[static_cast<size_t>(i)] == position)
            return i;
    return -1;
}

QList<int> MarkResult::questionsWith(QuestionOutcome outcome) const
{
    QList<int> numbers;
    // The numbers are 1-based, so outcomes[0] is reported as question 1.
    for (int k = 0; k < outcomes.size(); ++k)
        if (outcomes[k] == outcome)
            numbers << k + 1;
    return numbers;
}

MarkResult MarkAttempt(const TestFile &test, const QList<QuestionState> &states)
{
    MarkResult result;
    // A default state has nothing selected, so a question with no state is marked Unanswered.
    const QuestionState none;
    for (int k = 0; k < test.questions.size(); ++k) {
        const TestQuestion &q = test.questions[k];
        const QuestionState &s = k < states.size() ? states[k] : none;
        // Right is set only further down, once the marks prove it; anything selected starts as
        // Wrong.
        QuestionOutcome outcome = s.anySelected() ? QuestionOutcome::Wrong : QuestionOutcome::Unanswered;

        // A question with one correct answer whose candidate is not told so is not single-answer
        // here; it is marked by the counting below.
        const bool singleAnswer = !q.isTrueFalse() && q.correctCount == 1 && q.tellCandidate;
        if (q.isTrueFalse() || singleAnswer) {
            // Exactly one choice, and the right one.
            int chosen = -1;
            // Two or more selections leave chosen at -1, which earns no mark.
            if (s.selectedCount() == 1)
                chosen = static_cast<int>(std::find(s.selected.begin(), s.selected.end(), true) -
                                          s.selected.begin());
            if (chosen >= 0 && s.correctAt[static_cast<size_t>(chosen)]) {
                ++result.score;
                outcome = QuestionOutcome::Right;
            }
            // Worth one mark whatever the test's scheme.
            ++result.maximum;
            result.outcomes << outcome;
            continue;
        }

        const int c = q.correctCount;
        // optionCount is clamped to 0..kMaxOptions; selections at positions from n on count
        // neither as correct nor as wrong here.
        const int n = qBound(0, static_cast<int>(q.optionCount), kMaxOptions);
        int correctSelected = 0;
        int wrongSelected = 0;
        for (int p = 0; p < n; ++p) {
            if (!s.selected[static_cast<size_t>(p)])
                continue;
            if (s.correctAt[static_cast<size_t>(p)])
                ++correctSelected;
            else
                ++wrongSelected;
        }
        int m = 0;
        if (q.tellCandidate) {
            const int selectedCount = s.selectedCount();
            // Example: c = 2 and three answers selected, two of them correct: m = 2 - (3 - 2) = 1.
            // selectedCount spans all positions, not just the first n.
            m = correctSelected - qMax(0, selectedCount - c);
        } else {
            // Example: c = 2, with two correct and one wrong selected: m = 2 - 1 = 1.
            m = correctSelected - wrongSelected;
        }
        // Never below zero: with one correct and three wrong selected, m would be -2 and becomes
        // 0.
        m = qMax(0, m);
        if (m == c)
            outcome = QuestionOutcome::Right;

        // MarkEachCorrect keeps partial marks (1 of 2 in the examples above); otherwise only m ==
        // c scores, and the question is out of one.
        if (test.marking == MarkingScheme::MarkEachCorrect) {
            result.score += m;
            result.maximum += c;
        } else {
            result.score += m == c ? 1 : 0;
            result.maximum += 1;
        }
        result.outcomes << outcome;
    }
    return result;
}

int MaximumMark(const TestFile &test)
{
    // Empty states mark every question Unanswered, and the maximum does not depend on what was
    // selected.
    return MarkAttempt(test, {}).maximum;
}

QString FeedbackText(const TestFile &test, const MarkResult &result, int fontSize, const Speech &say)
{
    QString text = kBreak;
    // A font below 14 points gets two extra blank lines at the top.
    if (fontSize < 14)
        text += kBreak + kBreak;
    text += say.translate("Marking", "You scored %1 out of %2").arg(result.score).arg(result.maximum) +
            kBreak + kBreak;

    // The wrong answers are listed only when the score falls short. If nothing is Wrong (for
    // instance, all misses are unanswered), no list and no "Well done!" are added.
    if (result.score < result.maximum) {
        const QList<int> wrong = result.questionsWith(QuestionOutcome::Wrong);
        if (!wrong.isEmpty()) {
            text += (wrong.size() == 1 ? say.translate("Marking", "Answer incorrect:")
                                       : say.translate("Marking", "Answers incorrect:")) +
                    kBreak + kBreak;
            for (int k : wrong) {
                // k is 1-based, hence k - 1.
                const TestQuestion &q = test.questions[k - 1];
                text += QString::number(k) + QStringLiteral(": ") + q.text;
                if (q.isTrueFalse())
                    text += QStringLiteral(": ") + (q.answerIsTrue ? say.translate("Marking", "true.")
                                                                   : say.translate("Marking", "false."));
                else
                    text += kBreak + say.translate("Marking", "Correct answer: ") +
                            q.correctOptions().join(QStringLiteral(", "));
                text += kBreak + kBreak;
            }
        }
    } else {
        text += say.translate("Marking", "Well done!");
    }

    // The unanswered questions follow whatever came before, whether a list or "Well done!".
    const QList<int> unanswered = result.questionsWith(QuestionOutcome::Unanswered);
    if (!unanswered.isEmpty()) {
        text += unanswered.size() == 1 ? say.translate("Marking", "Question unanswered:")
                                       : say.translate("Marking", "Questions unanswered:");
        // The first number is set off by a space and the rest by a comma, e.g. "Questions
        // unanswered: 2, 5".
        for (int i = 0; i < unanswered.size(); ++i)
            text += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + QString::number(unanswered[i]);
    }
    return text;
}
