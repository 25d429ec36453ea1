// The step-potential program: the packet computation alone (amplitudes and all
// eleven frames of one run), and whole runs of both experiments at full speed,
// drawing included.
#include "bench/qtbench.h"
#include "ledge/stepwindow.h"
#include "ledge/steppacket.h"
#include "ledge/stepplanewave.h"
#include "common/shared.h"
#include "ledge/stepmodel.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void BM_PacketRun(benchmark::State& state)
{
    const double V0 = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        std::vector<ledge::PacketFrame> frames = ledge::PacketFrames(V0);
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PacketRun)->Arg(45)->Arg(-100)->Unit(benchmark::kMillisecond);

// The main window with the experiment chosen and pacing off; its timer would
// start runs of its own, with their dialog, and stays off.
struct ChosenExperiment {
    explicit ChosenExperiment(int index)
    {
        window.Show();
        window.Timer1->setEnabled(false);
        window.lblA_Click(index);
        qm::SlowDraw = 0;
        window.V0 = 0.45;
    }
    ledge::MainWindow window;
};

void BM_PlaneWaveRunDrawn(benchmark::State& state)
{
    ChosenExperiment chosen(1);
    for (auto _ : state) {
        chosen.window.V0 = 0.45;
        benchmark::DoNotOptimize(chosen.window.planeWave().Draw());
    }
}
BENCHMARK(BM_PlaneWaveRunDrawn)->Unit(benchmark::kMillisecond);

void BM_PacketRunDrawn(benchmark::State& state)
{
    ChosenExperiment chosen(2);
    for (auto _ : state) {
        chosen.window.V0 = 0.45;
        benchmark::DoNotOptimize(chosen.window.packet().Draw());
    }
}
BENCHMARK(BM_PacketRunDrawn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
