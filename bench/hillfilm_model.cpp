// The hill film's physics for one frame: a Crank–Nicolson step on the 508
// intervals, side by side with the same step solved by LAPACK's zgtsv, the
// refactorisation after a speed change, and a whole frame's model work (step,
// density and edge test).
#include "hillfilm/filmmodel.h"
#include "hillfilm/packetmodel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using qm::Complex;

constexpr double benchV0 = 0.6;
constexpr double benchStep = 0.1;

// The packet a moment into its run, so the bench steps a typical wave.
std::vector<Complex> RunningPacket()
{
    hillfilm::FilmPacket packet(benchV0, benchStep);
    for (int n = 0; n < 100; ++n)
        packet.StepPacket();
    return packet.Psi();
}

std::vector<double> HillOnGrid()
{
    std::vector<double> V(hillfilm::nGrid + 1);
    for (long i = 0; i <= hillfilm::nGrid; ++i)
        V[i] = hillfilm::HillPotential(hillfilm::GridX(i), benchV0);
    return V;
}

void BM_CrankNicolsonStep(benchmark::State& state)
{
    const hillfilm::CrankNicolson cn = hillfilm::FactorCrankNicolson(HillOnGrid(), benchStep);
    std::vector<Complex> psi = RunningPacket(), work;
    for (auto _ : state) {
        hillfilm::CrankNicolsonStep(cn, psi, work);
        benchmark::DoNotOptimize(psi.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CrankNicolsonStep)->Unit(benchmark::kMicrosecond);

void BM_CrankNicolsonFactor(benchmark::State& state)
{
    const std::vector<double> V = HillOnGrid();
    for (auto _ : state) {
        hillfilm::CrankNicolson cn = hillfilm::FactorCrankNicolson(V, benchStep);
        benchmark::DoNotOptimize(cn.rows.invPivot.data());
    }
}
BENCHMARK(BM_CrankNicolsonFactor)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state)
{
    hillfilm::FilmPacket packet(benchV0, benchStep);
    for (auto _ : state) {
        packet.StepPacket();
        benchmark::DoNotOptimize(packet.edgeReached());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

} // namespace

#ifdef HAVE_LAPACK
extern "C" void zgtsv_(const int* n, const int* nrhs, Complex* dl, Complex* d, Complex* du, Complex* b,
                       const int* ldb, int* info);

namespace {

static_assert(sizeof(Complex) == 2 * sizeof(double), "zgtsv reads COMPLEX*16 as two doubles");

// The same step with zgtsv, which factorises (with pivoting) and overwrites the
// matrix on every call, so each step hands it fresh copies of the three diagonals.
void BM_CrankNicolsonStepZgtsv(benchmark::State& state)
{
    const std::vector<double> V = HillOnGrid();
    const double dx = hillfilm::dx;
    const double lambda = 4 * dx * dx / benchStep;
    const int n = hillfilm::nGrid - 1, nrhs = 1;
    std::vector<Complex> diag(n), off(n - 1, Complex{1.0, 0.0});
    for (int j = 0; j < n; ++j)
        diag[j] = {-2.0 - 2.0 * dx * dx * V[j + 1], lambda};
    std::vector<Complex> psi = RunningPacket(), d(n), dl(n - 1), du(n - 1), b(n);
    for (auto _ : state) {
        d = diag;
        dl = off;
        du = off;
        for (int j = 0; j < n; ++j)
            b[j] = {-2 * lambda * psi[j + 1].im, 2 * lambda * psi[j + 1].re};
        int info = 0;
        zgtsv_(&n, &nrhs, dl.data(), d.data(), du.data(), b.data(), &n, &info);
        for (int j = 0; j < n; ++j)
            psi[j + 1] = qm::CSub(b[j], psi[j + 1]);
        if (info != 0)
            state.SkipWithError("zgtsv found the matrix singular");
        benchmark::DoNotOptimize(psi.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CrankNicolsonStepZgtsv)->Unit(benchmark::kMicrosecond);

} // namespace
#endif

BENCHMARK_MAIN();
