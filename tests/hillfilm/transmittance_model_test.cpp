// The transmittance read at the end of a run, against stationary scattering by
// the same hill on the same grid, weighted by the packet's momentum distribution.
#include "hillfilm/filmmodel.h"
#include "hillfilm/packetmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace hillfilm {
namespace {

using cplx = std::complex<double>;

double Hill(double x, double V0) { return 0 <= x && x <= 4 ? V0 : 0.0; }

// |t|² for the wave e^{ikx} + r·e^{−ikx} left of the hill and t·e^{ikx} right of
// it, solving the grid's equation −(ψ_{i+1} − 2ψ_i + ψ_{i−1})/(2dx²) + V_i·ψ_i = εψ_i,
// ε = (1 − cos(k·dx))/dx², from the right to the left.
double GridTransmission(double k, double V0)
{
    const double eps = (1 - std::cos(k * dx)) / (dx * dx);
    const long left = 200, right = 300;   // x ≈ −9 and x ≈ 13
    auto x = [](long i) { return xMin + i * dx; };
    cplx next = std::exp(cplx(0, k * x(right + 1)));
    cplx here = std::exp(cplx(0, k * x(right)));
    for (long i = right; i > left; --i) {
        const cplx before = 2 * (1 + dx * dx * (Hill(x(i), V0) - eps)) * here - next;
        next = here;
        here = before;
    }
    // ψ = A·e^{ikx} + B·e^{−ikx} at the points left and left + 1; t = 1/A.
    const cplx e0 = std::exp(cplx(0, k * x(left))), e1 = std::exp(cplx(0, k * x(left + 1)));
    const cplx A = (here / e1 - next / e0) / (e0 / e1 - e1 / e0);
    return 1 / std::norm(A);
}

// The starting packet's momenta have the weight exp(−packetSpread·(k − k0)²).
double MomentumAveragedTransmission(double V0)
{
    double weighted = 0, total = 0;
    for (double k = 0.2; k < 1.8; k += 1e-3) {
        const double w = std::exp(-packetSpread * (k - waveNumber) * (k - waveNumber));
        weighted += w * GridTransmission(k, V0);
        total += w;
    }
    return weighted / total;
}

double TransmittanceAtTheEnd(double ratio, double dt)
{
    FilmPacket packet(E * ratio, dt);
    while (!packet.edgeReached())
        packet.StepPacket();
    return packet.RatesNow().Transmittance();
}

TEST(Transmittance, IsStationaryScatteringOnTheGridAveragedOverThePacketsMomenta)
{
    // Near V0 = E/2 the slowest parts are still crossing the hill when the run
    // ends, which leaves the reading a few 1e-4 off its final value.
    struct Case { double ratio, tolerance; };
    for (const Case c : {Case{-4, 5e-5}, Case{-1, 5e-5}, Case{0, 5e-5}, Case{0.4, 5e-4}, Case{0.5, 5e-4},
                         Case{1, 5e-5}, Case{1.2, 5e-5}, Case{2, 1e-6}, Case{4, 1e-6}}) {
        SCOPED_TRACE(c.ratio);
        EXPECT_NEAR(TransmittanceAtTheEnd(c.ratio, 0.1), MomentumAveragedTransmission(E * c.ratio), c.tolerance);
    }
}

TEST(Transmittance, IsNearlyCompleteWithoutAHillAndFallsAsTheHillRises)
{
    const double free = TransmittanceAtTheEnd(0, 0.2);
    EXPECT_GT(free, 0.9999);
    EXPECT_EQ(TransmittanceText(free), "100.0");
    double lower = free;
    for (double ratio : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0}) {
        SCOPED_TRACE(ratio);
        const double T = TransmittanceAtTheEnd(ratio, 0.2);
        EXPECT_LT(T, lower);
        lower = T;
    }
    EXPECT_EQ(TransmittanceText(lower), "0.0");
}

// The scheme keeps each stationary state's weight whatever the step; only the
// moment the run ends moves a little with it.
TEST(Transmittance, ReadAtTheEndIsTheSameForEveryTimeStepThePaceGives)
{
    for (double ratio : {-4.0, -1.0, 0.0, 0.2, 0.4, 0.45, 0.5, 0.6, 0.8, 1.0, 1.2, 2.0, 4.0}) {
        const double reference = TransmittanceAtTheEnd(ratio, 0.01);
        for (double dt : {0.03, 0.1, 0.3}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", dt " << dt);
            const double T = TransmittanceAtTheEnd(ratio, dt);
            EXPECT_NEAR(T, reference, 1e-4);
            EXPECT_EQ(TransmittanceText(T), TransmittanceText(reference));
        }
    }
}

TEST(Rates, WithNothingOffTheHillGiveNoTransmittanceRatherThanDividingByZero)
{
    EXPECT_EQ((Rates{0.0, 0.0}).Transmittance(), 0.0);
    EXPECT_EQ((Rates{3.0, 1.0}).Transmittance(), 0.25);
}

} // namespace
} // namespace hillfilm
