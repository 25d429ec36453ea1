#include "ledge/stepmodel.h"

#include <cmath>
#include <numbers>

namespace ledge {

using qm::Complex;

StepAmplitudes PlaneWaveAmplitudes(double energy, double V0)
{
    StepAmplitudes a;
    a.k = std::sqrt(2.0 * energy);
    const double k = a.k;
    if (energy >= V0) {
        const double q = std::sqrt(2.0 * (energy - V0));
        a.above = true;
        a.q = q;
        // 2V0/(q + k)² equals (k − q)/(k + q) without the cancellation near q = k.
        a.r = {2.0 * V0 / ((q + k) * (q + k)), 0.0};
        a.t = {2.0 * k / (k + q), 0.0};
        a.Trans = q * a.t.re * a.t.re / k;
    } else {
        const double kappa = std::sqrt(2.0 * (V0 - energy));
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
    for (const Band& b : bands)
        if (b.holds(V0))
            return b.bit;
    return 0;
}

namespace {

using namespace packet;

constexpr double DK = 2.0 * std::numbers::pi / N;
constexpr double K0 = 1.0;   // √(2E)
// Components with (KWidth(k − K0))² ≥ this are left out.
constexpr double GaussCut = 10.0;

double Amp0() { return std::sqrt(KWidth); }

} // namespace

StepPacket::StepPacket(double V0)
    : AmpL_(N + 1), AmpR_(N + 1), Work_(N + 1),
      EnL_(N + 1), EnR_(N + 1)
{
    qm::MakeSinTable(N, SinTab_);

    for (long m = 0; m < N / 2; ++m) {
        const double k = static_cast<double>(m) * DK;
        EnL_[m] = k * k / 2.0;
        EnL_[N - m] = EnL_[m];
        const double g = std::pow(KWidth * (k - K0), 2);
        if (g >= GaussCut)
            continue;
        // e^{−ik·X0} centres the incoming component's packet at X0.
        AmpL_[m] = qm::CScale(Amp0() * std::exp(-g), qm::CExpI(-k * X0));
        // The entry N − m travels with −k: the reflected component.
        if (k * k - 2.0 * V0 >= 0.0) {
            const double r = 2.0 * V0 / std::pow(std::sqrt(k * k - 2.0 * V0) + k, 2);
            AmpL_[N - m] = qm::CScale(r, AmpL_[m]);
        } else {
            const double kappa = std::sqrt(2.0 * V0 - k * k);
            const Complex r = qm::CDiv(qm::CMake(k, -kappa), qm::CMake(k, kappa));
            AmpL_[N - m] = qm::CMul(r, AmpL_[m]);
        }
    }

    for (long m = 0; m < N / 2; ++m) {
        const double q = static_cast<double>(m) * DK;
        EnR_[m] = q * q / 2.0 + V0;
        if (EnR_[m] < 0.0)
            continue;
        // k is the incident wave number transmitted with wave number q; the
        // amplitude 2k/(k + q) times dk/dq = q/k gives 2q/(q + k).
        const double k = std::sqrt(2.0 * EnR_[m]);
        const double g = std::pow(KWidth * (k - K0), 2);
        if (g < GaussCut)
            AmpR_[m] = qm::CScale(Amp0() * std::exp(-g) * 2.0 * q / (q + k), qm::CExpI(-k * X0));
    }
}

// Work(n) = ψ(x, t) on the periodic grid: x = n for n < N/2, x = n − N above.
void StepPacket::transform(const std::vector<Complex>& amp, const std::vector<double>& en, double t)
{
    for (long m = 0; m < N; ++m)
        Work_[m] = qm::CAbs2(amp[m]) != 0.0 ? qm::CMul(amp[m], qm::CExpI(-t * en[m])) : Complex{0.0, 0.0};
    Work_[N] = {0.0, 0.0};
    qm::FFT(N, Work_, SinTab_, qm::kFftInverse);
}

PacketFrame StepPacket::Frame(double t)
{
    PacketFrame f;
    f.t = t;
    f.DensL.assign(N + 1, 0.0);
    f.DensR.assign(N + 1, 0.0);
    f.incoming = std::fabs(X0) >= t * K0;
    f.arrived = std::fabs(X0) <= t * K0;

    transform(AmpL_, EnL_, t);
    for (long n = FirstLeft; n < N; ++n) {
        f.DensL[n] = qm::CAbs2(Work_[n]);
        f.Refl += f.DensL[n];
    }
    f.DensL[0] = qm::CAbs2(Work_[0]);

    // Before the centre reaches the step the right-hand curve stays on the axis.
    if (!f.arrived)
        return f;
    transform(AmpR_, EnR_, t);
    for (long n = 0; n < N; ++n) {
        f.DensR[n] = qm::CAbs2(Work_[n]);
        f.Trans += f.DensR[n];
    }
    return f;
}

PacketRates RatesOf(const PacketFrame& last)
{
    const double total = last.Refl + last.Trans;
    if (!(total > 0.0))
        return {};
    return {last.Refl / total, last.Trans / total};
}

std::vector<PacketFrame> PacketFrames(double V0)
{
    StepPacket p(V0);
    std::vector<PacketFrame> frames;
    for (long t = 0; t <= TMax; t += static_cast<long>(TStep))
        frames.push_back(p.Frame(static_cast<double>(t)));
    return frames;
}

} // namespace ledge
