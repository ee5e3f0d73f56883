// The class results window over a whole year of a school's weekly test:
// 300 and 3,000 candidates of 30 attempts each. Prints the time from asking
// for the results to the filled window, and how much of it went on reading
// the files and how much on filling the tables.
//
//   QT_QPA_PLATFORM=offscreen build/bench/pondera_bench_classresults
#include "classfolder.h"
#include "mctest/classresults.h"
#include "mctest/classresultswindow.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ClockRandom random;
    RecordingSoundPlayer sound;
    SystemClock clock;
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
    state.prompts = &prompts;

    for (int candidates : {300, 3000}) {
        const ClassFolder folder(candidates);
        // The reading alone, as the window does it.
        QElapsedTimer reading;
        reading.start();
        const ClassResults results = ReadClassResults(folder.test);
        const qint64 readMs = reading.elapsed();

        ClassResultsWindow window(state);
        window.show();
        QApplication::processEvents();
        QElapsedTimer whole;
        whole.start();
        window.showResults(folder.test, 13, 13);
        while (window.reading())
            QApplication::processEvents();
        const qint64 wholeMs = whole.elapsed();
        QApplication::processEvents(); // the first paint of the filled window
        const qint64 paintedMs = whole.elapsed();
        const auto rows = window.findChild<QTreeWidget *>(QStringLiteral("Candidates"))->topLevelItemCount();
        std::printf("%5d files (%5lld kB, %d rows): read %4lld ms; window filled %5lld ms, drawn %5lld ms\n",
                    candidates, static_cast<long long>(folder.bytes / 1024), rows,
                    static_cast<long long>(readMs), static_cast<long long>(wholeMs),
                    static_cast<long long>(paintedMs));
        if (results.candidates.size() != candidates)
            return 1;
    }
    return 0;
}
