// The stationary state at the delta potential against its matching conditions and
// the textbook's closed forms in the phase φ = −arctan(U0/k).
#include "common/math/numtext.h"
#include "spike/spikemodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace spike {
namespace {

using cplx = std::complex<double>;

cplx C(qm::Complex z) { return {z.re, z.im}; }

class SpikeCoefficients : public ::testing::TestWithParam<double> {};

// ψ is continuous at 0 (1 + r = t) and its slope jumps by 2U0·ψ(0):
// ikt − ik(1 − r) = 2U0·t. With φ = −arctan(U0/k), t = cos φ e^{iφ}.
TEST_P(SpikeCoefficients, JoinTheWavesAtThePotentialAndMatchThePhaseForm)
{
    const double U0 = GetParam();
    for (double k : {K, 0.7, 1.3}) {
        SCOPED_TRACE(testing::Message() << "U0 " << U0 << ", k " << k);
        const SpikeCoeff c = EvalCoeff(k, U0);
        const cplx r = C(c.r), t = C(c.t), i(0, 1);
        EXPECT_NEAR(std::abs(1.0 + r - t), 0.0, 1e-12);
        EXPECT_NEAR(std::abs(i * k * t - i * k * (1.0 - r) - 2 * U0 * t), 0.0, 1e-12 * (1 + std::fabs(U0)));
        const double phi = -std::atan(U0 / k);
        EXPECT_NEAR(std::abs(t - std::cos(phi) * std::exp(i * phi)), 0.0, 1e-12);
        EXPECT_NEAR(c.Trans, k * k / (k * k + U0 * U0), 1e-12);
        EXPECT_NEAR(std::norm(r) + c.Trans, 1.0, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Strengths, SpikeCoefficients, ::testing::Values(-10.0, -4.0, -1.0, -0.3, 0.0, 0.5, 4.0, 10.0));

// Typed strengths are used as typed, however large.
TEST(SpikeCoefficients, OfAHugeStrengthReflectAllWithoutOverflow)
{
    for (double U0 : {1e6, -1e200, 1e308}) {
        SCOPED_TRACE(U0);
        const SpikeCoeff c = EvalCoeff(K, U0);
        EXPECT_NEAR(c.Trans, 1 / (U0 * U0), 1e-12);
        EXPECT_NEAR(std::norm(C(c.r)), 1.0, 1e-12);
        EXPECT_TRUE(std::isfinite(c.t.im) && std::isfinite(c.r.re));
    }
}

TEST(SpikeCoefficients, PrintRatesOfTheTextbookCases)
{
    struct Case { double U0; const char* R; const char* T; };
    for (const Case& c : {Case{-1.0, "50.0", "50.0"}, Case{0.0, "0.0", "100.0"}, Case{10.0, "99.0", "1.0"},
                          Case{4.0, "94.1", "5.9"}}) {
        SCOPED_TRACE(c.U0);
        const double T = EvalCoeff(K, c.U0).Trans;
        EXPECT_EQ(qm::Format((1 - T) * 100, "##0.0"), c.R);
        EXPECT_EQ(qm::Format(T * 100, "##0.0"), c.T);
    }
}

// WaveRefl(j) = −sin φ · sin(kx + φ) and WaveTrans(j) = cos φ · cos(kx + φ), the real
// parts of r e^{ikx} and t e^{ikx}, on the picture's grid of 14.13/1024 in single
// precision.
TEST(SampledPlaneWaves, AreThePhaseShiftedWavesOfTheTextbook)
{
    using namespace planewave;
    EXPECT_NEAR(DX, 0.0137988, 1e-7);
    EXPECT_NE(DX, 14.13 / 1024);
    for (double U0 : {-1.0, 0.0, 2.5, 10.0}) {
        SCOPED_TRACE(U0);
        const PlaneWaves w = SamplePlaneWaves(K, U0, N, DX);
        ASSERT_EQ(w.WaveIn.size(), std::size_t(N + 1));
        const double phi = -std::atan(U0 / K);
        for (long j : {0L, 1L, 256L, 555L, 1024L}) {
            const double x = j * DX;
            EXPECT_NEAR(w.WaveIn[j], std::cos(K * x), 1e-12);
            EXPECT_NEAR(w.WaveRefl[j], -std::sin(phi) * std::sin(K * x + phi), 1e-12);
            EXPECT_NEAR(w.WaveTrans[j], std::cos(phi) * std::cos(K * x + phi), 1e-12);
        }
        EXPECT_NEAR(w.Trans, std::pow(std::cos(phi), 2), 1e-12);
    }
}

} // namespace
} // namespace spike
