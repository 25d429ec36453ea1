#pragma once
// The film's pace: each frame advances the packet by a time step proportional to
// what the frame really costs, so that simulated time runs at the same rate per
// real second on slow and fast machines.

namespace hillfilm {

// Simulated time per real second at speed factor 1. From the start a part of the
// packet reaches an end of the domain after 49 to 53 time units, whatever the
// ratio V0/E, so a run lasts about 13 s: time to follow the packet and its ripples.
inline constexpr double simTimePerSecond = 4.0;

// The steps the pace gives. Below minTimeStep a run of some 5000 frames would
// crawl. Above maxTimeStep the scheme's phase error delays the packet's fast
// parts by a few per cent, and the transmittance read at the end drifts by more
// than 1e-4 (near V0 = E/2, where slow parts still cross the hill).
inline constexpr double minTimeStep = 0.01, maxTimeStep = 0.3;
// The student's speed factor, as the speed dialog offers it.
inline constexpr double minSpeedFactor = 0.1, maxSpeedFactor = 10;

// timeStep = simTimePerSecond × speedFactor × frameSeconds, the measured real
// cost of one frame. speedFactor is clamped to minSpeedFactor..maxSpeedFactor
// (NaN counts as 1), the step to minTimeStep..maxTimeStep; a frame cost that is
// not a positive number gives minTimeStep, so a run always moves on.
double TimeStepFor(double frameSeconds, double speedFactor);

} // namespace hillfilm
