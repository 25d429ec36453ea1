/*
 * Builds and advances the film's packet. The constructor samples the hill potential and a cut
 * Gaussian. FactorCrankNicolson factorises the interior rows for one time step, and StepPacket
 * reuses that factorisation until SetTimeStep changes Δt. Each step flips between two density
 * buffers, so the previous frame's curve stays readable for erasing. RatesNow sums the newest
 * buffer on either side of the hill.
 */
#include "hillfilm/packetmodel.h"

#include <cmath>
#include <stdexcept>

namespace hillfilm {

using qm::Complex;

namespace {

constexpr std::size_t points = nGrid + 1;

void RequirePositiveStep(double timeStep)
{
    // The negated test rejects NaN too, since NaN fails every comparison.
    if (!(timeStep > 0.0 && std::isfinite(timeStep)))
        throw std::invalid_argument("hillfilm: the time step must be positive and finite");
}

} // namespace

CrankNicolson FactorCrankNicolson(const std::vector<double>& V, double timeStep)
{
    if (V.size() != points)
        throw std::invalid_argument("hillfilm: the potential needs one value per grid point");
    RequirePositiveStep(timeStep);
    CrankNicolson cn;
    cn.lambda = 4.0 * dx * dx / timeStep;
    const std::vector<Complex> ones(points - 2, Complex{1.0, 0.0});
    std::vector<Complex> a(points - 2);
    // Row i−1 holds grid point i; points 0 and nGrid are the fixed zero boundaries and get no row.
    for (std::size_t i = 1; i + 1 < points; ++i)
        a[i - 1] = qm::CMake(-2.0 - 2.0 * dx * dx * V[i], cn.lambda);
    cn.rows = qm::FactorTridiagonal(ones, a, ones);
    return cn;
}

void CrankNicolsonStep(const CrankNicolson& cn, std::vector<Complex>& psi, std::vector<Complex>& work)
{
    const std::size_t interior = static_cast<std::size_t>(cn.rows.size());
    if (psi.size() != interior + 2)
        throw std::invalid_argument("hillfilm: ψ does not fit the factorised rows");
    work.resize(interior);
    // 2iλ·ψ_i, written out: the factor is imaginary.
    const double twoLambda = 2.0 * cn.lambda;
    for (std::size_t j = 0; j < interior; ++j)
        work[j] = {-twoLambda * psi[j + 1].im, twoLambda * psi[j + 1].re};
    qm::SolveTridiagonal(cn.rows, work);
    for (std::size_t j = 0; j < interior; ++j)
        psi[j + 1] = qm::CSub(work[j], psi[j + 1]);
}

double Rates::Transmittance() const
{
    const double total = reflected + transmitted;
    return total > 0.0 ? transmitted / total : 0.0;
}

FilmPacket::FilmPacket(double V0, double timeStep)
    : V0_(V0), V_(points), psi_(points), dens_{std::vector<double>(points), std::vector<double>(points)}
{
    RequirePositiveStep(timeStep);
    if (!std::isfinite(V0))
        throw std::invalid_argument("hillfilm: the hill's height must be finite");
    timeStep_ = timeStep;
    for (std::size_t i = 0; i < points; ++i) {
        const double x = GridX(static_cast<long>(i));
        V_[i] = HillPotential(x, V0);
        const double m = (x - packetCenter) * (x - packetCenter) / (2.0 * packetSpread);
        // Points beyond the cut keep the zero they were built with, in ψ and in the first density
        // buffer.
        if (m > packetCut)
            continue;
        psi_[i] = qm::CScale(std::exp(-m), qm::CExpI(waveNumber * x));
        dens_[0][i] = qm::CAbs2(psi_[i]);
    }
}

void FilmPacket::SetTimeStep(double timeStep)
{
    RequirePositiveStep(timeStep);
    // Only a changed step drops the factorisation; passing the same value again costs nothing.
    if (timeStep != timeStep_)
        coeffReady_ = false;
    timeStep_ = timeStep;
}

void FilmPacket::StepPacket()
{
    if (!coeffReady_) {
        cn_ = FactorCrankNicolson(V_, timeStep_);
        coeffReady_ = true;
    }
    timeNow_ += timeStep_;
    // The flip comes first, so the new row overwrites the older buffer and PreviousDensity still
    // returns the last frame. The end points of both buffers are never written and stay 0.
    bufIndex_ = 1 - bufIndex_;
    CrankNicolsonStep(cn_, psi_, work_);
    std::vector<double>& dens = dens_[bufIndex_];
    for (std::size_t i = 1; i + 1 < points; ++i)
        dens[i] = qm::CAbs2(psi_[i]);
    // These are the grid points edgeIndex in from each end; with edgeIndex 3, they are points 3
    // and nGrid−3.
    edgeReached_ = dens[nGrid - edgeIndex] + dens[edgeIndex] > edgeDensity;
}

Rates FilmPacket::RatesNow() const
{
    const std::vector<double>& dens = Density();
    Rates r;
    for (std::size_t i = 1; i + 1 < points; ++i) {
        const double x = GridX(static_cast<long>(i));
        // Points with 0 ≤ x ≤ hillWidth lie on the hill and count in neither sum.
        if (x < 0.0)
            r.reflected += dens[i];
        else if (x > hillWidth)
            r.transmitted += dens[i];
    }
    return r;
}

} // namespace hillfilm
