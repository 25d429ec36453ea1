// The physics of the two waves: frequencies, and the speeds of crests and envelope.
#include "tests/beatpair/beatpair_fixture.h"
#include "beatpair/waves.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

using namespace beatpair;

namespace {

// Columns across a wave picture; the wave numbers and the crest test both sample this many points.
constexpr int Width = 600;
// 15 and 18 whole waves across the 600 columns: K1 = 2π·15/600 ≈ 0.157 and K2 ≈ 0.188 per column,
// a ratio of 1.2.
const double K1 = WaveNumber(15, Width), K2 = WaveNumber(18, Width);

// The expected ω is k/K1 without dispersion and its square with it: for K2 that is 18/15 = 1.2 and
// 1.2² = 1.44, while K1 gives 1 either way.
struct FrequencyCase {
    const char* name;
    double k;
    bool dispersive;
    double omega;
};

class Frequency : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(Frequency, followsTheDispersionRelation)
{
    const FrequencyCase& c = GetParam();
    EXPECT_NEAR(DispersionRelation(c.k, K1, c.dispersive), c.omega, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Waves, Frequency,
                         ::testing::Values(FrequencyCase{"firstWaveWithout", K1, false, 1.0},
                                           FrequencyCase{"firstWaveWith", K1, true, 1.0},
                                           FrequencyCase{"secondWaveWithout", K2, false, 1.2},
                                           FrequencyCase{"secondWaveWith", K2, true, 1.44}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Waves, waveNumbersFitWholeWavesAcrossThePicture)
{
    EXPECT_NEAR(K1 * Width, 2 * std::numbers::pi * 15, 1e-9);
    EXPECT_NEAR(K2 * Width, 2 * std::numbers::pi * 18, 1e-9);
}

// The sampled sum of the two waves over a long stretch, less its axis.
std::vector<double> Sum(const Wave& a, const Wave& b, double t, int columns)
{
    std::vector<double> ya(static_cast<std::size_t>(columns)), yb(ya.size());
    SampleWave(a, t, ya);
    SampleWave(b, t, yb);
    // Each wave's axis is taken off, so the sum swings about zero and its envelope can be read
    // about centre 0.
    std::vector<double> sum(ya.size());
    for (std::size_t x = 0; x < sum.size(); ++x)
        sum[x] = ya[x] + yb[x] - a.axisY - b.axisY;
    return sum;
}

// The envelope of a sampled sum: its largest swing within one carrier wavelength.
std::vector<double> EnvelopeOf(const std::vector<double>& sum, int halfWindow)
{
    std::vector<std::vector<int>> rows(sum.size());
    // Each column becomes a single row in hundredths of a unit, so the integer-row Envelope keeps
    // two decimals; the division by 100 afterwards undoes the scale.
    for (std::size_t x = 0; x < sum.size(); ++x)
        rows[x] = {int(std::lround(sum[x] * 100))};
    // ±18 columns span about one carrier wavelength: the mean is 16.5 waves per 600 columns, about
    // 36 columns each.
    std::vector<double> env = Envelope(rows, 0, halfWindow);
    for (double& e : env)
        e /= 100;
    return env;
}

struct SpeedCase {
    const char* name;
    bool dispersive;
    double envelopeOverPhase;   // envelope speed / phase speed at the mean wave number
};

class Speeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(Speeds, envelopeMovesAtTheGroupVelocity)
{
    const SpeedCase& c = GetParam();
    const Wave a{40, 38, K1, DispersionRelation(K1, K1, c.dispersive)};
    const Wave b{40, 38, K2, DispersionRelation(K2, K1, c.dispersive)};
    const double kMean = (K1 + K2) / 2;
    const double phase = PhaseSpeed(kMean, DispersionRelation(kMean, K1, c.dispersive));
    const double envelope = EnvelopeSpeed(a, b);
    EXPECT_NEAR(envelope / phase, c.envelopeOverPhase, 1e-9);

    // The sampled curves agree: in 5 s the envelope's shape has moved by 5 × the envelope speed.
    const int columns = 3000;
    // The beats repeat every 600/(18 − 15) = 200 columns, so 3000 columns hold fifteen of them.
    // The ±99 search stays under half a beat, beyond which the next beat could match better.
    const double dt = 5;
    const double moved = BestShift(EnvelopeOf(Sum(a, b, 10, columns), 18),
                                   EnvelopeOf(Sum(a, b, 10 + dt, columns), 18), 99);
    // With dispersion the envelope runs near 14 columns per second and moves some 70 columns in 5
    // s; without it, about 32. Two columns of slack cover the rounding.
    EXPECT_NEAR(moved, envelope * dt, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Waves, Speeds,
                         ::testing::Values(SpeedCase{"withoutDispersionAtThePhaseVelocity", false, 1.0},
                                           SpeedCase{"withDispersionAtTwiceThePhaseVelocity", true, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Waves, crestsMoveAtThePhaseVelocity)
{
    const Wave w{40, 38, K2, 1.44};
    std::vector<double> before(Width), after(Width);
    SampleWave(w, 3, before);
    SampleWave(w, 4, after);
    // One second apart, the crests move ω/k ≈ 1.44/0.188 ≈ 7.6 columns. The ±15 search stays under
    // half the 33-column wavelength, so no neighbouring crest matches better.
    EXPECT_NEAR(BestShift(before, after, 15), PhaseSpeed(K2, 1.44), 0.05);
    EXPECT_DOUBLE_EQ(before[0], 40 + 38 * std::cos(-1.44 * 3)) << "the first point lies on the cosine";
}

} // namespace
