#pragma once
// A particle meeting the point potential V(x) = U0·δ(x), repulsive for U0 > 0 and
// attractive for U0 < 0, with ħ = m = 1 and E = k²/2: the stationary state
// e^{ikx} + r e^{−ikx} (x < 0), t e^{ikx} (x > 0), whose slope jumps by 2U0·ψ(0).
// Any strength is taken as given, including those typed beyond the slider's ±4.
#include "common/math/complx.h"

#include <vector>

namespace spike {

// The incident energy of both experiments, and its wave number.
inline constexpr double E = 0.5;
inline constexpr double K = 1;

// t = k/(k + iU0) = cos φ e^{iφ} and r = t − 1 = −iU0/(k + iU0), φ = −arctan(U0/k).
struct SpikeCoeff {
    qm::Complex r{}, t{};
    double Trans = 0;   // |t|² = cos²φ; the reflection rate |r|² is 1 − Trans
};
SpikeCoeff EvalCoeff(double k, double U0);

// The real parts of the three waves at time 0, index j at the distance j·dx from
// the potential: incident and reflected at x = −j·dx, transmitted at x = +j·dx.
struct PlaneWaves {
    std::vector<double> WaveIn, WaveRefl, WaveTrans;
    double Trans = 0;
};
PlaneWaves SamplePlaneWaves(double k, double U0, long n, double dx);

// The plane-wave picture: N intervals of DX on each side, 14.13 taken in single
// precision as the picture's range is.
namespace planewave {
inline constexpr long N = 1024;
inline constexpr float XMin = -14.13f, XMax = 14.13f;
inline constexpr double DX = static_cast<double>(XMax) / N;
} // namespace planewave

// The comment bit for a strength: 1 repulsive, 2 none, 4 attractive.
long CommentBit(double U0);

} // namespace spike
