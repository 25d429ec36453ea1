#pragma once
// The normalised eigenfunction of a bound state: A cos kx or A sin kx inside the
// well, B e^{−κ|x|} (odd: with the sign of x) outside, B chosen to join the two
// at the walls, A to make ∫ψ² dx = 1 over the whole line.
#include "trough/wellroot.h"

#include <vector>

namespace trough {

inline constexpr double WaveScale = 0.1 * V0Max;   // s: ψ is drawn as E + s·ψ(x)
inline constexpr long CurvePoints = 257;           // the drawn curve's points across |x| ≤ XMax

struct Eigenfunction {
    Parity parity = Parity::Even;
    double k = 0, Kappa = 0;
    double A = 0;   // √(1 / (1/κ + a))
    double B = 0;   // e^{κa}·A·cos ka (even) or e^{κa}·A·sin ka (odd)
};

Eigenfunction EigenfunctionOf(const Root& root);

double Psi(const Eigenfunction& psi, double x);

struct CurvePoint {
    double x = 0, y = 0;
};

// The curve as drawn over its eigenvalue line: x = −XMax + i·2XMax/256 for
// i = 0 … 256, y = E + WaveScale·ψ(x).
std::vector<CurvePoint> EigenfunctionCurve(const Root& root);

} // namespace trough
