// The film's Crank–Nicolson steps: the scheme's own equation checked point by
// point, the norm it keeps, and a free packet against the closed form of the
// free Gaussian.
#include "hillfilm/filmmodel.h"
#include "hillfilm/packetmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace hillfilm {
namespace {

using cplx = std::complex<double>;

std::vector<cplx> Wave(const FilmPacket& packet)
{
    std::vector<cplx> psi;
    for (qm::Complex z : packet.Psi())
        psi.emplace_back(z.re, z.im);
    return psi;
}

// H ψ at the interior point i, with the three-point second derivative.
cplx ApplyH(const std::vector<cplx>& psi, const std::vector<double>& V, std::size_t i)
{
    return -(psi[i + 1] - 2.0 * psi[i] + psi[i - 1]) / (2 * dx * dx) + V[i] * psi[i];
}

// The largest |(1 + iΔt·H/2)ψⁿ⁺¹ − (1 − iΔt·H/2)ψⁿ| over the interior.
double SchemeResidual(const std::vector<cplx>& before, const std::vector<cplx>& after,
                      const std::vector<double>& V, double dt)
{
    const cplx half(0, dt / 2);
    double worst = 0;
    for (std::size_t i = 1; i < static_cast<std::size_t>(nGrid); ++i) {
        const cplx lhs = after[i] + half * ApplyH(after, V, i);
        const cplx rhs = before[i] - half * ApplyH(before, V, i);
        worst = std::max(worst, std::abs(lhs - rhs));
    }
    return worst;
}

double Norm(const FilmPacket& packet)
{
    double sum = 0;
    for (qm::Complex z : packet.Psi())
        sum += qm::CAbs2(z);
    return sum;
}

TEST(StartPacket, IsTheCutGaussianOfPeakDensityOneMovingRight)
{
    const FilmPacket packet(0.6, 0.1);
    const std::vector<double>& dens = packet.Density();
    for (long i = 0; i <= nGrid; ++i) {
        const double x = GridX(i);
        const double m = (x + 20) * (x + 20) / 70;
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(dens[i], m > 10 ? 0.0 : std::exp(-2 * m));
        EXPECT_EQ(packet.PreviousDensity()[i], 0.0);
    }
    // The phase turns by k0·dx from point to point.
    const std::vector<cplx> psi = Wave(packet);
    const std::size_t centre = static_cast<std::size_t>(std::lround((packetCenter - xMin) / dx));
    EXPECT_NEAR(std::arg(psi[centre + 1] / psi[centre]), waveNumber * dx, 1e-12);
    EXPECT_EQ(packet.timeNow(), 0.0);
    EXPECT_FALSE(packet.edgeReached());
}

class CrankNicolsonStep : public ::testing::TestWithParam<double> {};

TEST_P(CrankNicolsonStep, SolvesTheSchemeAndKeepsTheNormToRoundingOnEveryStep)
{
    const double V0 = GetParam();
    for (double dt : {0.01, 0.1, 0.5}) {
        SCOPED_TRACE(testing::Message() << "V0 " << V0 << ", dt " << dt);
        FilmPacket packet(V0, dt);
        const double norm0 = Norm(packet);
        for (int n = 0; n < 120; ++n) {
            const std::vector<cplx> before = Wave(packet);
            const double normBefore = Norm(packet);
            packet.StepPacket();
            ASSERT_LT(std::fabs(Norm(packet) - normBefore), 1e-12 * norm0) << "step " << n;
            if (n % 40 == 0) {
                EXPECT_LT(SchemeResidual(before, Wave(packet), packet.Potential(), dt), 1e-12);
            }
        }
        EXPECT_EQ(packet.Psi().front().re, 0.0);
        EXPECT_EQ(packet.Psi().back().im, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(FreeHillAndWell, CrankNicolsonStep, ::testing::Values(0.0, 2.0, -2.0));

TEST(CrankNicolsonStep, AfterASpeedChangeUsesTheNewStepAndTheTimeGoesOn)
{
    FilmPacket packet(0.6, 0.1);
    for (int n = 0; n < 10; ++n)
        packet.StepPacket();
    packet.SetTimeStep(0.25);
    const std::vector<cplx> before = Wave(packet);
    packet.StepPacket();
    EXPECT_LT(SchemeResidual(before, Wave(packet), packet.Potential(), 0.25), 1e-12);
    EXPECT_NEAR(packet.timeNow(), 1.25, 1e-12);
    EXPECT_EQ(packet.timeStep(), 0.25);
}

TEST(CrankNicolsonStep, RefusesATimeStepThatWouldStopOrReverseTheFilmAndAHeightThatIsNoNumber)
{
    for (double dt : {0.0, -0.1, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(dt);
        EXPECT_THROW(FilmPacket(0.6, dt), std::invalid_argument);
        FilmPacket packet(0.6, 0.1);
        EXPECT_THROW(packet.SetTimeStep(dt), std::invalid_argument);
        EXPECT_EQ(packet.timeStep(), 0.1);
    }
    EXPECT_THROW(FilmPacket(std::nan(""), 0.1), std::invalid_argument);
    EXPECT_THROW(FactorCrankNicolson(std::vector<double>(nGrid), 0.1), std::invalid_argument);
}

// The free Gaussian exp(−(x − x0)²/(2s))·e^{ik0x} has at time t the density
// √(s²/(s² + t²))·exp(−(x − x0 − k0t)²·s/(s² + t²)): its centre moves at k0 and
// its variance grows from s/2 by t²/(2s). On the grid the frequency is
// (1 − cos(k·dx))/dx² instead of k²/2, so near k0 the packet moves at
// sin(k0·dx)/dx (0.8 % slower) with the inverse mass cos(k0·dx) (spreading 5 % less).
struct Moments {
    double centre, variance;
};

Moments MomentsOf(const std::vector<double>& dens)
{
    double sum = 0, first = 0, second = 0;
    for (long i = 0; i <= nGrid; ++i) {
        sum += dens[i];
        first += dens[i] * GridX(i);
    }
    const double centre = first / sum;
    for (long i = 0; i <= nGrid; ++i)
        second += dens[i] * (GridX(i) - centre) * (GridX(i) - centre);
    return {centre, second / sum};
}

TEST(FreePacket, MovesAtK0AndSpreadsAsTheFreeGaussian)
{
    const double s = packetSpread, k0 = waveNumber, dt = 0.02;
    FilmPacket packet(0.0, dt);
    const Moments start = MomentsOf(packet.Density());
    EXPECT_NEAR(start.centre, packetCenter, 1e-9);
    EXPECT_NEAR(start.variance, s / 2, 1e-6);
    for (int n = 1; n <= 2000; ++n) {
        packet.StepPacket();
        if (n % 500 != 0)
            continue;
        const double t = packet.timeNow();
        const Moments m = MomentsOf(packet.Density());
        SCOPED_TRACE(t);
        const double velocity = std::sin(k0 * dx) / dx, inverseMass = std::cos(k0 * dx);
        EXPECT_NEAR(m.centre, packetCenter + velocity * t, 2e-3 * t);
        const double growth = std::pow(inverseMass * t, 2) / (2 * s);
        EXPECT_NEAR(m.variance - s / 2, growth, 0.01 * growth);
    }
}

// The exact evolution on the grid with ψ_0 = ψ_nGrid = 0 and V = 0: the sine
// modes sin(jπi/nGrid) each turn with their own frequency (1 − cos(jπ/nGrid))/dx².
class SineModes {
public:
    explicit SineModes(const std::vector<cplx>& psi0)
    {
        for (long j = 1; j < nGrid; ++j) {
            cplx c = 0;
            for (long i = 1; i < nGrid; ++i)
                c += psi0[i] * Sine(j, i);
            coefficients_.push_back(2.0 / nGrid * c);
            frequencies_.push_back((1 - std::cos(std::numbers::pi * j / nGrid)) / (dx * dx));
        }
    }

    cplx At(long i, double t) const
    {
        cplx sum = 0;
        for (long j = 1; j < nGrid; ++j)
            sum += coefficients_[j - 1] * std::exp(cplx(0, -frequencies_[j - 1] * t)) * Sine(j, i);
        return sum;
    }

private:
    static double Sine(long j, long i) { return std::sin(std::numbers::pi * static_cast<double>(j * i) / nGrid); }
    std::vector<cplx> coefficients_;
    std::vector<double> frequencies_;
};

// Against the wall ψ(xMax) = 0 the front meets its own reflection, which raises
// the density just in front of the wall; the run ends on the first frame after
// the exact evolution puts more than edgeDensity on the two edge points.
TEST(FreePacket, EndsItsRunOnTheFirstFrameAfterItsFrontReachesTheEdgePoints)
{
    const double dt = 0.05;
    FilmPacket packet(0.0, dt);
    const SineModes exact(Wave(packet));
    double tEdge = 40;
    while (std::norm(exact.At(edgeIndex, tEdge)) + std::norm(exact.At(nGrid - edgeIndex, tEdge)) <= edgeDensity)
        tEdge += 1e-3;

    while (!packet.edgeReached() && packet.timeNow() < 100)
        packet.StepPacket();
    EXPECT_TRUE(packet.edgeReached());
    // The scheme's phase error delays the packet by less than 0.01 at this step.
    EXPECT_GE(packet.timeNow(), tEdge - 0.01);
    EXPECT_LT(packet.timeNow(), tEdge + dt + 0.01);
}

} // namespace
} // namespace hillfilm
