// CPU time of the animations drawn over a whole screen: At the races (the
// fence, the start line, the horses) and the rolling dice of Snakes and
// Ladders. Each scene runs on the real timers for a span of real time, in
// full screen, and the program's CPU time over that span is printed as a
// share of one core. The waits between animations (a question being shown,
// the check delay) are cut short, so that the span is all animation.
//
// Run it on a display of the size to measure, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" build/bench/pondera_bench_animation_cpu build/Pondera 10
#include "games/races/raceoptions.h"
#include "games/races/raceswindow.h"
#include "games/snakes/snakeoptions.h"
#include "games/snakes/snakeswindow.h"
#include "questions/seams.h"
#include "shell/dialogs.h"
#include "shell/gamewindowframe.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/viewmenu.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/animatedpicture.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QResizeEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

struct Environment
{
    ClockRandom random;
    RecordingSoundPlayer sound;
    SystemClock clock;
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
};

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for `seconds` of real time with `drive` called every
// 50 ms, and prints the CPU the process used meanwhile.
void measure(const char *scene, QWidget *window, double seconds, const std::function<void()> &drive)
{
    // Settle first: the window on the screen at its full-screen size.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    QTimer driver;
    driver.setInterval(50);
    QObject::connect(&driver, &QTimer::timeout, drive);
    driver.start();
    const double cpu0 = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = processCpuSeconds() - cpu0;
    const double elapsed = wall.elapsed() / 1000.0;
    std::printf("%-28s %4dx%-4d scale %.2f  %.1f s  CPU %.3f s  = %.1f %% of one core\n", scene,
                window->width(), window->height(),
                uiScale(window->findChild<QWidget *>(QStringLiteral("Background"))), elapsed, cpu,
                100.0 * cpu / elapsed);
}

// Shows a game window over the whole screen as View, Full screen does, the
// panel at the full-screen scale, and runs its start-up.
void fillTheScreen(GameWindowFrame &window)
{
    window.show();
    setFullScreen(&window, true);
    QResizeEvent again(window.size(), window.size());
    QCoreApplication::sendEvent(&window, &again);
    window.startTimer1();
    fireTimer(&window, QStringLiteral("Timer1"));
}

void races(Environment &env, double seconds)
{
    SharedDialogs dialogs(env.state);
    RaceOptionsDialog options(env.state);
    RacesWindow window(env.state, dialogs, options);
    env.state.twoPlayer.names = {QStringLiteral("Red Rum"), QStringLiteral("Blue Team")};
    fillTheScreen(window);
    window.clickStart();
    int turns = 0;
    measure("races (fence, horses)", &window, seconds, [&] {
        RaceGame &game = window.game();
        if (game.phase() == RacePhase::Idle) {
            window.clickStart(); // the next race
            return;
        }
        auto *ask = window.findChild<QTimer *>(QStringLiteral("TimerAsk"));
        if (ask->isActive()) {
            fireTimer(&window, QStringLiteral("TimerAsk"));
            for (int k = 0; k < 4; ++k)
                fireTimer(&window, QStringLiteral("TimerDisplay"));
            // Every side answers right: a gallop each turn.
            window.pressKey('a' + game.round().current().correctBox);
            fireTimer(&window, QStringLiteral("TimerCheck"));
            ++turns;
        }
    });
    std::printf("  (%d gallops)\n", turns);
}

void dice(Environment &env, double seconds)
{
    SharedDialogs dialogs(env.state);
    SnakeOptionsDialog options(env.state);
    SnakesWindow window(env.state, dialogs, options);
    fillTheScreen(window);
    // Both dice rolling, over and over.
    for (int i = 0; i < 2; ++i) {
        AnimatedPicture *roll = window.diceRoll[size_t(i)];
        roll->LoadGifFile(env.state.folders.pictures + QStringLiteral("Dice%1.gif").arg(i + 3));
        roll->setLoops(0);
        roll->show();
    }
    measure("dice (two rolling)", &window, seconds, [] {});
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerFontSubstitutes();
    installProgramStyle();
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: pondera_bench_animation_cpu APP_FOLDER [SECONDS]\n");
        return 2;
    }
    const double seconds = args.size() > 2 ? args[2].toDouble() : 10.0;
    {
        Environment env;
        env.state.prompts = &env.prompts;
        env.state.folders = AppFolders::under(args[1]);
        OpenQuestionBank(env.state.bank,
                         env.state.folders.application + QStringLiteral("General Knowledge.pdg"));
        ClearUsedMarks(env.state.usedMarks);
        races(env, seconds);
    }
    {
        Environment env;
        env.state.prompts = &env.prompts;
        env.state.folders = AppFolders::under(args[1]);
        OpenQuestionBank(env.state.bank,
                         env.state.folders.application + QStringLiteral("General Knowledge.pdg"));
        ClearUsedMarks(env.state.usedMarks);
        dice(env, seconds);
    }
    return 0;
}
