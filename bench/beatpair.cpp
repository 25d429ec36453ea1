// One frame of beatpair's sum phase on the real window: the two waves and their
// sum cleared and redrawn in full, as the animation does 32 times a second.
#include "bench/qtbench.h"
#include "beatpair/mainwindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// The window as the animation leaves it on entering the sum.
struct SumOnScreen {
    SumOnScreen()
    {
        window.Show();
        window.Phase = 3;
        window.RunState = 3;
        for (int i = 1; i <= 2; ++i)
            window.WaveY[i].assign(std::size_t(window.W) + 1, 0.0);
        for (int i = 1; i <= 3; ++i)
            window.pic[i]->surface().ForeColor = window.CurveColor;
        QApplication::processEvents();
    }
    ~SumOnScreen() { window.hide(); }

    // The next frame's drawing into the three pictures.
    void draw()
    {
        window.SimTime = n * window.Dt;
        window.DrawFrame(n++);
    }

    beatpair::MainWindow window;
    long n = 0;
};

void BM_SumFrame(benchmark::State& state)
{
    SumOnScreen sum;
    for (auto _ : state) {
        sum.draw();
        // A curve is rasterised when its picture is next shown; take it as part of the frame.
        for (int i = 1; i <= 3; ++i)
            benchmark::DoNotOptimize(sum.window.pic[i]->surface().image().constBits());
    }
}
BENCHMARK(BM_SumFrame)->Unit(benchmark::kMicrosecond);

// The same frame and its way to the window: the repaints it asked for (the three
// drawings and the time display) served, as the wait after the frame serves
// them. With QT_QPA_PLATFORM=xcb under a display this includes the transfer to
// the X server.
void BM_SumFrameShown(benchmark::State& state)
{
    SumOnScreen sum;
    for (auto _ : state) {
        sum.draw();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
BENCHMARK(BM_SumFrameShown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
