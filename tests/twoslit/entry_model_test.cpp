// What the student types for the photon count, and the numbers of the parameter text.
#include "twoslit/parameters.h"
#include "twoslit/photoncount.h"

#include <gtest/gtest.h>

#include <string>

namespace twoslit {
namespace {

TEST(ReadPhotonCount, HoldsTheCountBetweenOneHundredAndTenThousand)
{
    struct Case { std::string text; long count; bool clamped; };
    const Case cases[] = {
        {"", 100, true},          {"0", 100, true},          {"99", 100, true},
        {"100", 100, false},      {"2000", 2000, false},     {"10000", 10000, false},
        {"10001", 10000, true},   {"12345678901", 10000, true},
        {std::string(400, '9'), 10000, true},
        {"0000000000000500", 500, false},   // the value counts, not the digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const PhotonCountEntry entry = ReadPhotonCount(c.text);
        EXPECT_EQ(entry.PhotonCount, c.count);
        EXPECT_EQ(entry.clamped, c.clamped);
    }
}

// The screen spans 2Y = 2.532 cm.
TEST(ParameterText, GivesTheDistanceSlitWavelengthAndTheScreensWholeHeight)
{
    const ParameterNumbers text = ParameterText();
    EXPECT_EQ(text.distance, "5.00 ");
    EXPECT_EQ(text.slit, "0.50 ");
    EXPECT_EQ(text.waveLength, "0.633");
    EXPECT_EQ(text.screenHeight, "2.5 ");
}

} // namespace
} // namespace twoslit
