// What the film draws: the graph's scales, the rows of one frame, and the
// phase-space ellipse of the inset.
#include "springfilm/filmgrid.h"
#include "springfilm/filmlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace springfilm {
namespace {

// `Pic` as the window places it: 779 × 392 pixels.
const FilmLayout layout{389.5, 196};

TEST(Graph, ShowsXFromMinus3To3AndDensitiesFromMinus0Point2To1Point8)
{
    EXPECT_DOUBLE_EQ(layout.picX(-3), 0);
    EXPECT_DOUBLE_EQ(layout.picX(0), 389.5);
    EXPECT_DOUBLE_EQ(layout.picX(3), 779);
    EXPECT_NEAR(layout.picY(1.8), 0, 1e-12);
    EXPECT_NEAR(layout.picY(-0.2), 392, 1e-12);
    EXPECT_EQ(layout.baseRow(), 353);   // 1.8 × 196 = 352.8
    const auto columns = XPixels(layout);
    EXPECT_EQ(columns.front(), 0);
    EXPECT_EQ(columns[100], 390);       // 389.5 rounds to the even 390
    EXPECT_EQ(columns.back(), 779);
    EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end()));
}

TEST(Frame, DrawsThePeakAtItsDensitysRowAndClipsACollapsedPeakAboveTheTop)
{
    struct Case { PacketState packet; int peakAt; };
    for (const Case& c : {Case{{1.0, 0.49, 0.0}, 133}, Case{{1.0, 0.49, 0.25}, 100}, Case{{-0.99, 0.09, 0}, 67}}) {
        FrameRow row;
        SampleFrame(ShapeAt(c.packet), layout, row);
        const auto peak = std::max_element(row.dens.begin(), row.dens.end()) - row.dens.begin();
        EXPECT_EQ(peak, c.peakAt) << "A " << c.packet.amplitude << ", t " << c.packet.phaseTime;
        EXPECT_EQ(row.yPixel[peak], std::lround((1.8 - row.dens[peak]) * 196));
        EXPECT_EQ(*std::min_element(row.yPixel.begin(), row.yPixel.end()), row.yPixel[peak]);
    }
    FrameRow collapsed;
    SampleFrame(ShapeAt({-0.99, 0.09, 0}), layout, collapsed);
    EXPECT_LT(collapsed.yPixel[67], 0) << "the peak 1.88 lies above the graph's top at 1.8";
}

// The ellipse's centre runs round the circle of radius A (in units of 1.4·insetQuarter)
// clockwise, the momentum growing upwards; its area, the uncertainty
// product, stays the same while its width breathes.
TEST(PhaseSpaceInset, EllipseCirclesClockwiseKeepingItsArea)
{
    const double half = 75, quarter = 37.5;
    for (double t : {0.0, 0.125, 0.25, 0.5, 0.6, 0.75}) {
        SCOPED_TRACE(t);
        const PacketShape shape = ShapeAt({1.0, 0.49, t});
        const InsetEllipse e = PhaseEllipse(shape, half);
        const double phi = 2 * std::numbers::pi * t;
        EXPECT_NEAR(e.cx, half + 1.4 * quarter * std::cos(phi), 1e-9);
        EXPECT_NEAR(e.cy, half - 1.4 * quarter * -std::sin(phi), 1e-9);   // momentum −sin φ, drawn upwards
        EXPECT_NEAR(e.rx * e.ry, 0.09 * quarter * quarter, 1e-9);
        EXPECT_NEAR(e.rx / quarter, 0.3 * shape.sigma, 1e-12);
    }
    const InsetEllipse start = PhaseEllipse(ShapeAt({1.0, 0.49, 0}), half);
    EXPECT_NEAR(start.rx, quarter * 0.3 * 0.7, 1e-12);   // narrow in x,
    EXPECT_NEAR(start.ry, quarter * 0.3 / 0.7, 1e-12);   // wide in p
}

} // namespace
} // namespace springfilm
