// The hill film's frame as the window draws it: one Crank–Nicolson step, the
// curve moved with the XOR pen over the whole picture and the time printed. The
// film shows a frame every frameInterval at most; the counter `budget` is the
// share of that interval a frame takes, a plain fraction though printed with "s"
// (below 1: the film keeps its pace, and the time step stays the one the
// calibration gives for frameInterval).
#include "bench/qtbench.h"
#include "common/controls.h"
#include "hillfilm/filmgraph.h"
#include "hillfilm/filmmodel.h"
#include "hillfilm/mainwindow.h"
#include "hillfilm/pacemodel.h"
#include "hillfilm/packetmodel.h"

#include <benchmark/benchmark.h>

namespace {

hillfilm::FilmPacket StartingPacket()
{
    return {hillfilm::startHillHeight, hillfilm::TimeStepFor(hillfilm::MainWindow::frameInterval, 1.0)};
}

// A picture of the film's size, with the starting graph drawn again for each run.
struct FilmPicture {
    FilmPicture()
    {
        picture.resize(1016, 705);
        picture.setBackColor(hillfilm::graphBackColor);
        qm::Surface& s = picture.surface();
        s.FontSize = 9.75;
        s.FontTransparent = false;
        scale = {s.ScaleWidth(), s.ScaleHeight()};
        restart();
    }
    void restart()
    {
        packet = StartingPacket();
        hillfilm::DrawStartingGraph(picture.surface(), scale, packet.V0(), packet.Density());
    }
    qm::Picture picture{nullptr, QStringLiteral("grph")};
    hillfilm::GraphScale scale;
    hillfilm::FilmPacket packet = StartingPacket();
};

void BM_FilmFrame(benchmark::State& state)
{
    FilmPicture film;
    qm::Surface& s = film.picture.surface();
    for (auto _ : state) {
        if (film.packet.edgeReached()) {
            state.PauseTiming();
            film.restart();
            state.ResumeTiming();
        }
        film.packet.StepPacket();
        hillfilm::UpdateCurve(s, film.scale, film.packet.PreviousDensity(), film.packet.Density());
        hillfilm::ShowElapsed(s, film.scale, film.packet.timeNow());
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.counters["budget"] = benchmark::Counter(double(state.iterations()) * hillfilm::MainWindow::frameInterval,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilmFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
