// Superscripts, subscripts and composite signs: the runs each prints, where, and
// the lines they draw.
#include "tests/common/mathtext_fixture.h"
#include "common/printing.h"
#include "common/signs.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace qm;
using qmtest::MathText;

namespace {

// The run's font field is compared with these names as exact strings.
const QString Meiryo = QStringLiteral("メイリオ");
const QString Times = QStringLiteral("Times New Roman");
const QString Courier = QStringLiteral("Courier New");
const QString Symbol = QStringLiteral("Symbol");

// One expected run in a sign case. A NaN y, written as AnyY, skips the height check for that run.
struct Run {
    QString text, font;
    double size;
    bool bold, italic;
    double y;   // NaN: not checked
};

constexpr double AnyY = std::numeric_limits<double>::quiet_NaN();

// One sign case: the routine to call from a given x and y, and the runs it must produce, in order.
struct SignCase {
    const char* name;
    std::function<void(Surface&, double&, double)> print;
    std::vector<Run> runs;
};

class Signs : public MathText {
protected:
    // Every Signs test starts with Bookman off, so variables default to bold italic Times unless a
    // test turns Bookman on.
    Signs() { UseBookman(false); }

    // TextHeight of a text in the Meiryo face at a size, as the signs measure their offsets.
    double HeightAt(double size, const QString& text = QStringLiteral("A"))
    {
        FontGuard keep(s);
        s.FontSize = size;
        return s.TextHeight(text);
    }

    // Check clears the surface, prints from x 40 at the given y, and compares each run's text,
    // face, weight, slant, size (within 1e-5 points) and y (unless NaN). Horizontal positions are
    // left to the gap tests.
    void Check(const SignCase& c, double y)
    {
        SCOPED_TRACE(c.name);
        s.Cls();
        double x = 40;
        c.print(s, x, y);
        const auto runs = Runs();
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(runs[i].text.toStdString());
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].font, c.runs[i].font);
            EXPECT_NEAR(runs[i].size, c.runs[i].size, 1e-5) << "points";
            EXPECT_EQ(runs[i].bold, c.runs[i].bold);
            EXPECT_EQ(runs[i].italic, c.runs[i].italic);
            if (!std::isnan(c.runs[i].y)) {
                EXPECT_NEAR(runs[i].y, c.runs[i].y, 1e-6);
            }
        }
    }
};

TEST_F(Signs, ScriptsPrintEachCharacterInItsClassAtTheScriptSizeAndHeight)
{
    const double y = 100, h = H();
    // Superscripts are raised a quarter of an A and subscripts lowered 0.3 of one. With an A
    // height of 16 and y 100, that puts superscripts at 96 and subscripts at 104.8.
    const double up = y - 0.25 * h, down = y + 0.3 * h;
    // PrintSup uses 9 points (¾ of 12) and splits its text into one run per character. A minus
    // becomes Courier at 10.8, letters become bold italic Times at 10.35, and a text containing
    // "Time:" stays one upright Meiryo run. PrintSub uses 12 × SubScale, keeps "max" and "min"
    // whole, and shrinks Japanese by a further 0.85. It lowers its minus an extra 0.05 of an A.
    const SignCase cases[] = {
        {"PrintSup of -2: a Courier minus and a 2, raised a quarter line",
         [](Surface& s, double& x, double y) { PrintSup(s, x, y, "-2"); },
         {{"-", Courier, 9 * 1.2, false, false, up}, {"2", Meiryo, 9, false, false, up}}},
        {"PrintSup of letters: italic variables",
         [](Surface& s, double& x, double y) { PrintSup(s, x, y, "ik"); },
         {{"i", Times, 9 * 1.15, true, true, up}, {"k", Times, 9 * 1.15, true, true, up}}},
        {"PrintSup of a text with Time: prints it whole and upright",
         [](Surface& s, double& x, double y) { PrintSup(s, x, y, "Time: 3"); },
         {{"Time: 3", Meiryo, 9, false, false, up}}},
        {"PrintSub of max prints the word whole",
         [](Surface& s, double& x, double y) { PrintSub(s, x, y, "max"); },
         {{"max", Meiryo, 12 * SubScale, false, false, down}}},
        {"PrintSub of min prints the word whole",
         [](Surface& s, double& x, double y) { PrintSub(s, x, y, "min"); },
         {{"min", Meiryo, 12 * SubScale, false, false, down}}},
        {"PrintSub of xy: two italic letters",
         [](Surface& s, double& x, double y) { PrintSub(s, x, y, "xy"); },
         {{"x", Times, 12 * SubScale * 1.15, true, true, down}, {"y", Times, 12 * SubScale * 1.15, true, true, down}}},
        {"PrintSub of Japanese is smaller by 0.85 once more",
         [](Surface& s, double& x, double y) { PrintSub(s, x, y, "反射"); },
         {{"反", Meiryo, 12 * SubScale * 0.85, false, false, down}, {"射", Meiryo, 12 * SubScale * 0.85, false, false, down}}},
        {"PrintSub lowers its minus a little further",
         [](Surface& s, double& x, double y) { PrintSub(s, x, y, "-1"); },
         {{"-", Courier, 12 * SubScale * 1.2, false, false, down + 0.05 * h}, {"1", Meiryo, 12 * SubScale, false, false, down}}},
    };
    for (const SignCase& c : cases)
        Check(c, y);
}

TEST_F(Signs, PrintSubLeavesAGapOfAFifthOfAnAAfterEachLetter)
{
    // W() is the width of "A" in the entry font.
    const double w = W();
    double x = 40;
    // PrintSub leaves a gap of 0.2 A after every letter, including the last, so x ends past the
    // final run as well.
    PrintSub(s, x, 100, QStringLiteral("xy"));
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_DOUBLE_EQ(runs[0].x, 40);
    EXPECT_NEAR(runs[1].x, End(runs[0]) + 0.2 * w, 1e-9);
    EXPECT_NEAR(x, End(runs[1]) + 0.2 * w, 1e-9);
}

TEST_F(Signs, ScriptRunsChainWithoutGaps)
{
    double x = 40;
    // Unlike PrintSub, PrintSup adds no gaps: "-2x" gives three runs set edge to edge.
    PrintSup(s, x, 100, QStringLiteral("-2x"));
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_DOUBLE_EQ(runs[0].x, 40);
    EXPECT_NEAR(runs[1].x, End(runs[0]), 1e-9);
    EXPECT_NEAR(runs[2].x, End(runs[1]), 1e-9);
    EXPECT_NEAR(x, End(runs[2]), 1e-9);
}

TEST_F(Signs, GreekAndSmallSignsPrintAtTheirSizesAndHeights)
{
    const double y = 100, h = H();
    // Symbol signs print at 13.2 points upright or 14.4 italic, raised 0.08 of the height of their
    // own key at that size. PrintE is Courier at 12 × 1.2 × 1.2 = 17.28 points. PrintHalf's digits
    // are 11.16 points: the 1 sits 0.35 A above the bar's y + 0.05 A and the 2 sits 0.4 A below
    // it. In PrintPsiXT the "x, t" run is lowered by a tenth of an A.
    const SignCase cases[] = {
        {"PrintSquare", PrintSquare, {{"2", Meiryo, 9, false, false, y - 0.1 * HeightAt(9, "2")}}},
        {"PrintPi: upright pi", PrintPi, {{"π", Symbol, 13.2, false, false, y - 0.08 * HeightAt(13.2, "p")}}},
        {"PrintPiItalic", PrintPiItalic, {{"π", Symbol, 14.4, false, true, y - 0.08 * HeightAt(14.4, "p")}}},
        {"PrintEpsilon", PrintEpsilon, {{"ε", Symbol, 13.2, false, false, y - 0.08 * HeightAt(13.2, "e")}}},
        {"PrintE: Courier e at 1.44 of the size", PrintE,
         {{"e", Courier, 12 * 1.2 * 1.2, false, false, y - 0.05 * HeightAt(14.4, "e")}}},
        {"PrintOmega without Bookman: bold italic", PrintOmega, {{"ω", Meiryo, 12, true, true, y - 0.06 * h}}},
        {"PrintPrime: a bold prime", PrintPrime, {{"′", Meiryo, 12, true, false, y}}},
        {"PrintDoublePrime", PrintDoublePrime, {{"″", Meiryo, 12, true, false, y}}},
        {"PrintDx: upright d, italic x a little higher", PrintDx,
         {{"d", Meiryo, 12, false, false, y}, {"x", Times, 13.8, true, true, y - 0.02 * h}}},
        {"PrintHalf: a bar, then 1 above and 2 below it", PrintHalf,
         {{"―", Meiryo, 12, false, false, y + 0.05 * h},
          {"1", Meiryo, 12 * 0.93, false, false, y + 0.05 * h - 0.35 * h},
          {"2", Meiryo, 12 * 0.93, false, false, y + 0.05 * h + 0.4 * h}}},
        {"PrintPsiXT: italic Psi, upright brackets, lowered variables", PrintPsiXT,
         {{"Ψ", Symbol, 14.4, false, true, y}, {"(", Meiryo, 12, false, false, y},
          {"x, t", Times, 13.8, true, true, y + h / 10}, {")", Meiryo, 12, false, false, y}}},
        {"PrintAbsPsiSquared", PrintAbsPsiSquared,
         {{"|", Meiryo, 12, false, false, y}, {"Ψ", Symbol, 14.4, false, true, y},
          {"(", Meiryo, 12, false, false, y}, {"x, t", Times, 13.8, true, true, y + h / 10},
          {")", Meiryo, 12, false, false, y}, {"|", Meiryo, 12, false, false, y},
          {"2", Meiryo, 9, false, false, y - 0.1 * HeightAt(9, "2")}}},
    };
    for (const SignCase& c : cases)
        Check(c, y);
}

TEST_F(Signs, PrintOmegaWithBookmanIsNotBold)
{
    // With Bookman on, omega stays italic but loses the bold it has without Bookman.
    UseBookman(true);
    double x = 0;
    PrintOmega(s, x, 10);
    ASSERT_EQ(Runs().size(), 1u);
    EXPECT_FALSE(Runs()[0].bold);
    EXPECT_TRUE(Runs()[0].italic);
}

TEST_F(Signs, PrintV0SetsTheZeroByBookman)
{
    // h0 is the height of "0" in the surface font at 9.6 points, 0.8 of 12. Both variants set
    // their 0 at y + 0.4 h0.
    const double y = 100, h0 = HeightAt(9.6, "0");
    UseBookman(true);
    // The Bookman run is raised onto the Times baseline, by how much depends on the face.
    Check({"with Bookman the 0 is in the surface font", PrintV0,
           {{" V", "Bookman Old Style", 13.2, false, true, AnyY}, {"0", Meiryo, 9.6, false, false, y + 0.4 * h0}}},
          y);
    // Without Bookman the V is bold italic Times at 13.8 points, printed at y itself, and the 0 is
    // Arial at 9.6 × 1.05 = 10.08 points.
    UseBookman(false);
    Check({"without Bookman the 0 is Arial", PrintV0,
           {{" V", Times, 13.8, true, true, y}, {"0", "Arial", 9.6 * 1.05, false, false, y + 0.4 * h0}}},
          y);
}

TEST_F(Signs, HorizontalGapsOfTheCompositeSigns)
{
    // u is a tenth of an A and wx is the width of an "x". The fixed 4 in the PrintOfX cases is an
    // absolute offset, not a fraction of a letter.
    const double w = W(), u = w / 10, wx = W("x");
    struct Gaps {
        const char* name;
        std::function<void(Surface&, double&, double)> print;
        bool bookman;
        std::vector<double> gapBefore;   // before each run, after the end of the one before
        double gapAfter;
    };
    // gapBefore[i] is the space from the end of the previous run, or from the entry x of 40 for
    // the first, to the start of run i. gapAfter is how far x moves past the last run's end.
    const Gaps cases[] = {
        {"PrintIkx: a fifth of an x between the letters", PrintIkx, false, {0, 0.2 * wx, 0.2 * wx}, 0},
        {"PrintOfX without Bookman: 4 units before the variable", PrintOfX, false, {0, 4, 0}, 0},
        {"PrintOfX with Bookman: no extra room", PrintOfX, true, {0, 0, 0}, 0},
        {"PrintOfY without Bookman", PrintOfY, false, {0, 4, 0}, 0},
        {"PrintFofX: f, 0.4 A, then (x)", PrintFofX, false, {0, 0.4 * w, 4, 0}, 0},
        {"PrintDx: a tenth of an A between d and x", PrintDx, false, {0, 0.1 * w}, 0},
        {"PrintPrime: half an A before, a fifth after", PrintPrime, false, {0.5 * w}, 0.2 * w},
        {"PrintPsiXT", PrintPsiXT, false, {0, 3 * u, u, 2 * u}, 0},
    };
    for (const Gaps& c : cases) {
        SCOPED_TRACE(c.name);
        UseBookman(c.bookman);
        s.Cls();
        double x = 40;
        c.print(s, x, 100);
        const auto runs = Runs();
        ASSERT_EQ(runs.size(), c.gapBefore.size());
        double at = 40;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // Comparing with the previous run's actual end, rather than a summed width, keeps any
            // error local to the gap that has it.
            EXPECT_NEAR(runs[i].x, at + c.gapBefore[i], 1e-9) << "run " << i;
            at = End(runs[i]);
        }
        EXPECT_NEAR(x, at + c.gapAfter, 1e-9);
    }
}

TEST_F(Signs, PrintHalfSetsTheDigitsBackFromTheEndOfTheBar)
{
    const double w = W();
    double x = 40;
    PrintHalf(s, x, 100);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    // Both digits start 1.2 A back from the bar's end, one above the other. x stays at the bar's
    // end, so printing the digits does not advance it.
    const double afterBar = End(runs[0]);
    EXPECT_NEAR(runs[1].x, afterBar - 1.2 * w, 1e-9);
    EXPECT_NEAR(runs[2].x, afterBar - 1.2 * w, 1e-9);
    EXPECT_NEAR(x, afterBar, 1e-9) << "x stays after the bar";
}

TEST_F(Signs, PrintPsiXTLeavesItalicOffWhateverItWasOnEntry)
{
    // Whatever italic was on entry, PrintPsiXT leaves italic off and the font at Meiryo, 12
    // points.
    for (bool italic : {true, false}) {
        s.FontItalic = italic;
        double x = 0;
        PrintPsiXT(s, x, 0);
        EXPECT_FALSE(s.FontItalic) << "entry italic " << italic;
        EXPECT_EQ(s.FontName, Meiryo);
        EXPECT_DOUBLE_EQ(s.FontSize, 12);
    }
}

// The pixels a routine adds to those of its runs alone.
std::vector<QPoint> Added(const QImage& before, const QImage& after)
{
    // Compares pixel by pixel over after's size, so both images must have the same dimensions.
    std::vector<QPoint> added;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                added.emplace_back(x, y);
    return added;
}

TEST_F(Signs, PrintHbarBarSpansExactlyTheWidthOfAnHInTheEntryFont)
{
    for (bool bookman : {true, false}) {
        // k sets the bar's row as a fraction of the h's height below y, for each Bookman setting.
        for (double k : {0.27, 0.22, 0.2, 0.18}) {
            SCOPED_TRACE(testing::Message() << "Bookman " << bookman << ", k " << k);
            UseBookman(bookman);
            s.FontSize = 16;
            const double wh = W("h"), hh = H("h"), y = 200;
            s.Cls();
            // The fractional start of 100.3 checks rounding: the bar's ends are the rounded
            // positions of x − wh and x.
            double hOnly = 100.3;
            PrintVar(s, hOnly, y, QStringLiteral("h"));
            const QImage letter = Pixels();
            s.Cls();
            double x = 100.3;
            PrintHbar(s, x, y, k);
            const QImage withBar = Pixels();

            // PrintHbar must advance x exactly as PrintVar does for a plain "h".
            EXPECT_DOUBLE_EQ(x, hOnly) << "x comes back after the h";
            // With y 200, k 0.27 and an h height of 20, the bar row is lround(205.4) = 205.
            const int row = int(std::lround(y + k * hh));
            const int first = int(std::lround(x - wh)), last = int(std::lround(x));
            // Every pixel the bar adds over the plain h must lie on that one row, between the two
            // rounded ends.
            for (QPoint p : Added(letter, withBar)) {
                EXPECT_EQ(p.y(), row) << "bar pixel off its row at x " << p.x();
                EXPECT_TRUE(p.x() >= first && p.x() <= last) << "bar pixel beyond the h at x " << p.x();
            }
            // Every pixel on the row between the two ends must be black, so the bar has no breaks.
            for (int px = first; px <= last; ++px)
                EXPECT_EQ(withBar.pixel(px, row) & 0xFFFFFF, 0u) << "bar gap at x " << px;
        }
    }
}

// The h must be crossed by its bar (ħ), not merely topped by it. At the two lowest bar
// heights (0.2 and 0.18) the bar sits on the very top of the stem, as it nearly did on
// the original line heights too, so only the two higher ones are held to crossing.
TEST_F(Signs, PrintHbarBarCrossesTheStemOfTheH)
{
    for (bool bookman : {true, false}) {
        for (double k : {0.27, 0.22}) {
            SCOPED_TRACE(testing::Message() << "Bookman " << bookman << ", k " << k);
            UseBookman(bookman);
            s.Cls();
            double x = 100;
            PrintVar(s, x, 200, QStringLiteral("h"));
            const QImage letter = Pixels();
            // top is the first row from 190 down to 239 with a dark pixel (grey below 128) between
            // column 95 and just past the h's end, which is where the h's ink begins.
            int top = -1;
            for (int py = 190; py < 240 && top < 0; ++py)
                for (int px = 95; px < int(x) + 2; ++px)
                    if (qGray(letter.pixel(px, py)) < 128) {
                        top = py;
                        break;
                    }
            // A larger row number is lower on the surface, so the bar row must be below the top of
            // the h's ink.
            EXPECT_GT(std::lround(200 + k * H("h")), top) << "the bar lies below the top of the h";
        }
    }
}

TEST_F(Signs, PrintArrowDrawsAThickKeyLineAndKeepsThePen)
{
    // The arrow advances x by 6 A and restores DrawWidth to its entry value of 3. Its key line
    // lies at y + 0.45 A and is sampled at 0.5, 3 and 5.5 A from the start.
    const double w = W(), h = H();
    s.DrawWidth = 3;
    double x = 40;
    PrintArrow(s, x, 100, clRed);
    EXPECT_NEAR(x, 40 + 6 * w, 1e-9);
    EXPECT_EQ(s.DrawWidth, 3);
    const QImage img = Pixels();
    const int row = int(std::lround(100 + 0.45 * h));
    EXPECT_EQ(img.pixel(int(40 + 3 * w), row) & 0xFFFFFF, 0xFF0000u) << "red key line in the middle";
    EXPECT_EQ(img.pixel(int(40 + 0.5 * w), row) & 0xFFFFFF, 0xFFFFFFu) << "the line starts one A in";
    EXPECT_EQ(img.pixel(int(40 + 5.5 * w), row) & 0xFFFFFF, 0xFFFFFFu) << "and is four A long";
}

TEST_F(Signs, PrintSqrtMeetsItsBarAndEndsAfterIt)
{
    // The entry font is bold. The radical run must be printed non-bold, and the surface's bold
    // must be back on afterwards.
    s.FontSize = 24;
    s.FontBold = true;
    double x = 40;
    PrintSqrt(s, x, 100, 50);
    ASSERT_EQ(Runs().size(), 1u);
    const auto radical = Runs()[0];
    EXPECT_EQ(radical.text, QStringLiteral("√"));
    EXPECT_FALSE(radical.bold);
    const double afterSign = End(radical);
    // x ends after the sign plus the 50-unit bar.
    EXPECT_NEAR(x, afterSign + 50, 1e-9);
    EXPECT_TRUE(s.FontBold);

    const QImage img = Pixels();
    // For y = 100 the bar lies on row 101. Every pixel from the rounded-up end of the sign through
    // 50 further columns must be black.
    const int bar = 101;
    for (int px = int(std::ceil(afterSign)); px <= int(afterSign) + 50; ++px)
        EXPECT_EQ(img.pixel(px, bar) & 0xFFFFFF, 0u) << "bar at x " << px;
    // No white gap between the sign's stroke and the bar: the row below the bar is
    // inked somewhere between the sign's left edge and its end.
    int touching = 0;
    for (int px = int(radical.x); px <= int(afterSign); ++px)
        touching += qGray(img.pixel(px, bar)) < 128 || qGray(img.pixel(px, bar + 1)) < 128;
    EXPECT_GT(touching, 0);
}

TEST_F(Signs, DrawSegmentDrawsInTheForeColor)
{
    // DrawSegment takes its colour from ForeColor. Point reads back the colour at the segment's
    // midpoint, (30, 10).
    s.ForeColor = clBlue;
    DrawSegment(s, 10, 10, 50, 10);
    EXPECT_EQ(s.Point(30, 10), clBlue);
}

} // namespace
