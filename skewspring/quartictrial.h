#pragma once
// Trial energies for the anharmonic oscillator (skewspring/turnpoint.h):
// ψ'' = (x² + 2(A·x⁴ − E))·ψ integrated outward from x = 0, drawn as the level B
// plus WaveScale·ψ and stopped where it runs off the picture.
#include "common/math/numerov.h"

namespace skewspring {

inline constexpr double XRange = 4;      // x range of the graph
inline constexpr double ERange = 8;      // energy range, and the largest energy drawn
inline constexpr double WaveScale = 4;   // ψ is drawn as B + WaveScale·ψ

// The smallest half-integer level at or above E (Int(E + 0.49999999) + 0.5):
// 0.5 stays on 0.5, 0.51 goes up to 1.5. The dotted baseline runs from x = 0.
double Baseline(double E);

struct TrialCurve {
    double B = 0;        // Baseline(E)
    double xEnd = 0;     // min(4·TurnPoint, 1.1·XRange); the pace is 5·x/xEnd seconds
    // ψ at x = k·h up to the first point at or beyond xEnd; a runaway point is
    // where WaveScale·|ψ| first exceeds 2·ERange, and it is not drawn (the ding).
    qm::NumerovTrial shot;
};

// The curve of one trial; A as TurnPoint takes it, E ≤ ERange.
TrialCurve ShootCurve(double A, double E, qm::Symmetry parity);

} // namespace skewspring
