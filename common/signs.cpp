/*
 * Builds the formula signs from the print primitives. Each routine takes x by reference and leaves
 * it just after the sign, while FontGuard or PenGuard restores the surface's font or pen on
 * return. Sizes and offsets are fractions of TextWidth and TextHeight of "A" or of the sign's own
 * letter, so a sign scales with the surrounding text. Letters go through PrintVar, upright runs
 * through PrintText, minus signs through PrintCourier and Greek letters through PrintSymbol, and
 * several signs switch face or weight by BookmanFlag.
 */
#include "common/signs.h"

#include "common/glyphs.h"
#include "common/printing.h"
#include "common/shared.h"
#include "common/surface.h"

namespace qm {
namespace {

// The letter whose width and height give the unit for most offsets below.
const QString A = QStringLiteral("A");

bool IsLatinLetter(const QString& c)
{
    // Anything longer than one UTF-16 unit returns false, as do accented, Greek and all other
    // non-ASCII letters.
    if (c.size() != 1)
        return false;
    const char16_t u = c[0].unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// The Symbol face's radical sign.
const QString Radical = QString(QChar(214));

} // namespace

void PrintSup(Surface& s, double& x, double y, const QString& text)
{
    FontGuard keep(s);
    const double size = s.FontSize;
    // The raise is measured at the full size, before the font shrinks by SupScale; with the
    // defaults and a height of 20 the text sits 5 units higher.
    const double raised = y - SupRaise * s.TextHeight(A);
    s.FontSize = SupScale * size;
    // Any text containing "Time:" is printed as one upright run and returns early, so none of its
    // letters go italic.
    if (text.contains(QStringLiteral("Time:"))) {
        PrintText(s, x, raised, text);
        return;
    }
    // Every character advances the same x, so the runs in different fonts follow one another.
    for (const QString& c : Characters(text)) {
        if (IsLatinLetter(c))
            PrintVar(s, x, raised, c);
        else if (c == u"-")
            PrintCourier(s, x, raised, c);
        else
            PrintText(s, x, raised, c);
    }
}

void PrintSub(Surface& s, double& x, double y, const QString& text)
{
    FontGuard keep(s);
    const double size = s.FontSize;
    const double w = s.TextWidth(A), h = s.TextHeight(A);
    // The drop uses the full-size height: 0.3 × 20 = 6 with the defaults.
    const double lowered = y + SubDrop * h;
    s.FontSize = SubScale * size;
    // Wide characters shrink a further 0.85, so with the default SubScale they print at about 0.72
    // of the size.
    if (IsWideChar(text))
        s.FontSize *= 0.85;
    if (text == u"min" || text == u"max") {
        PrintText(s, x, lowered, text);
        return;
    }
    for (const QString& c : Characters(text)) {
        if (IsLatinLetter(c)) {
            PrintVar(s, x, lowered, c);
            // A fifth of an "A" is added after each italic letter so that the next character does
            // not touch it.
            x += 0.2 * w;
        } else if (c == u"-") {
            // The minus sits 0.05 of a line height lower than the other characters.
            PrintCourier(s, x, lowered + 0.05 * h, c);
        } else {
            PrintText(s, x, lowered, c);
        }
    }
}

void PrintSquare(Surface& s, double& x, double y)
{
    FontGuard keep(s);
    s.FontSize *= SupScale;
    // The 2 is raised a tenth of its own height, measured at the reduced size.
    PrintText(s, x, y - 0.1 * s.TextHeight(QStringLiteral("2")), QStringLiteral("2"));
}

namespace {

// A Symbol-face letter at `scale` times the size, lifted to sit on the text line.
void PrintGreek(Surface& s, double& x, double y, const QString& key, double scale, bool italic)
{
    FontGuard keep(s);
    if (italic)
        s.FontItalic = true;
    s.FontSize *= scale;
    // The key is lifted 0.08 of its own height, measured after scaling.
    PrintSymbol(s, x, y - 0.08 * s.TextHeight(key), key);
}

} // namespace

// Pi and epsilon print upright at 1.1 times the size; italic pi prints at 1.2.
void PrintPi(Surface& s, double& x, double y) { PrintGreek(s, x, y, QStringLiteral("p"), 1.1, false); }
void PrintPiItalic(Surface& s, double& x, double y) { PrintGreek(s, x, y, QStringLiteral("p"), 1.2, true); }
void PrintEpsilon(Surface& s, double& x, double y) { PrintGreek(s, x, y, QStringLiteral("e"), 1.1, false); }

void PrintE(Surface& s, double& x, double y)
{
    FontGuard keep(s);
    s.FontSize *= 1.2;
    PrintCourier(s, x, y - 0.05 * s.TextHeight(QStringLiteral("e")), QStringLiteral("e"));
}

void PrintOmega(Surface& s, double& x, double y)
{
    FontGuard keep(s);
    s.FontItalic = true;
    const double h = s.TextHeight(A);
    // The omega is bold unless BookmanFlag is 1, and it is always italic; the guard undoes both on
    // return.
    if (BookmanFlag != 1)
        s.FontBold = true;
    PrintText(s, x, y - 0.06 * h, QStringLiteral("ω"));
}

void PrintHbar(Surface& s, double& x, double y, double barHeight)
{
    // The bar is as wide as an "h" of the surrounding text, ending where the italic h ends.
    const double wh = s.TextWidth(QStringLiteral("h")), hh = s.TextHeight(QStringLiteral("h"));
    PrintVar(s, x, y, QStringLiteral("h"));
    // PrintVar has already moved x past the h, so the bar starts at x − wh, spans one h width, and
    // sits barHeight h-heights from y.
    s.LineStep(x - wh, y + barHeight * hh, wh, 0);
}

void PrintV0(Surface& s, double& x, double y)
{
    FontGuard keep(s);
    // The V's string carries a leading space; the 0 is then set at 0.8 of the size and dropped 0.4
    // of its own height.
    PrintVar(s, x, y, QStringLiteral(" V"));
    s.FontSize *= 0.8;
    const QString zero = QStringLiteral("0");
    const double lowered = y + 0.4 * s.TextHeight(zero);
    // With BookmanFlag 1 the 0 stays in the current face; otherwise it is set in Arial.
    if (BookmanFlag == 1)
        PrintText(s, x, lowered, zero);
    else
        PrintArial(s, x, lowered, zero);
}

namespace {

void PrintPrimes(Surface& s, double& x, double y, const QString& marks)
{
    FontGuard keep(s);
    const double w = s.TextWidth(A);
    s.FontBold = true;
    // The marks take half an "A" of space before them and a fifth after, both measured before
    // bolding.
    x += 0.5 * w;
    PrintText(s, x, y, marks);
    x += 0.2 * w;
}

void PrintOf(Surface& s, double& x, double y, const QString& variable)
{
    PrintText(s, x, y, QStringLiteral("("));
    // When BookmanFlag is not 1, a fixed 4 units of space follow the "(".
    if (BookmanFlag != 1)
        x += 4;
    PrintVar(s, x, y, variable);
    PrintText(s, x, y, QStringLiteral(")"));
}

} // namespace

void PrintPrime(Surface& s, double& x, double y) { PrintPrimes(s, x, y, QStringLiteral("′")); }
void PrintDoublePrime(Surface& s, double& x, double y) { PrintPrimes(s, x, y, QStringLiteral("″")); }

void PrintIkx(Surface& s, double& x, double y)
{
    // The same gap, a fifth of an x width, goes between i and k and between k and x.
    const double gap = 0.2 * s.TextWidth(QStringLiteral("x"));
    PrintVar(s, x, y, QStringLiteral("i"));
    x += gap;
    PrintVar(s, x, y, QStringLiteral("k"));
    x += gap;
    PrintVar(s, x, y, QStringLiteral("x"));
}

void PrintOfX(Surface& s, double& x, double y) { PrintOf(s, x, y, QStringLiteral("x")); }
void PrintOfY(Surface& s, double& x, double y) { PrintOf(s, x, y, QStringLiteral("y")); }

void PrintFofX(Surface& s, double& x, double y)
{
    const double w = s.TextWidth(A);
    PrintVar(s, x, y, QStringLiteral("f"));
    x += 0.4 * w;
    PrintOfX(s, x, y);
}

void PrintDx(Surface& s, double& x, double y)
{
    const double w = s.TextWidth(A), h = s.TextHeight(A);
    PrintText(s, x, y, QStringLiteral("d"));
    x += 0.1 * w;
    PrintVar(s, x, y - 0.02 * h, QStringLiteral("x"));
}

void PrintPsiXT(Surface& s, double& x, double y)
{
    // u and v are tenths of an "A", measured before the Psi is enlarged.
    const double u = s.TextWidth(A) / 10, v = s.TextHeight(A) / 10;
    {
        // Inner scope: the guard restores size and italic as soon as the Psi is printed, and
        // FontItalic is then forced off for the rest of the sign.
        FontGuard keep(s);
        s.FontSize *= 1.2;
        s.FontItalic = true;
        PrintSymbol(s, x, y, QStringLiteral("Y"));
    }
    s.FontItalic = false;
    x += 3 * u;
    PrintText(s, x, y, QStringLiteral("("));
    x += u;
    // "x, t" sits a tenth of a line lower than the parentheses.
    PrintVar(s, x, y + v, QStringLiteral("x, t"));
    x += 2 * u;
    PrintText(s, x, y, QStringLiteral(")"));
}

void PrintAbsPsiSquared(Surface& s, double& x, double y)
{
    // This guard undoes the italic setting that PrintPsiXT leaves off.
    FontGuard keep(s);
    PrintText(s, x, y, QStringLiteral("|"));
    PrintPsiXT(s, x, y);
    PrintText(s, x, y, QStringLiteral("|"));
    PrintSquare(s, x, y);
}

void PrintHalf(Surface& s, double& x, double y)
{
    FontGuard keep(s);
    const double w = s.TextWidth(A), h = s.TextHeight(A);
    const double bar = y + 0.05 * h;
    // The 1 and the 2 are each placed 1.2 "A" widths back from the x the bar left, one above the
    // bar and one below; digit is reset between them because printing the 1 advanced it.
    PrintText(s, x, bar, QStringLiteral("―"));
    s.FontSize *= 0.93;
    double digit = x - 1.2 * w;
    PrintText(s, digit, bar - 0.35 * h, QStringLiteral("1"));
    digit = x - 1.2 * w;
    PrintText(s, digit, bar + 0.4 * h, QStringLiteral("2"));
}

void PrintArrow(Surface& s, double& x, double y, Color color)
{
    const double w = s.TextWidth(A), h = s.TextHeight(A);
    PenGuard keep(s);
    // The line is 2 wide, starts one "A" in and is four long; x moves six, leaving one "A" after
    // it. The guard restores the width.
    s.DrawWidth = 2;
    s.LineStep(x + w, y + 0.45 * h, 4 * w, 0, color);
    x += 6 * w;
}

void PrintSqrt(Surface& s, double& x, double y, double barLength)
{
    FontGuard keep(s);
    s.FontBold = false;
    s.FontName = QStringLiteral("Symbol");
    // The stand-in's radical is shorter than the Symbol face's, whose top met the bar:
    // set its top on the bar and start the bar a little inside where its stroke ends,
    // so that no gap opens at any size.
    const QRectF ink = InkBox(s, Radical);
    // The bar starts 0.9 of the way across the radical's ink box, so it overlaps the end of the
    // stroke.
    const double start = x + ink.left() + 0.9 * ink.width();
    const double bar = y + 1;
    // The baseline is set at bar − ink.top(), which lands the top of the ink exactly on the bar
    // line.
    PrintAt(s, x, bar - ink.top(), Radical);
    s.Line(start, bar, x + barLength, bar);
    // x advances by barLength, whatever the width of the radical.
    x += barLength;
}

void PrintSqrtPi(Surface& s, double& x, double y)
{
    const double w = s.TextWidth(A), h = s.TextHeight(A);
    // The radical is dropped a tenth of a line, then x steps back 0.8 of an "A": with a bar of 1.1
    // widths, π starts 0.3 widths past where the sign began, under the bar.
    PrintSqrt(s, x, y + 0.1 * h, 1.1 * w);
    x -= 0.8 * w;
    PrintSymbol(s, x, y, QStringLiteral("p"));
}

void DrawSegment(Surface& s, double x1, double y1, double x2, double y2) { s.Line(x1, y1, x2, y2); }

} // namespace qm
