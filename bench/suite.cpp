// The launcher's start inside a running application: the window built with its
// eleven cards, shown and painted once; then the same until every card has its
// picture. The first is what a student waits for; the pictures fill in after.
#include "bench/qtbench.h"
#include "suite/launcherwindow.h"

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

// Shows the window and returns once the window system has it and it is painted.
void ShowAndPaint(suite::LauncherWindow& window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
    window.repaint();
}

void BM_LauncherShown(benchmark::State& state)
{
    for (auto _ : state) {
        suite::LauncherWindow window;
        ShowAndPaint(window);
        benchmark::DoNotOptimize(window.cards().data());
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LauncherShown)->Unit(benchmark::kMillisecond);

void BM_LauncherWithPictures(benchmark::State& state)
{
    for (auto _ : state) {
        suite::LauncherWindow window;
        ShowAndPaint(window);
        while (!window.picturesDone())
            QApplication::processEvents();
        window.repaint();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LauncherWithPictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
