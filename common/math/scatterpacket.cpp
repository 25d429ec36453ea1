#include "common/math/scatterpacket.h"

#include "common/math/numtext.h"

#include <algorithm>
#include <cmath>

namespace qm {

using namespace packet;

namespace {

// Components with (KWidth(k − K0))² ≥ this are left out.
constexpr double GaussCut = 10.0;

double Amp0() { return std::sqrt(KWidth); }

} // namespace

Complex Incoming(double k)
{
    const double g = std::pow(KWidth * (k - K0), 2);
    if (g >= GaussCut)
        return {0.0, 0.0};
    // e^{−ik·X0} centres the component's packet at X0.
    return CScale(Amp0() * std::exp(-g), CExpI(-k * X0));
}

ScatterPacket::ScatterPacket(const std::function<Scattering(double k)>& coefficients, double VRight)
    : AmpL_(N + 1), AmpR_(N + 1), Work_(N + 1), EnL_(N + 1), EnR_(N + 1)
{
    MakeSinTable(N, SinTab_);

    for (long m = 0; m < N / 2; ++m) {
        const double k = static_cast<double>(m) * DK;
        EnL_[m] = k * k / 2.0;
        EnL_[N - m] = EnL_[m];
        const Complex a = Incoming(k);
        if (CAbs2(a) == 0.0)
            continue;
        AmpL_[m] = a;
        // The entry N − m travels with −k: the reflected component.
        AmpL_[N - m] = CMul(coefficients(k).r, a);
    }

    for (long m = 0; m < N / 2; ++m) {
        const double q = static_cast<double>(m) * DK;
        EnR_[m] = q * q / 2.0 + VRight;
        if (EnR_[m] < 0.0)
            continue;
        // The incident k that leaves with q; a step in q holds dk/dq = q/k as many
        // incident components. With VRight = 0, k is q exactly and the factor 1.
        const double k = std::sqrt(2.0 * EnR_[m]);
        const Complex a = Incoming(k);
        if (CAbs2(a) == 0.0)
            continue;
        AmpR_[m] = CMul(CScale(q / k, coefficients(k).t), a);
    }

    left_ = Components(AmpL_, EnL_);
    right_ = Components(AmpR_, EnR_);
}

std::vector<ScatterPacket::Component> ScatterPacket::Components(const std::vector<Complex>& amp,
                                                                const std::vector<double>& en)
{
    std::vector<Component> live;
    for (long m = 0; m < N; ++m)
        if (CAbs2(amp[m]) != 0.0)
            live.push_back({m, amp[m], en[m]});
    return live;
}

// Work(n) = ψ(x, t) on the periodic grid. Only about a fifth of the wave numbers lie
// inside the cut-off; the others stay zero.
void ScatterPacket::transform(const std::vector<Component>& components, double t)
{
    std::fill(Work_.begin(), Work_.end(), Complex{0.0, 0.0});
    for (const Component& c : components)
        Work_[c.m] = CMul(c.amp, CExpI(-t * c.energy));
    FFT(N, Work_, SinTab_, kFftInverse);
}

PacketFrame ScatterPacket::Frame(double t)
{
    PacketFrame f;
    f.t = t;
    f.DensL.assign(N + 1, 0.0);
    f.DensR.assign(N + 1, 0.0);
    f.incoming = std::fabs(X0) >= t * K0;
    f.arrived = std::fabs(X0) <= t * K0;

    transform(left_, t);
    for (long n = FirstLeft; n < N; ++n) {
        f.DensL[n] = CAbs2(Work_[n]);
        f.Refl += f.DensL[n];
    }
    f.DensL[0] = CAbs2(Work_[0]);

    // Before the centre reaches the scatterer the right-hand curve stays on the axis.
    if (!f.arrived)
        return f;
    transform(right_, t);
    for (long n = 0; n < N; ++n) {
        f.DensR[n] = CAbs2(Work_[n]);
        f.Trans += f.DensR[n];
    }
    return f;
}

std::vector<PacketFrame> PacketFrames(ScatterPacket& packet)
{
    std::vector<PacketFrame> frames;
    for (long t = 0; t <= TMax; t += static_cast<long>(TStep))
        frames.push_back(packet.Frame(static_cast<double>(t)));
    return frames;
}

PacketRates RatesOf(const PacketFrame& last)
{
    const double total = last.Refl + last.Trans;
    if (!(total > 0.0))
        return {};
    return {last.Refl / total, last.Trans / total};
}

std::string strTime(float t)
{
    const std::string text = NumStr(t);
    const long pad = 2 * (3 - static_cast<long>(text.size()));
    return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + text;
}

double TimeRow(double t) { return t / TStep + 2.0; }

} // namespace qm
