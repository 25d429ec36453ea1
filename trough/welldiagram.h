#pragma once
// The ξ–η diagram on the right-hand picture, in its user scale: a point (ξ, η)
// is drawn at (ξ, −η) so that η grows upwards.
#include "common/surface.h"
#include "trough/wellroot.h"

class QWidget;

namespace trough {

// The scale that shows ξ from −0.15·rmax to 1.15·rmax and η from −0.35·rmax to 1.275·rmax.
void ScaleDiagram(qm::Surface& s, double rmax);

// Clears the picture and draws the grid, the dotted lines at multiples of π/2,
// the axis letters, the two equations and the branches of both parities.
void DrawInitRight(qm::Surface& s, double rmax);

// "ポテンシャルの高さ V0 ＝ 7" along the top.
void PrintHeightLine(qm::Surface& s, double V0);
// The quarter circle ξ² + η² = V0.
void DrawCircle(qm::Surface& s, const Well& well);
// " ３個の束縛状態があります." below the height line.
void PrintStateCount(qm::Surface& s, const Well& well);

// A red ring of radius 0.14 traced through 400° around the crossing (k, κ),
// paced over about 2.2 s while `shown` grows on screen. False once the program has ended.
bool RingRoot(qm::Surface& s, QWidget* shown, const Root& root);

} // namespace trough
