// The regularised sum against the series itself, summed over Hermite functions,
// and its approach to δ(x − y) as s → 1.
#include "spring/completeness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spring {
namespace {

// Σ s^n·u_n(x)·u_n(y), the normalised u_n by their three-term recurrence, until
// s^n is below 1e-18.
double SeriesSum(double x, double y, double s)
{
    // π^{−1/4} normalises u_0 = π^{−1/4}·e^{−x²/2}.
    const double u0 = std::pow(std::numbers::pi, -0.25);
    double ux = u0 * std::exp(-x * x / 2), uy = u0 * std::exp(-y * y / 2);
    double uxBelow = 0, uyBelow = 0;
    double sum = 0, power = 1;
    // The loop stops once s^n ≤ 1e-18: about 60 terms for s = 0.5 and about 394 for s = 0.9.
    for (int n = 0; power > 1e-18; ++n) {
        sum += power * ux * uy;
        power *= s;
        // u_{n+1} = √(2/(n+1))·x·u_n − √(n/(n+1))·u_{n−1}; at n = 0, b is 0, so the zero start of
        // the lower term never counts.
        const double a = std::sqrt(2.0 / (n + 1)), b = std::sqrt(n / (n + 1.0));
        const double uxNext = a * x * ux - b * uxBelow, uyNext = a * y * uy - b * uyBelow;
        uxBelow = ux;
        uyBelow = uy;
        ux = uxNext;
        uy = uyNext;
    }
    return sum;
}

TEST(RegularisedSum, IsTheSeriesOfEigenfunctionProducts)
{
    for (double s : {0.5, 0.9})
        for (double y : {-0.9, -0.2, 0.0, 0.9})
            for (double x : {-1.0, -0.5, -0.16, 0.0, 0.3, 1.0}) {
                SCOPED_TRACE(testing::Message() << "s " << s << ", y " << y << ", x " << x);
                EXPECT_NEAR(RegularisedSum(x, y, s), SeriesSum(x, y, s), 1e-10);
            }
}

// The Gaussian in x has the variance σ² = (1 − s²)/(1 + s²) and, over the whole
// line, the weight √(2/(1 + s²))·e^{−y²(1 − s²)/(2(1 + s²))}, which tends to 1.
TEST(RegularisedSum, TendsToTheDeltaFunctionAsSApproachesOne)
{
    const double y = -0.2;
    // Starting both previous errors at 1 makes the first strength, s = 0.99, already land within
    // 0.2.
    double lastError = 1, lastSifted = 1;
    for (double s : {0.99, 0.999, 0.9999, 0.99999}) {
        SCOPED_TRACE(s);
        // Trapezoids over the curve's own points.
        double integral = 0, sifted = 0;
        for (long i = 0; i < CurvePoints; ++i) {
            // Trapezoid weights for a step of 0.001, halved at the two end points.
            const double w = (i == 0 || i == CurvePoints - 1) ? 0.0005 : 0.001;
            const double k = RegularisedSum(CurveX(i), y, s);
            integral += w * k;
            // Weighting by cos 3x checks the sifting property: the integral must tend to cos(3y).
            sifted += w * k * std::cos(3 * CurveX(i));
        }
        const double q = (1 - s * s) / (1 + s * s);
        // The numerical area must match the closed-form weight to 1e-9 before its approach to 1 is
        // judged.
        EXPECT_NEAR(integral, std::sqrt(2 / (1 + s * s)) * std::exp(-y * y * q / 2), 1e-9);
        const double error = std::fabs(integral - 1), siftError = std::fabs(sifted - std::cos(3 * y));
        // Each step of s, with 1 − s ten times smaller, must cut both errors at least fivefold.
        EXPECT_LT(error, 0.2 * lastError);
        EXPECT_LT(siftError, 0.2 * lastSifted);
        lastError = error;
        lastSifted = siftError;
    }
    EXPECT_LT(lastError, 1e-5);
    EXPECT_LT(lastSifted, 1e-4);
}

long PointsAboveHalfTheMaximum(const std::vector<double>& k)
{
    const double half = *std::max_element(k.begin(), k.end()) / 2;
    return std::count_if(k.begin(), k.end(), [half](double v) { return v > half; });
}

TEST(CompletenessCurve, PeaksHigherAndNarrowerNearYAsSApproachesOne)
{
    const double y = -0.2;
    struct Case { double s, height; };
    long lastWidth = CurvePoints + 1;
    for (const Case& c : {Case{0.9, 1.29}, Case{0.99, 4.0}, Case{0.999, 12.6}, Case{0.99999, 126}}) {
        SCOPED_TRACE(c.s);
        // The Gaussian's centre is 2sy/(1 + s²); for s = 0.5 and y = −0.2 this gives −0.2/1.25 =
        // −0.16, the value checked at the end.
        const double peakX = 2 * c.s * y / (1 + c.s * c.s);
        EXPECT_NEAR(RegularisedSum(peakX, y, c.s), c.height, 0.005 * c.height);

        const std::vector<double> k = CompletenessCurve(y, c.s);
        const long top = std::max_element(k.begin(), k.end()) - k.begin();
        // The allowance is half a grid step, since the maximum can only fall on a sampled point.
        EXPECT_NEAR(CurveX(top), peakX, 0.0005 + 1e-12);

        const double sigma = std::sqrt((1 - c.s * c.s) / (1 + c.s * c.s));
        const long width = PointsAboveHalfTheMaximum(k);
        // The full width at half maximum is 2√(2 ln 2)·σ ≈ 2.355σ; for s = 0.9, σ ≈ 0.324, so
        // about 763 points of 0.001 must stand above half.
        EXPECT_NEAR(width * 0.001, 2 * std::sqrt(2 * std::log(2.0)) * sigma, 0.002);
        EXPECT_LT(width, lastWidth);
        lastWidth = width;
    }
    const std::vector<double> wide = CompletenessCurve(y, 0.5);
    EXPECT_NEAR(CurveX(std::max_element(wide.begin(), wide.end()) - wide.begin()), -0.16, 0.0005 + 1e-12);
}

TEST(CompletenessCurve, DrawsTheSumAndZeroWhereItIsBelowAPixel)
{
    const double y = -0.2, s = 0.9;
    // The level below which the curve is drawn as zero; every sample must fall on the side of it
    // that its stored value shows.
    const double floor = std::exp(-5.0) / std::sqrt(std::numbers::pi * (1 - s * s));
    const std::vector<double> k = CompletenessCurve(y, s);
    ASSERT_EQ(k.size(), static_cast<std::size_t>(CurvePoints));
    EXPECT_DOUBLE_EQ(CurveX(0), -X);
    EXPECT_DOUBLE_EQ(CurveX(CurvePoints - 1), X);
    long cut = 0;
    for (long i = 0; i < CurvePoints; ++i) {
        const double exact = RegularisedSum(CurveX(i), y, s);
        if (k[static_cast<std::size_t>(i)] == 0) {
            ++cut;
            EXPECT_LE(exact, floor * (1 + 1e-12)) << "x = " << CurveX(i);
        } else {
            // Kept values must equal RegularisedSum exactly, not merely approximately.
            EXPECT_EQ(k[static_cast<std::size_t>(i)], exact);
            EXPECT_GE(exact, floor * (1 - 1e-12));
        }
    }
    // With s = 0.9 the tails must fall below the floor somewhere, so the cut is really exercised.
    EXPECT_GT(cut, 0);
}

TEST(RegularisedSum, GivesZeroWhereTheSeriesDiverges)
{
    // s = 1 and beyond, s = −1 and NaN all have to give 0 rather than an infinity or a NaN.
    for (double s : {1.0, 1.5, -1.0, std::nan("")}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(RegularisedSum(0.1, 0.1, s), 0.0);
        EXPECT_EQ(CurveValue(0.1, 0.1, s), 0.0);
    }
}

TEST(CheckS, DrawsFromOneHalfUpToFiveNinesAndRefusesOneWithTheTada)
{
    struct Case { double typed, offered; bool drawn, tada; };
    // Each case gives the value typed, the value offered back, whether it is drawn and whether the
    // fanfare sounds; values below 0.5 are offered as 0.5, those above 0.99999 as 1.
    const Case cases[] = {
        {0.9, 0.9, true, false},         {0.5, 0.5, true, false},
        {0.99999, 0.99999, true, false}, {0.4, 0.5, false, false},
        {0.999991, 1, false, true},      {1, 1, false, true},   // 1 offered back is refused again
        {5, 1, false, true},             {std::nan(""), 0.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const SChoice choice = CheckS(c.typed);
        EXPECT_EQ(choice.s, c.offered);
        EXPECT_EQ(choice.drawn, c.drawn);
        EXPECT_EQ(choice.tada, c.tada);
    }
}

TEST(ClampY, OffersPlusOrMinusNineTenthsForAPointOutsideThem)
{
    struct Case { double typed, offered; };
    for (const Case& c : {Case{-0.2, -0.2}, Case{0.9, 0.9}, Case{-0.9, -0.9}, Case{0.95, 0.9}, Case{-3, -0.9},
                          Case{0, 0}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ClampY(c.typed), c.offered);
    }
    // NaN compares false with every bound, so it is checked on its own: it must come back as
    // YLimit.
    EXPECT_EQ(ClampY(std::nan("")), YLimit);
}

} // namespace
} // namespace spring
