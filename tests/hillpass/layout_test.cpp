// The pictures' mappings and the hill's clamp.
#include "hillpass/hilllayout.h"

#include <gtest/gtest.h>

namespace hillpass {
namespace {

TEST(PlaneScale, PutsTheHillRightOfTheCentreAndKeepsItsTopInside)
{
    const PlaneScale s{.PicW = 774, .PicH = 296};
    // The abscissa spans −14.13 to 17.13 over 774 pixels, so x = 0 rounds to 350, left of the
    // picture's middle at 387.
    EXPECT_EQ(s.px1(-14.13), 0);
    EXPECT_EQ(s.px1(17.13), 774);
    EXPECT_EQ(s.px1(0), 350);
    EXPECT_EQ(s.py1(3.5), 0);
    EXPECT_EQ(s.py1(-3.5), 296);
    struct Case { double V0; long y; };
    // Heights at or past ±3.49 are pinned just inside the edges: 3.49 and 4 both give 1, −3.49 and
    // −4 both give 294.
    for (const Case& c : {Case{1, 106}, Case{0, 148}, Case{3.49, 1}, Case{4, 1}, Case{-4, 294}, Case{-3.49, 294},
                          Case{-3.4, 292}}) {
        EXPECT_EQ(s.HillY(c.V0), c.y) << "V0 = " << c.V0;
    }
}

TEST(PacketScale, DrawsPotentialsOnTheDensityScaleWithoutClamping)
{
    const PacketScale s{.PicW = 774, .PicH = 396};
    EXPECT_EQ(s.px2(0), 387);
    EXPECT_EQ(s.px2(-358), 0);
    EXPECT_EQ(s.py2(0.011), 0);
    EXPECT_EQ(s.py2(-0.008), 396);
    EXPECT_EQ(s.PotentialY(3.5), 0);
    // With no clamp, a height above 3.5 lands above the top edge and −4 lands below the density's
    // zero line.
    EXPECT_LT(s.PotentialY(4), 0);
    EXPECT_GT(s.PotentialY(-4), 396 * 0.011 / 0.019);
}

} // namespace
} // namespace hillpass
