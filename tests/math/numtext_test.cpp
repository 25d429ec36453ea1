/*
 * Tests the number-text helpers through their results, with no look at how they work. Val reads a
 * number from text, Str and NumStr write one, FixNumStr reshapes written text, Format fills a
 * digit pattern, CInt and Int make whole numbers and Trim strips blanks. The round-trip test ties
 * them together: NumStr's text, and Str's text with "D0" added, must read back through Val as the
 * same double, or the same single after a cast.
 */
#include "common/math/numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

using namespace qm;

namespace {

// One reading case: the text given to Val and the exact double it must return.
struct TextToNumber {
    std::string text;
    double value;
};

// One writing case: the number given to Str and the exact text it must return.
struct NumberToText {
    double value;
    std::string text;
};

} // namespace

TEST(Val, ReadsTheLongestLeadingNumber)
{
    // Blanks, tabs and newlines inside a number are skipped, so "  -2 .5" gives -2.5 and "1 2 3"
    // gives 123. A second point, a comma or any other character ends the read. An exponent with no
    // digits is dropped, so "1e+" gives 1. The exponent takes whole digits only, so "1e2.5" gives
    // 100.
    const TextToNumber cases[] = {
        {"3", 3},           {"-2.5", -2.5},      {"+4", 4},          {".5", 0.5},
        {"-.25", -0.25},    {"7.", 7},           {"  -2 .5", -2.5},  {"1 2 3", 123},
        {"\t1\t5", 15},     {"1\n5", 15},        {"1.2.3", 1.2},     {"5-", 5},
        {"12abc", 12},      {"1e3", 1000},       {"1E-2", 0.01},     {"1D0", 1},
        {"2.5d+2", 250},    {"1e", 1},           {"1e+", 1},         {"1e-x", 1},
        {"3E 2", 300},      {".5D0", 0.5},       {"-3,5", -3},       {"0.95,20", 0.95},
        {"1p3", 1},         {"2x10", 2},         {"1_000", 1},       {"1e2.5", 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Val(c.text), c.value) << "Val(\"" << c.text << "\")";
}

TEST(Val, GivesZeroWhenTheTextHoldsNoNumber)
{
    // Each text here has no digit where one must come first. "--5" has a second sign and "e5" has
    // no mantissa. Words such as "inf" and prefixes such as "0x" and "&H" are not taken as numbers
    // either.
    const std::string cases[] = {"", "   ", "-", "+", ".", "-.", "--5", "+-5", "e5", "D0", "x1",
                                 "inf", "-inf", "nan", "infinity", "&H10", "0x10", "$5"};
    for (const auto& text : cases)
        EXPECT_EQ(Val(text), 0.0) << "Val(\"" << text << "\")";
}

TEST(Val, StaysFiniteBeyondTheRangeOfADouble)
{
    // Three hundred nines make about 1e300, which a double can hold. Ten more zeros push it to
    // about 1e310, which must give DBL_MAX rather than infinity.
    const std::string manyDigits(300, '9');
    // The mantissa is 1e-501 and the exponent is e501, so the value is exactly 1. Val must join
    // the digits and the exponent before it clamps to the range of a double, or the tiny mantissa
    // would first become 0.
    const std::string leadingZeros = "0." + std::string(500, '0') + "1e501";
    const TextToNumber cases[] = {
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1e99999999999999999999", DBL_MAX},
        {"-1D99999999999999999999999999", -DBL_MAX},
        {"1e-999", 0},
        {"-1e-999", 0},
        {"1e-99999999999999999999", 0},
        {"0e99999999999999999999", 0},
        {"1e308", 1e308},
        {"0.0000000001e318", 1e308},
        {"1e-320", 1e-320},
        {manyDigits + "0000000000", DBL_MAX},
        {leadingZeros, 1.0},
    };
    for (const auto& c : cases) {
        const double v = Val(c.text);
        // Only the first 40 characters are printed, so a failure on the long texts gives a short
        // message.
        EXPECT_TRUE(std::isfinite(v)) << "Val(\"" << c.text.substr(0, 40) << "\")";
        EXPECT_EQ(v, c.value) << "Val(\"" << c.text.substr(0, 40) << "\")";
    }
    const double big = Val(manyDigits);
    EXPECT_TRUE(std::isfinite(big));
    // The 300 nines need not read back to one exact double, so the test only checks that the value
    // stays finite and at least 1e299.
    EXPECT_GE(big, 1e299);
}

TEST(Val, NeverGivesANegativeZero)
{
    // A minus sign on zero, or on a value too small to hold, must still give +0.
    EXPECT_FALSE(std::signbit(Val("-0")));
    EXPECT_FALSE(std::signbit(Val("-1e-999")));
}

TEST(Str, WritesTheShortestTextWithABlankForTheSign)
{
    // Plain form is kept from .0001 up to 15 whole digits. 0.00001 and 1e15 switch to E form with
    // a signed exponent of two or more digits. Values are rounded to 15 significant digits, so 0.1
    // + 0.2 prints " .3" and 999999999999999.9 rounds up to " 1E+15".
    const NumberToText cases[] = {
        {0.5, " .5"},
        {-0.5, "-.5"},
        {3, " 3"},
        {0, " 0"},
        {-0.0, " 0"},
        {100, " 100"},
        {-1234.5, "-1234.5"},
        {0.001, " .001"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1e-7, " 1E-07"},
        {-2.5e-7, "-2.5E-07"},
        {123456789012345, " 123456789012345"},
        {1e15, " 1E+15"},
        {1e20, " 1E+20"},
        {-1.25e100, "-1.25E+100"},
        {2.5e-300, " 2.5E-300"},
        {DBL_MAX, " 1.79769313486232E+308"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .333333333333333"},
        {999999999999999.9, " 1E+15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(c.value), c.text) << "Str(" << c.value << ")";
}

TEST(Str, WritesASingleWithSevenDigits)
{
    // A float is written with 7 digits, so 0.45f gives " .45" and not the longer digits of its
    // double value.
    EXPECT_EQ(Str(0.45f), " .45");
    EXPECT_EQ(Str(0.1f), " .1");
    EXPECT_EQ(Str(-7.5f), "-7.5");
    EXPECT_EQ(Str(1234567.0f), " 1234567");
    EXPECT_EQ(Str(1e7f), " 1E+07");
    EXPECT_EQ(Str(1.0f / 3.0f), " .3333333");
}

TEST(Str, WritesWholeNumbersAsDoubles)
{
    EXPECT_EQ(Str(7), " 7");
    EXPECT_EQ(Str(-12L), "-12");
    EXPECT_EQ(NumStr(100), "100");
    EXPECT_EQ(NumStr(123456789), "123456789");
}

TEST(Str, WritesInfinityAndNaNAsWords)
{
    EXPECT_EQ(Str(std::numeric_limits<double>::infinity()), " INF");
    EXPECT_EQ(NumStr(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(NumStr(std::nan("")), "NAN");
}

TEST(NumStr, DropsTheBlank)
{
    EXPECT_EQ(NumStr(0.5), ".5");
    EXPECT_EQ(NumStr(-0.5), "-.5");
    EXPECT_EQ(NumStr(1e-7), "1E-07");
    EXPECT_EQ(NumStr(4.0), "4");
    EXPECT_EQ(NumStr(-3.99), "-3.99");
}

TEST(NumStr, ReadsBackAsTheSameNumber)
{
    const double values[] = {0,      0.5,     -0.5,    3,        -3.99,    0.1,      0.3,
                             1e-4,   9.9e-5,  1e-7,    -2.5e-7,  1e15,     1e20,     -1.25e100,
                             2.5e-300, 1e-320, 123456789012345, 0.123456789012345, 6.62607015e-34,
                             DBL_MAX, -DBL_MAX, 1e308};
    for (double x : values) {
        EXPECT_EQ(Val(NumStr(x)), x) << NumStr(x);
        // After Str's text, the added "D0" is either a harmless exponent or ends the read once an
        // exponent is already there. The leading blank must also be skipped.
        EXPECT_EQ(Val(Str(x) + "D0"), x) << Str(x);
    }
    const float singles[] = {0.45f, 0.1f, -7.5f, 1e7f, 2.5e-6f, 1234567.0f, 3.4e38f};
    for (float x : singles)
        EXPECT_EQ(static_cast<float>(Val(NumStr(x))), x) << NumStr(x);
}

TEST(FixNumStr, PutsAZeroBeforeThePointAndAPointInEveryMantissa)
{
    const std::pair<std::string, std::string> cases[] = {
        {".5", "0.5"},          {"-.25", "-0.25"},      {"3", "3.0"},           {"2.75", "2.75"},
        {" .5 ", "0.5"},        {"-7", "-7.0"},         {"0", "0.0"},           {"1E-07", "1.0E-07"},
        {"-1E+20", "-1.0E+20"}, {"2.5E-300", "2.5E-300"}, {"", ""},
    };
    for (const auto& [text, fixed] : cases)
        EXPECT_EQ(FixNumStr(text), fixed) << "FixNumStr(\"" << text << "\")";
    EXPECT_EQ(FixNumStr(NumStr(-2.5e-7)), "-2.5E-07");
    EXPECT_EQ(FixNumStr(NumStr(0.5)), "0.5");
}

TEST(Format, WritesEveryPatternTheProgramsUse)
{
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Rounding goes by the written decimal, half away from zero: 1.005 gives "1.01" and 0.125
    // gives "0.13", and -0.01 rounds to "0.0" with no minus. Digits that are "#" print nothing for
    // zero, so "#" with 0 gives "" and "##.00" gives ".50". A blank at the start or end of a
    // pattern is copied into the result.
    const Case cases[] = {
        {0.45, "0.0", "0.5"},        {12.34, "0.0", "12.3"},      {0, "0.0", "0.0"},
        {-0.05, "0.0", "-0.1"},      {-0.01, "0.0", "0.0"},       {1e20, "0.0", "100000000000000000000.0"},
        {1.005, "0.00", "1.01"},     {0.125, "0.00", "0.13"},     {2, "0.00", "2.00"},
        {-1.5, "0.00", "-1.50"},     {-1e-300, "0.00", "0.00"},   {1.5, " 0.00", " 1.50"},
        {0.5, "#0.00", "0.50"},      {0.4999, "#0.00", "0.50"},   {123.456, "#0.00", "123.46"},
        {0.25, "#0.00 ", "0.25 "},   {-4, "#0.00", "-4.00"},
        {5, "##0.0", "5.0"},         {99.95, "##0.0", "100.0"},   {0.04, "##0.0", "0.0"},
        {12.25, "##0.0", "12.3"},    {-12.25, "##0.0", "-12.3"},  {5.5, "##0.0", "5.5"},
        {1.234, "##0.00", "1.23"},   {0.005, "##0.00", "0.01"},
        {0.5, "0.0#", "0.5"},        {0.25, "0.0#", "0.25"},      {0.125, "0.0#", "0.13"},
        {2, "0.0#", "2.0"},
        {0.5, "0.##0", "0.500"},     {1.23456, "0.##0", "1.235"}, {0.5, " 0.##0", " 0.500"},
        {-0.5, " 0.##0", " -0.500"},
        {0.5, "0.000", "0.500"},     {0.5, "#0.000", "0.500"},    {12.3456, "#0.000", "12.346"},
        {2.5, "0", "3"},             {0.4, "0", "0"},             {-2.5, "0", "-3"},
        {7, "#0", "7"},              {0, "#0", "0"},              {3, "#", "3"},
        {0, "#", ""},                {1.5, "##.00 ", "1.50 "},    {0.5, "##.00 ", ".50 "},
        {0.6328, "0.###", "0.633"},  {0.5, "0.###", "0.5"},       {1, "0.###", "1"},
        {12.34, "##.# ", "12.3 "},   {3, "##.# ", "3 "},          {7, "000.0", "007.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << "Format(" << c.value << ", \"" << c.pattern << "\")";
}

TEST(Format, RoundsASingleAtItsOwnPrecision)
{
    // As a double, 0.45f lies just below 0.45. Rounding at the float's own 7 digits reads it as
    // .45, so it still gives "0.5".
    EXPECT_EQ(Format(0.45f, "0.0"), "0.5");
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
}

TEST(Format, WritesWholeNumbers)
{
    EXPECT_EQ(Format(3, "#"), "3");
    EXPECT_EQ(Format(-12, "#0.00"), "-12.00");
}

TEST(CInt, RoundsHalvesToTheEvenNeighbour)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The case
    // 0.49999999999999994 must give 0, while adding 0.5 in double arithmetic would round it up to
    // 1.
    const std::pair<double, long> cases[] = {
        {0.5, 0},   {1.5, 2},     {2.5, 2},        {3.5, 4},   {-0.5, 0},  {-1.5, -2},
        {-2.5, -2}, {2.4999, 2},  {2.5001, 3},     {-2.6, -3}, {1.4, 1},   {0.49999999999999994, 0},
        {40000.5, 40000},         {-40001.5, -40002},
    };
    for (const auto& [x, n] : cases)
        EXPECT_EQ(CInt(x), n) << "CInt(" << x << ")";
}

TEST(CInt, SaturatesOutsideTheRangeOfLong)
{
    // Values past the range of long give its limits, and NaN gives 0.
    EXPECT_EQ(CInt(1e300), std::numeric_limits<long>::max());
    EXPECT_EQ(CInt(-1e300), std::numeric_limits<long>::min());
    EXPECT_EQ(CInt(std::numeric_limits<double>::infinity()), std::numeric_limits<long>::max());
    EXPECT_EQ(CInt(std::nan("")), 0);
}

TEST(Int, RoundsDown)
{
    EXPECT_EQ(Int(2.7), 2);
    // Int goes toward minus infinity, so -0.5 gives -1 and not 0.
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(-3), -3);
}

TEST(Trim, RemovesBlanksOnly)
{
    EXPECT_EQ(Trim("  7 "), "7");
    EXPECT_EQ(Trim(" a b "), "a b");
    EXPECT_EQ(Trim("   "), "");
    // Only spaces are removed; tabs stay at both ends.
    EXPECT_EQ(Trim("\t7\t"), "\t7\t");
}
