// The animated picture control's hot paths: reading a dice roll (giflib, the
// checks and composing the frames), loading it into the control, and showing
// one frame of a playing die (the timer's step and the repaint).
#include "dice.h"
#include "gifwriter.h"
#include "support/firetimer.h"
#include "widgets/animatedpicture.h"
#include "widgets/gifdecoder.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const QByteArray &diceBytes()
{
    static const QByteArray bytes = WriteGif(DiceRollFrames(3), 1);
    return bytes;
}

void BM_ReadDiceGif(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGif(diceBytes()));
    state.SetBytesProcessed(int64_t(state.iterations()) * diceBytes().size());
}
BENCHMARK(BM_ReadDiceGif)->Unit(benchmark::kMicrosecond);

void BM_ComposeDiceGif(benchmark::State &state)
{
    const auto picture = ReadGif(diceBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeGifFrames(*picture));
}
BENCHMARK(BM_ComposeDiceGif)->Unit(benchmark::kMicrosecond);

void BM_LoadDiceIntoControl(benchmark::State &state)
{
    AnimatedPicture picture;
    picture.resize(kDicePixels, kDicePixels);
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.LoadGifBytes(diceBytes()));
}
BENCHMARK(BM_LoadDiceIntoControl)->Unit(benchmark::kMicrosecond);

// One frame of a die playing on a game-sized window: the frame timer's step
// and the repaint of the die's place. A rolling die costs this CPU time
// times frames_per_s, each second it plays.
void BM_PlayDiceFrame(benchmark::State &state)
{
    QWidget window;
    window.resize(1200, 877);
    setBackground(&window, QColor(192, 192, 192));
    AnimatedPicture picture(&window);
    picture.setGeometry(tw(14520), tw(8160), tw(1125), tw(1125));
    window.show();
    QCoreApplication::processEvents();
    picture.setDelayAnimation(0);
    picture.LoadGifBytes(diceBytes());
    picture.setLoops(0);
    int totalDelay = 0;
    for (int i = 0; i < picture.frameCount(); ++i) {
        totalDelay += picture.currentDelay();
        fireTimer(&picture, QStringLiteral("TimerFrame"));
    }
    for (auto _ : state) {
        fireTimer(&picture, QStringLiteral("TimerFrame"));
        picture.repaint();
    }
    const double framesPerSecond = 1000.0 * picture.frameCount() / totalDelay;
    state.counters["frames_per_s"] = framesPerSecond;
}
BENCHMARK(BM_PlayDiceFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
