// One packet run at the hill without the drawing: the amplitudes with the exact
// coefficients of every component, then all eleven frames.
#include "hillpass/hillpacket.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_PacketRun(benchmark::State& state)
{
    const double V0 = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        std::vector<qm::PacketFrame> frames = hillpass::PacketFrames(V0);
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PacketRun)->Arg(30)->Arg(-100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
