// The print primitives: which face, size and place each run gets, and that runs chain.
#include "tests/common/mathtext_fixture.h"
#include "common/printing.h"

#include <functional>

using namespace qm;
using qmtest::MathText;

namespace {

// One run PrintText is expected to produce. dyInLines is how far the run sits below the entry y,
// in units of the entry font's "A" height. It defaults to 0, and the comma cases use 0.15: with an
// A height of 16 the comma would sit at 50 + 2.4.
struct Expected {
    QString text, font;
    double dyInLines = 0;   // offset from the entry y in TextHeight("A") of the entry font
};

// One PrintText case: the surface font set before printing, the input text, and the runs it must
// split into, in order.
struct TextCase {
    const char* name;
    QString surfaceFont, text;
    std::vector<Expected> runs;
};

// The run's font field is compared with these names as exact strings, so the full-width and
// Japanese spellings must match character for character.
const QString Meiryo = QStringLiteral("メイリオ");
const QString Gothic = QStringLiteral("ＭＳ ゴシック");
const QString Courier = QStringLiteral("Courier New");

TEST_F(MathText, PrintTextSplitsMinusAndFullWidthCommasOnlyOnTheMeiryoSurface)
{
    // On the Meiryo surface a minus at the very start goes to its own Courier run, while a minus
    // after a digit stays inside the Meiryo run. Each full-width comma gets its own Gothic run
    // lowered by 0.15 line, and two commas in a row give two runs. Any other surface font prints
    // the whole text as one run.
    const TextCase cases[] = {
        {"minus, digit, comma, digit", Meiryo, QStringLiteral("-1，2"),
         {{"-", Courier}, {"1", Meiryo}, {"，", Gothic, 0.15}, {"2", Meiryo}}},
        {"a leading comma", Meiryo, QStringLiteral("，あ"), {{"，", Gothic, 0.15}, {"あ", Meiryo}}},
        {"two commas in a row", Meiryo, QStringLiteral("1，，2"),
         {{"1", Meiryo}, {"，", Gothic, 0.15}, {"，", Gothic, 0.15}, {"2", Meiryo}}},
        {"a minus alone", Meiryo, QStringLiteral("-"), {{"-", Courier}}},
        {"a minus inside the text", Meiryo, QStringLiteral("1-2"), {{"1-2", Meiryo}}},
        {"Japanese without commas", Meiryo, QStringLiteral("粒子の質量"), {{"粒子の質量", Meiryo}}},
        {"another surface font", QStringLiteral("Times New Roman"), QStringLiteral("-1，2"),
         {{"-1，2", "Times New Roman"}}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        s.Cls();
        s.FontName = c.surfaceFont;
        // h is measured after FontName is set, so the comma offsets are relative to the entry font
        // of this case, not the previous one.
        const double h = H();
        // x is passed by reference, and PrintText advances it past every run it prints.
        double x = 37;
        PrintText(s, x, 50, c.text);
        const auto runs = Runs();
        ASSERT_EQ(runs.size(), c.runs.size());
        // at is where the next run must begin. It starts at the entry x of 37 and moves to the end
        // of each run in turn, so any gap or overlap between runs fails the x check.
        double at = 37;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].font, c.runs[i].font);
            // Courier runs are printed at 1.2 times the 12-point entry size, 14.4 points; every
            // other run stays at 12.
            EXPECT_DOUBLE_EQ(runs[i].size, c.runs[i].font == Courier ? 12 * 1.2 : 12);
            // A comma run must sit at 50 + 0.15 h, and every other run exactly at the entry y of
            // 50.
            EXPECT_NEAR(runs[i].y, 50 + c.runs[i].dyInLines * h, 1e-9);
            EXPECT_NEAR(runs[i].x, at, 1e-9) << "run " << i << " starts where the one before ends";
            at = End(runs[i]);
        }
        // The reference x must end exactly at the end of the last run, so a following print call
        // would join on without a gap.
        EXPECT_NEAR(x, at, 1e-9) << "x comes back after the last run";
    }
}

// One PrintVar case: whether Bookman is in use, whether the entry font is bold, and the face, size
// factor and weight PrintVar is expected to choose.
struct VarCase {
    const char* name;
    bool bookman, entryBold;
    QString text, font;
    double sizeFactor;
    bool bold;
};

TEST_F(MathText, PrintVarChoosesTheVariableFaceByBookmanAndText)
{
    // With Bookman the face is Bookman Old Style at 1.1 times the size (13.2 points), keeping the
    // entry weight. Without it the face is bold Times at 1.15 (13.8 points), except that a text of
    // exactly "v" gets Century; "vt" stays Times.
    const VarCase cases[] = {
        {"Bookman keeps the entry weight", true, false, "x", "Bookman Old Style", 1.1, false},
        {"Bookman keeps a bold entry bold", true, true, "x", "Bookman Old Style", 1.1, true},
        {"Bookman also for v", true, false, "v", "Bookman Old Style", 1.1, false},
        {"without Bookman: Times, bold", false, false, "x", "Times New Roman", 1.15, true},
        {"without Bookman a lone v is Century", false, false, "v", "Century", 1.15, true},
        {"without Bookman vt stays Times", false, false, "vt", "Times New Roman", 1.15, true},
    };
    for (const VarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The Bookman setting persists across iterations, so every case sets it before clearing
        // and printing.
        UseBookman(c.bookman);
        s.Cls();
        s.FontBold = c.entryBold;
        double x = 10;
        PrintVar(s, x, 40, c.text);
        const auto runs = Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, c.text);
        EXPECT_EQ(runs[0].font, c.font);
        EXPECT_DOUBLE_EQ(runs[0].size, 12 * c.sizeFactor);
        EXPECT_EQ(runs[0].bold, c.bold);
        EXPECT_TRUE(runs[0].italic);
        EXPECT_DOUBLE_EQ(runs[0].x, 10);
        EXPECT_NEAR(x, End(runs[0]), 1e-9);
        // Only Times runs are held to the given y of 40. The other faces may be moved onto the
        // Times baseline, which the next test checks by pixels.
        if (c.font == "Times New Roman") {
            EXPECT_DOUBLE_EQ(runs[0].y, 40) << "Times is printed at the line's top as given";
        }
    }
}

// The stand-ins for Bookman and Century reserve more room above their letters than
// Times; a variable must still sit where a Times letter of its size would.
TEST_F(MathText, PrintVarSetsEveryVariableFaceOnTheTimesBaseline)
{
    // At 24 points the baseline differences between the faces are large enough to show up as whole
    // pixel rows.
    s.FontSize = 24;
    // bottomOf clears the surface, prints from x = 100 and returns the lowest inked row that
    // qmtest::InkBottom finds between column 100 and just past where x ended.
    const auto bottomOf = [&](const std::function<void(double&)>& print) {
        s.Cls();
        double x = 100;
        print(x);
        return qmtest::InkBottom(Pixels(), 100, int(x) + 1);
    };
    // timesAt is the reference: an italic "x" printed in Times at the given size and weight,
    // through the same PrintInFont path.
    const auto timesAt = [&](double size, bool bold) {
        return bottomOf([&](double& x) {
            FontGuard keep(s);
            s.FontSize = size;
            s.FontBold = bold;
            s.FontItalic = true;
            PrintInFont(s, QStringLiteral("Times New Roman"), x, 100, QStringLiteral("x"));
        });
    };
    const auto var = [&](bool bookman, const QString& text) {
        UseBookman(bookman);
        return bottomOf([&](double& x) { PrintVar(s, x, 100, text); });
    };
    // Bold Times at 24 × 1.15 = 27.6 points is the face and size PrintVar uses for "x" without
    // Bookman, so the two bottoms must match exactly.
    const int times = timesAt(24 * 1.15, true);
    ASSERT_GT(times, 100);
    // The Times case must match exactly. Century's "v" may sit one row higher, within 1, and
    // Bookman is compared with non-bold Times at 24 × 1.1 = 26.4 points.
    EXPECT_EQ(var(false, QStringLiteral("x")), times);
    EXPECT_NEAR(var(false, QStringLiteral("v")), times - 1, 1) << "Century's v one unit higher";
    EXPECT_NEAR(var(true, QStringLiteral("x")), timesAt(24 * 1.1, false), 1) << "Bookman on the Times baseline";
}

// One primitive case. text is what is passed in and shown is what the run holds, since the Symbol
// primitives turn a key into a Unicode sign. It also gives the expected face, the size factor on
// 12 points, and whether the run is italic.
struct FaceCase {
    const char* name;
    std::function<void(Surface&, double&, double, const QString&)> print;
    QString text, shown, font;
    double sizeFactor;
    bool italic;
};

TEST_F(MathText, EachPrimitivePrintsOneRunInItsFaceAtTheGivenPlace)
{
    // Only the Symbol primitives change the text ("p" becomes π, "a" becomes α); every other
    // primitive prints its text as given.
    const FaceCase cases[] = {
        {"PrintAt", PrintAt, "abc", "abc", Meiryo, 1, false},
        {"PrintInFont", [](Surface& s, double& x, double y, const QString& t) { PrintInFont(s, "Century", x, y, t); },
         "abc", "abc", "Century", 1, false},
        {"PrintGothic", PrintGothic, "，", "，", Gothic, 1, false},
        {"PrintCourier", PrintCourier, "-", "-", Courier, 1.2, false},
        {"PrintArial", PrintArial, "0", "0", "Arial", 1.05, false},
        {"PrintSymbol", PrintSymbol, "p", "π", "Symbol", 1, false},
        {"PrintSymbolItalic", PrintSymbolItalic, "a", "α", "Symbol", 1, true},
        {"PrintMono", PrintMono, "等幅", "等幅", "Osaka－等幅", 1.2, false},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        s.Cls();
        // The fractional x of 21.5 and y of 33.25 show that the primitives keep the position
        // unrounded.
        double x = 21.5;
        c.print(s, x, 33.25, c.text);
        const auto runs = Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, c.shown);
        EXPECT_EQ(runs[0].font, c.font);
        EXPECT_DOUBLE_EQ(runs[0].size, 12 * c.sizeFactor);
        EXPECT_EQ(runs[0].italic, c.italic);
        EXPECT_DOUBLE_EQ(runs[0].x, 21.5);
        EXPECT_DOUBLE_EQ(runs[0].y, 33.25);
        EXPECT_NEAR(x, End(runs[0]), 1e-9);
    }
}

TEST_F(MathText, PrintMonoWithoutTheMonoFacePrintsInTheCurrentFont)
{
    // With the mono face hidden, PrintMono falls back to the surface font, Meiryo, at the plain 12
    // points rather than the mono 1.2 factor.
    const QString mono = QStringLiteral("Osaka－等幅");
    SetFontHidden(mono, true);
    double x = 0;
    PrintMono(s, x, 0, QStringLiteral("12"));
    // The face is unhidden before any ASSERT, so an early return cannot leave it hidden for later
    // tests.
    SetFontHidden(mono, false);
    ASSERT_EQ(Runs().size(), 1u);
    EXPECT_EQ(Runs()[0].font, Meiryo);
    EXPECT_DOUBLE_EQ(Runs()[0].size, 12);
}

// Every Symbol key the programs use must come out as a real glyph, not as nothing.
TEST_F(MathText, SymbolKeysOfTheProgramsDrawInk)
{
    // The Symbol keys the programs pass, each paired with the Unicode sign the run must hold,
    // including QChar(214) paired with √.
    const struct {
        QString key, sign;
    } keys[] = {{"p", "π"}, {"e", "ε"}, {"a", "α"}, {"b", "β"}, {"Y", "Ψ"}, {"m", "μ"}, {QChar(214), "√"}};
    s.FontSize = 16;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.sign.toStdString());
        s.Cls();
        double x = 50;
        PrintSymbol(s, x, 50, k.key);
        ASSERT_EQ(Runs().size(), 1u);
        EXPECT_EQ(Runs()[0].text, k.sign);
        // An ink bottom below the entry y of 50 means the glyph actually left pixels, not an empty
        // box or blank.
        EXPECT_GT(qmtest::InkBottom(Pixels(), 50, int(x) + 1), 50) << "the glyph leaves ink";
    }
}

TEST_F(MathText, GreekFromTheMeiryoFaceDrawsInk)
{
    // ω and ε come through PrintText in the Meiryo face, not through Symbol, and must still leave
    // ink.
    for (const QString& greek : {QStringLiteral("ω"), QStringLiteral("ε")}) {
        s.Cls();
        double x = 50;
        PrintText(s, x, 50, greek);
        EXPECT_GT(qmtest::InkBottom(Pixels(), 50, int(x) + 1), 50) << greek.toStdString();
    }
}

// Three different primitives share one x, so each must advance it to exactly where its own run
// ends.
TEST_F(MathText, ChainedRunsLeaveNoGap)
{
    double x = 10;
    PrintVar(s, x, 20, QStringLiteral("x"));
    PrintAt(s, x, 20, QStringLiteral("="));
    PrintSymbol(s, x, 20, QStringLiteral("p"));
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NEAR(runs[1].x, End(runs[0]), 1e-9);
    EXPECT_NEAR(runs[2].x, End(runs[1]), 1e-9);
    EXPECT_NEAR(x, End(runs[2]), 1e-9);
}

TEST_F(MathText, PrintLineStartsAtTheLeftEdge)
{
    // PrintLine takes only a y and starts at x 0. "-3，4" splits as in PrintText into four runs:
    // Courier minus, 3, Gothic comma and 4.
    PrintLine(s, 77, QStringLiteral("-3，4"));
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_DOUBLE_EQ(runs[0].x, 0);
    EXPECT_EQ(runs[0].font, Courier);
    EXPECT_DOUBLE_EQ(runs[0].y, 77);
}

// Empty text is false, and a leading ASCII letter makes "A反" false even though the kanji after it
// is wide. A lone surrogate is false even when followed by hiragana, and characters outside the
// Japanese code page, such as é or an astral emoji, are false.
TEST(IsWideChar, IsTrueForDoubleByteCharactersOfTheJapaneseCodePage)
{
    const struct {
        const char* name;
        QString text;
        bool wide;
    } cases[] = {
        {"empty text", "", false},
        {"hiragana", "あ", true},
        {"kanji word", "反射", true},
        {"ASCII letter", "A", false},
        {"ASCII then kanji", "A反", false},
        {"half-width katakana (one byte)", "ｱ", false},
        {"full-width comma", "，", true},
        {"Greek (double-byte in the code page)", "α", true},
        {"Latin accent (not in the code page)", "é", false},
        {"astral emoji (not in the code page)", "😀x", false},
        {"lone high surrogate", QString(QChar(0xD800)), false},
        {"lone low surrogate", QString(QChar(0xDC00)) + "あ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWideChar(c.text), c.wide) << c.name;
}

} // namespace
