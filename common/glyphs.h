#pragma once
// Where the surface's current font puts its baseline and ink, for the few signs
// that must meet a drawn line or line up with a run in another face.
#include <QRectF>
#include <QString>

namespace qm {

class Surface;

// From the top of a printed run to its baseline, in the surface's units.
double Ascent(Surface& s);

// The inked part of the text printed at (0, 0), in the surface's units.
QRectF InkBox(Surface& s, const QString& text);

} // namespace qm
