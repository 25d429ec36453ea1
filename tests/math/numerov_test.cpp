// The trial integration against equations whose solutions are known in closed
// form, against a Runge–Kutta integration of the series start, and by its order
// of convergence.
#include "common/math/numerov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qm {
namespace {

double X(const NumerovTrial& t, std::size_t k) { return static_cast<double>(k) * t.h; }

TEST(NumerovMarch, FollowsClosedFormSolutionsAcrossTheGrid)
{
    struct Case {
        const char* what;
        EvenQuartic f;
        Symmetry start;
        double (*exact)(double);   // normalised as the start: ψ(0) = 1, or ψ'(0) = 2
        double tolerance;
    };
    const Case cases[] = {
        {"ψ'' = −9ψ, even: cos 3x", {-9, 0, 0}, Symmetry::Even, [](double x) { return std::cos(3 * x); }, 1e-8},
        {"ψ'' = ψ, even: cosh x", {1, 0, 0}, Symmetry::Even, [](double x) { return std::cosh(x); }, 1e-9},
        {"oscillator at E = ½, even: e^(−x²/2)", {-1, 1, 0}, Symmetry::Even,
         [](double x) { return std::exp(-x * x / 2); }, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NumerovTrial t = NumerovMarch(c.f, c.start, 384, 20);
        ASSERT_FALSE(t.ranAway);
        ASSERT_EQ(t.psi.size(), 385u);
        for (std::size_t k = 0; k < t.psi.size(); k += 16)
            EXPECT_NEAR(t.psi[k], c.exact(X(t, k)), c.tolerance) << "x = " << X(t, k);
    }
}

// The odd start ψ(h) = 2h sets the slope only to O(h²); the march must then
// carry the one solution through (0, 0) that passes there.
TEST(NumerovMarch, CarriesTheOddSolutionThroughItsStart)
{
    const auto u = [](double x) { return x * std::exp(-x * x / 2); };   // oscillator at E = 3/2
    const NumerovTrial t = NumerovMarch({-3, 1, 0}, Symmetry::Odd, 512, 10);
    ASSERT_EQ(t.psi.size(), 513u);
    EXPECT_EQ(t.psi[0], 0.0);
    EXPECT_EQ(t.psi[1], 2 * t.h);
    const double scale = t.psi[1] / u(t.h);
    for (std::size_t k = 8; k < t.psi.size(); k += 8)
        EXPECT_NEAR(t.psi[k], scale * u(X(t, k)), 1e-7) << "x = " << X(t, k);
}

double ErrorOfCosAtOne(double h)
{
    const NumerovTrial t = NumerovMarch({-4, 0, 0}, Symmetry::Even, std::lround(1 / h), 10, h);
    return std::fabs(t.psi.back() - std::cos(2.0));
}

TEST(NumerovMarch, ConvergesAtFourthOrderInTheStep)
{
    const double coarse = ErrorOfCosAtOne(1.0 / 16), fine = ErrorOfCosAtOne(1.0 / 32);
    EXPECT_GT(coarse / fine, 13.0);
    EXPECT_LT(coarse / fine, 19.0);
}

// ψ'' = f·ψ from ψ(0) = 1, ψ'(0) = 0 to x = h by classical Runge–Kutta in fine steps.
double RungeKuttaEven(const EvenQuartic& f, double h)
{
    const int n = 4000;
    const double d = h / n;
    double x = 0, psi = 1, slope = 0;
    for (int i = 0; i < n; ++i) {
        const double k1p = slope, k1s = f(x) * psi;
        const double k2p = slope + d / 2 * k1s, k2s = f(x + d / 2) * (psi + d / 2 * k1p);
        const double k3p = slope + d / 2 * k2s, k3s = f(x + d / 2) * (psi + d / 2 * k2p);
        const double k4p = slope + d * k3s, k4s = f(x + d) * (psi + d * k3p);
        psi += d / 6 * (k1p + 2 * k2p + 2 * k3p + k4p);
        slope += d / 6 * (k1s + 2 * k2s + 2 * k3s + k4s);
        x += d;
    }
    return psi;
}

TEST(EvenStart, SumsTheSeriesOfTheEvenSolution)
{
    struct Case { EvenQuartic f; double h; double tolerance; };
    const Case cases[] = {
        // The first term left out, c₆h⁶, is about 1e-12 at the top energy.
        {{-2 * 7.5, 1, 0}, NumerovStep, 1e-11},   // the harmonic oscillator's top trial
        {{-2 * 0.51, 1, 2 * 0.02}, NumerovStep, 1e-11},
        {{-16, 1, 4}, NumerovStep, 1e-11},        // A = 2, E = 8
        // With a long step the series needs many terms, each one tested.
        {{-2 * 3.0, 1, 2 * 0.5}, 1.0, 1e-6},
        {{-4, 0, 0}, 1.0, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a0 " << c.f.a0 << ", a4 " << c.f.a4 << ", h " << c.h);
        EXPECT_NEAR(EvenStart(c.f, c.h), RungeKuttaEven(c.f, c.h), c.tolerance);
    }
    EXPECT_NEAR(EvenStart({-4, 0, 0}, 1.0), std::cos(2.0), 1e-6);
}

TEST(NumerovMarch, StopsAtTheFirstPointPastTheLimitAndLeavesItOut)
{
    // cosh x passes 4 at x = 2.0634, between grid points 264 and 265.
    const NumerovTrial t = NumerovMarch({1, 0, 0}, Symmetry::Even, 640, 4);
    EXPECT_TRUE(t.ranAway);
    EXPECT_EQ(t.psi.size(), 265u);
    EXPECT_LE(t.psi.back(), 4);
    EXPECT_DOUBLE_EQ(t.stopX, 265 * NumerovStep);
    EXPECT_EQ(t.sign, 1);
}

TEST(NumerovMarch, EndsOnItsLastStepWithTheSignOfTheTail)
{
    const NumerovTrial t = NumerovMarch({-9, 0, 0}, Symmetry::Even, 100, 4);   // cos 3x
    EXPECT_FALSE(t.ranAway);
    EXPECT_EQ(t.psi.size(), 101u);
    EXPECT_DOUBLE_EQ(t.stopX, 100 * NumerovStep);
    EXPECT_EQ(t.sign, std::cos(3 * t.stopX) > 0 ? 1 : -1);
}

TEST(NumerovMarch, TreatsAnEquationThatOverflowsAsARunawayAtTheStart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const EvenQuartic f : {EvenQuartic{-2e300, 1, 0}, EvenQuartic{nan, 1, 0}}) {
        SCOPED_TRACE(f.a0);
        const NumerovTrial t = NumerovMarch(f, Symmetry::Even, 704, 4);
        EXPECT_TRUE(t.ranAway);
        EXPECT_EQ(t.psi.size(), 1u);
        EXPECT_EQ(t.sign, 0);
    }
    const NumerovTrial odd = NumerovMarch({nan, 1, 0}, Symmetry::Odd, 704, 4);
    EXPECT_TRUE(odd.ranAway);
    EXPECT_EQ(odd.psi.size(), 2u);
    EXPECT_DOUBLE_EQ(odd.stopX, 2 * NumerovStep);
}

} // namespace
} // namespace qm
