// Trial energies of the anharmonic oscillator: the side a curve runs off to
// changes exactly at the eigenvalues, found here independently by finite
// differences, a symmetric tridiagonal matrix and bisection on its Sturm sequence.
#include "skewspring/quartictrial.h"
#include "skewspring/turnpoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace skewspring {
namespace {

using qm::Symmetry;

// −½ψ'' + (x²/2 + A·x⁴)ψ = Eψ on the points x_i = (i + ½)·d of [0, 6], mirrored at
// 0 with the parity (ψ(−x) = ±ψ(x)) and zero beyond 6.
struct Tridiagonal {
    std::vector<double> diagonal;
    double offDiagonal = 0;
};

Tridiagonal Hamiltonian(double A, Symmetry parity, int points)
{
    const double d = 6.0 / points;
    Tridiagonal t;
    t.offDiagonal = -0.5 / (d * d);
    for (int i = 0; i < points; ++i) {
        const double x = (i + 0.5) * d;
        t.diagonal.push_back(1 / (d * d) + Potential(A, x));
    }
    t.diagonal[0] += (parity == Symmetry::Even ? -0.5 : 0.5) / (d * d);
    return t;
}

// How many eigenvalues lie below E: the negative pivots of H − E.
int EigenvaluesBelow(const Tridiagonal& t, double E)
{
    double pivot = t.diagonal[0] - E;
    int count = pivot < 0;
    for (std::size_t i = 1; i < t.diagonal.size(); ++i) {
        if (pivot == 0)
            pivot = 1e-300;
        pivot = t.diagonal[i] - E - t.offDiagonal * t.offDiagonal / pivot;
        count += pivot < 0;
    }
    return count;
}

double Eigenvalue(const Tridiagonal& t, int index)
{
    double low = 0, high = 100;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (EigenvaluesBelow(t, mid) > index ? high : low) = mid;
    }
    return (low + high) / 2;
}

// The grid's error goes as d²: two grids, extrapolated.
double IndependentEigenvalue(double A, Symmetry parity, int index)
{
    const double coarse = Eigenvalue(Hamiltonian(A, parity, 600), index);
    const double fine = Eigenvalue(Hamiltonian(A, parity, 1200), index);
    return (4 * fine - coarse) / 3;
}

TEST(IndependentEigenvalue, FindsTheHarmonicLevels)
{
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(IndependentEigenvalue(0, n % 2 == 0 ? Symmetry::Even : Symmetry::Odd, n / 2), n + 0.5, 1e-5);
    }
}

// Every level within the picture, for a weak, a middle and the strongest quartic
// term. The march ends at the picture's edge, 4.4, which moves the change of side
// of a weak term's top levels up by less than 0.001.
TEST(TrialAroundAnEigenvalue, RunsOffToOppositeSidesBelowAndAbove)
{
    struct Case { double A; int levels; };
    for (const Case& c : {Case{0.02, 7}, Case{0.5, 4}, Case{2.0, 3}}) {
        int n = 0;
        for (;; ++n) {
            const Symmetry parity = n % 2 == 0 ? Symmetry::Even : Symmetry::Odd;
            const double E = IndependentEigenvalue(c.A, parity, n / 2);
            if (E > ERange)
                break;
            SCOPED_TRACE(testing::Message() << "A " << c.A << ", n " << n << ", E " << E);
            const TrialCurve below = ShootCurve(c.A, E - 0.001, parity);
            const TrialCurve above = ShootCurve(c.A, E + 0.001, parity);
            EXPECT_NE(below.shot.sign, 0);
            EXPECT_EQ(below.shot.sign, -above.shot.sign);
            // From one level of a parity to the next the sides swap.
            EXPECT_EQ(below.shot.sign, n / 2 % 2 == 0 ? 1 : -1);
        }
        EXPECT_EQ(n, c.levels) << "A " << c.A;
    }
}

TEST(TrialAroundAnEigenvalue, SeesTheWeakQuarticTermBetweenTheFirstTwoOffers)
{
    EXPECT_GT(IndependentEigenvalue(0.02, Symmetry::Even, 0), 0.51);
    EXPECT_LT(IndependentEigenvalue(0.02, Symmetry::Even, 0), 0.52);
    const TrialCurve first = ShootCurve(0.02, 0.51, Symmetry::Even);
    const TrialCurve second = ShootCurve(0.02, 0.52, Symmetry::Even);
    EXPECT_TRUE(first.shot.ranAway);
    EXPECT_TRUE(second.shot.ranAway);
    EXPECT_EQ(first.shot.sign, 1);
    EXPECT_EQ(second.shot.sign, -1);
}

TEST(TrialWithoutTheQuarticTerm, DiesAwayAtTheHarmonicLevels)
{
    for (const auto& [E, parity] : {std::pair{0.5, Symmetry::Even}, std::pair{1.5, Symmetry::Odd}}) {
        SCOPED_TRACE(E);
        const TrialCurve c = ShootCurve(0, E, parity);
        EXPECT_FALSE(c.shot.ranAway);
        EXPECT_LT(std::fabs(c.shot.psi.back()), 0.01);
    }
}

TEST(TrialWithANegativeCoefficient, IsTheHarmonicTrial)
{
    const TrialCurve pasted = ShootCurve(-0.4, 1.5, Symmetry::Odd);
    const TrialCurve harmonic = ShootCurve(0, 1.5, Symmetry::Odd);
    EXPECT_EQ(pasted.xEnd, harmonic.xEnd);
    EXPECT_EQ(pasted.shot.psi, harmonic.shot.psi);
}

TEST(TrialCurve, EndsOnTheFirstPointAtOrBeyondFourTurningPointsOrTheRightEdge)
{
    struct Case { double A, E, xEnd; };
    for (const Case& c : {Case{0, 0.5, 4.0}, Case{2, 1.0, 4 * TurnPoint(2, 1.0)}, Case{0.02, 7.9, 4.4}}) {
        SCOPED_TRACE(testing::Message() << "A " << c.A << ", E " << c.E);
        const TrialCurve t = ShootCurve(c.A, c.E, Symmetry::Even);
        EXPECT_DOUBLE_EQ(t.xEnd, c.xEnd);
        const double last = static_cast<double>(t.shot.psi.size() - 1) * t.shot.h;
        if (!t.shot.ranAway) {
            EXPECT_GE(last, t.xEnd);
            EXPECT_LT(last - t.shot.h, t.xEnd);
        }
    }
    // On the grid exactly, the march ends on the end point itself.
    EXPECT_DOUBLE_EQ(ShootCurve(0, 0.5, Symmetry::Even).shot.stopX, 4.0);
}

TEST(Baseline, IsTheLowestHalfIntegerLevelAtOrAboveTheEnergy)
{
    struct Case { double E, B; };
    for (const Case& c : {Case{0.5, 0.5}, Case{0.51, 1.5}, Case{1.5, 1.5}, Case{1.51, 2.5}, Case{0.01, 0.5},
                          Case{7.9, 8.5}}) {
        SCOPED_TRACE(c.E);
        EXPECT_EQ(Baseline(c.E), c.B);
    }
}

} // namespace
} // namespace skewspring
