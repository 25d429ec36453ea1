#pragma once
// A Gaussian packet in the harmonic oscillator V = x²/2 with ħ = m = 1: lengths in
// units of the oscillator length (the ground state's density is exp(−x²)/√π), time
// in oscillation periods, so ω = 2π. The packet starts at rest at x = A with the
// density exp(−((x − A)/s0)²)/(√π·s0). It stays Gaussian: its centre oscillates as
// A·cos ωt like the classical particle, and its width breathes between s0 and 1/s0
// twice per period.
#include <numbers>

namespace springfilm {

inline constexpr double Period = 1.0;
inline constexpr double omega = 2 * std::numbers::pi / Period;

// The packet the film starts with: at rest at x = 1 with s0 = 0.7.
inline constexpr double StartAmplitude = 1.0;
inline constexpr double StartSqueeze = 0.7 * 0.7;
// The film ends once `phaseTime` passes this many periods.
inline constexpr double FilmPeriods = 30;

// What the film keeps of the packet: the packet was at rest at `amplitude` with
// the squared width `squeeze` (s0², > 0) when `phaseTime` (in periods) was 0.
struct PacketState {
    double amplitude = StartAmplitude;
    double squeeze = StartSqueeze;
    double phaseTime = 0;
};

// The packet at its `phaseTime`.
struct PacketShape {
    double sigma = 1;    // the density falls to 1/e at sigma from the centre
    double centre = 0;   // x_c = A·cos ωt
    double pc = 0;       // A·sin ωt: the momentum with its sign turned, for a picture whose y grows downwards
    double norm = 0;     // 1/(√π·σ), the peak density
};
PacketShape ShapeAt(const PacketState& packet);

double Density(const PacketShape& shape, double x);

// The film's pace: `sampleCount` from the frames drawn in its first second, and the
// step per frame, so that the film runs 1.5/28 periods per second of real time
// times the speed factor (at 1, a period in about 18.7 s) on any machine.
double SampleCountFor(double framesInASecond);
// 1.5/sampleCount × speedFactor; a count below 1 counts as 1, so no step is infinite.
double TimeInterval(double sampleCount, double speedFactor);

} // namespace springfilm
