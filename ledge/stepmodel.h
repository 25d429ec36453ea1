#pragma once
// A particle meeting the step V(x) = 0 for x < 0, V0 for x ≥ 0, with ħ = m = 1 and
// E = k²/2: the stationary plane wave, and a Gaussian packet evolved exactly by
// expanding it in the step's stationary states.
#include "common/math/complx.h"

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

// The packet: centre energy E, momentum distribution e^{−(KWidth(k − K0))²},
// starting at X0, drawn every TStep up to TMax on a periodic grid of N points of
// spacing 1.
namespace packet {
inline constexpr long N = 1024;
inline constexpr long XMax = 358;               // the drawing shows −XMax ≤ x ≤ XMax
inline constexpr double YMin = -0.008, YMax = 0.01;
inline constexpr double KWidth = 10;
inline constexpr double X0 = -250;
inline constexpr double TStep = 50;
inline constexpr long TMax = 500;
// Leftmost grid index of the drawn (and counted) left-hand density: x = a − N.
inline constexpr long FirstLeft = N - XMax - 1;
} // namespace packet

// The packet density at one time.
struct PacketFrame {
    double t = 0;
    std::vector<double> DensL, DensR;   // |ψ|² of the left and right solutions, index 0..N
    double Refl = 0, Trans = 0;         // DensL summed over x = −359..−1, DensR over the box
    bool incoming = true;               // the packet centre has not passed the step
    bool arrived = false;               // the centre has reached the step: DensR is counted
};

class StepPacket {
public:
    // Amplitudes of the packet's components for the step V0.
    explicit StepPacket(double V0);

    PacketFrame Frame(double t);

    // Index m of AmpL ↔ wave number m·DK for m < N/2 and −(N − m)·DK above;
    // AmpR index m ↔ transmitted wave number m·DK.
    const std::vector<qm::Complex>& AmpL() const { return AmpL_; }
    const std::vector<qm::Complex>& AmpR() const { return AmpR_; }
    const std::vector<double>& EnL() const { return EnL_; }
    const std::vector<double>& EnR() const { return EnR_; }

private:
    void transform(const std::vector<qm::Complex>& amp, const std::vector<double>& en, double t);

    std::vector<qm::Complex> AmpL_, AmpR_, Work_;
    std::vector<double> EnL_, EnR_, SinTab_;
};

// The reflection and transmission probabilities from the last frame.
struct PacketRates {
    double Refl = 0, Trans = 0;
};
PacketRates RatesOf(const PacketFrame& last);

// All frames t = 0, TStep, …, TMax of one run.
std::vector<PacketFrame> PacketFrames(double V0);

} // namespace ledge
