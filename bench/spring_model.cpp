// The oscillator's physics alone: one trial integration over the whole picture
// (an eigenvalue, so the march is not cut short), and one completeness curve of
// all the points the window draws, at s = 0.99.
#include "spring/completeness.h"
#include "spring/harmonictrial.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TrialIntegration(benchmark::State& state)
{
    for (auto _ : state) {
        spring::TrialCurve curve = spring::ShootCurve(7.5, qm::Symmetry::Odd);
        benchmark::DoNotOptimize(curve.shot.psi.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TrialIntegration)->Unit(benchmark::kMicrosecond);

void BM_CompletenessCurve(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<double> curve = spring::CompletenessCurve(-0.2, 0.99);
        benchmark::DoNotOptimize(curve.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CompletenessCurve)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
