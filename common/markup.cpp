/*
 * Prints short formula markup and number texts onto a Surface, each printer moving the caller's x
 * past what it drew. PrintMarkup walks the text, trying a Greek name through GreekAt before
 * falling back to one character, and picks a print primitive for each character. MarkupWidth walks
 * the text the same way to measure it, so that PrintFraction can size its bar and centre the
 * narrower side. PrintFraction and PrintPow10 scale the font under a FontGuard, and PrintNumber
 * switches to Arial but draws its minus signs in the surface's own font. PrintNumberE splits an
 * "E" exponent off a number text and shows it after a small, lowered 10.
 */
#include "common/markup.h"

#include "common/math/minmax.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/surface.h"

#include <array>
#include <cmath>

namespace qm {
namespace {

// The letter whose width and height are the unit for fraction spacing, minus nudges and
// power-of-ten offsets.
const QString A = QStringLiteral("A");

enum class Greek { MinusPi, Alpha, Beta, Omega, Pi, Epsilon };

struct GreekName {
    QStringView name;
    Greek sign;
};

// In the order they are tried: "-pi" before "pi".
constexpr std::array<GreekName, 6> GreekNames{{
    {u"-pi", Greek::MinusPi},
    {u"alpha", Greek::Alpha},
    {u"beta", Greek::Beta},
    {u"omega", Greek::Omega},
    {u"pi", Greek::Pi},
    {u"epsln", Greek::Epsilon},
}};

// Returns the first table entry whose name begins the text, or null. MarkupWidth passes false, so
// for "-pi" it measures "-" as a character and "pi" as a Greek sign.
const GreekName* GreekAt(QStringView text, bool withMinusPi)
{
    for (const GreekName& g : GreekNames) {
        if (g.sign == Greek::MinusPi && !withMinusPi)
            continue;
        if (text.startsWith(g.name))
            return &g;
    }
    return nullptr;
}

void PrintGreekSign(Surface& s, double& x, double y, Greek sign)
{
    switch (sign) {
    // The minus goes in Courier, and the pi after it is printed 3 units off the baseline, at y -
    // 3.
    case Greek::MinusPi:
        PrintCourier(s, x, y, QStringLiteral("-"));
        PrintPi(s, x, y - 3);
        break;
    case Greek::Alpha: PrintSymbolItalic(s, x, y, QStringLiteral("a")); break;
    case Greek::Beta: PrintSymbolItalic(s, x, y, QStringLiteral("b")); break;
    case Greek::Omega: PrintOmega(s, x, y); break;
    case Greek::Pi: PrintPi(s, x, y); break;
    case Greek::Epsilon: PrintText(s, x, y, QStringLiteral("ε")); break;
    }
}

// One character, a surrogate pair kept whole.
qsizetype CharLength(QStringView text)
{
    return text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

// True only for a single UTF-16 unit that is an ASCII letter, a comma or a space. For example, "x"
// gives true, while "2" and "é" give false.
bool IsVariableChar(const QString& c)
{
    if (c.size() != 1)
        return false;
    const char16_t u = c[0].unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u',' || u == u' ';
}

// One side of a fraction: Greek names and characters one at a time, until a "^" or
// "_" makes the rest a script. Greek names are read here too, as MarkupWidth counts
// them, so that the bar and the centring fit what is printed.
void PrintFractionPart(Surface& s, double& x, double y, const QString& part, double w)
{
    QStringView rest(part);
    while (!rest.isEmpty()) {
        // Everything after the first marker is one script, so "x^2y" prints "2y" as the
        // superscript, and a second marker inside it is not read here.
        if (rest.startsWith(u'^') || rest.startsWith(u'_')) {
            const QString script = rest.mid(1).toString();
            if (rest.startsWith(u'^')) {
                // Only a superscript is moved right, by a fifth of the width of "A".
                x += 0.2 * w;
                PrintSup(s, x, y, script);
            } else {
                PrintSub(s, x, y, script);
            }
            return;
        }
        // A Greek name is handed to PrintMarkup whole, so that "alpha" prints as one sign and not
        // as five letters.
        const GreekName* g = GreekAt(rest, true);
        const qsizetype n = g ? g->name.size() : CharLength(rest);
        PrintMarkup(s, x, y, rest.left(n).toString());
        rest = rest.mid(n);
    }
}

// The number text as the old platform wrote it, with a zero before a bare point.
QString WithLeadingZero(QString t)
{
    // ".5" becomes "0.5" and "-.5" becomes "-0.5". Any other text comes back unchanged.
    if (t.startsWith(u"-."))
        t.insert(1, u'0');
    else if (t.startsWith(u'.'))
        t.prepend(u'0');
    return t;
}

QString TrimBlanks(const QString& t)
{
    // Only spaces are removed, from both ends.
    return QString::fromStdString(Trim(t.toStdString()));
}

} // namespace

void PrintMarkup(Surface& s, double& x, double y, const QString& text)
{
    QStringView rest(text);
    while (!rest.isEmpty()) {
        if (const GreekName* g = GreekAt(rest, true)) {
            // Each Greek sign gets 2 units of space on either side.
            x += 2;
            PrintGreekSign(s, x, y, g->sign);
            x += 2;
            rest = rest.mid(g->name.size());
            continue;
        }
        const qsizetype n = CharLength(rest);
        const QString c = rest.left(n).toString();
        rest = rest.mid(n);
        if (c == u"j") {
            // The italic j leans into the letter before it.
            x += 4;
            PrintVar(s, x, y, c);
        } else if (IsVariableChar(c)) {
            PrintVar(s, x, y, c);
        } else if (c == u"-") {
            PrintCourier(s, x, y, c);
        } else {
            PrintText(s, x, y, c);
        }
    }
}

// Each Greek name counts as the width of "w", whatever its printed width. A "^" or "_" adds
// nothing, but the script after it is measured at full size. The sum is rounded to the nearest
// whole unit.
long MarkupWidth(Surface& s, const QString& text)
{
    double width = 0;
    QStringView rest(text);
    while (!rest.isEmpty()) {
        if (const GreekName* g = GreekAt(rest, false)) {
            width += s.TextWidth(QStringLiteral("w"));
            rest = rest.mid(g->name.size());
            continue;
        }
        const qsizetype n = CharLength(rest);
        const QStringView c = rest.left(n);
        rest = rest.mid(n);
        if (c != u"^" && c != u"_")
            width += s.TextWidth(c.toString());
    }
    return long(std::nearbyint(width));
}

void PrintFraction(Surface& s, double& x, double y, const QString& num, const QString& den, double scale)
{
    FontGuard keep(s);
    // The font is scaled before measuring, so that the bar and the centring fit the reduced size.
    s.FontSize *= scale;
    const double w = s.TextWidth(A), h = s.TextHeight(A);
    const double wn = MarkupWidth(s, num), wd = MarkupWidth(s, den);
    // Worked example: with w = 10, wn = 20 and wd = 30, the bar is 40 long. The numerator starts
    // at x + 4 + 5 and the denominator at x + 4.
    const double bar = w + MaxOf(wn, wd);

    double xn = x + 0.4 * w + (wn < wd ? (wd - wn) / 2 : 0);
    const double yn = y - 0.4 * h;
    if (num == u"y") {
        // An italic y hangs below the line; lift it clear of the bar.
        xn += 0.3 * h;
        PrintVar(s, xn, yn - 0.2 * h, num);
    } else {
        PrintFractionPart(s, xn, yn, num, w);
    }

    double xd = x + 0.4 * w + (wn > wd ? (wn - wd) / 2 : 0);
    PrintFractionPart(s, xd, y + 0.5 * h, den, w);

    s.LineStep(x, y + 0.5 * h, bar, 0);
    // x moves by the bar length only, which already includes the width of "A" as a margin.
    x += bar;
}

void PrintFractionSmall(Surface& s, double& x, double y, const QString& num, const QString& den)
{
    // The same fraction, at 0.8 of the current size.
    PrintFraction(s, x, y, num, den, 0.8);
}

// Printing goes through the surface's current position: s.Print continues from CurrentX, and x is
// read back from CurrentX at the end.
void PrintNumber(Surface& s, double& x, double y, const QString& number)
{
    FontGuard keep(s);
    const QString ownFont = s.FontName;
    const QString arial = QStringLiteral("Arial");
    s.FontName = arial;
    s.CurrentX = x;
    s.CurrentY = y;

    // A wide minus in the surface's own font, nudged by `shift` line heights.
    const auto printMinus = [&](double shift) {
        s.FontName = ownFont;
        double at = s.CurrentX;
        PrintText(s, at, y + shift * s.TextHeight(A), QStringLiteral("-"));
        s.CurrentY = y;
        s.FontName = arial;
    };

    QString t = WithLeadingZero(number);
    // A leading blank is the sign slot of a positive number. It is skipped by the width of "0", so
    // that positive and negative numbers line up.
    if (t.startsWith(u' ')) {
        s.CurrentX += s.TextWidth(QStringLiteral("0"));
        t.remove(0, 1);
    } else if (t.startsWith(u'-')) {
        printMinus(0.05);
        t.remove(0, 1);
    }

    // For example, "1.5E-05" prints "1.5E", then a wide minus nudged up by 0.05 line heights, then
    // "05". "E+" is printed as it stands.
    const qsizetype e = t.indexOf(u"E-");
    if (e >= 0) {
        s.Print(t.left(e + 1));
        printMinus(-0.05);
        s.Print(t.mid(e + 2));
    } else {
        s.Print(t);
    }
    x = s.CurrentX;
}

void PrintPow10(Surface& s, double& x, double y)
{
    FontGuard keep(s);
    // The width and height are measured before the font shrinks to 0.7, so the offsets follow the
    // size of the surrounding text.
    const double w = s.TextWidth(A), h = s.TextHeight(QStringLiteral("10"));
    s.FontSize *= 0.7;
    x += 0.1 * w;
    PrintText(s, x, y + ExpDrop * h, QStringLiteral("10"));
    x += 0.2 * w;
}

void PrintNumberE(Surface& s, double& x, double y, const QString& number)
{
    // For example, "1.5E-05" prints "1.5", then the 10, then "-5". "2E+00" prints only "2", and
    // the "E" itself is never printed.
    const QString t = WithLeadingZero(TrimBlanks(number));
    const qsizetype e = t.indexOf(u'E');
    if (e < 0) {
        PrintText(s, x, y, t);
        return;
    }
    PrintText(s, x, y, t.left(e));
    const double exponent = Val(t.mid(e + 1).toStdString());
    if (exponent != 0) {
        PrintPow10(s, x, y);
        PrintText(s, x, y, QString::fromStdString(NumStr(exponent)));
    }
}

} // namespace qm
