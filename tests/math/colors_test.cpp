/*
 * Tests the colour helpers: packing of RGB values, the sixteen QBColor entries, the table that
 * InitPalette fills, and how NextColor picks the next entry. NextColor reads the global CurColor,
 * and the tests set it directly. The PaletteTest fixture therefore refills Palette before each
 * test and puts CurColor back afterwards.
 */
#include "common/math/colors.h"

#include <gtest/gtest.h>

#include <string>

using namespace qm;

TEST(RGB, PutsRedInTheLowByteAndClampsComponents)
{
    // Red goes in the lowest byte. RGB(1, 2, 3) packs red 1 into byte 0, green 2 into byte 1 and
    // blue 3 into byte 2, giving 0x00030201.
    EXPECT_EQ(RGB(0, 0, 192), 0x00C00000);
    EXPECT_EQ(RGB(240, 240, 240), 0x00F0F0F0);
    EXPECT_EQ(RGB(1, 2, 3), 0x00030201);
    // Components are clamped to 0..255: −5 becomes 0 and 300 becomes 255.
    EXPECT_EQ(RGB(-5, 300, 128), RGB(0, 255, 128));
}

TEST(QBColor, GivesTheSixteenClassicColours)
{
    const Color classic[16] = {
        RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(QBColor(i), classic[i]) << "QBColor(" << i << ")";
    // Indices outside 0..15 give black, not an error.
    EXPECT_EQ(QBColor(-1), clBlack);
    EXPECT_EQ(QBColor(16), clBlack);
}

// savedColor_ is initialised when the fixture is built, before SetUp runs, so TearDown restores
// the CurColor that was in place before the test assigned to it.
class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override { InitPalette(); }
    void TearDown() override { CurColor = savedColor_; }

private:
    Color savedColor_ = CurColor;
};

TEST_F(PaletteTest, PutsTheDrawingColoursFirstAndKeepsTheClassicBrightOnes)
{
    // The first ten entries are the drawing colours, and entries 10 to 15 keep QBColor(10) to
    // QBColor(15) unchanged.
    const Color expected[16] = {
        clBlack, clBlue, clGreen, clOrange, clDarkCyan, clFuchsia, clTeal, clRed, clGray, clPurple,
        RGB(0, 255, 0), RGB(0, 255, 255), RGB(255, 0, 0), RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Palette[i], expected[i]) << "Palette(" << i << ")";
}

TEST_F(PaletteTest, NextColorStepsFromTheCurrentColour)
{
    struct Case {
        Color current;
        int nextIndex;
    };
    // A choice without a comma ("" or "1.25") does not pick the index. The result is the entry
    // after the first match of CurColor, wrapping from 15 to 0. clFuchsia first matches at index
    // 5, so it gives 6, and a colour that is not in the table gives entry 1.
    const Case cases[] = {
        {clBlack, 1},
        {clPurple, 10},
        {Palette[14], 15},
        {Palette[15], 0},
        {clFuchsia, 6},       // the first of two equal entries counts
        {RGB(1, 2, 3), 1},    // a colour not in the table starts again at blue
    };
    for (const auto& c : cases) {
        CurColor = c.current;
        EXPECT_EQ(NextColor(""), Palette[c.nextIndex]) << "after colour " << std::hex << c.current;
        EXPECT_EQ(NextColor("1.25"), Palette[c.nextIndex]) << "after colour " << std::hex << c.current;
    }
}

TEST_F(PaletteTest, NextColorTakesTheIndexAfterTheCommaInsideTheTable)
{
    CurColor = clPurple;
    // The text after the first comma picks the index, up to any second comma, with spaces inside
    // ignored ("1 5" gives 15). Halves round to even: 2.5 gives 2 and 3.5 gives 4. Text that is
    // not a number gives 0, and results are clamped to 0..15, so 20, 16 and 1e999 give 15 while −3
    // and −1e999 give 0. CurColor's own successor, 10, plays no part here.
    const std::pair<std::string, int> cases[] = {
        {"0.95,3", 3},  {",0", 0},       {"1,2.5", 2},   {"1,3.5", 4},   {"1, 1 5", 15},
        {"1,2,9", 2},   {"1,", 0},       {"1,abc", 0},   {"0.95,20", 15}, {"x,-3", 0},
        {"1,1e999", 15}, {"1,-1e999", 0}, {"1,16", 15},
    };
    for (const auto& [choice, index] : cases)
        EXPECT_EQ(NextColor(choice), Palette[index]) << "NextColor(\"" << choice << "\")";
}
