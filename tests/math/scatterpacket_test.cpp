// The shared scattering packet: its transformed densities against a direct sum over
// the wave-number grid, for a made-up scatterer with delays in r and t, with and
// without a potential right of it; its window sums, its frame times and its time
// column.
#include "common/math/scatterpacket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace qm {
namespace {

using cplx = std::complex<double>;
using namespace packet;

const double dk = 2 * std::numbers::pi / N;

cplx C(Complex z) { return {z.re, z.im}; }
Complex Q(cplx z) { return {z.real(), z.imag()}; }

// The Gaussian component, written out again: √10 e^{−(10(k − 1))²} e^{250ik}.
cplx Gaussian(double k)
{
    const double g = std::pow(10 * (k - 1), 2);
    return g < 10 ? std::sqrt(10.0) * std::exp(-g) * std::exp(cplx(0, 250 * k)) : 0.0;
}

// A scatterer that reflects 36 % and delays the reflected wave by 6 and the
// transmitted one by 2: |r|² + |t|² = 1.
cplx R(double k) { return 0.6 * std::exp(cplx(0, 6 * k)); }
cplx T(double k) { return cplx(0, 0.8) * std::exp(cplx(0, 2 * k)); }

ScatterPacket MadeUp(double VRight)
{
    return ScatterPacket([](double k) { return Scattering{Q(R(k)), Q(T(k))}; }, VRight);
}

cplx LeftSum(double x, double t)
{
    cplx sum = 0;
    for (long m = 0; m < N / 2; ++m) {
        const double k = m * dk;
        sum += Gaussian(k) * std::exp(cplx(0, -k * k / 2 * t)) *
               (std::exp(cplx(0, k * x)) + R(k) * std::exp(cplx(0, -k * x)));
    }
    return sum / double(N);
}

// Right of the scatterer the potential is VRight: the wave number q comes from
// k = √(q² + 2VRight), and a step in q holds q/k as many incident components.
cplx RightSum(double VRight, double x, double t)
{
    cplx sum = 0;
    for (long m = 0; m < N / 2; ++m) {
        const double q = m * dk, energy = q * q / 2 + VRight;
        if (energy < 0)
            continue;
        const double k = std::sqrt(2 * energy);
        if (Gaussian(k) == 0.0)
            continue;
        sum += Gaussian(k) * T(k) * (q / k) * std::exp(cplx(0, q * x - energy * t));
    }
    return sum / double(N);
}

class ScatterPacketDensity : public ::testing::TestWithParam<double> {};

TEST_P(ScatterPacketDensity, EqualsTheDirectSumOverWaveNumbersOnBothSides)
{
    const double VRight = GetParam();
    ScatterPacket packet = MadeUp(VRight);
    for (double t : {0.0, 250.0, 375.0, 500.0}) {
        const PacketFrame f = packet.Frame(t);
        for (long x : {-359L, -300L, -250L, -77L, -1L}) {
            SCOPED_TRACE(testing::Message() << "VRight " << VRight << ", t " << t << ", x " << x);
            EXPECT_NEAR(f.DensL[N + x], std::norm(LeftSum(x, t)), 1e-12);
        }
        for (long x : {0L, 3L, 120L, 260L, 357L}) {
            SCOPED_TRACE(testing::Message() << "VRight " << VRight << ", t " << t << ", x " << x);
            EXPECT_NEAR(f.DensR[x], t >= 250 ? std::norm(RightSum(VRight, x, t)) : 0.0, 1e-12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RightPotentials, ScatterPacketDensity, ::testing::Values(0.0, -0.3, 0.2));

TEST(ScatterPacket, AsksTheScattererOnlyForComponentsInsideTheCutOff)
{
    std::vector<double> asked;
    ScatterPacket packet(
        [&asked](double k) {
            asked.push_back(k);
            return Scattering{{0, 0}, {1, 0}};
        },
        0.3);
    ASSERT_FALSE(asked.empty());
    for (double k : asked)
        EXPECT_LT(std::fabs(k - 1), std::sqrt(10.0) / 10) << "k = " << k;
    // Only the incoming components and the transmitted ones are stored; r = 0
    // leaves the reflected half of the grid empty.
    const auto live = [](const std::vector<Complex>& a) {
        return std::count_if(a.begin(), a.end(), [](Complex z) { return z.re != 0 || z.im != 0; });
    };
    EXPECT_EQ(live(packet.AmpL()), 103);
    EXPECT_TRUE(std::all_of(packet.AmpL().begin() + N / 2, packet.AmpL().end(),
                            [](Complex z) { return z.re == 0 && z.im == 0; }));
    EXPECT_GT(live(packet.AmpR()), 0);
}

// Over the whole run: the frames' times and flags, the right-hand side counted from
// the moment the centre reaches the scatterer, and the final rates |r|² and |t|².
TEST(ScatterPacket, FramesRunFromZeroToTMaxAndEndWithTheScatterersRates)
{
    ScatterPacket packet = MadeUp(0.0);
    const std::vector<PacketFrame> frames = PacketFrames(packet);
    ASSERT_EQ(frames.size(), 11u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PacketFrame& f = frames[i];
        SCOPED_TRACE(f.t);
        EXPECT_EQ(f.t, 50.0 * double(i));
        EXPECT_EQ(f.incoming, f.t <= 250);
        EXPECT_EQ(f.arrived, f.t >= 250);
        EXPECT_EQ(f.Trans > 0, f.arrived);
        EXPECT_EQ(f.DensL.size(), std::size_t(N + 1));
        EXPECT_EQ(f.DensR.size(), std::size_t(N + 1));
    }
    const PacketRates rates = RatesOf(frames.back());
    EXPECT_NEAR(rates.Refl, 0.36, 1e-3);
    EXPECT_NEAR(rates.Trans, 0.64, 1e-3);
    EXPECT_NEAR(rates.Refl + rates.Trans, 1.0, 1e-12);
}

TEST(ScatterPacket, WindowSumsAreTheDrawnLeftDensityAndTheWholeRightBox)
{
    ScatterPacket packet = MadeUp(0.0);
    const PacketFrame f = packet.Frame(400);
    double left = 0, right = 0;
    for (long n = FirstLeft; n < N; ++n)
        left += f.DensL[n];
    for (long n = 0; n < N; ++n)
        right += f.DensR[n];
    EXPECT_DOUBLE_EQ(f.Refl, left);
    EXPECT_DOUBLE_EQ(f.Trans, right);
    // x = 0 of the left solution is drawn but not counted, nothing left of −359 is kept.
    EXPECT_GT(f.DensL[0], 0.0);
    EXPECT_TRUE(std::all_of(f.DensL.begin() + 1, f.DensL.begin() + FirstLeft, [](double d) { return d == 0; }));
}

TEST(PacketRates, OfAnEmptyFrameAreZeroRatherThanNaN)
{
    const PacketRates rates = RatesOf(PacketFrame{});
    EXPECT_EQ(rates.Refl, 0.0);
    EXPECT_EQ(rates.Trans, 0.0);
}

TEST(IncomingComponent, IsTheGaussianCentredAtX0AndCutWhereItsExponentReachesTen)
{
    for (double k : {0.0, 0.6837, 0.7, 0.95, 1.0, 1.2, 1.3162, 1.33, 2.0}) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(std::abs(C(Incoming(k)) - Gaussian(k)), 0.0, 1e-13);
    }
}

TEST(TimeColumn, LinesUpTheTimesAndGivesEachFrameItsOwnLine)
{
    struct Case { float t; const char* text; double row; };
    for (const Case& c : {Case{0, "    0", 2}, Case{50, "  50", 3}, Case{100, "100", 4}, Case{500, "500", 12}}) {
        EXPECT_EQ(strTime(c.t), c.text);
        EXPECT_EQ(TimeRow(c.t), c.row);
    }
}

} // namespace
} // namespace qm
