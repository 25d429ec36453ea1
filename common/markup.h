#pragma once
// A one-line markup for short formulas and the printing of number texts, with the
// calling convention of the print primitives. Markup: the names "alpha", "beta",
// "omega", "pi", "epsln" (and "-pi") give Greek letters, letters are variables,
// "-" is a wide minus; in a fraction, "^" or "_" makes the rest a super- or subscript.
#include <QString>

namespace qm {

class Surface;

// Greek names and single characters; "^" and "_" are not read here.
void PrintMarkup(Surface& s, double& x, double y, const QString& text);
// The width a markup text takes in the current font, for centring.
long MarkupWidth(Surface& s, const QString& text);
// A built-up fraction num over den at `scale` times the size; x comes back after the bar.
void PrintFraction(Surface& s, double& x, double y, const QString& num, const QString& den, double scale);
void PrintFractionSmall(Surface& s, double& x, double y, const QString& num, const QString& den);

// A number text in Arial with its minus signs drawn wide.
void PrintNumber(Surface& s, double& x, double y, const QString& number);
// A number text whose exponent ("E-05") is shown as a power of ten.
void PrintNumberE(Surface& s, double& x, double y, const QString& number);
// The small, lowered "10" of a power of ten.
void PrintPow10(Surface& s, double& x, double y);

} // namespace qm
