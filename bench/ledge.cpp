// The step-potential packet: amplitudes and all eleven frames of one run, without
// drawing.
#include "stepmodel.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
