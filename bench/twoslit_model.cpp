// The photons of one run of 10000 without the drawing: each sampled, placed on the
// screen picture and counted in its bin, then the histogram's bars.
#include "twoslit/histogram.h"
#include "twoslit/photons.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

void BM_PhotonRun(benchmark::State& state)
{
    const int slits = static_cast<int>(state.range(0));
    std::mt19937_64 gen(1);
    const twoslit::UniformSource rnd = [&gen] { return static_cast<double>(gen() >> 11) * 0x1.0p-53; };
    constexpr long N = 10000;
    for (auto _ : state) {
        twoslit::PhotonCounts counts;
        long dots = 0;
        for (long i = 0; i < N; ++i) {
            const double y = twoslit::SampleY(slits, rnd);
            dots += twoslit::PlaceDot(y, rnd(), 191, 400).y;
            twoslit::CountPhoton(counts, y);
        }
        std::vector<twoslit::HistogramBar> bars = twoslit::HistogramBars(counts, slits);
        benchmark::DoNotOptimize(dots);
        benchmark::DoNotOptimize(bars.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_PhotonRun)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
