#include "mctest/testimport.h"

#include "questions/questionexport.h"

namespace {

QString misfit(const ImportedQuestion &q)
{
    if (q.kind == ImportedKind::TrueFalse)
        return {};
    const qsizetype n = q.options.size();
    if (n < kMinOptions || n > kMaxOptions)
        return QStringLiteral("has %1 %2; a test question has 2 to 5")
            .arg(n)
            .arg(n == 1 ? QStringLiteral("answer") : QStringLiteral("answers"));
    if (q.correctCount() == 0)
        return QStringLiteral("has no correct answer");
    for (qsizetype k = 0; k < n; ++k)
        if (q.options[k].text.isEmpty())
            return QStringLiteral("answer %1 has no text").arg(k + 1);
    return {};
}

} // namespace

TestImport FitForTest(const ImportRead &read, bool replace, int room)
{
    TestImport out;
    out.report = StartReport(read);
    for (const ImportedQuestion &q : read.questions) {
        if (const QString why = misfit(q); !why.isEmpty()) {
            out.report.leftOut << LeftOut{q.line, why};
            continue;
        }
        TestQuestion test;
        test.text = q.text;
        QList<QString *> texts{&test.text};
        if (q.kind == ImportedKind::TrueFalse) {
            test.kind = QuestionKind::TrueFalse;
            test.answerIsTrue = q.answerIsTrue;
        } else {
            test.kind = QuestionKind::MultipleChoice;
            test.optionCount = static_cast<qint16>(q.options.size());
            test.correctCount = static_cast<qint16>(q.correctCount());
            // A question of several answers tells the candidate how many only
            // when the file says so.
            test.tellCandidate = q.kind == ImportedKind::SingleAnswer || q.tellHowMany;
            size_t k = 0;
            for (const bool correct : {true, false})
                for (const ImportedOption &option : q.options)
                    if (option.correct() == correct)
                        test.options[k++] = option.text;
            for (int i = 0; i < test.optionCount; ++i)
                texts << &test.options[static_cast<size_t>(i)];
        }
        ImportReport replaced;
        const QString problem = MakeTextsStorable(texts, replace, q.line, replaced);
        if (!problem.isEmpty()) {
            out.report.leftOut << LeftOut{q.line, problem};
            continue;
        }
        if (out.questions.size() >= room) {
            out.report.leftOut << LeftOut{
                q.line, QStringLiteral("the test is full: it holds %1 questions at most").arg(kTestCapacity)};
            continue;
        }
        out.report.replacements << replaced.replacements;
        out.questions << test;
    }
    out.report.imported = static_cast<int>(out.questions.size());
    SortByLine(out.report);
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
            const int n = qBound(kMinOptions, static_cast<int>(test.optionCount), kMaxOptions);
            const int c = qBound(1, static_cast<int>(test.correctCount), n);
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
