#pragma once
// A particle meeting the step V(x) = 0 for x < 0, V0 for x ≥ 0, with ħ = m = 1 and
// E = k²/2: the stationary plane wave, and a Gaussian packet evolved exactly by
// expanding it in the step's stationary states.
#include "common/math/complx.h"
#include "common/math/scatterpacket.h"

#include <vector>

namespace ledge {

// The incident energy of both experiments (k = 1).
inline constexpr double E = 0.5;

// The stationary state e^{ikx} + r e^{−ikx} for x < 0 and t e^{iqx} (above the
// step) or t e^{−κx} (below it) for x ≥ 0.
struct StepAmplitudes {
    bool above = true;   // E ≥ V0: the transmitted wave travels
    double k = 0;        // incident wave number
    double q = 0;        // transmitted wave number, or κ below the step
    qm::Complex r{};     // reflection amplitude
    qm::Complex t{};     // transmission amplitude
    double Trans = 0;    // transmission rate T; the reflection rate is 1 − T
};
StepAmplitudes PlaneWaveAmplitudes(double energy, double V0);

// The real parts of the three waves at time 0, index j at the distance j·dx from
// the step: incident and reflected waves belong at x = −j·dx, the transmitted
// wave at x = +j·dx.
struct PlaneWaves {
    std::vector<double> WaveIn, WaveRefl, WaveTrans;
    double Trans = 0;
};
PlaneWaves SamplePlaneWaves(double energy, double V0, long n, double dx);

// The comment bit that a step height calls for (0 when none does).
long CommentBit(double V0);

// The packet of the shared engine (common/math/scatterpacket.h): centre energy E,
// momentum distribution e^{−(KWidth(k − K0))²}, starting at X0, drawn every TStep
// up to TMax on a periodic grid of N points of spacing 1.
namespace packet {
using qm::packet::N;
using qm::packet::XMax;             // the drawing shows −XMax ≤ x ≤ XMax
inline constexpr double YMin = -0.008, YMax = 0.01;
using qm::packet::KWidth;
using qm::packet::X0;
using qm::packet::TStep;
using qm::packet::TMax;
using qm::packet::FirstLeft;
} // namespace packet

using qm::PacketFrame;
using qm::PacketRates;
using qm::RatesOf;

// The packet at the step: the reflection amplitudes of the plane waves above, and
// right of the step the transmitted wave numbers q with energy q²/2 + V0.
class StepPacket : public qm::ScatterPacket {
public:
    explicit StepPacket(double V0);
};

// All frames t = 0, TStep, …, TMax of one run.
std::vector<PacketFrame> PacketFrames(double V0);

} // namespace ledge
