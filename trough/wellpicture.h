#pragma once
// The left-hand picture: the well, each state's energy as a labelled dashed
// line, and its eigenfunction drawn over that line. In its user scale a point
// (x, E) is drawn at (x, −E), so energy grows upwards.
#include "common/surface.h"
#include "trough/wellroot.h"

#include <functional>

class QWidget;

namespace trough {

// x from −XMax to XMax, energy from −0.1·V0Max to 1.3·V0Max.
void ScaleWellPicture(qm::Surface& s);

// Clears the picture and draws the axes, the two walls of height V0 and the label V0.
void DrawPotential(qm::Surface& s, double V0);

// "エネルギー固有値(n+1)  E" at the left, the highest state at the top; energies
// below 10 are moved right by one digit so the decimal points line up.
void PrintEigenvalueLabel(qm::Surface& s, const Well& well, const Root& root);

// 60 dashes across the picture at the height E, one every 0.1 s; `halfway` is
// called while the 36th dash waits. False once the program has ended.
inline constexpr long LevelDashes = 60;
inline constexpr long HalfwayDash = 35;
bool DrawDashedLevel(qm::Surface& s, QWidget* shown, const Root& root, const std::function<void()>& halfway);

// The eigenfunction as E + s·ψ(x), one point every 0.01 s. False once the program has ended.
bool DrawEigenfunction(qm::Surface& s, QWidget* shown, const Root& root);

} // namespace trough
