// The packet at the step: the transformed densities against a direct sum over the
// wave-number grid, and the rates against the momentum-averaged plane-wave rates.
#include "common/math/numtext.h"
#include "ledge/stepmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace ledge {
namespace {

using cplx = std::complex<double>;
using namespace packet;

const double dk = 2 * std::numbers::pi / N;

// The incoming component of wave number k, zero beyond the Gaussian's cut-off.
cplx Incoming(double k)
{
    const double g = std::pow(10 * (k - 1), 2);
    return g < 10 ? std::sqrt(10.0) * std::exp(-g) * std::exp(cplx(0, 250 * k)) : 0.0;
}

// (k − q)/(k + q) with q = √(k² − 2V0), imaginary below the step.
cplx Reflection(double k, double V0)
{
    const cplx q = std::sqrt(cplx(k * k - 2 * V0));
    return (k - q) / (k + q);
}

// ψ left of the step, summed plane wave by plane wave.
cplx LeftSum(double V0, double x, double t)
{
    cplx sum = 0;
    for (long m = 0; m < N / 2; ++m) {
        const double k = m * dk;
        if (Incoming(k) == 0.0)
            continue;
        const cplx a = Incoming(k) * std::exp(cplx(0, -k * k / 2 * t));
        sum += a * (std::exp(cplx(0, k * x)) + Reflection(k, V0) * std::exp(cplx(0, -k * x)));
    }
    return sum / double(N);
}

// ψ right of the step: each transmitted wave number q comes from k = √(q² + 2V0)
// with the amplitude 2k/(k + q) and the density of states dk/dq = q/k.
cplx RightSum(double V0, double x, double t)
{
    cplx sum = 0;
    for (long m = 0; m < N / 2; ++m) {
        const double q = m * dk, energy = q * q / 2 + V0;
        if (energy < 0)
            continue;
        const double k = std::sqrt(2 * energy);
        if (Incoming(k) == 0.0)
            continue;
        sum += Incoming(k) * (2 * k / (k + q)) * (q / k) * std::exp(cplx(0, q * x - energy * t));
    }
    return sum / double(N);
}

class PacketDensity : public ::testing::TestWithParam<double> {};

TEST_P(PacketDensity, EqualsTheDirectSumOverWaveNumbers)
{
    const double V0 = GetParam();
    StepPacket packet(V0);
    for (double t : {0.0, 250.0, 400.0, 500.0}) {
        const PacketFrame f = packet.Frame(t);
        for (long x : {-359L, -300L, -250L, -120L, -37L, -1L}) {
            SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", t " << t << ", x " << x);
            EXPECT_NEAR(f.DensL[N + x], std::norm(LeftSum(V0, x, t)), 1e-12);
        }
        for (long x : {0L, 1L, 60L, 200L, 357L}) {
            SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", t " << t << ", x " << x);
            EXPECT_NEAR(f.DensR[x], t >= 250 ? std::norm(RightSum(V0, x, t)) : 0.0, 1e-12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StepHeights, PacketDensity, ::testing::Values(0.0, 0.45, 1.0, -1.0));

TEST(PacketDensity, PeaksAtAboutTheDrawingScale)
{
    const PacketFrame f = StepPacket(0.0).Frame(0.0);
    const double peak = *std::max_element(f.DensL.begin(), f.DensL.end());
    EXPECT_GT(peak, 0.006);
    EXPECT_LT(peak, YMax);
}

// Once the packets have parted, the rates are the plane-wave rates averaged over the
// momentum distribution |a(k)|².
double AveragedTransmission(double V0)
{
    double weighted = 0, total = 0;
    for (double k = 0.6; k < 1.4; k += 1e-5) {
        const double w = std::norm(Incoming(k));
        const double q2 = k * k - 2 * V0;
        const double T = q2 > 0 ? 4 * k * std::sqrt(q2) / std::pow(k + std::sqrt(q2), 2) : 0.0;
        weighted += w * T;
        total += w;
    }
    return weighted / total;
}

TEST(PacketRates, AreThePlaneWaveRatesAveragedOverTheMomenta)
{
    for (double V0 : {0.2, 0.45, 0.6, -0.3, -1.0, -4.0}) {
        SCOPED_TRACE(V0);
        const PacketRates rates = RatesOf(PacketFrames(V0).back());
        EXPECT_NEAR(rates.Trans, AveragedTransmission(V0), 2e-3);
        EXPECT_NEAR(rates.Refl + rates.Trans, 1.0, 1e-12);
    }
}

TEST(PacketRates, PrintAsTheTextbookCases)
{
    struct Case { double V0; const char* R; const char* T; };
    for (const Case& c : {Case{0.0, "0.0", "100.0"}, Case{0.87, "100.0", "0.0"}, Case{4.0, "100.0", "0.0"}}) {
        SCOPED_TRACE(c.V0);
        const PacketRates rates = RatesOf(PacketFrames(c.V0).back());
        EXPECT_EQ(qm::Format(rates.Refl * 100, "##0.0"), c.R);
        EXPECT_EQ(qm::Format(rates.Trans * 100, "##0.0"), c.T);
    }
}

long PeakX(const std::vector<double>& dens, long from, long to, long offset)
{
    return std::max_element(dens.begin() + from, dens.begin() + to) - dens.begin() + offset;
}

// Above 0.87 every component lies below the step: nothing is transmitted and the
// whole packet comes back to about where it started.
TEST(PacketAboveTheHighestComponent, IsReflectedWholeBackToItsStart)
{
    for (double V0 : {0.87, 2.0, 4.0}) {
        SCOPED_TRACE(V0);
        StepPacket packet(V0);
        EXPECT_TRUE(std::all_of(packet.AmpR().begin(), packet.AmpR().end(),
                                [](qm::Complex z) { return z.re == 0 && z.im == 0; }));
        const PacketFrame last = packet.Frame(500);
        EXPECT_NEAR(PeakX(last.DensL, FirstLeft, N, -N), -250, 12);
    }
}

// Down a step the transmitted packet appears when the centre reaches the step and
// runs on faster, with q0 = √(1 − 2V0).
TEST(PacketDownAStep, IsTransmittedFromHalfTimeOnAndRunsFaster)
{
    const double V0 = -0.2;
    const std::vector<PacketFrame> frames = PacketFrames(V0);
    ASSERT_EQ(frames.size(), 11u);
    for (const PacketFrame& f : frames) {
        SCOPED_TRACE(f.t);
        EXPECT_EQ(f.Trans > 0, f.t >= 250);
        EXPECT_EQ(f.incoming, f.t <= 250);
    }
    EXPECT_NEAR(PeakX(frames.back().DensR, 0, N / 2, 0), 250 * std::sqrt(1 - 2 * V0), 8);
}

} // namespace
} // namespace ledge
