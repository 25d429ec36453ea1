#pragma once
// The print primitives that all mathematical text goes through. Each prints one
// run at (x, y), the top of the text line in the surface's units, hands back in x
// where the next run starts (so a formula is a chain of calls) and leaves the
// surface's FontName, FontSize, FontBold and FontItalic as it found them.
#include <QString>
#include <QStringList>

namespace qm {

class Surface;

// The text in the current font.
void PrintAt(Surface& s, double& x, double y, const QString& text);
void PrintInFont(Surface& s, const QString& fontName, double& x, double y, const QString& text);
void PrintGothic(Surface& s, double& x, double y, const QString& text);
// Text in the surface's font; on a "メイリオ" surface a leading minus is drawn wide
// and full-width commas are set a little lower, as the Japanese face places them too high.
void PrintText(Surface& s, double& x, double y, const QString& text);
// PrintText from the left edge (x = 0).
void PrintLine(Surface& s, double y, const QString& text);
// An italic variable name in the variable face (Bookman when installed).
void PrintVar(Surface& s, double& x, double y, const QString& text);
// Courier at 1.2 times the size: the wide minus of every formula.
void PrintCourier(Surface& s, double& x, double y, const QString& text);
void PrintArial(Surface& s, double& x, double y, const QString& text);
// Greek letters by Latin keys ("p" π, "Y" Ψ) and signs by codes above 127.
void PrintSymbol(Surface& s, double& x, double y, const QString& text);
void PrintSymbolItalic(Surface& s, double& x, double y, const QString& text);
// The Japanese fixed-pitch face at 1.2 times the size when installed, else PrintAt.
void PrintMono(Surface& s, double& x, double y, const QString& text);

// True when the text starts with a double-byte character of the Japanese code page.
bool IsWideChar(const QString& text);

// The characters of a text, a surrogate pair kept as one.
QStringList Characters(const QString& text);

} // namespace qm
