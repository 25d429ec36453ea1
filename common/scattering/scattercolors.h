#pragma once
// The colours of the scattering pictures: each wave's curve, its formula label
// and its rate share one colour in all three programs.
#include "common/math/colors.h"

namespace qm {

inline constexpr Color IncidentGreen = RGB(96, 176, 136);
inline constexpr Color ReflectedPurple = RGB(180, 0, 180);
inline constexpr Color TransmittedOrange = RGB(192, 128, 0);
// The pen of the packet's time column.
inline constexpr Color FrameGrey = RGB(96, 96, 96);

} // namespace qm
