#pragma once
// Observing the packet: the probability of finding the particle in the marked
// interval of the grid, and the observation that finds it there or not. A
// particle found there leaves a narrow packet (σ = 0.3) at rest at the interval's
// centre, which evolves anew from phaseTime 0; a particle not found leaves the
// packet as it was.
#include "springfilm/filmgrid.h"
#include "springfilm/packetmodel.h"

namespace springfilm {

// The interval: grid points winStart..winEnd, x from −1.35 to −0.63, hatched in the graph.
inline constexpr int winPoints = 24;   // 0.72/dx rounded
inline constexpr int winStart = 55;    // (−1 + 3)/dx − winPoints/2, rounded
inline constexpr int winEnd = winStart + winPoints;
inline constexpr double winCenter = (xGrid(winStart) + xGrid(winEnd)) / 2;

// The squared width of the packet a detection leaves.
inline constexpr double CollapsedSqueeze = 0.3 * 0.3;

// Grid point j is in the interval: the film hatches its column and the segment to j + 1.
constexpr bool InWindow(int j) { return winStart <= j && j <= winEnd; }

// P, the trapezoid sum of the frame's densities over the interval.
double WindowProbability(const FrameRow& row);

// The probability shown is reprinted only when P has moved by more than 0.0004,
// so that the number does not flicker.
bool ProbabilityChanged(double P, double lastShownProb);

// One observation with r uniform in [0, 1): the particle is found when r < P, both
// in single precision. Returns whether it was found; then `packet` has collapsed.
bool Observe(PacketState& packet, double P, float r);

} // namespace springfilm
