// Importing a large GIFT file, as a teacher brings a learning platform's
// whole question bank: reading it and fitting it to a game file and to a
// test. The file is made here: 10,000 questions of the kinds a bank holds.
#include "mctest/testimport.h"
#include "questions/gameimport.h"
#include "questions/questionimport.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <climits>
#ifdef __linux__
#include <fstream>
#include <malloc.h>
#include <string>
#endif

namespace {

constexpr int kQuestions = 10000;

QByteArray largeGift()
{
    QString gift = QStringLiteral("// A learning platform's question bank\n\n");
    for (int i = 1; i <= kQuestions; ++i) {
        if (i % 100 == 1)
            gift += QStringLiteral("$CATEGORY: $course$/Bank/%1\n\n")
                        .arg(QStringLiteral("Easy,Medium,Difficult").split(u',')[(i / 100) % 3]);
        switch (i % 5) {
        case 0:
            gift += QStringLiteral("::Q%1:: Is statement number %1 of the bank true? {TRUE#Yes, it is.}\n\n")
                        .arg(i);
            break;
        case 1:
            gift += QStringLiteral(
                        "::Q%1:: [html]<p>Which answer is the right one for question <b>%1</b>?</p> {\n"
                        "  =The right answer %1#Well done\n  ~A wrong answer\n  ~Another wrong answer\n"
                        "  ~Yet another one\n}\n\n")
                        .arg(i);
            break;
        case 2:
            gift +=
                QStringLiteral("Which of these are correct for item %1? {~%50%First ~%50%Second ~%-50%Third "
                               "~%-50%Fourth}\n\n")
                    .arg(i);
            break;
        case 3:
            gift += QStringLiteral("What is %1 \\= %1 \\{really\\}? {=yes ~no ~perhaps ~never}\n\n").arg(i);
            break;
        default:
            gift += QStringLiteral("Name the thing number %1. {=thing}\n\n").arg(i);
            break;
        }
    }
    return gift.toUtf8();
}

struct LargeFile
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bank.gift"));
    qint64 size = 0;
    LargeFile()
    {
        const QByteArray bytes = largeGift();
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        size = bytes.size();
    }
};

LargeFile &largeFile()
{
    static LargeFile file;
    return file;
}

#ifdef __linux__
// The process's resident set: now, and its peak since the last reset.
qint64 statusKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size()));
    return -1;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
#endif

// Measured first, before the other runs have grown the heap.
// The memory an import takes at its peak, against the file's size.
void BM_ImportGiftMemory(benchmark::State &state)
{
    const QString path = largeFile().path;
    for (auto _ : state) {
#ifdef __linux__
        state.PauseTiming();
        const qint64 before = statusKiB("VmRSS:");
        const struct mallinfo2 heapBefore = mallinfo2();
        state.counters["heap_before_bytes"] = static_cast<double>(heapBefore.uordblks + heapBefore.hblkhd);
        resetPeak();
        state.ResumeTiming();
#endif
        const ImportRead read = ReadImportFile(path);
        const GameImport games = FitForGames(read, Category::Easy, false, INT_MAX);
        benchmark::DoNotOptimize(games);
#ifdef __linux__
        state.PauseTiming();
        const qint64 peak = statusKiB("VmHWM:");
        state.counters["peak_growth_bytes"] = static_cast<double>((peak - before) * 1024);
        state.counters["times_file_size"] =
            static_cast<double>((peak - before) * 1024) / static_cast<double>(largeFile().size);
        state.counters["questions"] = static_cast<double>(read.questions.size());
        // What the import holds once it is done, apart from the code and
        // tables the first run brings into memory.
        const struct mallinfo2 heap = mallinfo2();
        state.counters["heap_in_use_bytes"] = static_cast<double>(heap.uordblks + heap.hblkhd);
        state.ResumeTiming();
#endif
    }
}
BENCHMARK(BM_ImportGiftMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportGiftIntoGames(benchmark::State &state)
{
    const QString path = largeFile().path;
    for (auto _ : state) {
        const ImportRead read = ReadImportFile(path);
        benchmark::DoNotOptimize(FitForGames(read, Category::Easy, false, INT_MAX));
    }
    state.counters["file_bytes"] = static_cast<double>(largeFile().size);
}
BENCHMARK(BM_ImportGiftIntoGames)->Unit(benchmark::kMillisecond);

void BM_ImportGiftIntoTest(benchmark::State &state)
{
    const QString path = largeFile().path;
    for (auto _ : state) {
        const ImportRead read = ReadImportFile(path);
        benchmark::DoNotOptimize(FitForTest(read, true, INT_MAX));
    }
}
BENCHMARK(BM_ImportGiftIntoTest)->Unit(benchmark::kMillisecond);

} // namespace
