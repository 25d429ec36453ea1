// The bins of the arrival heights and the bars drawn for them.
#include "twoslit/histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace twoslit {
namespace {

constexpr double Y = 2 * 6.33e-7 * 5.0 / 5e-4;
constexpr double Bin = 2 * Y / 100;

TEST(BinOf, PutsEachHeightInTheBinWhoseCentreIsNearest)
{
    struct Case { double y; long bin; };
    const double huge = std::numeric_limits<double>::max();
    for (const Case& c : {Case{-Y, 0}, Case{-Y + 0.49 * Bin, 0}, Case{-Y + 0.51 * Bin, 1},
                          Case{-Bin / 4, 50}, Case{0.0, 50}, Case{Bin / 4, 50},
                          Case{Y - 0.51 * Bin, 99}, Case{Y - 0.49 * Bin, 100}, Case{Y, 100},
                          Case{-2 * Y, 0}, Case{3 * Y, 100}, Case{-huge, 0}, Case{huge, 100}})
        EXPECT_EQ(BinOf(c.y), c.bin) << c.y / Bin << " bins";
}

// A stream spread evenly over the screen fills the end bins, which reach only half a
// bin onto it, half as much: their bars must still stand as long as the others.
TEST(HistogramBars, StandEquallyLongForPhotonsSpreadEvenly)
{
    PhotonCounts even;
    for (int i = 0; i < 200 * 100; ++i)
        CountPhoton(even, -Y + (i + 0.5) * Bin / 200);
    ASSERT_EQ(even.Counts[0], 100);
    ASSERT_EQ(even.Counts[1], 200);
    ASSERT_EQ(even.Counts[100], 100);
    for (int slits : {1, 2, 3}) {
        const std::vector<HistogramBar> bars = HistogramBars(even, slits);
        for (const HistogramBar& bar : bars)
            EXPECT_DOUBLE_EQ(bar.length, bars[50].length) << slits;
    }
}

TEST(HistogramBars, AreCentredOnTheirBinsAndCoverTheScreenWithoutGaps)
{
    const std::vector<HistogramBar> bars = HistogramBars(PhotonCounts{}, 2);
    ASSERT_EQ(bars.size(), 101u);
    EXPECT_DOUBLE_EQ(bars.front().yLow, -Y);
    EXPECT_DOUBLE_EQ(bars.back().yHigh, Y);
    for (std::size_t h = 1; h < bars.size(); ++h) {
        EXPECT_DOUBLE_EQ(bars[h].yLow, bars[h - 1].yHigh);
        if (h < 100) {
            EXPECT_NEAR((bars[h].yLow + bars[h].yHigh) / 2, -Y + h * Bin, 1e-15);
        }
    }
}

TEST(HistogramBars, HaveNoLengthBeforeAnyPhotonArrives)
{
    for (int slits : {1, 2, 3}) {
        EXPECT_EQ(CountScale(slits, 0), 0.0);
        for (const HistogramBar& bar : HistogramBars(PhotonCounts{}, slits))
            EXPECT_EQ(bar.length, 0.0);
    }
}

} // namespace
} // namespace twoslit
