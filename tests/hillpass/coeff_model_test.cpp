// The stationary state at the hill against a numerical integration of the
// Schrödinger equation across it, on both sides of E = V0 and at E = V0 itself.
#include "common/math/numtext.h"
#include "hillpass/hillmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <utility>

namespace hillpass {
namespace {

using cplx = std::complex<double>;

cplx C(qm::Complex z) { return {z.re, z.im}; }

// ψ'' = 2(V0 − E)ψ integrated by fourth-order Runge–Kutta from x = b, where the
// transmitted wave e^{ikx} leaves, back to x; at x = 0 ψ splits into A e^{ikx} and
// B e^{−ikx}, and dividing by A normalises the incident wave to 1.
class Integrated {
public:
    Integrated(double E, double V0) : k_(std::sqrt(2 * E)), curvature_(2 * (V0 - E))
    {
        const auto [psi, slope] = back(0);
        A_ = (psi + slope / cplx(0, k_)) / 2.0;
        B = (psi - slope / cplx(0, k_)) / 2.0 / A_;
        F = 1.0 / A_;
    }

    cplx B, F;

    cplx Psi(double x) const
    {
        if (x < 0)
            return std::exp(cplx(0, k_ * x)) + B * std::exp(cplx(0, -k_ * x));
        if (x > HillWidth)
            return F * std::exp(cplx(0, k_ * x));
        return back(x).first / A_;
    }

private:
    std::pair<cplx, cplx> back(double x) const
    {
        const int steps = 4000;
        const double h = (HillWidth - x) / steps;
        cplx psi = std::exp(cplx(0, k_ * HillWidth)), slope = cplx(0, k_) * psi;
        for (int i = 0; i < steps; ++i) {
            // y = (ψ, ψ'), dy/dx = (ψ', curvature·ψ), taken with the step −h.
            const cplx k1p = slope, k1s = curvature_ * psi;
            const cplx k2p = slope - h / 2 * k1s, k2s = curvature_ * (psi - h / 2 * k1p);
            const cplx k3p = slope - h / 2 * k2s, k3s = curvature_ * (psi - h / 2 * k2p);
            const cplx k4p = slope - h * k3s, k4s = curvature_ * (psi - h * k3p);
            psi -= h / 6 * (k1p + 2.0 * k2p + 2.0 * k3p + k4p);
            slope -= h / 6 * (k1s + 2.0 * k2s + 2.0 * k3s + k4s);
        }
        return {psi, slope};
    }

    double k_, curvature_;
    cplx A_;
};

// The inside wave in the form the coefficients C and D belong to.
cplx InsideByCD(const HillCoeff& c, double x)
{
    const cplx Cc = C(c.CoefC), Dc = C(c.CoefD);
    switch (c.inside) {
    case Inside::Travelling:
        return Cc * std::exp(cplx(0, c.Q * x)) + Dc * std::exp(cplx(0, -c.Q * x));
    case Inside::Decaying:
        return Cc * std::exp(-c.Q * x) + Dc * std::exp(c.Q * x);
    case Inside::Linear:
        break;
    }
    return Cc + Dc * x;
}

struct Energies {
    double E, V0;
};

class HillCoefficients : public ::testing::TestWithParam<Energies> {};

TEST_P(HillCoefficients, MatchTheIntegratedWaveAndConserveTheFlux)
{
    const auto [E, V0] = GetParam();
    const HillCoeff c = EvalCoeff(E, V0);
    const Integrated ode(E, V0);
    EXPECT_NEAR(std::abs(C(c.CoefB) - ode.B), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(C(c.CoefF) - ode.F), 0.0, 1e-9);
    EXPECT_NEAR(c.Trans, std::norm(ode.F), 1e-9);
    EXPECT_NEAR(std::norm(C(c.CoefB)) + c.Trans, 1.0, 1e-12);
    for (double x : {-5.0, 0.0, 0.7, 1.5, 2.9, 3.0, 8.0}) {
        SCOPED_TRACE(testing::Message() << "x " << x);
        EXPECT_NEAR(std::abs(C(Psi(c, x)) - ode.Psi(x)), 0.0, 1e-9);
        if (0 <= x && x <= HillWidth) {
            EXPECT_NEAR(std::abs(InsideByCD(c, x) - ode.Psi(x)), 0.0, 1e-7);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HeightsAndEnergies, HillCoefficients,
    ::testing::Values(Energies{0.5, -4}, Energies{0.5, -1}, Energies{0.5, 0}, Energies{0.5, 0.3},
                      Energies{0.5, 0.4999}, Energies{0.5, 0.5}, Energies{0.5, 0.5001}, Energies{0.5, 0.8},
                      Energies{0.5, 1.5}, Energies{0.5, 4}, Energies{0.25, 0.45}, Energies{0.8, 0.45},
                      Energies{0.45, 0.45}));

// B, F and ψ approach their values at E = V0 from both sides, to within the size
// of the step; the coefficients stay finite at the point itself.
TEST(HillCoefficients, RunContinuouslyThroughEnergyEqualToHeight)
{
    for (double V0 : {0.5, 0.45, 2.0}) {
        const HillCoeff top = EvalCoeff(V0, V0);
        ASSERT_EQ(top.inside, Inside::Linear);
        for (double d : {1e-4, 1e-7, 1e-10}) {
            for (double E : {V0 - d, V0 + d}) {
                SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", E " << E);
                const HillCoeff near = EvalCoeff(E, V0);
                const double tolerance = 10 * d;
                EXPECT_NEAR(std::abs(C(near.CoefB) - C(top.CoefB)), 0.0, tolerance);
                EXPECT_NEAR(std::abs(C(near.CoefF) - C(top.CoefF)), 0.0, tolerance);
                for (double x : {-2.0, 0.0, 1.0, 2.5, 3.0, 4.0})
                    EXPECT_NEAR(std::abs(C(Psi(near, x)) - C(Psi(top, x))), 0.0, tolerance) << "x " << x;
            }
        }
    }
}

// At E = V0 the wave inside is straight, and T = 1/(1 + k²b²/4).
TEST(HillCoefficients, AtTheHillTopGiveAStraightInsideWave)
{
    const HillCoeff c = EvalCoeff(E, E);
    EXPECT_NEAR(c.Trans, 4.0 / 13.0, 1e-15);
    const cplx at0 = C(Psi(c, 0)), at1 = C(Psi(c, 1)), at3 = C(Psi(c, 3));
    EXPECT_NEAR(std::abs((at3 - at0) - 3.0 * (at1 - at0)), 0.0, 1e-14);
}

// A hill far beyond the offered heights reflects all and stays finite.
TEST(HillCoefficients, OfAVeryTallHillAreFiniteAndReflectAll)
{
    const HillCoeff c = EvalCoeff(E, 1e5);
    EXPECT_TRUE(std::isfinite(c.CoefB.re) && std::isfinite(c.CoefB.im));
    EXPECT_EQ(c.Trans, 0.0);
    EXPECT_NEAR(std::norm(C(c.CoefB)), 1.0, 1e-12);
}

// The rates as the run prints them ("##0.0" percent).
TEST(HillCoefficients, PrintRatesOfTheTextbookCases)
{
    struct Case { double V0; const char* R; const char* T; };
    for (const Case& c : {Case{0.3, "16.8", "83.2"}, Case{0.4999, "69.2", "30.8"}, Case{0.5, "69.2", "30.8"},
                          Case{0.0, "0.0", "100.0"}, Case{4.0, "100.0", "0.0"}, Case{-4.0, "23.2", "76.8"}}) {
        SCOPED_TRACE(c.V0);
        const double T = EvalCoeff(E, c.V0).Trans;
        EXPECT_EQ(qm::Format((1 - T) * 100, "##0.0"), c.R);
        EXPECT_EQ(qm::Format(T * 100, "##0.0"), c.T);
    }
    EXPECT_NEAR(EvalCoeff(E, 4.0).Trans, 2.2e-7, 0.05e-7);
    const HillCoeff none = EvalCoeff(E, 0.0);
    EXPECT_EQ(none.CoefB.re, 0.0);
    EXPECT_EQ(none.CoefB.im, 0.0);
}

// The sampled waves: incident and reflected at x = −s, the inside wave up to b and
// the transmitted one beyond, all from the integrated state.
TEST(SampledPlaneWaves, AreTheRealPartsOfTheIntegratedState)
{
    using namespace planewave;
    for (double V0 : {-4.0, 0.3, 0.5, 1.5}) {
        SCOPED_TRACE(V0);
        const PlaneWaves w = SamplePlaneWaves(E, V0, N, DX);
        ASSERT_EQ(w.WaveTrans.size(), std::size_t(N + 1));
        const Integrated ode(E, V0);
        for (long j : {0L, 1L, 97L, 179L, 180L, 181L, 600L, 1024L}) {
            const double s = j * DX;
            SCOPED_TRACE(testing::Message() << "s " << s);
            EXPECT_NEAR(w.WaveIn[j], std::cos(s), 1e-12);
            EXPECT_NEAR(w.WaveRefl[j], ode.Psi(-s).real() - std::cos(s), 1e-9);
            EXPECT_NEAR(w.WaveTrans[j], ode.Psi(s).real(), 1e-9);
        }
    }
}

TEST(CommentBit, FollowsTheFirstMatchingBandOfHillHeights)
{
    struct Case { double V0; long bit; };
    for (const Case& c : {Case{4.0, 1}, Case{1.5, 1}, Case{1.49, 2}, Case{0.809, 2}, Case{0.29, 4}, Case{0.3, 4},
                          Case{0.411, 4}, Case{0.0, 8}, Case{-0.29, 16}, Case{-1.2, 16}, Case{-3.0, 32},
                          Case{-4.0, 32},
                          // between the bands
                          Case{0.5, 0}, Case{0.6, 0}, Case{-2.0, 0}, Case{0.8, 0}, Case{0.1, 0}, Case{-0.2, 0}}) {
        EXPECT_EQ(CommentBit(c.V0), c.bit) << "V0 = " << c.V0;
    }
}

} // namespace
} // namespace hillpass
