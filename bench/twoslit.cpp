// The repaint of twoslit's pictures when the window comes back from under
// another: the histogram of 10000 photons with its curve, and their dots.
#include "bench/qtbench.h"
#include "twoslit/mainwindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace {

// The window as a run of 10000 photons through two slits leaves it.
struct AfterARun {
    AfterARun()
    {
        window.Show();
        std::mt19937 generator(2026);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        const twoslit::UniformSource rnd = [&] { return uniform(generator); };
        qm::Surface& screen = window.Pic->surface();
        const long W = std::lround(screen.ScaleWidth()), H = std::lround(screen.ScaleHeight());
        for (long i = 0; i < 10000; ++i) {
            const double y = twoslit::SampleY(2, rnd);
            window.Dots.push_back(twoslit::PlaceDot(y, uniform(generator), W, H));
            twoslit::CountPhoton(window.Counts, y);
        }
        window.HaveDots = window.HaveHisto = true;
        QApplication::processEvents();
    }
    ~AfterARun() { window.hide(); }

    twoslit::MainWindow window;
};

void BM_HistogramRepaint(benchmark::State& state)
{
    AfterARun run;
    for (auto _ : state) {
        run.window.Histo->surface().Refresh();
        benchmark::DoNotOptimize(run.window.Histo->surface().image().constBits());
    }
}
BENCHMARK(BM_HistogramRepaint)->Unit(benchmark::kMicrosecond);

void BM_DotsRepaint(benchmark::State& state)
{
    AfterARun run;
    for (auto _ : state) {
        run.window.Pic->surface().Refresh();
        benchmark::DoNotOptimize(run.window.Pic->surface().image().constBits());
    }
}
BENCHMARK(BM_DotsRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
