// The packet at the hill: the transformed densities against a direct sum over the
// wave-number grid with amplitudes carried across the hill by transfer matrices, and
// the rates against the momentum-averaged plane-wave rate.
#include "common/math/numtext.h"
#include "hillpass/hillmodel.h"
#include "hillpass/hillpacket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace hillpass {
namespace {

using cplx = std::complex<double>;
using namespace packet;

const double dk = 2 * std::numbers::pi / N;

cplx Incoming(double k)
{
    const double g = std::pow(10 * (k - 1), 2);
    return g < 10 ? std::sqrt(10.0) * std::exp(-g) * std::exp(cplx(0, 250 * k)) : 0.0;
}

// The amplitudes of e^{iwx} and e^{−iwx} that give ψ and ψ' at x.
std::pair<cplx, cplx> Split(cplx w, double x, cplx psi, cplx slope)
{
    const cplx i(0, 1);
    return {(psi + slope / (i * w)) / 2.0 * std::exp(-i * w * x), (psi - slope / (i * w)) / 2.0 * std::exp(i * w * x)};
}

// r and t of the hill: the transmitted wave e^{ikx} carried back across x = b and
// x = 0, with the wave number q = √(k² − 2V0) inside (imaginary under the top).
std::pair<cplx, cplx> Transfer(double k, double V0)
{
    const cplx i(0, 1), q = std::sqrt(cplx(k * k - 2 * V0));
    const double b = HillWidth;
    const auto [c, d] = Split(q, b, std::exp(i * k * b), i * k * std::exp(i * k * b));
    const auto [a, r] = Split(k, 0, c + d, i * q * (c - d));
    return {r / a, 1.0 / a};
}

cplx LeftSum(double V0, double x, double t)
{
    cplx sum = 0;
    for (long m = 0; m < N / 2; ++m) {
        const double k = m * dk;
        if (Incoming(k) == 0.0)
            continue;
        sum += Incoming(k) * std::exp(cplx(0, -k * k / 2 * t)) *
               (std::exp(cplx(0, k * x)) + Transfer(k, V0).first * std::exp(cplx(0, -k * x)));
    }
    return sum / double(N);
}

cplx RightSum(double V0, double x, double t)
{
    cplx sum = 0;
    for (long m = 0; m < N / 2; ++m) {
        const double k = m * dk;
        if (Incoming(k) != 0.0)
            sum += Incoming(k) * Transfer(k, V0).second * std::exp(cplx(0, k * x - k * k / 2 * t));
    }
    return sum / double(N);
}

class HillPacketDensity : public ::testing::TestWithParam<double> {};

TEST_P(HillPacketDensity, EqualsTheDirectSumOverWaveNumbers)
{
    const double V0 = GetParam();
    HillPacket packet(V0);
    for (double t : {0.0, 250.0, 400.0, 500.0}) {
        const qm::PacketFrame f = packet.Frame(t);
        for (long x : {-359L, -300L, -250L, -120L, -1L}) {
            SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", t " << t << ", x " << x);
            EXPECT_NEAR(f.DensL[N + x], std::norm(LeftSum(V0, x, t)), 1e-12);
        }
        for (long x : {0L, 2L, 60L, 250L, 357L}) {
            SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", t " << t << ", x " << x);
            EXPECT_NEAR(f.DensR[x], t >= 250 ? std::norm(RightSum(V0, x, t)) : 0.0, 1e-12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HillHeights, HillPacketDensity, ::testing::Values(0.0, 0.3, 0.7, -1.0));

// Once the packets have parted, the rates are the plane-wave rate |F|² averaged
// over the momentum distribution.
double AveragedTransmission(double V0)
{
    double weighted = 0, total = 0;
    for (double k = 0.6; k < 1.4; k += 1e-4) {
        const double w = std::norm(Incoming(k));
        weighted += w * std::norm(Transfer(k, V0).second);
        total += w;
    }
    return weighted / total;
}

TEST(HillPacketRates, AreThePlaneWaveRatesAveragedOverTheMomenta)
{
    for (double V0 : {0.1, 0.3, 0.45, 1.0, -0.5}) {
        SCOPED_TRACE(V0);
        const qm::PacketRates rates = RatesOf(PacketFrames(V0).back());
        EXPECT_NEAR(rates.Trans, AveragedTransmission(V0), 2e-3);
        EXPECT_NEAR(rates.Refl + rates.Trans, 1.0, 1e-12);
    }
}

TEST(HillPacketRates, PrintAsTheTextbookCases)
{
    const qm::PacketRates none = RatesOf(PacketFrames(0.0).back());
    EXPECT_EQ(qm::Format(none.Refl * 100, "##0.0"), "0.0");
    EXPECT_EQ(qm::Format(none.Trans * 100, "##0.0"), "100.0");
    const qm::PacketRates tall = RatesOf(PacketFrames(4.0).back());
    EXPECT_EQ(qm::Format(tall.Refl * 100, "##0.0"), "100.0");
}

// A component whose energy is the hill's height exactly gets the coefficients of
// the straight inside wave, so the packet differs from that of a hill a hair
// higher or lower only in proportion to the hair (the densities are about 0.01).
TEST(HillPacketWithAComponentAtTheHillTop, IsFiniteAndContinuousInTheHeight)
{
    const double k = 160 * dk, V0 = k * k / 2;
    const qm::PacketFrame top = HillPacket(V0).Frame(500);
    for (double d : {1e-9, -1e-9}) {
        const qm::PacketFrame near = HillPacket(V0 + d).Frame(500);
        for (long n : {0L, 100L, 250L, 300L, 700L, 800L, 1000L}) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(std::isfinite(top.DensL[n]) && std::isfinite(top.DensR[n]));
            EXPECT_NEAR(top.DensL[n], near.DensL[n], 1e-10);
            EXPECT_NEAR(top.DensR[n], near.DensR[n], 1e-10);
        }
    }
}

} // namespace
} // namespace hillpass
