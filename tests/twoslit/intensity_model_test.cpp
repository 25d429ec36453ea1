// The slit intensities against closed forms of the geometry: the exact hyperbolas of
// equal path difference for two slits, the paraxial phases for three, and a direct sum
// of the slits' phasors in extended precision for all of them.
#include "twoslit/intensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace twoslit {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double L = 5.0, lambda = 6.33e-7, d = 5e-4;
constexpr double Fringe = lambda * L / d;   // λL/d, the fringe spacing
constexpr double Y = 2 * Fringe;

TEST(SingleSlit, IsDarkAtEveryMultipleOfTheFringeSpacingAndBrightInTheMiddle)
{
    EXPECT_DOUBLE_EQ(SingleSlitIntensity(0.0), 1.0);
    for (double m : {-2.0, -1.0, 1.0, 2.0})
        EXPECT_NEAR(SingleSlitIntensity(m * Fringe), 0.0, 1e-12) << m;
}

// Between the zeros the side lobe peaks where tan φ = φ, at sin φ/φ = cos φ, so
// its height is cos²φ = 1/(1 + φ²).
TEST(SingleSlit, PeaksInItsFirstSideLobeWhereTanPhiEqualsPhi)
{
    double phi = 4.5;
    for (int i = 0; i < 50; ++i)
        phi -= (std::tan(phi) - phi) / (1 / std::pow(std::cos(phi), 2) - 1);
    const double y = phi * Fringe / pi;
    EXPECT_NEAR(SingleSlitIntensity(y), 1 / (1 + phi * phi), 1e-12);
    EXPECT_LT(SingleSlitIntensity(y * 0.999), SingleSlitIntensity(y));
    EXPECT_LT(SingleSlitIntensity(y * 1.001), SingleSlitIntensity(y));
}

// (sin φ/φ)² = 1 − φ²/3 + 2φ⁴/45 − …: no 0/0 at the centre and no step near it.
TEST(SingleSlit, IsSmoothThroughTheCentre)
{
    for (double phi : {1e-300, 1e-12, 1e-8, 0.99e-4, 1e-4, 1.01e-4, 1e-3}) {
        const double y = phi * Fringe / pi;
        const double series = 1 - phi * phi / 3 + 2 * std::pow(phi, 4) / 45;
        EXPECT_NEAR(SingleSlitIntensity(y), series, 1e-15) << phi;
        EXPECT_EQ(SingleSlitIntensity(-y), SingleSlitIntensity(y)) << phi;
    }
}

// The points of the screen whose distances from the two slits differ by `diff`
// lie on a hyperbola with foci ±d/2: y = a√(1 + L²/b²), a = diff/2, b² = (d/2)² − a².
double HeightOfPathDifference(double diff)
{
    const double a = diff / 2, b2 = d * d / 4 - a * a;
    return a * std::sqrt(1 + L * L / b2);
}

TEST(DoubleSlit, IsBrightWhereThePathsDifferByWholeWavelengths)
{
    for (double m : {-2.0, -1.0, 0.0, 1.0, 2.0})
        EXPECT_NEAR(DoubleSlitIntensity(HeightOfPathDifference(m * lambda)), 1.0, 1e-12) << m;
}

TEST(DoubleSlit, IsDarkWhereThePathsDifferByHalfAWavelength)
{
    for (double m : {-2.5, -1.5, -0.5, 0.5, 1.5})
        EXPECT_NEAR(DoubleSlitIntensity(HeightOfPathDifference(m * lambda)), 0.0, 1e-12) << m;
}

// In the paraxial limit the outer slits are ±β out of phase with the middle one,
// β = kyd/L, and the middle one leads by δ = kd²/(2L) (its path is shorter by about
// d²/2L): I = |1 + 2e^{iδ}cos β|²/9 = (1 + 4 cos β cos δ + 4 cos²β)/9.
constexpr double k = 2 * pi / lambda;
const double delta = k * d * d / (2 * L);

TEST(TripleSlit, ReachesTheNearFieldPrincipalMaximaAtWholeFringes)
{
    for (double m : {-2.0, -1.0, 0.0, 1.0, 2.0})
        EXPECT_NEAR(TripleSlitIntensity(m * Fringe), (5 + 4 * std::cos(delta)) / 9, 1e-6) << m;
}

// With cos β = −cos δ/2 the intensity is at its least, sin²δ/9: the zeros of the
// far field, lifted a little by the middle slit's lead.
TEST(TripleSlit, FallsToSinSquaredDeltaOverNineBetweenTheMaxima)
{
    const double beta = std::acos(-std::cos(delta) / 2);
    for (double m : {0.0, 1.0, -1.0}) {
        for (double b : {beta, 2 * pi - beta}) {
            const double y = (b / (2 * pi) + m) * Fringe;
            EXPECT_NEAR(TripleSlitIntensity(y), std::pow(std::sin(delta), 2) / 9, 1e-6) << y / Fringe;
            EXPECT_LT(TripleSlitIntensity(y), TripleSlitIntensity(y * 1.01));
            EXPECT_LT(TripleSlitIntensity(y), TripleSlitIntensity(y * 0.99));
        }
    }
}

// Halfway between the principal maxima the outer slits are in phase with each other
// and opposite to the middle: the far field's 1/9, here (5 − 4 cos δ)/9.
TEST(TripleSlit, HasItsSecondaryMaximumHalfwayBetweenPrincipalOnes)
{
    for (double m : {-1.5, -0.5, 0.5, 1.5}) {
        const double y = m * Fringe;
        EXPECT_NEAR(TripleSlitIntensity(y), (5 - 4 * std::cos(delta)) / 9, 1e-6) << m;
        EXPECT_GT(TripleSlitIntensity(y), TripleSlitIntensity(y + 0.01 * Fringe));
        EXPECT_GT(TripleSlitIntensity(y), TripleSlitIntensity(y - 0.01 * Fringe));
    }
}

// |Σ e^{ik s_j}|² / n² with the distances s_j in extended precision, where their
// plain differences keep the phase.
double PhasorSum(double y, const std::vector<long double>& slits)
{
    const long double kl = 2 * std::numbers::pi_v<long double> / lambda;
    std::complex<long double> sum = 0;
    for (long double s : slits) {
        const long double path = std::sqrt((y - s) * (y - s) + (long double)L * L) - (long double)L;
        sum += std::polar(1.0L, kl * path);
    }
    return static_cast<double>(std::norm(sum) / (slits.size() * slits.size()));
}

TEST(SlitIntensities, EqualTheDirectSumOfTheSlitsWavesAcrossTheScreen)
{
    for (int j = -200; j <= 200; ++j) {
        const double y = j * Y / 200;
        SCOPED_TRACE(y);
        EXPECT_NEAR(DoubleSlitIntensity(y), PhasorSum(y, {-d / 2.0L, d / 2.0L}), 1e-9);
        EXPECT_NEAR(TripleSlitIntensity(y), PhasorSum(y, {-(long double)d, 0.0L, (long double)d}), 1e-9);
    }
}

// The number of slits is clamped to 1 … 3: a count outside it never gives an
// intensity that is zero everywhere, on which the photon sampler would never stop.
TEST(SlitIntensities, TakeACountBelowOneAsOneSlitAndAboveThreeAsThree)
{
    const double y = 0.3 * Fringe;
    EXPECT_EQ(Intensity(y, 0), SingleSlitIntensity(y));
    EXPECT_EQ(Intensity(y, 1), SingleSlitIntensity(y));
    EXPECT_EQ(Intensity(y, 2), DoubleSlitIntensity(y));
    EXPECT_EQ(Intensity(y, 3), TripleSlitIntensity(y));
    EXPECT_EQ(Intensity(y, 9), TripleSlitIntensity(y));
}

} // namespace
} // namespace twoslit
