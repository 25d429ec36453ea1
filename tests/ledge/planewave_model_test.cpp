// The stationary plane wave at the step against the textbook's closed forms.
#include "common/math/numtext.h"
#include "ledge/stepmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace ledge {
namespace {

using cplx = std::complex<double>;

cplx C(qm::Complex z) { return {z.re, z.im}; }

struct Rates {
    double V0;
    double T;   // 4kq/(k + q)² with k = 1, q = √(1 − 2V0); 0 below the step
};

class TransmissionAboveAndBelow : public ::testing::TestWithParam<double> {};

// With k = 1 the transmission rate is 4q/(1 + q)² for q = √(1 − 2V0) and zero once
// V0 exceeds the energy; the reflected and transmitted fluxes always add up to the
// incident one.
TEST_P(TransmissionAboveAndBelow, MatchesTheClosedFormAndConservesTheFlux)
{
    const double V0 = GetParam();
    const StepAmplitudes a = PlaneWaveAmplitudes(E, V0);
    const double expected = V0 <= E ? 4.0 * std::sqrt(1 - 2 * V0) / std::pow(1 + std::sqrt(1 - 2 * V0), 2) : 0.0;
    EXPECT_NEAR(a.Trans, expected, 1e-12);
    EXPECT_NEAR(std::norm(C(a.r)) + a.Trans, 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(StepHeights, TransmissionAboveAndBelow,
                         ::testing::Values(-4.0, -1.5, -0.5, 0.0, 0.2, 0.45, 0.4999, 0.5, 0.505, 1.0, 4.0));

// ψ and ψ' are continuous at the step: 1 + r = t and ik(1 − r) = ψ'(0+), which is
// iq·t above the step and −κ·t below it.
TEST(StepAmplitudes, JoinTheWaveFunctionSmoothlyAtTheStep)
{
    for (double V0 : {-4.0, -0.5, 0.0, 0.3, 0.4999, 0.6, 2.0, 4.0}) {
        SCOPED_TRACE(V0);
        const StepAmplitudes a = PlaneWaveAmplitudes(E, V0);
        const cplx r = C(a.r), t = C(a.t), i(0, 1);
        EXPECT_NEAR(std::abs(1.0 + r - t), 0.0, 1e-12);
        const cplx slopeRight = V0 <= E ? i * std::sqrt(2 * (E - V0)) * t : -std::sqrt(2 * (V0 - E)) * t;
        EXPECT_NEAR(std::abs(i * a.k * (1.0 - r) - slopeRight), 0.0, 1e-12);
    }
}

// The rates as the run prints them ("##0.0" percent).
TEST(StepAmplitudes, PrintRatesOfTheTextbookCases)
{
    struct Case { double V0; const char* R; const char* T; };
    for (const Case& c : {Case{0.45, "27.0", "73.0"}, Case{0.4999, "94.5", "5.5"}, Case{0.0, "0.0", "100.0"},
                          Case{0.7, "100.0", "0.0"}, Case{-4.0, "25.0", "75.0"}}) {
        SCOPED_TRACE(c.V0);
        const double T = PlaneWaveAmplitudes(E, c.V0).Trans;
        EXPECT_EQ(qm::Format((1 - T) * 100, "##0.0"), c.R);
        EXPECT_EQ(qm::Format(T * 100, "##0.0"), c.T);
    }
}

// The sampled waves are the real parts of e^{ikx}, r e^{−ikx} (at x = −s) and of
// t e^{iqx} or 2cos²φ e^{−κx} (at x = s), with φ = −arctan(κ/k).
TEST(SampledPlaneWaves, AreTheRealPartsOfTheStationaryState)
{
    const long n = 1024;
    const double dx = 14.13 / n;
    for (double V0 : {-1.0, 0.45, 0.8}) {
        SCOPED_TRACE(V0);
        const PlaneWaves w = SamplePlaneWaves(E, V0, n, dx);
        ASSERT_EQ(w.WaveIn.size(), std::size_t(n + 1));
        for (long j : {0L, 1L, 333L, 768L, 1024L}) {
            const double s = j * dx;
            EXPECT_NEAR(w.WaveIn[j], std::cos(s), 1e-12);
            if (V0 <= E) {
                const double q = std::sqrt(1 - 2 * V0);
                EXPECT_NEAR(w.WaveRefl[j], (1 - q) / (1 + q) * std::cos(s), 1e-12);
                EXPECT_NEAR(w.WaveTrans[j], 2 / (1 + q) * std::cos(q * s), 1e-12);
            } else {
                const double kappa = std::sqrt(2 * V0 - 1), phi = -std::atan(kappa);
                EXPECT_NEAR(w.WaveRefl[j], std::cos(s + 2 * phi), 1e-12);
                EXPECT_NEAR(w.WaveTrans[j], 2 * std::pow(std::cos(phi), 2) * std::exp(-kappa * s), 1e-12);
            }
        }
    }
}

TEST(CommentBit, FollowsTheFirstMatchingBandOfStepHeights)
{
    struct Case { double V0; long bit; };
    for (const Case& c : {Case{0.0, 1}, Case{1.9, 2}, Case{4.0, 2}, Case{0.505, 4}, Case{0.65, 4},
                          Case{0.42, 8}, Case{0.45, 8}, Case{0.495, 8}, Case{0.0001, 16}, Case{0.2, 16},
                          Case{-0.01, 32}, Case{-1.0, 32}, Case{-2.0, 64}, Case{-4.0, 64},
                          // between the bands
                          Case{0.3, 0}, Case{0.4999, 0}, Case{1.0, 0}, Case{-1.5, 0}, Case{0.21, 0},
                          Case{1.89, 0}}) {
        EXPECT_EQ(CommentBit(c.V0), c.bit) << "V0 = " << c.V0;
    }
}

} // namespace
} // namespace ledge
