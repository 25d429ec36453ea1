// The energies of the bound states against the roots of the textbook's equations
// η = ξ tan ξ and η = −ξ cot ξ with η = √(V0 − ξ²), solved here by bisection.
#include "trough/wellroot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace trough {
namespace {

constexpr double halfPi = std::numbers::pi / 2;

// The ξ of state n, to within 1e-12; the branch rises from 0 and the circle
// falls to 0 across the part of the interval inside the circle.
double BisectedXi(double V0, long n)
{
    const auto gap = [&](double xi) {
        const double branch = n % 2 == 0 ? xi * std::tan(xi) : -xi / std::tan(xi);
        return branch - std::sqrt(V0 - xi * xi);
    };
    double lo = n * halfPi, hi = std::min((n + 1) * halfPi, std::sqrt(V0));
    while (hi - lo > 1e-12) {
        const double mid = (lo + hi) / 2;
        (gap(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(Eigenvalue, IsTheCrossingOfCircleAndBranchForEveryState)
{
    // Heights near the appearance of the second, third and fourth states included.
    for (double V0 : {1.0, 2.0, 2.46, 2.47, 2.5, 7.0, 9.86, 9.87, 10.0, 22.2, 22.21, 30.0, 35.0, 35.99}) {
        const Well well = MakeWell(V0);
        for (long n = 0; n <= well.NTop; ++n) {
            SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", n " << n);
            const Root root = FindRoot(well, n);
            const double xi = BisectedXi(V0, n);
            EXPECT_NEAR(root.k, xi, 2e-12);
            EXPECT_NEAR(root.E, xi * xi, 1e-10);
            EXPECT_NEAR(root.Kappa, std::sqrt(V0 - xi * xi), 1e-7);
        }
    }
}

TEST(Eigenvalue, MatchesTheTextbookFigures)
{
    struct Case { double V0; long n; double E, tolerance; };
    for (const Case& c : {Case{7, 0, 1.28, 0.005}, Case{7, 1, 4.73, 0.005}, Case{35, 0, 1.80, 0.005},
                          Case{35, 1, 7.14, 0.005}, Case{35, 2, 15.80, 0.005}, Case{35, 3, 27.11, 0.005},
                          Case{2.5, 1, 1.581 * 1.581, 0.002}}) {
        SCOPED_TRACE(testing::Message() << "V0 " << c.V0 << ", n " << c.n);
        EXPECT_NEAR(FindRoot(MakeWell(c.V0), c.n).E, c.E, c.tolerance);
    }
    EXPECT_NEAR(FindRoot(MakeWell(7), 0).k, 1.130, 0.0005);
}

// Every height a student can reach, and heights closer and closer to those at
// which a state appears: the root stays in its interval below the top of the well.
std::vector<double> SweptHeights()
{
    std::vector<double> heights;
    for (long i = 100; i < 3600; ++i)
        heights.push_back(i / 100.0);
    for (long n = 1; n <= 3; ++n) {
        const double threshold = std::pow(n * halfPi, 2);
        for (double delta : {1e-3, 1e-6, 1e-9, 1e-12, 1e-15}) {
            heights.push_back(threshold * (1 + delta));
            heights.push_back(threshold * (1 - delta));
        }
        heights.push_back(threshold);
        heights.push_back(std::nextafter(threshold, 100.0));
        heights.push_back(std::nextafter(std::nextafter(threshold, 100.0), 100.0));
    }
    return heights;
}

TEST(Eigenvalue, LiesInItsIntervalStrictlyBelowTheTopWithRealKappa)
{
    for (double V0 : SweptHeights()) {
        const Well well = MakeWell(V0);
        for (long n = 0; n <= well.NTop; ++n) {
            SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", n " << n);
            const Root root = FindRoot(well, n);
            EXPECT_EQ(root.parity, n % 2 == 0 ? Parity::Even : Parity::Odd);
            EXPECT_GE(root.k, n * halfPi);
            EXPECT_LT(root.k, (n + 1) * halfPi);
            EXPECT_LT(root.E, V0);
            EXPECT_GT(root.Kappa, 0);
            EXPECT_TRUE(std::isfinite(root.Kappa));
        }
    }
}

TEST(SecantSearch, ShowsAFewStepsInsideTheIntervalEndingNearTheRoot)
{
    for (double V0 : SweptHeights()) {
        const Well well = MakeWell(V0);
        for (long n = 0; n <= well.NTop; ++n) {
            SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", n " << n);
            const Root root = FindRoot(well, n);
            ASSERT_FALSE(root.steps.empty());
            ASSERT_LE(root.steps.size(), 8u);
            for (const SecantStep& s : root.steps) {
                EXPECT_GE(s.xi, n * halfPi);
                EXPECT_LE(s.xi, (n + 1) * halfPi);
            }
            for (std::size_t i = 0; i + 1 < root.steps.size(); ++i)
                EXPECT_GE(std::fabs(root.steps[i].d), SecantStop);
            EXPECT_LT(std::fabs(root.steps.back().d), SecantStop);
            EXPECT_NEAR(root.steps.back().xi, root.k, SecantStop);
        }
    }
}

// The plain search, run by hand from the middle and the better quarter point of
// (nπ/2 + 0.0001, (n+1)π/2 − 0.0001), the new point replacing the worse one.
TEST(SecantSearch, TakesTheStepsOfThePlainSearchAtOrdinaryHeights)
{
    struct Case { double V0; long n; std::size_t steps; double last; };
    for (const Case& c : {Case{7, 0, 3, 1.1296568473900606}, Case{7, 1, 3, 2.175918242071},
                          Case{30, 2, 2, 3.9158480751478058}, Case{35, 2, 4, 3.975505622572764},
                          Case{35, 3, 3, 5.206998984749693}}) {
        SCOPED_TRACE(testing::Message() << "V0 " << c.V0 << ", n " << c.n);
        const Root root = FindRoot(MakeWell(c.V0), c.n);
        EXPECT_EQ(root.steps.size(), c.steps);
        EXPECT_NEAR(root.steps.back().xi, c.last, 1e-12);
    }
}

TEST(SecantSearch, RefusesAStateTheWellDoesNotHold)
{
    const Well well = MakeWell(7);   // states 0 and 1
    EXPECT_THROW(FindRoot(well, -1), std::out_of_range);
    EXPECT_THROW(FindRoot(well, 2), std::out_of_range);
    EXPECT_NO_THROW(FindRoot(well, 1));
}

} // namespace
} // namespace trough
