// The ξ–η diagram: branches cut at the top of the diagram, the quarter circle,
// and the root function whose zeros are their crossings.
#include "trough/wellcurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace trough {
namespace {

constexpr double pi = std::numbers::pi;

// η of the branch at ξ: ξ·tan ξ for even parity, −ξ·cot ξ for odd.
double BranchEta(Parity parity, double xi)
{
    return parity == Parity::Even ? xi * std::sin(xi) / std::cos(xi) : -xi * std::cos(xi) / std::sin(xi);
}

TEST(Branches, AlternateEvenAndOddFromEachMultipleOfHalfPiUpToTheTop)
{
    struct Case { double rmax; std::size_t branches; };
    // Branch j starts at jπ/2 up to rmax: for 6 the starts are 0, π/2, π and 3π/2 (2π ≈ 6.28 is
    // past it), for 2.5 only 0 and π/2, and for π three, so a start exactly at the top counts.
    for (const Case& c : {Case{6.0, 4}, Case{2.5, 2}, Case{pi, 3}}) {
        SCOPED_TRACE(c.rmax);
        const std::vector<Branch> branches = Branches(c.rmax);
        ASSERT_EQ(branches.size(), c.branches);
        for (std::size_t j = 0; j < branches.size(); ++j) {
            SCOPED_TRACE(j);
            const std::vector<XiEta>& p = branches[j].points;
            EXPECT_EQ(branches[j].parity, j % 2 == 0 ? Parity::Even : Parity::Odd);
            EXPECT_NEAR(p.front().xi, j * pi / 2, 1e-15);
            EXPECT_EQ(p.front().eta, 0);
            for (std::size_t i = 1; i < p.size(); ++i) {
                EXPECT_GT(p[i].xi, p[i - 1].xi);
                EXPECT_LE(p[i].eta, c.rmax);
            }
            // The first point is pinned to η = 0 and the last is the cut at the top, so only the
            // points between are checked against the formula.
            for (std::size_t i = 1; i + 1 < p.size(); ++i)
                EXPECT_NEAR(p[i].eta, BranchEta(branches[j].parity, p[i].xi), 1e-12);
        }
    }
}

// The last piece of a branch running off the top ends on the top, between the
// last sample below it and the first one above.
TEST(Branches, AreCutWhereTheyReachTheTop)
{
    // Samples lie π/256 apart in ξ, so the cut must fall inside the step where the formula passes
    // rmax.
    const double rmax = 6.0, step = pi / 256;
    for (const Branch& b : Branches(rmax)) {
        const XiEta& last = b.points.back();
        const XiEta& before = b.points[b.points.size() - 2];
        EXPECT_EQ(last.eta, rmax);
        EXPECT_GT(last.xi, before.xi);
        EXPECT_LT(last.xi, before.xi + step);
        EXPECT_LT(BranchEta(b.parity, before.xi), rmax);
        EXPECT_GT(BranchEta(b.parity, before.xi + step), rmax);
    }
}

TEST(QuarterCircle, RunsFromTheTopToTheAxisOnTheCircle)
{
    const double R = std::sqrt(7.0);
    const std::vector<XiEta> points = QuarterCircle(R);
    // 129 points are 128 steps from the top to the axis.
    ASSERT_EQ(points.size(), 129u);
    EXPECT_EQ(points.front().xi, 0);
    EXPECT_EQ(points.front().eta, R);
    EXPECT_NEAR(points.back().xi, R, 1e-15);
    EXPECT_NEAR(points.back().eta, 0, 1e-15);
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_NEAR(std::hypot(points[i].xi, points[i].eta), R, 1e-14);
        EXPECT_GT(points[i].xi, points[i - 1].xi);
    }
}

// In each interval fnF falls through zero once, where the circle meets the branch.
TEST(RootFunction, FallsThroughZeroOnceWhereCircleMeetsBranch)
{
    const double R = std::sqrt(35.0);
    for (long n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const Parity parity = n % 2 == 0 ? Parity::Even : Parity::Odd;
        int crossings = 0;
        // fnF starts positive at nπ/2 and must fall at each of the 1000 steps to (n+1)π/2.
        double previous = fnF(R, parity, n * pi / 2);
        EXPECT_GT(previous, 0);
        for (int i = 1; i <= 1000; ++i) {
            const double xi = (n + i / 1000.0) * pi / 2;
            const double f = fnF(R, parity, xi);
            EXPECT_LT(f, previous);
            // At the step where fnF reaches zero, the branch one step back still lies under the
            // circle and above the axis, and here on or past it; fmax keeps the square root real
            // once ξ exceeds R.
            if (previous > 0 && f <= 0) {
                ++crossings;
                const double before = xi - pi / 2000;
                EXPECT_GT(BranchEta(parity, before), 0);
                EXPECT_LT(BranchEta(parity, before), std::sqrt(R * R - before * before));
                EXPECT_GE(BranchEta(parity, xi), std::sqrt(std::fmax(R * R - xi * xi, 0)));
            }
            previous = f;
        }
        EXPECT_EQ(crossings, 1);
    }
}

} // namespace
} // namespace trough
