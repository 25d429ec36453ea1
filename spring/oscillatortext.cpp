/*
 * Prints the formula pieces that both demonstrations share, each moving the caller's x past what
 * it draws, and places controls by pixel counts turned into twips for qm::PlaceTw.
 */
#include "spring/oscillatortext.h"

#include "common/controls.h"
#include "common/printing.h"
#include "common/signs.h"
#include "common/surface.h"

namespace spring {

// Spacing is measured in widths of "A" in the current font, and the argument is printed 0.08 of a
// text height below the brackets.
void PrintUn(qm::Surface& s, double& x, double y, const QString& arg)
{
    const double A = s.TextWidth(QStringLiteral("A"));
    qm::PrintVar(s, x, y, QStringLiteral("u"));
    qm::PrintSub(s, x, y, QStringLiteral("n"));
    x += 0.2 * A;
    qm::PrintText(s, x, y, QStringLiteral("("));
    x += 0.1 * A;
    qm::PrintVar(s, x, y + 0.08 * s.TextHeight(QStringLiteral("A")), arg);
    x += 0.1 * A;
    qm::PrintText(s, x, y, QStringLiteral(")"));
}

void PrintAroundVar(qm::Surface& s, double& x, double y, const QString& pattern, const QString& var, double gap)
{
    // Only the first "%1" counts, and +2 skips its two characters. With no "%1", the whole pattern
    // goes before the variable: "%1 is" gives an empty before and " is" after.
    const qsizetype at = pattern.indexOf(QStringLiteral("%1"));
    const QString before = at < 0 ? pattern : pattern.left(at);
    const QString after = at < 0 ? QString() : pattern.mid(at + 2);
    if (!before.isEmpty())
        qm::PrintText(s, x, y, before);
    qm::PrintVar(s, x, y, var);
    x += gap;
    if (!after.isEmpty())
        qm::PrintText(s, x, y, after);
}

void PlacePx(QWidget* w, double left, double top, double width, double height)
{
    // At 15 twips per pixel, a left edge of 10 pixels becomes 150 twips.
    constexpr double TwipsPerPixel = 15;
    qm::PlaceTw(w, left * TwipsPerPixel, top * TwipsPerPixel, width * TwipsPerPixel, height * TwipsPerPixel);
}

} // namespace spring
