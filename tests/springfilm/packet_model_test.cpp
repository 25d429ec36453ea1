// The oscillator packet against its evolution computed a second way, by expanding
// the starting Gaussian in the oscillator's eigenstates and turning each one's
// phase; and the film's pace against the real time it should take.
#include "springfilm/packetmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <vector>

namespace springfilm {
namespace {

using cplx = std::complex<double>;
constexpr double pi = std::numbers::pi;

// Enough for the collapsed packet, whose amplitudes fall only as 0.91^n.
constexpr int Levels = 320;

// φ_0 … φ_{Levels−1} at x, the oscillator's eigenfunctions by their recurrence.
std::vector<double> Eigenfunctions(double x)
{
    std::vector<double> phi(Levels);
    phi[0] = std::pow(pi, -0.25) * std::exp(-x * x / 2);
    phi[1] = std::sqrt(2.0) * x * phi[0];
    for (int n = 1; n + 1 < Levels; ++n)
        phi[n + 1] = std::sqrt(2.0 / (n + 1)) * x * phi[n] - std::sqrt(double(n) / (n + 1)) * phi[n - 1];
    return phi;
}

// The starting packet ψ(x, 0) = (π s0²)^(−1/4) exp(−(x − A)²/(2 s0²)), expanded as
// Σ c_n φ_n; each φ_n then turns with e^{−i(n + ½)ωt}.
class EigenExpansion {
public:
    EigenExpansion(double A, double s0sq) : c_(Levels, 0.0)
    {
        const double h = 0.005;
        for (double x = -16; x <= 16; x += h) {
            const double psi = std::pow(pi * s0sq, -0.25) * std::exp(-(x - A) * (x - A) / (2 * s0sq));
            const std::vector<double> phi = Eigenfunctions(x);
            for (int n = 0; n < Levels; ++n)
                c_[n] += h * psi * phi[n];
        }
    }

    double weight() const
    {
        double w = 0;
        for (double c : c_)
            w += c * c;
        return w;
    }

    double density(double x, double t) const
    {
        const std::vector<double> phi = Eigenfunctions(x);
        cplx psi = 0;
        for (int n = 0; n < Levels; ++n)
            psi += c_[n] * std::polar(1.0, -n * omega * t) * phi[n];
        return std::norm(psi);
    }

private:
    std::vector<double> c_;
};

struct Start {
    const char* what;
    PacketState packet;
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.what; }

class PacketDensity : public ::testing::TestWithParam<Start> {};

TEST_P(PacketDensity, IsTheStartingGaussianEvolvedByTheOscillator)
{
    const PacketState start = GetParam().packet;
    const EigenExpansion expansion(start.amplitude, start.squeeze);
    ASSERT_NEAR(expansion.weight(), 1.0, 1e-10) << "too few eigenstates for this packet";
    for (double t : {0.0, 0.06, 0.125, 0.25, 0.37, 0.5, 0.81, 7.3}) {
        PacketState packet = start;
        packet.phaseTime = t;
        const PacketShape shape = ShapeAt(packet);
        for (double x : {-2.9, -1.35, -0.99, -0.4, 0.0, 0.55, 1.0, 2.2}) {
            SCOPED_TRACE(testing::Message() << "t " << t << ", x " << x);
            EXPECT_NEAR(Density(shape, x), expansion.density(x, t), 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FilmPackets, PacketDensity,
                         ::testing::Values(Start{"the film's start", {}},
                                           Start{"a collapsed packet", {-0.99, 0.09, 0}}),
                         [](const auto& info) { return info.index == 0 ? "FilmStart" : "Collapsed"; });

TEST(PacketShape, PeaksAtOneAndThenAtZeroWideAQuarterPeriodLater)
{
    struct Case { double t, centre, sigma, peak; };
    const Case cases[] = {
        {0.0, 1.0, 0.7, 1 / (std::sqrt(pi) * 0.7)},          // 0.806
        {0.25, 0.0, 1 / 0.7, 0.7 / std::sqrt(pi)},           // 0.395
        {0.5, -1.0, 0.7, 1 / (std::sqrt(pi) * 0.7)},
        {0.75, 0.0, 1 / 0.7, 0.7 / std::sqrt(pi)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const PacketShape shape = ShapeAt({1.0, 0.49, c.t});
        EXPECT_NEAR(shape.centre, c.centre, 1e-12);
        EXPECT_NEAR(shape.sigma, c.sigma, 1e-12);
        EXPECT_NEAR(Density(shape, c.centre), c.peak, 1e-12);
    }
}

// The centre returns after a period and the width after half of one, so the
// density repeats every period and half a period later is its mirror image.
TEST(PacketDensity, RepeatsEveryPeriodAndIsMirroredAfterHalfOfOne)
{
    for (double t : {0.0, 0.1, 0.33, 0.9, 29.6}) {
        const PacketShape now = ShapeAt({1.0, 0.49, t});
        const PacketShape period = ShapeAt({1.0, 0.49, t + Period});
        const PacketShape half = ShapeAt({1.0, 0.49, t + Period / 2});
        for (double x : {-2.5, -1.0, -0.3, 0.0, 0.8, 1.7}) {
            SCOPED_TRACE(testing::Message() << "t " << t << ", x " << x);
            EXPECT_NEAR(Density(period, x), Density(now, x), 1e-9);
            EXPECT_NEAR(Density(half, -x), Density(now, x), 1e-9);
        }
    }
}

TEST(PacketDensity, KeepsTheWholeProbabilityAtAnyTime)
{
    for (const PacketState start : {PacketState{}, PacketState{-0.99, 0.09, 0}}) {
        for (double t : {0.0, 0.1, 0.25, 0.4, 12.7}) {
            PacketState packet = start;
            packet.phaseTime = t;
            const PacketShape shape = ShapeAt(packet);
            double norm = 0;
            const double h = 1e-3;
            for (double x = -40; x < 40; x += h)
                norm += h * Density(shape, x);
            EXPECT_NEAR(norm, 1.0, 1e-9) << "A " << start.amplitude << ", t " << t;
        }
    }
}

// Whatever the frame rate, the film advances 1.5/28 periods per second of real
// time at speed factor 1.
TEST(FilmPace, TakesAboutEighteenPointSevenSecondsPerPeriodOnAnyMachine)
{
    struct Case { double framesPerSecond, speedFactor, secondsPerPeriod; };
    const Case cases[] = {
        {5, 1, 28 / 1.5}, {60, 1, 28 / 1.5}, {900, 1, 28 / 1.5},
        {60, 2, 14 / 1.5}, {60, 0.1, 280 / 1.5}, {60, 10, 2.8 / 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesPerSecond << " frames/s at factor " << c.speedFactor);
        const double step = TimeInterval(SampleCountFor(c.framesPerSecond), c.speedFactor);
        EXPECT_NEAR(Period / (c.framesPerSecond * step), c.secondsPerPeriod, 1e-9);
    }
}

TEST(FilmPace, NeverTakesAnInfiniteStepWhenNoFrameWasCounted)
{
    for (double count : {0.0, -5.0, 0.5}) {
        SCOPED_TRACE(count);
        const double step = TimeInterval(count, 1.0);
        EXPECT_TRUE(std::isfinite(step));
        EXPECT_GT(step, 0.0);
    }
}

} // namespace
} // namespace springfilm
