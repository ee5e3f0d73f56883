// The hot paths of the tests: reading and writing a full test, marking a full
// attempt, appending an attempt to a long results file, and reading a whole
// class's results.
#include "classfolder.h"
#include "mctest/classresults.h"
#include "mctest/marking.h"
#include "mctest/results.h"
#include "mctest/testattempt.h"
#include "mctest/testfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// Builds a test filling all kTestCapacity places with five-option multiple-choice questions. The
// correct count cycles through 1 to 5 as k % 5 + 1: question 4 has 5 correct options and question
// 5 has 1. Every second question tells the candidate, and every tenth has a picture.
TestFile fullTest()
{
    TestFile t;
    t.marking = MarkingScheme::MarkEachCorrect;
    for (int k = 1; k <= kTestCapacity; ++k) {
        TestQuestion q;
        q.kind = QuestionKind::MultipleChoice;
        q.text = QStringLiteral("Question %1: which of the following statements are true of this question?")
                     .arg(k);
        q.optionCount = 5;
        for (int i = 0; i < 5; ++i)
            q.options[static_cast<size_t>(i)] =
                QStringLiteral("A fairly long option text, number %1 of five").arg(i + 1);
        q.correctCount = static_cast<qint16>(k % 5 + 1);
        q.tellCandidate = k % 2 == 0;
        q.hasPicture = k % 10 == 0;
        t.questions << q;
    }
    return t;
}

struct FullTestFile
{
    // The temporary folder lives as long as the struct, so the path stays valid for every run that
    // reads it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Full.pdt"));
    FullTestFile() { WriteTestFile(fullTest(), path); }
};

// A function-local static, so the test is written only once, on the first call. That call comes
// before the timed loop, and later runs reuse the same file.
FullTestFile &fullTestFile()
{
    static FullTestFile file;
    return file;
}

void BM_ReadFullTest(benchmark::State &state)
{
    const QString path = fullTestFile().path;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTestFile(path, TestReader::Runner, DisplayFont{}));
}
BENCHMARK(BM_ReadFullTest)->Unit(benchmark::kMicrosecond);

void BM_WriteFullTest(benchmark::State &state)
{
    // Each iteration writes over the same path, so the folder never grows during the run.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Written.pdt"));
    const TestFile test = fullTest();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteTestFile(test, path));
}
BENCHMARK(BM_WriteFullTest)->Unit(benchmark::kMicrosecond);

void BM_MarkFullAttempt(benchmark::State &state)
{
    const TestFile test = fullTest();
    ClockRandom random;
    QList<QuestionState> states = DrawDisplayOrder(test, random);
    // Option p of question k is selected when (k + p) % 3 == 0. Question 0 gets options 0 and 3,
    // question 1 gets option 2, and question 2 gets option 1.
    for (int k = 0; k < states.size(); ++k)
        for (int p = 0; p < 5; ++p)
            states[k].selected[static_cast<size_t>(p)] = (k + p) % 3 == 0;
    for (auto _ : state) {
        // Marking and building the feedback text are timed together, as one step.
        const MarkResult mark = MarkAttempt(test, states);
        benchmark::DoNotOptimize(FeedbackText(test, mark, 18));
    }
}
BENCHMARK(BM_MarkFullAttempt)->Unit(benchmark::kMicrosecond);

// A results file of a whole year of weekly attempts, and one more.
void BM_AppendToLongResultsFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    MarkResult result;
    result.score = 61;
    result.maximum = 100;
    // The outcomes cycle through the first three QuestionOutcome values, for 100 questions.
    for (int k = 0; k < 100; ++k)
        result.outcomes << static_cast<QuestionOutcome>(k % 3);
    const QDateTime when(QDate(2024, 9, 2), QTime(9, 30, 0));
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    std::optional<QByteArray> longFile;
    // The long file is built by feeding each result back in to append one more attempt,
    // state.range(0) times in all: 40 or 1000.
    for (int i = 0; i < state.range(0); ++i)
        longFile = ResultsFileBytes(longFile, result, when, locale);
    const QString path = folder + QStringLiteral("Pupil One Full.txt");
    for (auto _ : state) {
        // Restoring the long file is left out of the timing. Without it, each timed append would
        // land on a file one attempt longer than the last.
        state.PauseTiming();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(*longFile);
        file.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            WriteResults(folder, QStringLiteral("Pupil One"), QStringLiteral("Full"), result, when, locale));
    }
    // The bytes counted per iteration are the long file's, without the appended attempt.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * longFile->size());
}
BENCHMARK(BM_AppendToLongResultsFile)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

ClassFolder &classFolder(int candidates)
{
    // One folder is kept per candidate count and made on first request. The 300- and
    // 3,000-candidate folders are each built once and shared by every repetition.
    static std::map<int, std::unique_ptr<ClassFolder>> folders;
    auto &folder = folders[candidates];
    if (!folder)
        folder = std::make_unique<ClassFolder>(candidates);
    return *folder;
}

// Every results file of a test, read and summed up, as the class results
// window and `pondera --results` do.
void BM_ReadClassResults(benchmark::State &state)
{
    const ClassFolder &folder = classFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ClassResults results = ReadClassResults(folder.test);
        benchmark::DoNotOptimize(SummariseClass(results, 13, 13));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * folder.bytes);
    state.counters["files"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReadClassResults)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
