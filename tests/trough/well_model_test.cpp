// Which heights make a well, and how many bound states each holds.
#include "trough/wellmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace trough {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(WellHeight, IsAcceptedFromOneUpToButNotIncluding36)
{
    for (double V0 : {1.0, 2.0, 7.0, 35.0, 35.999}) {
        SCOPED_TRACE(V0);
        EXPECT_TRUE(IsWellHeight(V0));
        EXPECT_DOUBLE_EQ(MakeWell(V0).Radius, std::sqrt(V0));
    }
}

// Zero and below would make the search divide by κ = 0 or never end.
TEST(WellHeight, IsRejectedWhenNoWellOrTooDeepForThePictures)
{
    for (double V0 : {0.0, -0.0, -1.0, -35.0, 0.5, 0.999, 36.0, 36.0001, 100.0, inf, -inf, nan}) {
        SCOPED_TRACE(V0);
        EXPECT_FALSE(IsWellHeight(V0));
        EXPECT_THROW(MakeWell(V0), std::invalid_argument);
    }
}

TEST(WellHeight, RejectedIsReplacedByTheNearestOfferedHeight)
{
    struct Case { double entered, offered; };
    for (const Case& c : {Case{36, 35}, Case{1000, 35}, Case{inf, 35}, Case{0, 1}, Case{-3, 1},
                          Case{-inf, 1}, Case{nan, 1}, Case{7, 7}, Case{1, 1}}) {
        SCOPED_TRACE(c.entered);
        EXPECT_EQ(HeightToOffer(c.entered), c.offered);
    }
}

// A new state appears each time √V0 passes a multiple of π/2.
TEST(BoundStateCount, GrowsByOneAsTheRadiusPassesEachMultipleOfHalfPi)
{
    struct Case { double V0; long states; };
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{2.46, 1}, Case{2.47, 2}, Case{7, 2},
                          Case{9.86, 2}, Case{9.87, 3}, Case{22.2, 3}, Case{22.21, 4}, Case{35, 4},
                          Case{35.999, 4}}) {
        SCOPED_TRACE(c.V0);
        EXPECT_EQ(MakeWell(c.V0).NTop + 1, c.states);
    }
}

TEST(BoundStateCount, CountsAStateOnlyOnceItLiesBelowTheTop)
{
    for (long n = 1; n <= 3; ++n) {
        const double threshold = std::pow(n * std::numbers::pi / 2, 2);
        SCOPED_TRACE(n);
        EXPECT_EQ(MakeWell(threshold * (1 - 1e-12)).NTop, n - 1);
        EXPECT_EQ(MakeWell(threshold * (1 + 1e-12)).NTop, n);
    }
}

} // namespace
} // namespace trough
