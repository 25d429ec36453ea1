#pragma once
// The colours of trough's two pictures: even states green, odd states purple,
// on both the ξ–η diagram and the potential picture.
#include "common/math/colors.h"
#include "trough/wellmodel.h"

namespace trough {

inline constexpr qm::Color EvenColor = qm::RGB(0, 160, 0);
inline constexpr qm::Color OddColor = qm::RGB(200, 0, 200);
inline constexpr qm::Color CircleColor = qm::RGB(192, 160, 0);
inline constexpr qm::Color WallColor = qm::RGB(192, 192, 192);
inline constexpr qm::Color LabelBlue = qm::RGB(0, 0, 200);
inline constexpr qm::Color AxisColor = qm::RGB(51, 51, 160);
inline constexpr qm::Color GridGrey = qm::RGB(160, 160, 160);
inline constexpr qm::Color PictureGrey = qm::RGB(208, 208, 208);
inline constexpr qm::Color HeightMarkCyan = qm::RGB(0, 255, 255);
inline constexpr qm::Color RingRed = qm::RGB(255, 0, 0);
inline constexpr qm::Color AxisLetterBlue = qm::RGB(0, 0, 255);

inline constexpr qm::Color StateColor(Parity p) { return p == Parity::Odd ? OddColor : EvenColor; }

} // namespace trough
