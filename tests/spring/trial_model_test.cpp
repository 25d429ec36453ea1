// Trial energies of the harmonic oscillator: at n + ½ the curve is the Hermite
// function and dies away; beside it the curve runs off to opposite sides.
#include "spring/harmonictrial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spring {
namespace {

using qm::Symmetry;

Symmetry ParityOf(int n) { return n % 2 == 0 ? Symmetry::Even : Symmetry::Odd; }

double X(const TrialCurve& c, std::size_t k) { return static_cast<double>(k) * c.shot.h; }

// H_n(x)·e^{−x²/2}, scaled as the trial starts: value 1 (even n) or slope 2 (odd n) at 0.
double HermiteFunction(int n, double x)
{
    double below = 1, h = 2 * x;          // H₀, H₁ at x
    double belowAt0 = 1, hAt0 = 0;        // H₀(0), H₁(0)
    if (n == 0) {
        h = 1;
        hAt0 = 1;
    }
    for (int m = 1; m < n; ++m) {
        const double next = 2 * x * h - 2 * m * below;
        below = h;
        h = next;
        const double nextAt0 = -2 * m * belowAt0;
        belowAt0 = hAt0;
        hAt0 = nextAt0;
    }
    // Slope 2 at 0: divide by H_n'(0)/2 = n·H_(n−1)(0).
    const double start = n % 2 == 0 ? hAt0 : n * belowAt0;
    return h / start * std::exp(-x * x / 2);
}

TEST(TrialAtAnEigenvalue, IsTheHermiteFunctionAndDiesAwayToTheEnd)
{
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        const TrialCurve c = ShootCurve(n + 0.5, ParityOf(n));
        EXPECT_FALSE(c.shot.ranAway);
        EXPECT_GT(X(c, c.shot.psi.size() - 1), c.xEnd);
        EXPECT_LT(std::fabs(c.shot.psi.back()), 0.01);
        const double turningPoint = std::sqrt(2 * n + 1.0);
        for (std::size_t k = 0; X(c, k) <= turningPoint + 1; k += 8)
            ASSERT_NEAR(c.shot.psi[k], HermiteFunction(n, X(c, k)), 2e-4) << "x = " << X(c, k);
    }
}

// Up to n = 4 both neighbours pass 4·|ψ| = 16 inside the picture (the ding);
// higher up the shorter tail left of XMAX lets them grow to a visible height only.
TEST(TrialBesideAnEigenvalue, RunsOffToOppositeSidesBelowAndAbove)
{
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        const TrialCurve below = ShootCurve(n + 0.49, ParityOf(n));
        const TrialCurve above = ShootCurve(n + 0.51, ParityOf(n));
        EXPECT_EQ(below.shot.sign, -above.shot.sign);
        EXPECT_NE(below.shot.sign, 0);
        EXPECT_EQ(below.shot.ranAway, n <= 4);
        EXPECT_EQ(above.shot.ranAway, n <= 4);
        EXPECT_GT(std::fabs(below.shot.psi.back()), 0.4);
        EXPECT_GT(std::fabs(above.shot.psi.back()), 0.4);
    }
}

TEST(TrialRunaway, StopsWhereTheStudentSeesItLeaveThePicture)
{
    struct Case { double E; Symmetry parity; double from, to; };
    const Case cases[] = {
        {1.48, Symmetry::Odd, 3.9, 4.1},    // the first value offered
        {1.45, Symmetry::Odd, 3.6, 3.8},
        {0.5, Symmetry::Odd, 0.0, 2.0},     // the odd solution has no level at ½
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.E);
        const TrialCurve t = ShootCurve(c.E, c.parity);
        EXPECT_TRUE(t.shot.ranAway);
        EXPECT_GT(t.shot.stopX, c.from);
        EXPECT_LT(t.shot.stopX, c.to);
        for (double psi : t.shot.psi)
            ASSERT_LE(PSI_SCALE * std::fabs(psi), 2 * EMAX);
    }
}

TEST(TrialCurve, EndsOnTheFirstPointBeyondFourTurningPointsOrTheRightEdge)
{
    struct Case { double E, xEnd; };
    for (const Case& c : {Case{0.5, 4.0}, Case{0.1, 4 * std::sqrt(0.2)}, Case{8, 5.5}}) {
        SCOPED_TRACE(c.E);
        const TrialCurve t = ShootCurve(c.E, Symmetry::Even);
        EXPECT_DOUBLE_EQ(t.xEnd, c.xEnd);
        if (!t.shot.ranAway) {
            EXPECT_GT(t.shot.stopX, t.xEnd);
            EXPECT_LE(t.shot.stopX - t.shot.h, t.xEnd);
        }
    }
    // On the grid exactly, the end point itself is still passed.
    EXPECT_DOUBLE_EQ(ShootCurve(0.5, Symmetry::Even).shot.stopX, 4 + qm::NumerovStep);
}

TEST(Baseline, IsTheNearestLevelWithHalvesToTheEvenNeighbour)
{
    struct Case { double E, B; };
    for (const Case& c : {Case{1.4, 1.5}, Case{1.6, 1.5}, Case{0.1, 0.5}, Case{8, 7.5}, Case{7.2, 7.5},
                          Case{2.0, 1.5}, Case{3.0, 3.5}}) {
        SCOPED_TRACE(c.E);
        EXPECT_EQ(Baseline(c.E), c.B);
    }
}

TEST(ClampTrialEnergy, OffersTheNearestLimitForAnEnergyOffThePicture)
{
    struct Case { double typed, offered; };
    for (const Case& c : {Case{9, 8}, Case{0.05, 0.1}, Case{0, 0.1}, Case{1.48, 1.48}, Case{8, 8}, Case{0.1, 0.1}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ClampTrialEnergy(c.typed), c.offered);
    }
    EXPECT_EQ(ClampTrialEnergy(std::nan("")), LowestTrialEnergy);
}

} // namespace
} // namespace spring
