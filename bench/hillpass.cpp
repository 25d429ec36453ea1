// The hill program: one whole packet run of eleven frames at full speed, the
// model's work and the drawing together.
#include "bench/qtbench.h"
#include "common/shared.h"
#include "hillpass/hillcollision.h"
#include "hillpass/hillwindow.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PacketRunDrawn(benchmark::State& state)
{
    hillpass::MainWindow window;
    window.Show();
    window.pic->setHeightPx(window.packet().PicHeightPx());
    window.pic->show();
    window.packet().SetUp();
    qm::SlowDraw = 0;
    for (auto _ : state) {
        window.V0 = 0.3;
        benchmark::DoNotOptimize(window.packet().Draw());
    }
}
BENCHMARK(BM_PacketRunDrawn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
