#pragma once
// The Gaussian wave packet that the step, the hill and the delta potential scatter,
// with ħ = m = 1 and E = k²/2. The potential vanishes left of the scatterer (x < 0)
// and is a constant VRight right of it. The packet is expanded in the stationary
// states: each incoming component e^{ikx} brings its reflected wave r(k) e^{−ikx} and
// its transmitted wave t(k) e^{iqx}, q = √(k² − 2·VRight); every component turns
// with e^{−iEt}, and two inverse transforms per frame give ψ left and right of the
// scatterer on a periodic box of N points of spacing 1 (x = n for n < N/2, n − N
// above). The packet is not normalised: its peak density is about 0.008.
#include "common/math/complx.h"

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace qm {

namespace packet {
inline constexpr long N = 1024;            // grid points and transform size
inline constexpr long XMax = 358;          // the drawings show −XMax ≤ x ≤ XMax
inline constexpr double KWidth = 10;       // momentum distribution e^{−(KWidth(k − K0))²}
inline constexpr double K0 = 1;            // centre wave number √(2E), E = 0.5
inline constexpr double X0 = -250;         // the packet's centre at t = 0
inline constexpr double TStep = 50;        // time between drawn frames
inline constexpr long TMax = 500;          // last drawn time
inline constexpr double DK = 2 * std::numbers::pi / N;
// Leftmost grid index of the drawn (and counted) left-hand density: x = FirstLeft − N.
inline constexpr long FirstLeft = N - XMax - 1;
} // namespace packet

// The incoming component of wave number k, √KWidth e^{−g} e^{−ik·X0} with
// g = (KWidth(k − K0))²; zero where g ≥ 10, the Gaussian's cut-off.
Complex Incoming(double k);

// Reflection and transmission amplitudes of a stationary state.
struct Scattering {
    Complex r{}, t{};
};

// The packet density at one time.
struct PacketFrame {
    double t = 0;
    std::vector<double> DensL, DensR;   // |ψ|² of the left and right solutions, index 0..N
    double Refl = 0, Trans = 0;         // DensL summed over x = −359..−1, DensR over the box
    bool incoming = true;               // the packet centre has not passed the scatterer
    bool arrived = false;               // the centre has reached it: DensR is counted
};

class ScatterPacket {
public:
    // coefficients(k) gives r and t of the scatterer for the incident wave number k;
    // it is asked only for components inside the cut-off.
    explicit ScatterPacket(const std::function<Scattering(double k)>& coefficients, double VRight = 0);

    PacketFrame Frame(double t);

    // AmpL index m ↔ wave number m·DK for m < N/2 (incoming) and −(N − m)·DK above
    // (reflected); AmpR index m ↔ transmitted wave number q = m·DK, carrying
    // t(k)·dk/dq = t(k)·q/k per unit q; EnR(m) = q²/2 + VRight.
    const std::vector<Complex>& AmpL() const { return AmpL_; }
    const std::vector<Complex>& AmpR() const { return AmpR_; }
    const std::vector<double>& EnL() const { return EnL_; }
    const std::vector<double>& EnR() const { return EnR_; }

private:
    // The non-zero entries of an amplitude array with their energies.
    struct Component {
        long m;
        Complex amp;
        double energy;
    };
    static std::vector<Component> Components(const std::vector<Complex>& amp, const std::vector<double>& en);
    void transform(const std::vector<Component>& components, double t);

    std::vector<Complex> AmpL_, AmpR_, Work_;
    std::vector<double> EnL_, EnR_, SinTab_;
    std::vector<Component> left_, right_;
};

// All frames t = 0, TStep, …, TMax of one run.
std::vector<PacketFrame> PacketFrames(ScatterPacket& packet);

// The reflection and transmission probabilities from the last frame.
struct PacketRates {
    double Refl = 0, Trans = 0;
};
PacketRates RatesOf(const PacketFrame& last);

// A time as number text with 2 × (3 − its length) leading blanks, so that the
// times 0, 50 and 100 … 500 line up in a column.
std::string strTime(float t);

// The line of a frame's time label, in units of the program's line spacing: the
// column starts two lines down and takes one line a frame.
double TimeRow(double t);

} // namespace qm
