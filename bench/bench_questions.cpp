// Opening the largest game question file and reading its last record: the work
// done each time a game asks a question.
#include "questions/questionbank.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Members are built in declaration order, so dir must stay above path, which asks dir for its
// folder; both folder and file are deleted when the object is destroyed.
struct LargeFile
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("large.pdg"));
    LargeFile()
    {
        QList<GameQuestion> questions;
        for (int i = 0; i < kMaxQuestions; ++i) {
            GameQuestion q;
            q.text =
                QStringLiteral("Question number %1: which of these answers is the right one?").arg(i + 1);
            q.answers = {QStringLiteral("The right answer %1").arg(i), QStringLiteral("A wrong answer"),
                         QStringLiteral("Another wrong answer"), QStringLiteral("Yet another one")};
            // i % 3 + 1 spreads the questions over category values 1 to 3: question 0 gets 1,
            // question 4 gets 2.
            q.category = static_cast<Category>(i % 3 + 1);
            questions.append(q);
        }
        WriteQuestionFile(path, questions, DisplayFont{});
    }
};

LargeFile &largeFile()
{
    // Built on the first call from either benchmark, outside its timed loop, so the file is
    // written only once per run.
    static LargeFile file;
    return file;
}

void BM_OpenQuestionBank(benchmark::State &state)
{
    const QString path = largeFile().path;
    for (auto _ : state) {
        // A fresh bank each pass, so every timed open starts from an empty bank.
        QuestionBank bank;
        benchmark::DoNotOptimize(OpenQuestionBank(bank, path));
    }
}
BENCHMARK(BM_OpenQuestionBank)->Unit(benchmark::kMicrosecond);

void BM_ReadLastRecord(benchmark::State &state)
{
    QuestionBank bank;
    // Opened once before the loop, so only the read of record kMaxQuestions, the last one, is
    // timed.
    OpenQuestionBank(bank, largeFile().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadQuestionRecord(bank, kMaxQuestions));
}
BENCHMARK(BM_ReadLastRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
