// One packet run at the delta potential without the drawing: the amplitudes, then
// all eleven frames.
#include "spike/spikepacket.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_PacketRun(benchmark::State& state)
{
    const double U0 = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        std::vector<qm::PacketFrame> frames = spike::PacketFrames(U0);
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PacketRun)->Arg(-100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
