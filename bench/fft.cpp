// The suite's transform against FFTW's estimate-mode plan on the same data, and the
// transform work of one frame of the step-potential packet film.
#include "common/math/complx.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#ifdef HAVE_FFTW3
#include <fftw3.h>
#endif

namespace {

using qm::Complex;

std::vector<Complex> RandomSpectrum(long n)
{
    // Fixed seed 7, so every run and both transforms get the same values, each part uniform in
    // [−1, 1).
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<Complex> spectrum(static_cast<std::size_t>(n));
    for (Complex& z : spectrum)
        z = {uniform(engine), uniform(engine)};
    return spectrum;
}

// Every iteration starts from the same spectrum, so repeated transforms neither
// underflow nor overflow; the copy is paid by both contenders alike.
void BM_Ours(benchmark::State& state)
{
    const long n = state.range(0);
    const std::vector<Complex> spectrum = RandomSpectrum(n);
    std::vector<Complex> work(spectrum.size());
    std::vector<double> table;
    // The sine table is built once, outside the timed loop.
    qm::MakeSinTable(n, table);
    for (auto _ : state) {
        work = spectrum;
        qm::FFT(n, work, table, qm::kFftInverse);
        // These two calls make the transform's output count as used, so its writes are kept.
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Ours)->Arg(1024)->Arg(4096);

#ifdef HAVE_FFTW3
void BM_Fftw(benchmark::State& state)
{
    const long n = state.range(0);
    const std::vector<Complex> spectrum = RandomSpectrum(n);
    // The reinterpret_cast copy below relies on the two types having the same size.
    static_assert(sizeof(Complex) == sizeof(fftw_complex));
    auto* work = fftw_alloc_complex(static_cast<std::size_t>(n));
    // An in-place backward plan, the same direction as kFftInverse. FFTW_ESTIMATE plans without
    // trial transforms, so planning is quick and leaves the buffer's contents alone.
    const fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(n), work, work, FFTW_BACKWARD, FFTW_ESTIMATE);
    for (auto _ : state) {
        std::copy(spectrum.begin(), spectrum.end(), reinterpret_cast<Complex*>(work));
        fftw_execute(plan);
        benchmark::DoNotOptimize(work);
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    fftw_free(work);
}
BENCHMARK(BM_Fftw)->Arg(1024)->Arg(4096);
#endif

// The amplitudes of a packet with centre energy 0.5 meeting a step of height 0.45:
// about a hundred incident components, their reflections and the transmitted ones.
struct LedgeFrame {
    static constexpr long N = 1024;
    std::vector<Complex> ampL = std::vector<Complex>(N + 1, Complex{0, 0});
    std::vector<Complex> ampR = std::vector<Complex>(N + 1, Complex{0, 0});
    std::vector<double> enL = std::vector<double>(N + 1, 0.0);
    std::vector<double> enR = std::vector<double>(N + 1, 0.0);
    std::vector<double> sinTab;
    std::vector<Complex> work = std::vector<Complex>(N + 1);
    std::vector<double> densL = std::vector<double>(N + 1);
    std::vector<double> densR = std::vector<double>(N + 1);

    LedgeFrame()
    {
        const double v0 = 0.45, k0 = 1.0, kWidth = 10.0, x0 = -250.0;
        const double dk = 2 * std::numbers::pi / N, amp0 = std::sqrt(kWidth);
        qm::MakeSinTable(N, sinTab);
        for (long m = 0; m < N / 2; ++m) {
            const double k = m * dk;
            // Index N − m stands for wave number −k, the reflected direction, with the same
            // energy.
            enL[m] = enL[N - m] = k * k / 2;
            const double g = std::pow(kWidth * (k - k0), 2);
            // Only components with g < 10 get an amplitude: |k − k0| < √10/10 ≈ 0.316. With dk =
            // 2π/1024 ≈ 0.00614, that is about 103 values of m.
            if (g < 10) {
                ampL[m] = qm::CScale(amp0 * std::exp(-g), qm::CExpI(-k * x0));
                // Above the step (k² ≥ 2 v0, k ≥ about 0.949) the factor is 2 v0/(k + k′)², equal
                // to (k − k′)/(k + k′) with k′ = √(k² − 2 v0). Below it, (k − iκ)/(k + iκ) has
                // modulus 1: total reflection with a shift of phase.
                if (k * k - 2 * v0 >= 0) {
                    ampL[N - m] = qm::CScale(2 * v0 / std::pow(std::sqrt(k * k - 2 * v0) + k, 2), ampL[m]);
                } else {
                    const double kappa = std::sqrt(2 * v0 - k * k);
                    ampL[N - m] = qm::CMul(qm::CDiv({k, -kappa}, {k, kappa}), ampL[m]);
                }
            }
            // q is the wave number beyond the step, the energy adds v0, and kIn is the incident
            // wave number of that energy, which sets the Gaussian weight.
            const double q = m * dk;
            enR[m] = q * q / 2 + v0;
            const double kIn = std::sqrt(2 * enR[m]);
            const double gIn = std::pow(kWidth * (kIn - k0), 2);
            if (gIn < 10)
                ampR[m] = qm::CScale(amp0 * std::exp(-gIn) * 2 * q / (q + kIn), qm::CExpI(-kIn * x0));
        }
    }

    void PhasedInto(const std::vector<Complex>& amp, const std::vector<double>& energy, double t)
    {
        for (long m = 0; m < N; ++m)
            work[m] = qm::CAbs2(amp[m]) != 0 ? qm::CMul(amp[m], qm::CExpI(-t * energy[m])) : Complex{0, 0};
    }

    double Run(double t)
    {
        // Buffers are cleared on each run so that every iteration does the same work; PhasedInto
        // writes only indices below N.
        std::fill(work.begin(), work.end(), Complex{0, 0});
        std::fill(densL.begin(), densL.end(), 0.0);
        std::fill(densR.begin(), densR.end(), 0.0);
        PhasedInto(ampL, enL, t);
        qm::FFT(N, work, sinTab, qm::kFftInverse);
        double refl = 0;
        // The reflected density is summed over the last 359 points of the transform.
        for (long n = N - 359; n < N; ++n)
            refl += densL[n] = qm::CAbs2(work[n]);
        densL[0] = qm::CAbs2(work[0]);
        PhasedInto(ampR, enR, t);
        qm::FFT(N, work, sinTab, qm::kFftInverse);
        double trans = 0;
        for (long n = 0; n < N; ++n)
            trans += densR[n] = qm::CAbs2(work[n]);
        // Returning the sum gives DoNotOptimize a value that depends on both transforms.
        return refl + trans;
    }
};

void BM_LedgeFrame(benchmark::State& state)
{
    LedgeFrame frame;
    for (auto _ : state)
        benchmark::DoNotOptimize(frame.Run(250.0));
}
BENCHMARK(BM_LedgeFrame);

// Passes everything on to the console and keeps the times to compare the two transforms.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keeps the times of single runs and of median aggregates, keyed by names such as
        // BM_Ours/1024; a later entry with the same name replaces an earlier one.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                nanoseconds_[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(long n) const
    {
        const auto ours = nanoseconds_.find("BM_Ours/" + std::to_string(n));
        const auto fftw = nanoseconds_.find("BM_Fftw/" + std::to_string(n));
        // Prints nothing when either time is missing, as when FFTW is not built in or a filter
        // skipped a run. A ratio above 1 means the suite's transform is slower.
        if (ours != nanoseconds_.end() && fftw != nanoseconds_.end())
            std::printf("ours/FFTW at n = %ld: %.2f\n", n, ours->second / fftw->second);
    }

private:
    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // An unrecognised flag ends the program with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(1024);
    reporter.PrintRatio(4096);
    benchmark::Shutdown();
    return 0;
}
