// Photons on the screen: the rejection sampler step by step, a million arrivals
// against the intensity (χ² over the bins) and the histogram's bars against the
// curve they are drawn beside, and the dots' pixels.
#include "twoslit/histogram.h"
#include "twoslit/intensity.h"
#include "twoslit/photons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace twoslit {
namespace {

constexpr double Y = 2 * 6.33e-7 * 5.0 / 5e-4;
constexpr double Bin = 2 * Y / 100;

// Hands out the given numbers in turn.
UniformSource Script(std::vector<double> numbers)
{
    return [numbers, next = std::size_t{0}]() mutable { return numbers.at(next++); };
}

// Uniform doubles in [0, 1) from 53 random bits.
UniformSource Seeded(std::uint64_t seed)
{
    return [gen = std::mt19937_64(seed)]() mutable { return static_cast<double>(gen() >> 11) * 0x1.0p-53; };
}

TEST(SampleY, KeepsTheFirstCandidateWhoseSecondNumberFallsBelowItsIntensity)
{
    for (int slits : {1, 2, 3}) {
        SCOPED_TRACE(slits);
        const double u1 = 0.3, y1 = (2 * u1 - 1) * Y;
        const double u2 = 0.55, y2 = (2 * u2 - 1) * Y;
        const double i1 = Intensity(y1, slits), i2 = Intensity(y2, slits);
        EXPECT_DOUBLE_EQ(SampleY(slits, Script({u1, i1, u2, i2 * 0.999})), y2);
        EXPECT_DOUBLE_EQ(SampleY(slits, Script({u1, i1 * 0.999})), y1);
    }
}

TEST(SampleY, SpansTheWholeScreenFromItsBottomEdgeUpToItsTop)
{
    EXPECT_DOUBLE_EQ(SampleY(2, Script({0.0, 0.0})), -Y);
    const double top = SampleY(2, Script({std::nextafter(1.0, 0.0), 0.0}));
    EXPECT_LT(top, Y);
    EXPECT_NEAR(top, Y, 1e-15);
}

// Simpson's rule for the intensity over [a, b].
double Integral(int slits, double a, double b)
{
    constexpr int n = 64;
    const double h = (b - a) / n;
    double s = Intensity(a, slits) + Intensity(b, slits);
    for (int i = 1; i < n; ++i)
        s += (i % 2 ? 4 : 2) * Intensity(a + i * h, slits);
    return s * h / 3;
}

// Bin h gathers the heights nearest to −Y + h·Bin: half a bin at either end.
double BinLow(long h) { return std::max(-Y, -Y + (h - 0.5) * Bin); }
double BinHigh(long h) { return std::min(Y, -Y + (h + 0.5) * Bin); }

constexpr long Photons = 1'000'000;

// One run of a million photons per number of slits, shared by the tests below.
const PhotonCounts& MillionPhotons(int slits)
{
    static std::map<int, PhotonCounts> runs;
    auto [it, added] = runs.try_emplace(slits);
    if (added) {
        const UniformSource rnd = Seeded(20240 + static_cast<std::uint64_t>(slits));
        for (long i = 0; i < Photons; ++i)
            CountPhoton(it->second, SampleY(slits, rnd));
    }
    return it->second;
}

class MillionPhotonRun : public ::testing::TestWithParam<int> {};

// With 100 degrees of freedom χ² exceeds 149 once in a thousand runs; a curve
// shifted by half a bin or a wrong acceptance gives thousands.
TEST_P(MillionPhotonRun, FillsTheBinsAsTheIntensityPredicts)
{
    const int slits = GetParam();
    const PhotonCounts& run = MillionPhotons(slits);
    ASSERT_EQ(run.total, Photons);
    double whole = 0;
    for (long h = 0; h <= 100; ++h)
        whole += Integral(slits, BinLow(h), BinHigh(h));
    double chi2 = 0;
    for (long h = 0; h <= 100; ++h) {
        const double expected = Photons * Integral(slits, BinLow(h), BinHigh(h)) / whole;
        const double diff = static_cast<double>(run.Counts[static_cast<std::size_t>(h)]) - expected;
        chi2 += diff * diff / expected;
    }
    EXPECT_LT(chi2, 149.0);
}

// Each bar, over the heights it covers, stands as long as the curve's mean there,
// within five standard deviations of its count and the 1% by which the count
// scales round the mean intensity.
TEST_P(MillionPhotonRun, DrawsBarsThatMeetTheIntensityCurveBesideThem)
{
    const int slits = GetParam();
    const PhotonCounts& run = MillionPhotons(slits);
    const std::vector<HistogramBar> bars = HistogramBars(run, slits);
    ASSERT_EQ(bars.size(), 101u);
    for (std::size_t h = 0; h < bars.size(); ++h) {
        SCOPED_TRACE(h);
        const HistogramBar& bar = bars[h];
        EXPECT_NEAR(bar.yLow, BinLow(static_cast<long>(h)), 1e-15);
        EXPECT_NEAR(bar.yHigh, BinHigh(static_cast<long>(h)), 1e-15);
        const double mean = Integral(slits, bar.yLow, bar.yHigh) / (bar.yHigh - bar.yLow);
        const double count = static_cast<double>(run.Counts[h]);
        const double sigma = count > 0 ? bar.length / std::sqrt(count) : 0.0;
        EXPECT_NEAR(bar.length, mean, 5 * sigma + 0.01 * mean + 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Slits, MillionPhotonRun, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "Slits"; });

TEST(PlaceDot, KeepsEveryDotInsideThePictureWithTheLowestHeightOnTop)
{
    struct Case { double y, u; long x, row; };
    constexpr long W = 191, H = 400;
    const double justBelow1 = std::nextafter(1.0, 0.0);
    for (const Case& c : {Case{-Y, 0.0, 0, 0}, Case{0.0, 0.5, 95, 200},
                          Case{std::nextafter(Y, 0.0), justBelow1, W - 1, H - 1},
                          Case{Y - Bin / 1000, 1 - 1e-4, W - 1, H - 1}, Case{Y, 1.0, W - 1, H - 1}}) {
        SCOPED_TRACE(testing::Message() << "y/Y " << c.y / Y << ", u " << c.u);
        const Dot dot = PlaceDot(c.y, c.u, W, H);
        EXPECT_EQ(dot.x, c.x);
        EXPECT_EQ(dot.y, c.row);
    }
}

TEST(SecondsPerPhoton, PaceRunsOfOneTenAndSeventeenSeconds)
{
    struct Case { long N; double seconds; };
    for (const Case& c : {Case{100, 0.95}, Case{2000, 10.0}, Case{10000, 16.7}})
        EXPECT_NEAR(c.N * SecondsPerPhoton(c.N), c.seconds, 0.05) << c.N;
}

} // namespace
} // namespace twoslit
