#pragma once
// A particle meeting the rectangular hill V(x) = V0 for 0 ≤ x ≤ b, zero elsewhere
// (a well for V0 < 0), with ħ = m = 1, E = k²/2 and the width b = 3: the exact
// stationary state and the plane waves drawn from it.
#include "common/math/complx.h"

#include <vector>

namespace hillpass {

// The incident energy of both experiments (k = 1).
inline constexpr double E = 0.5;
// The hill's width b.
inline constexpr double HillWidth = 3.0;

// How the wave runs inside the hill.
enum class Inside {
    Travelling,   // E > V0: C e^{iqx} + D e^{−iqx}
    Linear,       // E = V0: C + D·x
    Decaying,     // E < V0: C e^{−κx} + D e^{κx}
};

// The stationary state e^{ikx} + B e^{−ikx} (x < 0), the inside wave (0 ≤ x ≤ b)
// and F e^{ikx} (x > b). F holds the factor e^{−ikb}.
struct HillCoeff {
    Inside inside = Inside::Travelling;
    double K = 0;   // incident wave number √(2E)
    double Q = 0;   // q = √(2(E − V0)) above the hill, κ = √(2(V0 − E)) below it, 0 at E = V0
    qm::Complex CoefB{}, CoefC{}, CoefD{}, CoefF{};
    double Trans = 0;   // |F|²; the reflection rate |B|² is 1 − Trans
};

// For E > 0. B and F, and so the rates, run continuously through E = V0, where the
// inside wave turns linear; C and D grow as 1/q towards that point from either side.
HillCoeff EvalCoeff(double E, double V0);

// The stationary state at any x.
qm::Complex Psi(const HillCoeff& c, double x);

// The real parts of the three waves at time 0, index j at the distance j·dx: the
// incident and reflected waves belong at x = −j·dx, WaveTrans at x = +j·dx (inside
// the hill up to b, transmitted beyond).
struct PlaneWaves {
    std::vector<double> WaveIn, WaveRefl, WaveTrans;
    double Trans = 0;
};
PlaneWaves SamplePlaneWaves(double energy, double V0, long n, double dx);

// The plane-wave picture: N intervals of DX right of the hill's left edge.
namespace planewave {
inline constexpr long N = 1024;
inline constexpr double XMin = -14.13, XMax = 17.13;
inline constexpr double DX = 17.13 / N;
} // namespace planewave

// The comment bit that a hill height calls for (0 when none does).
long CommentBit(double V0);

} // namespace hillpass
