// The pictures' mappings: the potential at the centre of both.
#include "spike/spikelayout.h"

#include <gtest/gtest.h>

namespace spike {
namespace {

TEST(PlaneScale, PutsThePotentialAtTheCentre)
{
    const PlaneScale s{.PicW = 774, .PicH = 316};
    EXPECT_EQ(s.px1(-14.13), 0);
    EXPECT_EQ(s.px1(0), 387);
    EXPECT_EQ(s.px1(14.13), 774);
    EXPECT_EQ(s.py1(2), 68);
    EXPECT_EQ(s.py1(-2), 248);
}

TEST(PacketScale, SpansTheDensityScale)
{
    const PacketScale s{.PicW = 774, .PicH = 396};
    EXPECT_EQ(s.px2(0), 387);
    EXPECT_EQ(s.px2(358), 774);
    EXPECT_EQ(s.py2(0.02), 0);
    EXPECT_EQ(s.py2(-0.008), 396);
    EXPECT_EQ(s.py2(0), 283);
}

} // namespace
} // namespace spike
