#pragma once
// A free Gaussian wave packet running from the left into a rectangular hill of
// height V0 on 0 ≤ x ≤ hillWidth (a well when V0 < 0), with ħ = m = 1,
// H = −½∂²/∂x² + V(x) and E = k²/2. The student chooses the ratio V0/E; the packet
// is integrated on a fixed grid (hillfilm/packetmodel.h) until its reflected or
// transmitted part reaches an end of the domain, and the transmittance is read.
#include <string>

namespace hillfilm {

// The domain, with ψ = 0 at both ends.
inline constexpr double xMin = -53, xMax = 58;
// The graph's density range; the starting packet's peak density is 1.
inline constexpr double yMin = -0.2, yMax = 1.2;
inline constexpr double packetCenter = -20;
// s in the starting envelope exp(−(x − packetCenter)²/(2s)).
inline constexpr double packetSpread = 35;
inline constexpr double hillWidth = 4;
inline constexpr double waveNumber = 1;
inline constexpr double E = waveNumber * waveNumber / 2;
// V0 before the first question: the ratio 1.2.
inline constexpr double startHillHeight = 0.6;
// The ratios V0/E the question accepts, both included.
inline constexpr double ratioMin = -4, ratioMax = 4;

// Grid points x_i = xMin + i·dx, i = 0..nGrid. The grid is the same on every
// screen; the drawing scales to the window instead.
inline constexpr long nGrid = 508;
inline constexpr double dx = (xMax - xMin) / nGrid;

double GridX(long i);

// V0 on the hill 0 ≤ x ≤ hillWidth, ends included; 0 elsewhere.
double HillPotential(double x, double V0);

// The answer to the question of V0/E: a ratio outside ratioMin..ratioMax is
// clamped to the nearer limit and the question asked again (the window sounds
// tada above, chimes below). Not a number counts as 0.
struct RatioAnswer {
    double ratio = 0;
    int clamped = 0;   // +1 above ratioMax, −1 below ratioMin, 0 accepted
    double V0() const { return E * ratio; }
};
RatioAnswer CheckRatio(double entered);

// "Time = " and t with two decimals, as the film prints it every frame.
std::string TimeText(double t);

// The transmittance in per cent with one decimal ("99.9"), without the sign.
std::string TransmittanceText(double transmittance);

} // namespace hillfilm
