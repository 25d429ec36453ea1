// Formula markup, built-up fractions and printed numbers: the runs, their places
// and the widths used for centring.
#include "common/markup.h"
#include "tests/common/mathtext_fixture.h"
#include "common/printing.h"

#include <cmath>
#include <limits>

using namespace qm;
using qmtest::MathText;

namespace {

const QString Meiryo = QStringLiteral("メイリオ");
const QString Times = QStringLiteral("Times New Roman");
const QString Courier = QStringLiteral("Courier New");
const QString Symbol = QStringLiteral("Symbol");
const QString Arial = QStringLiteral("Arial");

// gapBefore lets a case give spacing relative to the previous run, with no absolute widths. For
// example, a gap of 2 means the run starts 2 units right of where the run before ended.
struct Run {
    QString text, font;
    double gapBefore;   // from the entry x, then from the end of the run before
    double y;
};

struct PrintCase {
    const char* name;
    std::function<void(Surface&, double&, double)> print;
    std::vector<Run> runs;
    // Room between the end of the last run and the x the call leaves behind.
    double gapAfter = 0;
};

class Markup : public MathText {
protected:
    // Every Markup test runs with UseBookman(false), so the expected faces are those for that
    // choice.
    Markup() { UseBookman(false); }

    // Measures in a given face and size rather than the surface's current ones, under the
    // FontGuard held for the call.
    double HeightAt(const QString& font, double size, const QString& text = QStringLiteral("A"))
    {
        FontGuard keep(s);
        s.FontName = font;
        s.FontSize = size;
        return s.TextHeight(text);
    }
    double WidthAt(const QString& font, double size, const QString& text)
    {
        FontGuard keep(s);
        s.FontName = font;
        s.FontSize = size;
        return s.TextWidth(text);
    }

    // Prints from x 40 at y 100 on a cleared surface. Each run's x is checked against the previous
    // run's end plus its gap, starting from 40, and the final x against the last end plus
    // gapAfter. For "alpha", α must start at 42 and x must end 2 past α. The 1e-9 tolerance
    // demands the same arithmetic, not near values.
    void Check(const PrintCase& c)
    {
        SCOPED_TRACE(c.name);
        s.Cls();
        double x = 40;
        c.print(s, x, 100);
        const auto runs = Runs();
        ASSERT_EQ(runs.size(), c.runs.size());
        double at = 40;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(runs[i].text.toStdString());
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].font, c.runs[i].font);
            EXPECT_NEAR(runs[i].x, at + c.runs[i].gapBefore, 1e-9);
            EXPECT_NEAR(runs[i].y, c.runs[i].y, 1e-9);
            at = End(runs[i]);
        }
        EXPECT_NEAR(x, at + c.gapAfter, 1e-9);
    }
};

std::function<void(Surface&, double&, double)> Markup_(const QString& text)
{
    // The lambda keeps its own copy of the text, since it is called after this function returns.
    return [text](Surface& s, double& x, double y) { PrintMarkup(s, x, y, text); };
}

TEST_F(Markup, PrintMarkupReadsGreekNamesFirstThenOneCharacterAtATime)
{
    const double y = 100;
    // pi is raised by 0.08 of the height of "p" at this face and size, and after a minus it is
    // raised 3 more.
    const double piY = y - 0.08 * HeightAt(Meiryo, 13.2, "p");
    // Greek names are matched before single letters, so "alphax" gives α and then x. Letters are
    // set in Times, digits in Meiryo and the minus in Courier. A comma or blank takes the variable
    // face with no gap, and j gets 4 units before it.
    const PrintCase cases[] = {
        {"alpha is one italic alpha, two units of room either side", Markup_("alpha"), {{"α", Symbol, 2, y}}, 2},
        {"beta", Markup_("beta"), {{"β", Symbol, 2, y}}, 2},
        {"pi", Markup_("pi"), {{"π", Symbol, 2, piY}}, 2},
        {"-pi: a wide minus and a raised pi", Markup_("-pi"), {{"-", Courier, 2, y}, {"π", Symbol, 0, piY - 3}}, 2},
        {"omega", Markup_("omega"), {{"ω", Meiryo, 2, y - 0.06 * H()}}, 2},
        {"epsln", Markup_("epsln"), {{"ε", Meiryo, 2, y}}, 2},
        {"names before letters", Markup_("alphax"), {{"α", Symbol, 2, y}, {"x", Times, 2, y}}},
        {"j gets four units before it", Markup_("xj"), {{"x", Times, 0, y}, {"j", Times, 4, y}}},
        {"comma and blank are set as variables", Markup_("x, y"),
         {{"x", Times, 0, y}, {",", Times, 0, y}, {" ", Times, 0, y}, {"y", Times, 0, y}}},
        {"minus wide, digits plain", Markup_("2-1"), {{"2", Meiryo, 0, y}, {"-", Courier, 0, y}, {"1", Meiryo, 0, y}}},
        {"^ is printed as it stands", Markup_("^"), {{"^", Meiryo, 0, y}}},
    };
    for (const PrintCase& c : cases)
        Check(c);
}

TEST_F(Markup, MarkupWidthCountsAGreekNameAsAWAndScriptSignsAsNothing)
{
    // A Greek name of any length counts as one w, -pi counts as a minus plus a w, and ^ and _ add
    // nothing. MarkupWidth returns a long, and the expected width is rounded once: five names give
    // round(5 * W("w")), not five rounded widths.
    const double w = W("w");
    const struct {
        const char* name;
        QString text;
        double width;
    } cases[] = {
        {"alpha is as wide as a w", "alpha", w},
        {"every Greek name", "alphabetaomegapiepsln", 5 * w},
        {"-pi is a minus and a w", "-pi", W("-") + w},
        {"script signs count nothing", "x^2", W("x") + W("2")},
        {"a lone subscript sign", "_", 0},
        {"empty", "", 0},
        {"Japanese", "反射", W("反射")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkupWidth(s, c.text), long(std::nearbyint(c.width))) << c.name;
}

TEST_F(Markup, PrintFractionSmallOfOneHalfCentresOneOverTwoAboveABar)
{
    // The small fraction uses 0.8 of the surface's size 12, which is 9.6. The bar is one A-width
    // plus the rounded width of "1", and both parts start 0.4 A-width in because "1" and "2" are
    // equally wide.
    const double size = 12 * 0.8;
    const double w = WidthAt(Meiryo, size, "A"), h = HeightAt(Meiryo, size);
    const double bar = w + std::nearbyint(WidthAt(Meiryo, size, "1"));
    double x = 40;
    PrintFractionSmall(s, x, 100, QStringLiteral("1"), QStringLiteral("2"));
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("1"));
    EXPECT_EQ(runs[1].text, QStringLiteral("2"));
    for (const auto& r : runs) {
        EXPECT_EQ(r.font, Meiryo);
        EXPECT_NEAR(r.size, size, 1e-9);
        EXPECT_NEAR(r.x, 40 + 0.4 * w, 1e-9) << "equal widths: no shift";
    }
    EXPECT_NEAR(runs[0].y, 100 - 0.4 * h, 1e-9);
    EXPECT_NEAR(runs[1].y, 100 + 0.5 * h, 1e-9);
    EXPECT_NEAR(x, 40 + bar, 1e-9) << "x after the bar";
    // The surface size must be 12 again after the call.
    EXPECT_DOUBLE_EQ(s.FontSize, 12);

    const QImage img = Pixels();
    // The bar is drawn on the denominator's row. Every pixel from 40 to the bar's end must be
    // black, and the pixel two past the end white. The 0xFFFFFF mask drops the alpha byte.
    const int row = int(std::lround(100 + 0.5 * h));
    for (int px = 40; px <= int(std::lround(40 + bar)); ++px)
        EXPECT_EQ(img.pixel(px, row) & 0xFFFFFF, 0u) << "bar at x " << px;
    EXPECT_EQ(img.pixel(int(std::lround(40 + bar)) + 2, row) & 0xFFFFFF, 0xFFFFFFu) << "and no further";
}

TEST_F(Markup, PrintFractionCentresTheNarrowerPartAndReadsScripts)
{
    const double h = H(), w = W();
    const double yn = 100 - 0.4 * h, yd = 100 + 0.5 * h;
    const auto fraction = [](QString num, QString den) {
        return [num, den](Surface& s, double& x, double y) { PrintFraction(s, x, y, num, den, 1.0); };
    };
    // How far a narrower numerator moves right to be centred over its denominator.
    const auto shift = [&](double wn, double wd) {
        // Both widths are rounded before comparing. Only a narrower numerator moves right, by half
        // the difference, so widths 7 and 11 give a shift of 2, and a wider numerator gives 0.
        wn = std::nearbyint(wn);
        wd = std::nearbyint(wd);
        return wn < wd ? (wd - wn) / 2 : 0.0;
    };
    const double supRaise = SupRaise * h, subDrop = SubDrop * h;
    // A lone y is lifted 0.2h and moved a further 0.3h right. After ^ in "x^2a", the 2 is raised
    // with 0.2w before it and the a stays raised too. After _ in "a_n", n drops by subDrop.
    const PrintCase cases[] = {
        {"a narrower numerator moves right by half the difference", fraction("1", "alpha"),
         {{"1", Meiryo, 0.4 * w + shift(W("1"), W("w")), yn}}},
        {"y alone is lifted and moved", fraction("y", "2"),
         {{"y", Times, 0.4 * w + shift(W("y"), W("2")) + 0.3 * h, yn - 0.2 * h}}},
        {"^ in the denominator makes the rest a superscript", fraction("1", "x^2a"),
         {{"1", Meiryo, 0.4 * w + shift(W("1"), W("x") + W("2") + W("a")), yn},
          {"x", Times, 0, yd}, {"2", Meiryo, 0.2 * w, yd - supRaise}, {"a", Times, 0, yd - supRaise}}},
        {"_ in the numerator makes the rest a subscript", fraction("a_n", "2"),
         {{"a", Times, 0.4 * w, yn}, {"n", Times, 0, yn + subDrop}, {"2", Meiryo, 0, yd}}},
    };
    // Only the runs' heights, faces and the first run's place are fixed here; the bar
    // decides where x ends.
    for (const PrintCase& c : cases) {
        // Extra runs may follow the listed ones, and only the first run's x is fixed, because the
        // bar sets where x ends.
        SCOPED_TRACE(c.name);
        s.Cls();
        double x = 40;
        c.print(s, x, 100);
        const auto runs = Runs();
        ASSERT_GE(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].font, c.runs[i].font);
            EXPECT_NEAR(runs[i].y, c.runs[i].y, 1e-9) << runs[i].text.toStdString();
        }
        EXPECT_NEAR(runs[0].x, 40 + c.runs[0].gapBefore, 1e-9);
    }
}

TEST_F(Markup, PrintFractionGreekNamesArePrintedAsTheyAreMeasured)
{
    double x = 40;
    // The denominator "alpha" must print as α, the same form that is measured as one w when
    // centring.
    PrintFraction(s, x, 100, QStringLiteral("1"), QStringLiteral("alpha"), 1.0);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, QStringLiteral("α"));
}

TEST_F(Markup, PrintNumberDrawsItsMinusSignsWideAndPrintsDigitsInArial)
{
    const double y = 100, h = H();
    const auto number = [](QString t) { return [t](Surface& s, double& x, double y) { PrintNumber(s, x, y, t); }; };
    // A leading blank keeps the room of an Arial "0" at size 12, and a bare point gets its zero. A
    // leading minus is drawn in Courier 0.05h lower, an exponent's minus 0.05h higher, and a
    // positive exponent prints unchanged.
    const PrintCase cases[] = {
        {"plain", number("1.5"), {{"1.5", Arial, 0, y}}},
        {"a leading blank keeps the room of a digit", number(" 2"), {{"2", Arial, WidthAt(Arial, 12, "0"), y}}},
        {"a leading minus is wide and a little lower", number("-1.5"), {{"-", Courier, 0, y + 0.05 * h}, {"1.5", Arial, 0, y}}},
        {"a bare point gets its zero", number(".5"), {{"0.5", Arial, 0, y}}},
        {"and after a minus too", number("-.5"), {{"-", Courier, 0, y + 0.05 * h}, {"0.5", Arial, 0, y}}},
        {"a negative exponent: its minus wide and a little higher", number("1.2E-07"),
         {{"1.2E", Arial, 0, y}, {"-", Courier, 0, y - 0.05 * h}, {"07", Arial, 0, y}}},
        {"a positive exponent as it stands", number("6E+23"), {{"6E+23", Arial, 0, y}}},
    };
    for (const PrintCase& c : cases)
        Check(c);
    // After all the cases the surface face is still Meiryo.
    EXPECT_EQ(s.FontName, Meiryo);
}

TEST_F(Markup, PrintNumberOnAnotherSurfaceFontPrintsItsMinusInThatFont)
{
    // When the surface face is Times, the minus is printed in Times rather than Courier, still
    // 0.05h lower.
    s.FontName = Times;
    const double h = H();
    Check({"Times surface", [](Surface& s, double& x, double y) { PrintNumber(s, x, y, "-3"); },
           {{"-", Times, 0, 100 + 0.05 * h}, {"3", Arial, 0, 100}}});
}

TEST_F(Markup, PrintNumberEShowsTheExponentAsAPowerOfTen)
{
    const double y = 100, w = W();
    // The 10 is dropped by ExpDrop times its own height.
    const double tenY = y + ExpDrop * H("10");
    const auto numberE = [](QString t) { return [t](Surface& s, double& x, double y) { PrintNumberE(s, x, y, t); }; };
    // A zero, empty or missing exponent prints only the mantissa. Otherwise a 10 follows 0.1w
    // after the mantissa and the exponent follows 0.2w after the 10. The plus sign and leading
    // zeros are dropped, so "E-05" shows a Courier minus and 5.
    const PrintCase cases[] = {
        {"exponent 0 prints the mantissa only", numberE("3E+00"), {{"3", Meiryo, 0, y}}},
        {"an empty exponent reads as 0", numberE("4E"), {{"4", Meiryo, 0, y}}},
        {"no exponent", numberE("7"), {{"7", Meiryo, 0, y}}},
        {"blanks trimmed, a bare point gets its zero", numberE(" .5 "), {{"0.5", Meiryo, 0, y}}},
        {"a negative mantissa", numberE("-.5"), {{"-", Courier, 0, y}, {"0.5", Meiryo, 0, y}}},
        {"a negative exponent", numberE("1.5E-05"),
         {{"1.5", Meiryo, 0, y}, {"10", Meiryo, 0.1 * w, tenY}, {"-", Courier, 0.2 * w, y}, {"5", Meiryo, 0, y}}},
        {"a positive exponent", numberE("2.5E+20"),
         {{"2.5", Meiryo, 0, y}, {"10", Meiryo, 0.1 * w, tenY}, {"20", Meiryo, 0.2 * w, y}}},
    };
    for (const PrintCase& c : cases)
        Check(c);
}

TEST_F(Markup, PrintPow10PrintsASmallLoweredTen)
{
    const double w = W(), tenH = H("10");
    double x = 40;
    PrintPow10(s, x, 100);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The ten is printed at 0.7 of size 12, which is 8.4. It starts 0.1w in, and x ends 0.2w past
    // it. Its y is checked only to 1e-5.
    EXPECT_NEAR(runs[0].size, 12 * 0.7, 1e-9);
    EXPECT_NEAR(runs[0].x, 40 + 0.1 * w, 1e-9);
    EXPECT_NEAR(runs[0].y, 100 + ExpDrop * tenH, 1e-5);
    EXPECT_NEAR(x, End(runs[0]) + 0.2 * w, 1e-9);
    EXPECT_DOUBLE_EQ(s.FontSize, 12);
}

} // namespace
