/*
 * Turns questions read from an exchange file into test questions, and test questions back into
 * exchange questions. FitForTest screens each imported question with misfit, then a shaping lambda
 * refills one shared TestQuestion and hands FitImported pointers to its texts. A second callback
 * appends a copy of that shared question to the result. TestQuestionsForExport clamps the option
 * and correct counts into range and writes the first correctCount options as correct.
 */
#include "mctest/testimport.h"

#include "questions/questionexport.h"

#include <QCoreApplication>

namespace {

QString misfit(const ImportedQuestion &q)
{
    if (q.kind == ImportedKind::TrueFalse)
        return {};
    const qsizetype n = q.options.size();
    // A true/false question returned early, so only option lists are checked here; for example, 1
    // option gives the singular message and 6 give "has 6 answers".
    if (n < kMinOptions || n > kMaxOptions)
        return n == 1
                   ? QCoreApplication::translate("TestImport", "has 1 answer; a test question has 2 to 5")
                   : QCoreApplication::translate("TestImport", "has %1 answers; a test question has 2 to 5")
                         .arg(n);
    if (q.correctCount() == 0)
        return QCoreApplication::translate("TestImport", "has no correct answer");
    return {};
}

} // namespace

TestImport FitForTest(const ImportRead &read, bool replace, int room)
{
    TestImport out;
    TestQuestion test;
    // step.texts points into `test`, which the next call to shape resets, so the append callback
    // copies `test` rather than keeping a reference.
    const auto shape = [&](const ImportedQuestion &q) {
        FitStep step;
        step.misfit = misfit(q);
        if (!step.misfit.isEmpty())
            return step;
        test = TestQuestion();
        test.text = q.text;
        step.texts = {&test.text};
        if (q.kind == ImportedKind::TrueFalse) {
            test.kind = QuestionKind::TrueFalse;
            test.answerIsTrue = q.answerIsTrue;
            return step;
        }
        test.kind = QuestionKind::MultipleChoice;
        test.optionCount = static_cast<qint16>(q.options.size());
        test.correctCount = static_cast<qint16>(q.correctCount());
        // A question of several answers tells the candidate how many only
        // when the file says so.
        test.tellCandidate = q.kind == ImportedKind::SingleAnswer || q.tellHowMany;
        // The correct options come first so that the first correctCount slots hold the correct
        // ones; options A (wrong), B and C (correct) are stored as B, C, A.
        size_t k = 0;
        for (const bool correct : {true, false})
            for (const ImportedOption &option : q.options)
                if (option.correct() == correct)
                    test.options[k++] = option.text;
        for (int i = 0; i < test.optionCount; ++i)
            step.texts << &test.options[static_cast<size_t>(i)];
        return step;
    };
    out.report = FitImported(
        read, replace, room,
        QCoreApplication::translate("TestImport", "the test is full: it holds %1 questions at most")
            .arg(kTestCapacity),
        shape, [&] { out.questions << test; });
    return out;
}

QList<ImportedQuestion> TestQuestionsForExport(const QList<TestQuestion> &questions, const QString &testName)
{
    QList<ImportedQuestion> out;
    const QString category = ExportCategory(testName, std::nullopt);
    for (const TestQuestion &test : questions) {
        ImportedQuestion q;
        q.text = test.text;
        q.category = category;
        if (test.isTrueFalse()) {
            q.kind = ImportedKind::TrueFalse;
            q.answerIsTrue = test.answerIsTrue;
        } else {
            // A stored optionCount of 7 exports 5 options, and a correctCount of 0 exports one
            // correct option.
            const int n = qBound(kMinOptions, static_cast<int>(test.optionCount), kMaxOptions);
            const int c = qBound(1, static_cast<int>(test.correctCount), n);
            // One correct answer that is not told becomes SeveralAnswers with tellHowMany false,
            // so that FitForTest reads it back with tellCandidate false.
            const bool single = c == 1 && test.tellCandidate;
            q.kind = single ? ImportedKind::SingleAnswer : ImportedKind::SeveralAnswers;
            q.tellHowMany = !single && test.tellCandidate;
            for (int k = 0; k < n; ++k)
                q.options << ImportedOption{test.options[static_cast<size_t>(k)], k < c ? 100.0 : 0.0};
        }
        out << q;
    }
    return out;
}
