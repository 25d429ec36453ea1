/*
 * Computes the packet's parts: grid positions, each wave's amplitude and wave number, its curve
 * sampled on the grid, and a running sum that accepts each wave number at most once. WaveSum::Add
 * samples WaveCurve afresh and adds it point by point into sumWave_, so the sum is always the
 * total of distinct waves from 1 to 15.
 */
#include "bunchsum/packetsum.h"

#include "common/math/numtext.h"

#include <cmath>
#include <numbers>

namespace bunchsum {

namespace {

// With fifteen waves Middle is 8, so wave 8 is the centre wave, with k_8 = 1 and a_8 = exp(0) = 1.
constexpr double Middle = (waveCount + 1) / 2.0;
// Two hundred steps of 4π/100 span 8π, so x_0 = −100·Step = −4π and x_200 = 4π.
constexpr double Step = 4 * std::numbers::pi / 100;

} // namespace

// Counted from the middle of the grid, so that x_100 is exactly 0 and the grid is
// symmetric.
double XOf(int i) { return (i - LastPoint / 2) * Step; }

double WaveAmp(int n)
{
    // For n = 1, w = −7·0.15/0.7 = −1.5, so a_1 = exp(−2.25) ≈ 0.105.
    const double w = (n - Middle) * 0.15 / 0.7;
    return std::exp(-w * w);
}

double WaveNumber(int n) { return (n - Middle) * 0.15 + 1; }

Curve WaveCurve(int n)
{
    const double a = WaveAmp(n), k = WaveNumber(n);
    Curve u{};
    for (int i = 0; i <= LastPoint; ++i)
        u[static_cast<std::size_t>(i)] = a * std::cos(k * XOf(i));
    return u;
}

long ChosenNo(std::string_view text) { return qm::CInt(qm::Val(text)); }

bool WaveSum::IsAdded(long n) const
{
    // The range is checked before indexing, so 0, 16 or a huge typed number gives false without
    // touching the array.
    return 1 <= n && n <= waveCount && waveUsed_[static_cast<std::size_t>(n)];
}

bool WaveSum::Add(long n)
{
    // A refused number leaves the count and the sum unchanged.
    if (n < 1 || n > waveCount || waveUsed_[static_cast<std::size_t>(n)])
        return false;
    waveUsed_[static_cast<std::size_t>(n)] = true;
    ++addedCount_;
    const Curve u = WaveCurve(static_cast<int>(n));
    for (std::size_t i = 0; i < u.size(); ++i)
        sumWave_[i] += u[i];
    return true;
}

} // namespace bunchsum
