// The fifteen waves and their sum, against the waves written out term by term.
#include "bunchsum/packetsum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace bunchsum {
namespace {

constexpr double pi = std::numbers::pi;

// Wave n's amplitude and wave number, written from m = n − 8.
double Amp(int n) { return std::exp(-std::pow((n - 8) * 0.15 / 0.7, 2)); }
double K(int n) { return 1 + (n - 8) * 0.15; }

TEST(Waves, RunFromAnAlmostFlatWaveThroughTheStrongestToTheShortest)
{
    struct Case { int n; double k, a; };
    // Waves 1 and 15 lie seven steps either side of wave 8, so their amplitudes are equal at
    // exp(−2.25).
    for (const Case& c : {Case{1, -0.05, std::exp(-2.25)}, Case{8, 1.0, 1.0}, Case{15, 2.05, std::exp(-2.25)}}) {
        EXPECT_NEAR(WaveNumber(c.n), c.k, 1e-15) << c.n;
        EXPECT_NEAR(WaveAmp(c.n), c.a, 1e-15) << c.n;
    }
    // exp(−2.25) ≈ 0.1054, which lies within 0.0005 of 0.105.
    EXPECT_NEAR(WaveAmp(1), 0.105, 5e-4);
    // Wave 1 turns by only 0.05·4π = 0.63 rad from the middle to either end.
    const Curve flat = WaveCurve(1);
    // cos 0.63 ≈ 0.81, so wave 1 never falls below 0.8 of its amplitude anywhere on the grid.
    EXPECT_GT(*std::min_element(flat.begin(), flat.end()), 0.8 * WaveAmp(1));
}

TEST(Waves, AreTheCosinesOnTheGridFromMinusFourPiToFourPi)
{
    // Point i lies at x = i·4π/100 − 4π, so 0, 100 and 200 give −4π, 0 and 4π. The middle is
    // compared exactly, with no rounding allowed.
    EXPECT_DOUBLE_EQ(XOf(0), -4 * pi);
    EXPECT_EQ(XOf(100), 0.0);
    EXPECT_DOUBLE_EQ(XOf(200), 4 * pi);
    for (int n = 1; n <= waveCount; ++n) {
        const Curve u = WaveCurve(n);
        // The sample covers both ends, the middle and points off the quarter marks, for every one
        // of the waveCount waves.
        for (int i : {0, 1, 37, 100, 125, 199, 200})
            EXPECT_NEAR(u[static_cast<std::size_t>(i)], Amp(n) * std::cos(K(n) * (i * 4 * pi / 100 - 4 * pi)), 1e-13)
                << "wave " << n << ", point " << i;
    }
}

// S(x) = Σ a_n cos(k_n x) over the given waves.
double DirectSum(const std::vector<int>& waves, double x)
{
    double s = 0;
    for (int n : waves)
        s += Amp(n) * std::cos(K(n) * x);
    return s;
}

std::vector<int> AllWaves()
{
    // Wave numbers run from 1, so the number n goes in slot n − 1.
    std::vector<int> all(waveCount);
    for (int n = 1; n <= waveCount; ++n)
        all[static_cast<std::size_t>(n - 1)] = n;
    return all;
}

WaveSum Added(const std::vector<int>& order)
{
    WaveSum sum;
    // Each Add must succeed; a refused wave fails the test and reports its number.
    for (int n : order)
        EXPECT_TRUE(sum.Add(n)) << n;
    return sum;
}

TEST(WaveSum, IsTheSumOfTheWavesAddedSoFar)
{
    // The waves are out of order and spread apart, so the sum cannot match by adding neighbours or
    // sorting.
    const std::vector<int> some = {8, 3, 14};
    const WaveSum sum = Added(some);
    EXPECT_EQ(sum.addedCount(), 3);
    EXPECT_FALSE(sum.complete());
    for (int n = 1; n <= waveCount; ++n)
        EXPECT_EQ(sum.IsAdded(n), n == 8 || n == 3 || n == 14) << n;
    // Every seventh point, from 0 up to LastPoint, is compared with the sum written out term by
    // term.
    for (int i = 0; i <= LastPoint; i += 7)
        EXPECT_NEAR(sum.sumWave()[static_cast<std::size_t>(i)], DirectSum(some, XOf(i)), 1e-13) << i;
}

TEST(WaveSum, EndsTheSameWhateverTheOrderTheWavesWereAddedIn)
{
    std::vector<int> forward = AllWaves(), backward(forward.rbegin(), forward.rend()), shuffled = forward;
    // The fixed seed makes the shuffled order the same on every run.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(15));
    const WaveSum a = Added(forward), b = Added(backward), c = Added(shuffled);
    EXPECT_TRUE(a.complete());
    for (std::size_t i = 0; i <= LastPoint; ++i) {
        EXPECT_NEAR(a.sumWave()[i], b.sumWave()[i], 1e-13) << i;
        EXPECT_NEAR(a.sumWave()[i], c.sumWave()[i], 1e-13) << i;
        EXPECT_NEAR(a.sumWave()[i], DirectSum(forward, XOf(static_cast<int>(i))), 1e-13) << i;
    }
}

// At x = 0 every wave is at its crest: the packet's peak is the sum of the amplitudes.
TEST(WaveSum, PeaksAtAboutEightInTheMiddleInsideTheSumPicture)
{
    const WaveSum all = Added(AllWaves());
    const Curve& s = all.sumWave();
    const auto peak = std::max_element(s.begin(), s.end());
    // Index 100 is x = 0, the middle of the grid.
    EXPECT_EQ(peak - s.begin(), 100);
    double amplitudes = 0;
    // m from −7 to 7 is n − 8 for n = 1 to 15, so these are Amp(1) to Amp(15).
    for (int m = -7; m <= 7; ++m)
        amplitudes += std::exp(-std::pow(m * 0.15 / 0.7, 2));
    EXPECT_NEAR(*peak, amplitudes, 1e-13);
    EXPECT_NEAR(*peak, 8.09, 0.005);
    EXPECT_GT(*std::min_element(s.begin(), s.end()), -5.0);   // the sum picture shows −5 … 9
}

TEST(WaveSum, RefusesAWaveAlreadyAddedOrWithNoSuchNumber)
{
    WaveSum sum = Added({5});
    const Curve before = sum.sumWave();
    // Already added (5), below the range (0, −3), above it (16), and the largest 32-bit int, which
    // fits a long.
    for (long n : {5L, 0L, 16L, -3L, 2147483647L})
        EXPECT_FALSE(sum.Add(n)) << n;
    EXPECT_EQ(sum.addedCount(), 1);
    // Besides the count, the stored curve must equal the copy taken before, point for point.
    EXPECT_EQ(sum.sumWave(), before);
}

TEST(ChosenNo, ReadsTheTypedNumberAndNeverOverflows)
{
    struct Case { std::string text; long n; };
    // Leading zeros are read away, and 16 comes back as it is: ChosenNo only reads the number, and
    // Add does the range check.
    for (const Case& c : {Case{"", 0}, Case{"7", 7}, Case{"007", 7}, Case{"15", 15}, Case{"16", 16}})
        EXPECT_EQ(ChosenNo(c.text), c.n) << c.text;
    // Forty nines exceed any long, yet the result must still come out above waveCount and be
    // refused.
    const long many = ChosenNo(std::string(40, '9'));
    EXPECT_GT(many, waveCount);
    EXPECT_FALSE(WaveSum().Add(many));
}

} // namespace
} // namespace bunchsum
