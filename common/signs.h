#pragma once
// Raised and lowered text and the composite signs of the formulas (ħ, V₀, ½,
// Ψ(x, t), √π ...), built from the print primitives with the same calling
// convention: x comes back as the position after the sign, and the font is left
// as found except where a routine says otherwise.
#include "common/math/colors.h"

#include <QString>

namespace qm {

class Surface;

// Letters italic, minus signs wide, the rest upright; a text holding "Time:" as one upright run.
void PrintSup(Surface& s, double& x, double y, const QString& text);
// As PrintSup, lowered; "min" and "max" stay one upright word, Japanese is set smaller still.
void PrintSub(Surface& s, double& x, double y, const QString& text);

void PrintSquare(Surface& s, double& x, double y);
void PrintPi(Surface& s, double& x, double y);
void PrintPiItalic(Surface& s, double& x, double y);
void PrintEpsilon(Surface& s, double& x, double y);
// The upright e of natural logarithms.
void PrintE(Surface& s, double& x, double y);
void PrintOmega(Surface& s, double& x, double y);
// h with its bar at barHeight times the line height below the top; the programs
// place it at 0.27, 0.22, 0.2 or 0.18 to suit their fonts.
void PrintHbar(Surface& s, double& x, double y, double barHeight = 0.27);
void PrintV0(Surface& s, double& x, double y);
void PrintPrime(Surface& s, double& x, double y);
void PrintDoublePrime(Surface& s, double& x, double y);
void PrintIkx(Surface& s, double& x, double y);
void PrintOfX(Surface& s, double& x, double y);
void PrintOfY(Surface& s, double& x, double y);
void PrintFofX(Surface& s, double& x, double y);
void PrintDx(Surface& s, double& x, double y);
// Ψ(x, t); leaves FontItalic off whatever it was on entry.
void PrintPsiXT(Surface& s, double& x, double y);
void PrintAbsPsiSquared(Surface& s, double& x, double y);
void PrintHalf(Surface& s, double& x, double y);
// A thick line in the given colour, the key in front of a legend entry.
void PrintArrow(Surface& s, double& x, double y, Color color);
// The radical sign with a bar of barLength over what follows.
void PrintSqrt(Surface& s, double& x, double y, double barLength);
void PrintSqrtPi(Surface& s, double& x, double y);
void DrawSegment(Surface& s, double x1, double y1, double x2, double y2);

} // namespace qm
