/*
 * Computes the step's stationary amplitudes, samples the three plane waves for drawing and picks a
 * comment band for a height. It also builds the packet by handing the shared engine a function
 * from wave number to the pair (r, t). Both the sampling and the packet take their amplitudes from
 * PlaneWaveAmplitudes.
 */
#include "ledge/stepmodel.h"

#include <cmath>

namespace ledge {

StepAmplitudes PlaneWaveAmplitudes(double energy, double V0)
{
    StepAmplitudes a;
    a.k = std::sqrt(2.0 * energy);
    const double k = a.k;
    if (energy >= V0) {
        // At energy == V0, q is 0, so t = 2 and T = 0. E.g. E = 0.5 and V0 = 0.45 give k = 1, q ≈
        // 0.316, t ≈ 1.52 and T ≈ 0.73.
        const double q = std::sqrt(2.0 * (energy - V0));
        a.above = true;
        a.q = q;
        // 2V0/(q + k)² equals (k − q)/(k + q) without the cancellation near q = k.
        a.r = {2.0 * V0 / ((q + k) * (q + k)), 0.0};
        a.t = {2.0 * k / (k + q), 0.0};
        a.Trans = q * a.t.re * a.t.re / k;
    } else {
        const double kappa = std::sqrt(2.0 * (V0 - energy));
        // With φ = −atan(κ/k), |r| = 1, so the whole wave is reflected; e.g. V0 = 0.6 gives κ ≈
        // 0.447 and φ ≈ −0.42.
        const double phi = -std::atan(kappa / k);
        a.above = false;
        a.q = kappa;
        a.r = qm::CExpI(2.0 * phi);                            // (k − iκ)/(k + iκ)
        a.t = qm::CScale(2.0 * std::cos(phi), qm::CExpI(phi));  // 2k/(k + iκ)
        a.Trans = 0.0;
    }
    return a;
}

PlaneWaves SamplePlaneWaves(double energy, double V0, long n, double dx)
{
    const StepAmplitudes a = PlaneWaveAmplitudes(energy, V0);
    PlaneWaves w;
    // n + 1 samples cover j = 0 … n, the step itself included.
    const auto size = static_cast<std::size_t>(n + 1);
    w.WaveIn.resize(size);
    w.WaveRefl.resize(size);
    w.WaveTrans.resize(size);
    w.Trans = a.Trans;
    for (std::size_t j = 0; j < size; ++j) {
        const double s = static_cast<double>(j) * dx;
        w.WaveIn[j] = std::cos(a.k * s);
        // r e^{−ikx} at x = −s.
        w.WaveRefl[j] = qm::CMul(a.r, qm::CExpI(a.k * s)).re;
        w.WaveTrans[j] = a.above ? qm::CMul(a.t, qm::CExpI(a.q * s)).re : a.t.re * std::exp(-a.q * s);
    }
    return w;
}

long CommentBit(double V0)
{
    struct Band { long bit; bool (*holds)(double); };
    static constexpr Band bands[] = {
        {1, [](double v) { return v == 0.0; }},
        {2, [](double v) { return 1.9 <= v && v <= 4.0; }},
        {4, [](double v) { return 0.505 <= v && v <= 0.65; }},
        {8, [](double v) { return 0.42 <= v && v <= 0.495; }},
        {16, [](double v) { return 0.0 < v && v <= 0.2; }},
        {32, [](double v) { return -1.0 <= v && v < 0.0; }},
        {64, [](double v) { return -4.0 <= v && v <= -2.0; }},
    };
    // The first band that holds V0 wins. Gaps such as 0.2 < V0 < 0.42 or 0.495 < V0 < 0.505 give
    // 0; e.g. 0.45 gives 8.
    for (const Band& b : bands)
        if (b.holds(V0))
            return b.bit;
    return 0;
}

StepPacket::StepPacket(double V0)
    : qm::ScatterPacket(
          [V0](double k) {
              // The engine passes a wave number, and its energy is k²/2.
              const StepAmplitudes a = PlaneWaveAmplitudes(k * k / 2.0, V0);
              return qm::Scattering{a.r, a.t};
          },
          V0)
{
}

std::vector<PacketFrame> PacketFrames(double V0)
{
    StepPacket p(V0);
    return qm::PacketFrames(p);
}

} // namespace ledge
