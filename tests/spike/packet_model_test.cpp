// The packet at the delta potential: the transformed densities against a direct sum
// over the wave-number grid, and the rates against the momentum-averaged rate.
#include "common/math/numtext.h"
#include "spike/spikepacket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace spike {
namespace {

using cplx = std::complex<double>;
using namespace packet;

// The spacing of the wave-number grid over N points; the sum uses m·dk for m below N/2, that is,
// only positive wave numbers up to π.
const double dk = 2 * std::numbers::pi / N;

// A Gaussian amplitude centred on k = 1, cut to zero where g reaches 10, so |k − 1| < √10/10 ≈
// 0.316; the phase e^{250ik} centres the packet at x = −250 at t = 0.
cplx Incoming(double k)
{
    const double g = std::pow(10 * (k - 1), 2);
    return g < 10 ? std::sqrt(10.0) * std::exp(-g) * std::exp(cplx(0, 250 * k)) : 0.0;
}

// t = k/(k + iU0), so |t|² = k²/(k² + U0²); U0 = 0 gives t = 1, a packet that passes whole.
cplx Transmission(double k, double U0) { return k / cplx(k, U0); }

// Left: e^{ikx} + (t − 1) e^{−ikx}; right: t e^{ikx}.
cplx Sum(double U0, double x, double t, bool right)
{
    cplx sum = 0;
    for (long m = 0; m < N / 2; ++m) {
        const double k = m * dk;
        if (Incoming(k) == 0.0)
            continue;
        // Each component is moved forward in time by the free phase e^{−ik²t/2}.
        const cplx a = Incoming(k) * std::exp(cplx(0, -k * k / 2 * t));
        const cplx tr = Transmission(k, U0);
        sum += right ? a * tr * std::exp(cplx(0, k * x))
                     : a * (std::exp(cplx(0, k * x)) + (tr - 1.0) * std::exp(cplx(0, -k * x)));
    }
    // The division by N matches the normalisation that the frames' transformed densities are
    // compared against.
    return sum / double(N);
}

class SpikePacketDensity : public ::testing::TestWithParam<double> {};

TEST_P(SpikePacketDensity, EqualsTheDirectSumOverWaveNumbers)
{
    const double U0 = GetParam();
    SpikePacket packet(U0);
    for (double t : {0.0, 250.0, 500.0}) {
        const qm::PacketFrame f = packet.Frame(t);
        for (long x : {-359L, -250L, -100L, -1L}) {
            SCOPED_TRACE(testing::Message() << "U0 " << U0 << ", t " << t << ", x " << x);
            // DensL holds the left half at indices N + x, so x = −1 is read at N − 1 and x = −359
            // at N − 359.
            EXPECT_NEAR(f.DensL[N + x], std::norm(Sum(U0, x, t, false)), 1e-12);
        }
        for (long x : {0L, 40L, 250L, 357L}) {
            SCOPED_TRACE(testing::Message() << "U0 " << U0 << ", t " << t << ", x " << x);
            // At t = 0 the right-hand density is expected to be zero; at 250 and 500 it must equal
            // the transmitted sum.
            EXPECT_NEAR(f.DensR[x], t >= 250 ? std::norm(Sum(U0, x, t, true)) : 0.0, 1e-12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strengths, SpikePacketDensity, ::testing::Values(-1.0, 0.0, 0.6, 10.0));

double AveragedTransmission(double U0)
{
    double weighted = 0, total = 0;
    // The step of 1e-5 over 0.6 … 1.4 covers the whole cut-off band 0.684 … 1.316, where the
    // weight |a|² is nonzero.
    for (double k = 0.6; k < 1.4; k += 1e-5) {
        const double w = std::norm(Incoming(k));
        weighted += w * k * k / (k * k + U0 * U0);
        total += w;
    }
    return weighted / total;
}

// At U0 = −1 the components' k spread over 0.68 … 1.32, so R and T are near, but
// not at, 50 % each; a strength of 10 reflects nearly all.
TEST(SpikePacketRates, AreThePlaneWaveRatesAveragedOverTheMomenta)
{
    for (double U0 : {-1.0, 0.3, 10.0, -25.0}) {
        SCOPED_TRACE(U0);
        // The rates are read from the last frame, once the packet has left the potential.
        const qm::PacketRates rates = RatesOf(PacketFrames(U0).back());
        EXPECT_NEAR(rates.Trans, AveragedTransmission(U0), 1e-3);
        EXPECT_NEAR(rates.Refl + rates.Trans, 1.0, 1e-12);
    }
    const qm::PacketRates attractive = RatesOf(PacketFrames(-1.0).back());
    // Printed with one decimal, the attractive rate must differ from the plane wave's "50.0", yet
    // stay within 1 % of one half.
    EXPECT_NE(qm::Format(attractive.Trans * 100, "##0.0"), "50.0");
    EXPECT_NEAR(attractive.Trans, 0.5, 0.01);
    const qm::PacketRates none = RatesOf(PacketFrames(0.0).back());
    EXPECT_EQ(qm::Format(none.Refl * 100, "##0.0"), "0.0");
    EXPECT_EQ(qm::Format(none.Trans * 100, "##0.0"), "100.0");
    EXPECT_GT(RatesOf(PacketFrames(10.0).back()).Refl, 0.98);
}

TEST(SpikePacketDensity, PeaksInsideTheDrawingScale)
{
    // The free packet's peak must show clearly above 0.006 and still lie below the top of the
    // density scale, YMax.
    const qm::PacketFrame f = SpikePacket(0.0).Frame(0.0);
    const double peak = *std::max_element(f.DensL.begin(), f.DensL.end());
    EXPECT_GT(peak, 0.006);
    EXPECT_LT(peak, YMax);
}

} // namespace
} // namespace spike
