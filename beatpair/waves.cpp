/*
 * Formulas behind the two waves: the wave number of whole wavelengths across a width, ω from k
 * with or without dispersion, and the pixel row of a cosine at column x and time t. The speeds
 * divide ω by k, or Δω by Δk for the envelope.
 */
#include "beatpair/waves.h"

#include <cmath>
#include <numbers>

namespace beatpair {

double WaveNumber(int wavelengths, int width)
{
    return 2.0 * std::numbers::pi * wavelengths / width;
}

double DispersionRelation(double k, double k1, bool dispersive)
{
    return dispersive ? k * k / (k1 * k1) : k / k1;
}

double Wave::row(double x, double t) const
{
    return axisY + amp * std::cos(k * x - omega * t);
}

void SampleWave(const Wave& wave, double t, std::span<double> rows)
{
    for (std::size_t x = 0; x < rows.size(); ++x)
        rows[x] = wave.row(double(x), t);
}

double PhaseSpeed(double k, double omega) { return omega / k; }

double EnvelopeSpeed(const Wave& a, const Wave& b) { return (b.omega - a.omega) / (b.k - a.k); }

} // namespace beatpair
