#include "twoslit/intensity.h"

#include <cmath>
#include <numbers>

namespace twoslit {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TwoPi = 2 * PI;
constexpr double L = SlitScreenDist, d = SlitSize;

// sin φ / φ; the series below keeps the centre of the pattern, where φ = 0 would
// give 0/0, smooth.
double Sinc(double phi)
{
    if (std::fabs(phi) < 1e-4)
        return 1.0 - phi * phi / 6.0;
    return std::sin(phi) / phi;
}

} // namespace

double SingleSlitIntensity(double y)
{
    const double s = Sinc(y * PI * d / (WaveLength * L));
    return s * s;
}

// The path differences are written as (s₂² − s₁²)/(s₂ + s₁), since the distances
// agree to about one part in 10⁶ and their plain difference would lose the phase.
double DoubleSlitIntensity(double y)
{
    const double s1 = std::hypot(y - d / 2, L);
    const double s2 = std::hypot(y + d / 2, L);
    const double c = std::cos(PI * 2 * y * d / ((s1 + s2) * WaveLength));
    return c * c;
}

double TripleSlitIntensity(double y)
{
    const double p = std::hypot(L, y + d);
    const double m = std::hypot(L, y - d);
    const double o = std::hypot(L, y);
    const double k = TwoPi / WaveLength;
    return (3 + 2 * std::cos(k * 4 * y * d / (m + p)) + 2 * std::cos(k * d * (d + 2 * y) / (p + o))
            + 2 * std::cos(k * d * (2 * y - d) / (m + o)))
           / 9;
}

double Intensity(double y, int SlitCount)
{
    if (SlitCount <= 1)
        return SingleSlitIntensity(y);
    if (SlitCount == 2)
        return DoubleSlitIntensity(y);
    return TripleSlitIntensity(y);
}

} // namespace twoslit
