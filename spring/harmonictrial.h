#pragma once
// Trial energies for the harmonic oscillator V(x) = x²/2 with m = ω = ħ = 1, whose
// eigenvalues are n + ½: ψ'' = (x² − 2E)·ψ integrated outward from x = 0 and
// drawn as the level B plus PSI_SCALE·ψ. Away from an eigenvalue the solution
// runs off the picture and is stopped there.
#include "common/math/numerov.h"

namespace spring {

inline constexpr double XMAX = 5;        // x from 0 to XMAX is drawn
inline constexpr double EMAX = 8;        // the largest trial energy
inline constexpr double PSI_SCALE = 4;   // ψ is drawn as B + PSI_SCALE·ψ
inline constexpr double LowestTrialEnergy = 0.1;

// The energy the dialog offers next: above EMAX or below LowestTrialEnergy the
// nearest limit, and the trial is asked again; otherwise E itself, which is tried.
double ClampTrialEnergy(double E);

// The level n + ½ the trial belongs to, E rounded to it with halves to the even
// neighbour: 1.4 and 1.6 give 1.5, 8 gives 7.5.
double Baseline(double E);

// The classical turning point √(2E), where the dotted baseline starts.
double TurningPoint(double E);

struct TrialCurve {
    double B = 0;        // Baseline(E)
    double xEnd = 0;     // min(4·TurningPoint, 1.1·XMAX); the pace is 2·x/xEnd seconds
    // ψ at x = k·h up to the first point past xEnd; a runaway point is where
    // PSI_SCALE·|ψ| first exceeds 2·EMAX, and it is not drawn (the ding).
    qm::NumerovTrial shot;
};

// One trial, computed for drawing; E within [LowestTrialEnergy, EMAX].
TrialCurve ShootCurve(double E, qm::Symmetry parity);

} // namespace spring
