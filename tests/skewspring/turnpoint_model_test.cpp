// The turning point against the root of the quadratic in x², and the guard on
// the coefficient that keeps Newton's steps finite.
#include "skewspring/turnpoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace skewspring {
namespace {

// A·x⁴ + x²/2 = E as a quadratic in x², its positive root written without cancellation.
double ClosedFormTurningPoint(double A, double E)
{
    return std::sqrt(2 * E / (0.5 + std::sqrt(0.25 + 4 * A * E)));
}

TEST(TurnPoint, IsTheRootOfThePotentialAtTheEnergy)
{
    for (double A : {0.02, 0.5, 2.0})
        for (double E : {0.01, 0.51, 3.0, 8.0, 1e6}) {
            SCOPED_TRACE(testing::Message() << "A " << A << ", E " << E);
            // Newton's last step was below 1e-4, and its error is about that squared.
            EXPECT_NEAR(TurnPoint(A, E), ClosedFormTurningPoint(A, E), 1e-7);
        }
}

TEST(TurnPoint, IsTheHarmonicOneWithoutTheQuarticTerm)
{
    for (double E : {0.5, 1.5, 8.0}) {
        SCOPED_TRACE(E);
        EXPECT_EQ(TurnPoint(0, E), std::sqrt(2 * E));
    }
}

TEST(TurnPoint, IsZeroAtAndBelowTheBottomOfThePotential)
{
    for (double A : {0.0, 0.02, 2.0}) {
        SCOPED_TRACE(A);
        EXPECT_EQ(TurnPoint(A, 0), 0.0);
        EXPECT_EQ(TurnPoint(A, -0.3), 0.0);
    }
}

// A negative coefficient makes the slope 4A·x³ + x vanish at x² = −1/(4A), where
// Newton's step divided by zero and never ended; such an A is read as 0, one
// above 2 as 2, as the coefficient dialog admits them.
TEST(TurnPoint, TakesACoefficientOutsideTheDialogsRangeAtItsNearestLimit)
{
    for (double E : {0.5, 2.0, 8.0}) {
        SCOPED_TRACE(E);
        EXPECT_EQ(TurnPoint(-0.1, E), TurnPoint(0, E));
        EXPECT_EQ(TurnPoint(-1 / (8 * E), E), TurnPoint(0, E));   // the slope's zero at √(2E)
        EXPECT_EQ(TurnPoint(std::nan(""), E), TurnPoint(0, E));
        EXPECT_EQ(TurnPoint(7, E), TurnPoint(2, E));
    }
}

TEST(TurnPoint, EndsForEnergiesFarBeyondThePicture)
{
    const double x = TurnPoint(2, 1e300);
    EXPECT_NEAR(x, ClosedFormTurningPoint(2, 1e300), 1e-8 * x);
    EXPECT_EQ(TurnPoint(2, std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

TEST(ClampQuarticA, OffersTheNearestEndOfZeroToTwo)
{
    struct Case { double typed, offered; };
    for (const Case& c : {Case{0.02, 0.02}, Case{0, 0}, Case{2, 2}, Case{2.5, 2}, Case{-0.3, 0}, Case{-1e9, 0}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ClampQuarticA(c.typed), c.offered);
    }
    EXPECT_EQ(ClampQuarticA(std::nan("")), QuarticAMin);
}

} // namespace
} // namespace skewspring
