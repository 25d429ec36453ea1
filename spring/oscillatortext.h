#pragma once
// Pieces of text that both spring demonstrations print.
#include <QString>

class QWidget;

namespace qm {
class Surface;
}

namespace spring {

// u_n(arg), the oscillator eigenfunction, at (x, y); x comes back after it.
void PrintUn(qm::Surface& s, double& x, double y, const QString& arg);

// A sentence about a variable: `pattern` with "%1" where the italic `var` goes
// (Japanese names it first, English last), `gap` pixels after the variable.
void PrintAroundVar(qm::Surface& s, double& x, double y, const QString& pattern, const QString& var, double gap);

// Places a control by pixels, as the windows of this program are laid out at run time.
void PlacePx(QWidget* w, double left, double top, double width, double height);

} // namespace spring
