// The drawn eigenfunctions: smooth at the walls, normalised and orthogonal by
// numerical integration over the whole line, with the symmetry and the nodes of
// their n.
#include "trough/welleigenfunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace trough {
namespace {

// Includes a state just bound (9.87) whose tails reach thousands of widths.
class EveryState : public ::testing::TestWithParam<double> {
protected:
    // Takes the root of every n from 0 to NTop inclusive.
    std::vector<Root> Roots() const
    {
        const Well well = MakeWell(GetParam());
        std::vector<Root> roots;
        for (long n = 0; n <= well.NTop; ++n)
            roots.push_back(FindRoot(well, n));
        return roots;
    }
};

TEST_P(EveryState, JoinsValueAndSlopeAtBothWalls)
{
    // h is the step of the one-sided slopes; the 1e-15 shifts below move a sample just to the
    // inside of the wall.
    constexpr double a = HalfWidth, h = 1e-5;
    for (const Root& root : Roots()) {
        SCOPED_TRACE(testing::Message() << "n " << root.n);
        const Eigenfunction psi = EigenfunctionOf(root);
        const auto f = [&](double x) { return Psi(psi, x); };
        for (double wall : {-a, a}) {
            // Second-order one-sided slopes, each from its own side of the wall.
            const double inner = wall > 0 ? (3 * f(wall - 1e-15) - 4 * f(wall - h) + f(wall - 2 * h)) / (2 * h)
                                           : (-3 * f(wall + 1e-15) + 4 * f(wall + h) - f(wall + 2 * h)) / (2 * h);
            // The outer slopes start on the wall itself while the inner ones start 1e-15 inside
            // it, so the two sides' samples never coincide.
            const double outer = wall > 0 ? (-3 * f(wall) + 4 * f(wall + h) - f(wall + 2 * h)) / (2 * h)
                                           : (3 * f(wall) - 4 * f(wall - h) + f(wall - 2 * h)) / (2 * h);
            // The value on the wall must equal the value 1e-15 inside, so ψ is continuous there.
            EXPECT_NEAR(f(wall), f(wall - std::copysign(1e-15, wall)), 1e-13);
            EXPECT_NEAR(inner, outer, 1e-7);
        }
    }
}

// Composite Simpson over [from, to] in 20000 intervals.
double Integral(const std::function<double(double)>& g, double from, double to)
{
    // An even count, as Simpson's 1, 4, 2, …, 4, 1 weights need; e.g. g(x) = x² over [0, 2] in two
    // intervals gives (0 + 4 + 4)·1/3 = 8/3, exact.
    constexpr int intervals = 20000;
    const double step = (to - from) / intervals;
    double sum = g(from) + g(to);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 == 1 ? 4 : 2) * g(from + i * step);
    return sum * step / 3;
}

TEST_P(EveryState, IsNormalisedAndOrthogonalToTheOthers)
{
    const std::vector<Root> roots = Roots();
    for (const Root& m : roots) {
        for (const Root& n : roots) {
            SCOPED_TRACE(testing::Message() << "states " << m.n << ", " << n.n);
            const Eigenfunction pm = EigenfunctionOf(m), pn = EigenfunctionOf(n);
            const auto product = [&](double x) { return Psi(pm, x) * Psi(pn, x); };
            // The range past each wall grows as the two Kappa values shrink, which stretches it
            // for the state just bound; splitting at the walls keeps each Simpson run on one piece
            // of ψ.
            const double reach = HalfWidth + 50 / (m.Kappa + n.Kappa);
            const double overlap = Integral(product, -reach, -HalfWidth) +
                                   Integral(product, -HalfWidth, HalfWidth) +
                                   Integral(product, HalfWidth, reach);
            EXPECT_NEAR(overlap, m.n == n.n ? 1.0 : 0.0, 1e-9);
        }
    }
}

TEST_P(EveryState, IsEvenOrOddWithNNodes)
{
    for (const Root& root : Roots()) {
        SCOPED_TRACE(testing::Message() << "n " << root.n);
        const Eigenfunction psi = EigenfunctionOf(root);
        // Even n must be symmetric, odd n antisymmetric.
        const double sign = root.n % 2 == 0 ? 1 : -1;
        for (double x : {0.1, 0.5, 0.99, 1.0, 1.7, 2.5})
            EXPECT_NEAR(Psi(psi, -x), sign * Psi(psi, x), 1e-14);

        int nodes = 0;
        // Samples run from −2.9995 to 3.0005 at half-step offsets, so none falls on x = 0 where
        // odd states vanish; each sign change counts one node.
        double previous = Psi(psi, -3);
        for (int i = 0; i <= 6000; ++i) {
            const double value = Psi(psi, -3 + (i + 0.5) / 1000);
            nodes += (value < 0) != (previous < 0);
            previous = value;
        }
        EXPECT_EQ(nodes, root.n);
    }
}

TEST_P(EveryState, IsDrawnAcrossThePictureOverItsEnergyLine)
{
    for (const Root& root : Roots()) {
        SCOPED_TRACE(testing::Message() << "n " << root.n);
        const std::vector<CurvePoint> curve = EigenfunctionCurve(root);
        // 257 points are 256 steps from −XMax to XMax, with index 128 in the middle.
        ASSERT_EQ(curve.size(), 257u);
        EXPECT_DOUBLE_EQ(curve.front().x, -XMax);
        EXPECT_NEAR(curve.back().x, XMax, 1e-12);
        EXPECT_NEAR(curve[128].x, 0, 1e-12);
        const Eigenfunction psi = EigenfunctionOf(root);
        for (const CurvePoint& p : curve)
            EXPECT_NEAR(p.y, root.E + 3.6 * Psi(psi, p.x), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, EveryState, ::testing::Values(2.0, 7.0, 9.87, 22.21, 35.0));

} // namespace
} // namespace trough
