// Every routine of the mathematical text leaves the surface's font and pen as it
// found them (Ψ(x, t) alone turns italic off), and none of them breaks on odd text.
#include "common/markup.h"
#include "tests/common/mathtext_fixture.h"
#include "common/printing.h"
#include "common/signs.h"

#include <cmath>
#include <functional>
#include <random>

using namespace qm;
using qmtest::MathText;

namespace {

using Print = std::function<void(Surface&, double&, double, const QString&)>;

// A table row holds a name used in failure messages, the call itself, and whether the routine may
// end with italic off instead of restoring it. Only PrintPsiXT sets that flag.
struct Routine {
    const char* name;
    Print print;
    bool leavesItalicOff = false;
};

// A sign without text, called as a text routine so that one table holds them all.
template <void (*Sign)(Surface&, double&, double)>
Print Ignoring()
{
    // The lambda captures nothing because Sign is a template argument. Each instantiation is
    // therefore its own function wrapped as a Print, and the text argument is dropped.
    return [](Surface& s, double& x, double y, const QString&) { Sign(s, x, y); };
}

// Built once as a function-local static and shared by both fixtures. Routines with other
// signatures are wrapped in lambdas with fixed extra arguments. PrintFraction appears twice so the
// test text goes through both the numerator path (over "2") and the denominator path (under "1").
// MarkupWidth only measures, so its row adds the width to x, which keeps the x check meaningful.
// PrintHbar is called both with its default argument and with 0.18.
const std::vector<Routine>& Routines()
{
    static const std::vector<Routine> all = {
        {"PrintAt", PrintAt},
        {"PrintInFont", [](Surface& s, double& x, double y, const QString& t) { PrintInFont(s, "Century", x, y, t); }},
        {"PrintGothic", PrintGothic},
        {"PrintText", PrintText},
        {"PrintLine", [](Surface& s, double&, double y, const QString& t) { PrintLine(s, y, t); }},
        {"PrintVar", PrintVar},
        {"PrintCourier", PrintCourier},
        {"PrintArial", PrintArial},
        {"PrintSymbol", PrintSymbol},
        {"PrintSymbolItalic", PrintSymbolItalic},
        {"PrintMono", PrintMono},
        {"PrintSup", PrintSup},
        {"PrintSub", PrintSub},
        {"PrintMarkup", PrintMarkup},
        {"MarkupWidth", [](Surface& s, double& x, double, const QString& t) { x += double(MarkupWidth(s, t)); }},
        {"PrintFraction (numerator)",
         [](Surface& s, double& x, double y, const QString& t) { PrintFraction(s, x, y, t, "2", 1.3); }},
        {"PrintFraction (denominator)",
         [](Surface& s, double& x, double y, const QString& t) { PrintFraction(s, x, y, "1", t, 1.0); }},
        {"PrintFractionSmall",
         [](Surface& s, double& x, double y, const QString& t) { PrintFractionSmall(s, x, y, t, t); }},
        {"PrintNumber", PrintNumber},
        {"PrintNumberE", PrintNumberE},
        {"PrintPow10", Ignoring<PrintPow10>()},
        {"PrintSquare", Ignoring<PrintSquare>()},
        {"PrintPi", Ignoring<PrintPi>()},
        {"PrintPiItalic", Ignoring<PrintPiItalic>()},
        {"PrintEpsilon", Ignoring<PrintEpsilon>()},
        {"PrintE", Ignoring<PrintE>()},
        {"PrintOmega", Ignoring<PrintOmega>()},
        {"PrintHbar", [](Surface& s, double& x, double y, const QString&) { PrintHbar(s, x, y); }},
        {"PrintHbar 0.18", [](Surface& s, double& x, double y, const QString&) { PrintHbar(s, x, y, 0.18); }},
        {"PrintV0", Ignoring<PrintV0>()},
        {"PrintPrime", Ignoring<PrintPrime>()},
        {"PrintDoublePrime", Ignoring<PrintDoublePrime>()},
        {"PrintIkx", Ignoring<PrintIkx>()},
        {"PrintOfX", Ignoring<PrintOfX>()},
        {"PrintOfY", Ignoring<PrintOfY>()},
        {"PrintFofX", Ignoring<PrintFofX>()},
        {"PrintDx", Ignoring<PrintDx>()},
        {"PrintPsiXT", Ignoring<PrintPsiXT>(), true},
        {"PrintAbsPsiSquared", Ignoring<PrintAbsPsiSquared>()},
        {"PrintHalf", Ignoring<PrintHalf>()},
        {"PrintArrow", [](Surface& s, double& x, double y, const QString&) { PrintArrow(s, x, y, clRed); }},
        {"PrintSqrt", [](Surface& s, double& x, double y, const QString&) { PrintSqrt(s, x, y, 20); }},
        {"PrintSqrtPi", Ignoring<PrintSqrtPi>()},
        {"DrawSegment", [](Surface& s, double& x, double y, const QString&) { DrawSegment(s, x, y, x + 9, y + 9); }},
    };
    return all;
}

// A surface font state to start from. The four rows below cover every pairing of bold and italic
// at sizes from 9 to 24, so a routine that restores only some attributes, or always restores to
// fixed values, fails on at least one row.
struct Entry {
    QString font;
    double size;
    bool bold, italic;
};

const Entry Entries[] = {
    {"メイリオ", 12, false, false},
    {"Times New Roman", 16.5, true, true},
    {"Symbol", 9, false, true},
    {"ＭＳ ゴシック", 24, true, false},
};

class FontRestore : public MathText {
protected:
    // Runs one routine from an entry state and checks what it leaves behind.
    void RunFrom(const Entry& e, const Routine& r, const QString& text)
    {
        // ForeColor and DrawWidth are also set to known values, so a routine that draws in another
        // colour or pen width must put them back as well.
        s.FontName = e.font;
        s.FontSize = e.size;
        s.FontBold = e.bold;
        s.FontItalic = e.italic;
        s.ForeColor = clBlue;
        s.DrawWidth = 1;
        double x = 30;
        r.print(s, x, 200, text);
        EXPECT_EQ(s.FontName, e.font) << r.name;
        EXPECT_EQ(s.FontSize, e.size) << r.name;
        EXPECT_EQ(s.FontBold, e.bold) << r.name;
        // With leavesItalicOff, italic must end false whatever the entry state was. For every
        // other routine it must match the entry.
        EXPECT_EQ(s.FontItalic, r.leavesItalicOff ? false : e.italic) << r.name;
        EXPECT_EQ(s.ForeColor, clBlue) << r.name;
        EXPECT_EQ(s.DrawWidth, 1) << r.name;
        // No routine may move x left of its entry value of 30, or leave it NaN or infinite.
        EXPECT_TRUE(std::isfinite(x) && x >= 30) << r.name << ": x comes back after the entry x";
    }
};

TEST_F(FontRestore, EveryRoutineLeavesTheFontAsItFoundIt)
{
    // Both UseBookman settings are run, so each routine is checked under either choice.
    for (bool bookman : {true, false}) {
        UseBookman(bookman);
        for (const Entry& e : Entries) {
            SCOPED_TRACE(testing::Message() << e.font.toStdString() << " " << e.size << (bookman ? " Bookman" : ""));
            for (const Routine& r : Routines()) {
                // Clears the surface before each call so that runs printed by earlier routines do
                // not pile up.
                s.Cls();
                // The fixed text mixes a minus, a superscript and a subscript sign, a full-width
                // comma, kanji and a Greek name, so each routine meets the markup's special cases.
                RunFrom(e, r, QStringLiteral("-x^2_n，反射alpha"));
            }
        }
    }
}

// Random text of every kind: ASCII, Japanese, Greek, astral characters, lone
// surrogates, control characters and the markup's own signs and names.
QString RandomText(std::mt19937& rng, int length)
{
    // The markup's own signs and names are added whole. This makes them far more frequent than
    // random characters would ever produce by chance.
    static const QStringList tokens = {"^", "_", "-", ".", " ", "，", "E", "E-", "E+", "alpha", "-pi", "pi",
                                       "epsln", "Time:", "max", "min", "v", "y", "j", "0", "9"};
    // Eight kinds with equal odds: cases 0 to 6 pick one code point from a range, and the default
    // picks a token.
    std::uniform_int_distribution<int> kind(0, 7);
    QString t;
    for (int i = 0; i < length; ++i) {
        switch (kind(rng)) {
        case 0: t += QChar(char16_t(std::uniform_int_distribution<int>(0x20, 0x7E)(rng))); break;
        // Kana, then the main CJK ideograph block, then Greek capital and small letters.
        case 1: t += QChar(char16_t(std::uniform_int_distribution<int>(0x3041, 0x30FF)(rng))); break;
        case 2: t += QChar(char16_t(std::uniform_int_distribution<int>(0x4E00, 0x9FFF)(rng))); break;
        case 3: t += QChar(char16_t(std::uniform_int_distribution<int>(0x0391, 0x03C9)(rng))); break;
        case 4: {
            // An astral code point becomes a surrogate pair of two UTF-16 units, so the result's
            // size can exceed length.
            const char32_t astral = char32_t(std::uniform_int_distribution<int>(0x10000, 0x10FFFF)(rng));
            t += QString::fromUcs4(&astral, 1);
            break;
        }
        // A lone high or low surrogate with no partner, which is not valid UTF-16.
        case 5: t += QChar(char16_t(std::uniform_int_distribution<int>(0xD800, 0xDFFF)(rng))); break;
        // C0 control characters, including NUL.
        case 6: t += QChar(char16_t(std::uniform_int_distribution<int>(0, 0x1F)(rng))); break;
        // length counts picks, not UTF-16 units. For example, one "alpha" pick adds five units.
        default: t += tokens[std::uniform_int_distribution<int>(0, int(tokens.size()) - 1)(rng)]; break;
        }
    }
    return t;
}

class OddText : public FontRestore {
protected:
    // Every text through every routine, from a random entry state and Bookman choice.
    void RunAll(const QStringList& texts)
    {
        // A fresh entry row is drawn for every routine call, from the fixture's own generator.
        std::uniform_int_distribution<int> entry(0, int(std::size(Entries)) - 1);
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << "text of " << text.size() << " units");
            // One Bookman choice per text, drawn from the same generator.
            UseBookman(rng() % 2 == 0);
            for (const Routine& r : Routines()) {
                s.Cls();
                RunFrom(Entries[entry(rng)], r, text);
                // Beyond the font checks, every printed run must land at a finite place. The
                // ASSERT ends this call at the first bad run.
                for (const TextRun& run : s.runs())
                    ASSERT_TRUE(std::isfinite(run.x) && std::isfinite(run.y)) << r.name;
            }
            // After any failure the remaining texts are skipped, so one fault does not repeat
            // through every later text.
            if (HasFailure())
                return;
        }
    }
    // The fixed seed makes every run of the test draw the same texts, so a failure reproduces.
    std::mt19937 rng{20240611};
};

TEST_F(OddText, NeverBreaksARoutineNorLeavesTheFontChanged)
{
    // Hand-picked edge cases: empty text, script signs with nothing after them, exponents beyond
    // the range of a double in either direction, lone surrogates, a valid surrogate pair,
    // full-width commas and NUL.
    QStringList texts = {"", "^", "_", "x^", "x_", "^_", "-", "-.", ".", "E", "1E-", "1E99999", "1E-400",
                         "-.E-", QString(QChar(0xD800)), QString(QChar(0xDC00)), "x" + QString(QChar(0xD83D)),
                         QString(QChar(0xD83D)) + QChar(0xDE00), "，，，", "Time:", "alpha^", QString(QChar(0))};
    // Sixty random texts of 0 to 40 picks each, appended after the fixed cases.
    for (int i = 0; i < 60; ++i)
        texts << RandomText(rng, std::uniform_int_distribution<int>(0, 40)(rng));
    RunAll(texts);
}

TEST_F(OddText, OfTenThousandCharactersNeverBreaksARoutine)
{
    // One very long text of 10000 picks, so at least 10000 units, goes through every routine once.
    RunAll({RandomText(rng, 10000)});
}

} // namespace
