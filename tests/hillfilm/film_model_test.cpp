// The question of V0/E, the grid and the read-outs the film prints.
#include "hillfilm/filmmodel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hillfilm {
namespace {

// Ratios from −4 to 4 inclusive are kept. Beyond them the ratio is clamped to the nearer limit and
// clamped is set to +1 or −1. NaN gives 0, unclamped. V0 is half the ratio, for example 1.2 gives
// 0.6.
TEST(CheckRatio, AcceptsTheLimitsAndClampsBeyondThemToTheNearerOne)
{
    struct Case { double entered, ratio; int clamped; };
    for (const Case c : {Case{4, 4, 0}, Case{-4, -4, 0}, Case{1.2, 1.2, 0}, Case{0, 0, 0},
                         Case{4.01, 4, +1}, Case{800, 4, +1}, Case{-5, -4, -1}, Case{std::nan(""), 0, 0}}) {
        SCOPED_TRACE(c.entered);
        const RatioAnswer a = CheckRatio(c.entered);
        EXPECT_EQ(a.ratio, c.ratio);
        EXPECT_EQ(a.clamped, c.clamped);
        EXPECT_EQ(a.V0(), 0.5 * c.ratio);
    }
    EXPECT_DOUBLE_EQ(startHillHeight / E, 1.2);
}

TEST(Grid, SpansTheDomainAndPutsNoPointOnAnEndOfTheHill)
{
    EXPECT_EQ(GridX(0), xMin);
    EXPECT_NEAR(GridX(nGrid), xMax, 1e-12);
    long onHill = 0;
    // No grid point lies within 1e-3 of either hill end, so the count does not depend on how the
    // ends are treated.
    for (long i = 0; i <= nGrid; ++i) {
        const double x = GridX(i);
        EXPECT_GT(std::fabs(x), 1e-3);
        EXPECT_GT(std::fabs(x - hillWidth), 1e-3);
        onHill += HillPotential(x, 1.0) == 1.0;
    }
    EXPECT_EQ(onHill, 18);   // 4/dx = 18.3
}

TEST(HillPotential, HasTheHeightOnTheHillWithBothEndsIncluded)
{
    struct Case { double x, V; };
    // The height holds on 0..4 with both ends included, and 1e-9 beyond either end gives 0.
    for (const Case c : {Case{0, -2}, Case{4, -2}, Case{2, -2}, Case{-1e-9, 0}, Case{4 + 1e-9, 0}, Case{-30, 0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(HillPotential(c.x, -2), c.V);
    }
}

TEST(Readouts, PrintTheTimeWithTwoDecimalsAndTheTransmittanceInPerCentWithOne)
{
    EXPECT_EQ(TimeText(0), "Time = 0.00");
    EXPECT_EQ(TimeText(7.5), "Time = 7.50");
    EXPECT_EQ(TimeText(123.456), "Time = 123.46");
    // 0.9999896 is 99.99896 %, which rounds to "100.0". 0.0027 is 0.27 %, which rounds to "0.3".
    EXPECT_EQ(TransmittanceText(0.9999896), "100.0");
    EXPECT_EQ(TransmittanceText(0.1260338), "12.6");
    EXPECT_EQ(TransmittanceText(0.0027), "0.3");
    EXPECT_EQ(TransmittanceText(0), "0.0");
}

} // namespace
} // namespace hillfilm
