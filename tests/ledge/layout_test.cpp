// The pictures' mappings, the step line's clamps and the time column.
#include "ledge/steplayout.h"

#include <gtest/gtest.h>

namespace ledge {
namespace {

TEST(PlaneScale, PutsTheStepAtTheCentreAndKeepsItsLineInside)
{
    // At width 774 the plane picture spans x from -14.13 to 14.13 with 0 at pixel 387, and y runs
    // from 3.5 at the top to -3.5 at pixel 316.
    const PlaneScale s{.PicW = 774, .PicH = 316};
    EXPECT_EQ(s.px1(0), 387);
    EXPECT_EQ(s.px1(-14.13), 0);
    EXPECT_EQ(s.px1(14.13), 774);
    EXPECT_EQ(s.py1(3.5), 0);
    EXPECT_EQ(s.py1(-3.5), 316);
    // StepY keeps the step's line within 1..313: 3.49 and 4 both land at 1, -3.45 and -4 at 313,
    // while -3.4 still maps to 311.
    struct Case { double V0; long y; };
    for (const Case& c : {Case{0, 158}, Case{1, 113}, Case{3.49, 1}, Case{4, 1}, Case{-4, 313}, Case{-3.45, 313},
                          Case{-3.4, 311}}) {
        EXPECT_EQ(s.StepY(c.V0), c.y) << "V0 = " << c.V0;
    }
}

TEST(PacketScale, DrawsPotentialsOnTheDensityScaleAndClampsOnlyDownwards)
{
    const PacketScale s{.PicW = 774, .PicH = 436};
    EXPECT_EQ(s.px2(0), 387);
    EXPECT_EQ(s.px2(-358), 0);
    EXPECT_EQ(s.py2(0.01), 0);
    EXPECT_EQ(s.py2(-0.008), 436);
    EXPECT_EQ(s.StepY(0), s.py2(0));
    // Potentials are scaled by 0.01/3.5 onto the density axis. Only the bottom is clamped, at 434,
    // so a height of 4 falls above the picture.
    EXPECT_EQ(s.StepY(0.45), s.py2(0.45 / 3.5 * 0.01));
    EXPECT_LT(s.StepY(4), 0);        // off the top
    EXPECT_EQ(s.StepY(-4), 434);     // two pixels above the bottom
    EXPECT_EQ(s.StepY(-2), s.py2(-2 / 3.5 * 0.01));
    EXPECT_EQ(s.EnergyY(0.5), s.py2(0.5 / 3.5 * 0.01));
}

TEST(StrTime, LinesUpTheTimes)
{
    // The padding shrinks with each extra digit: four spaces before 0, two before 50, none from
    // 100 on.
    EXPECT_EQ(strTime(0), "    0");
    EXPECT_EQ(strTime(50), "  50");
    EXPECT_EQ(strTime(100), "100");
    EXPECT_EQ(strTime(500), "500");
}

} // namespace
} // namespace ledge
