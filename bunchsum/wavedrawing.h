#pragma once
// The pictures of bunchsum: one cosine wave traced point by point, green on a
// blue axis when first shown and magenta once it is added; and the running sum.
#include "bunchsum/packetsum.h"
#include "common/math/colors.h"
#include "common/surface.h"

namespace bunchsum {

inline constexpr qm::Color PictureGrey = qm::RGB(96, 96, 96);
inline constexpr qm::Color AxisBlue = qm::RGB(0, 0, 255);
inline constexpr qm::Color FreshWaveGreen = qm::RGB(0, 255, 0);
inline constexpr qm::Color AddedWaveMagenta = qm::RGB(255, 0, 255);
inline constexpr qm::Color SumWhite = qm::RGB(255, 255, 255);

// Seconds to trace a whole wave: slower the first time, so the student can follow.
inline constexpr double FreshTraceSeconds = 1.4;
inline constexpr double AddedTraceSeconds = 0.7;

// Traces wave n on its picture, waiting between points unless `paced` is false
// (the waits let the window handle events). A fresh wave clears the picture
// first; an added one is drawn over it. False once the program has ended.
bool DrawWave(qm::Surface& s, int n, bool added, bool paced);

// Clears the sum picture and draws the sum of the waves added so far.
void DrawSum(qm::Surface& s, const Curve& sum);

} // namespace bunchsum
