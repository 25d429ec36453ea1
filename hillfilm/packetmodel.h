#pragma once
// The packet film's physics, frame by frame: the Crank–Nicolson scheme
// (1 + iΔt·H/2)ψⁿ⁺¹ = (1 − iΔt·H/2)ψⁿ with ∂²ψ/∂x² ≈ (ψ_{i+1} − 2ψ_i + ψ_{i−1})/dx²
// on the grid of hillfilm/filmmodel.h, ħ = m = 1. With λ = 4·dx²/Δt and
// χ = ψⁿ⁺¹ + ψⁿ it reads, for i = 1..nGrid−1,
//     χ_{i+1} + a_i·χ_i + χ_{i−1} = 2iλ·ψ_i,  a_i = (−2 − 2·dx²·V_i) + iλ,  χ_0 = χ_nGrid = 0,
// and then ψ_i := χ_i − ψ_i. The scheme is unitary, so the norm is kept to rounding.
#include "common/math/complx.h"
#include "common/math/tridiag.h"
#include "hillfilm/filmmodel.h"

#include <array>
#include <vector>

namespace hillfilm {

// The starting packet is cut to 0 where (x − packetCenter)²/(2·packetSpread) exceeds this.
inline constexpr double packetCut = 10;
// A run ends once the densities at the grid points edgeIndex from either end
// add up to more than edgeDensity.
inline constexpr long edgeIndex = 3;
inline constexpr double edgeDensity = 0.002;

// The factorised rows of the step for one Δt and one potential. They change only
// with Δt or V, so one factorisation serves every step of a run.
struct CrankNicolson {
    double lambda = 0;
    qm::TridiagonalLU rows;   // interior points 1..nGrid−1 as rows 0..nGrid−2
};
// V holds V_i for i = 0..nGrid. Throws std::invalid_argument for another length
// or a time step that is not positive and finite.
CrankNicolson FactorCrankNicolson(const std::vector<double>& V, double timeStep);

// Advances psi (i = 0..nGrid) by one step; psi_0 and psi_nGrid are left as they
// are (0 for the film's packet). work is scratch of any size.
void CrankNicolsonStep(const CrankNicolson& cn, std::vector<qm::Complex>& psi, std::vector<qm::Complex>& work);

// Density summed over the grid points i = 1..nGrid−1 left of the hill (x < 0)
// and right of it (x > hillWidth); points on the hill count in neither.
struct Rates {
    double reflected = 0, transmitted = 0;
    // T/(T + R); 0 when nothing lies off the hill.
    double Transmittance() const;
};

// One run of the film, from StartPacket to the edge: a new V0 makes a new run.
class FilmPacket {
public:
    // StartPacket: ψ_i = exp(−m)·e^{i·waveNumber·x_i} with
    // m = (x_i − packetCenter)²/(2·packetSpread), and 0 where m > packetCut;
    // peak density 1, not normalised. timeNow starts at 0. The film takes its
    // steps from TimeStepFor (hillfilm/pacemodel.h); any positive step is
    // integrated, and one that is not positive and finite, which would stop or
    // reverse the film, throws std::invalid_argument, as does a V0 that is not finite.
    FilmPacket(double V0, double timeStep);

    // Δt for the following frames, the time going on from where it is; a new
    // value refactorises the rows at the next step. Throws as the constructor.
    void SetTimeStep(double timeStep);

    // One frame: timeNow += timeStep, one Crank–Nicolson step, the new density
    // row and the edge test.
    void StepPacket();

    double V0() const { return V0_; }
    double timeNow() const { return timeNow_; }
    double timeStep() const { return timeStep_; }
    bool edgeReached() const { return edgeReached_; }
    const std::vector<double>& Potential() const { return V_; }
    const std::vector<qm::Complex>& Psi() const { return psi_; }
    // |ψ_i|², i = 0..nGrid, of the newest frame and of the one before (all 0
    // before the first step), for erasing the old curve while drawing the new.
    const std::vector<double>& Density() const { return dens_[bufIndex_]; }
    const std::vector<double>& PreviousDensity() const { return dens_[1 - bufIndex_]; }
    Rates RatesNow() const;

private:
    double V0_ = 0;
    double timeNow_ = 0;
    double timeStep_ = 0;
    bool coeffReady_ = false;
    bool edgeReached_ = false;
    int bufIndex_ = 0;
    std::vector<double> V_;
    std::vector<qm::Complex> psi_, work_;
    std::array<std::vector<double>, 2> dens_;
    CrankNicolson cn_;
};

} // namespace hillfilm
