// Observing the packet: the probability in the marked interval against the
// Gaussian's integral erf, and the collapse a detection causes.
#include "springfilm/observation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace springfilm {
namespace {

constexpr double IntervalLeft = -1.35, IntervalRight = -0.63;

// ∫ ρ dx over the interval for the Gaussian of width σ centred at c.
double IntervalIntegral(double c, double sigma)
{
    return (std::erf((IntervalRight - c) / sigma) - std::erf((IntervalLeft - c) / sigma)) / 2;
}

double FrameProbability(const PacketState& packet)
{
    FrameRow row;
    SampleFrame(ShapeAt(packet), FilmLayout{389.5, 196}, row);
    return WindowProbability(row);
}

TEST(MarkedInterval, RunsFromMinus1Point35ToMinus0Point63AroundMinus0Point99)
{
    EXPECT_NEAR(xGrid(winStart), IntervalLeft, 1e-12);
    EXPECT_NEAR(xGrid(winEnd), IntervalRight, 1e-12);
    EXPECT_NEAR(winCenter, -0.99, 1e-12);
    EXPECT_FALSE(InWindow(winStart - 1));
    EXPECT_TRUE(InWindow(winStart));
    EXPECT_TRUE(InWindow(winEnd));
    EXPECT_FALSE(InWindow(winEnd + 1));
}

// The trapezoid sum on the grid of 0.03 stays within 1e-3 of the integral for
// packets as narrow as σ = 0.3; a grid point too many or too few, or whole
// weights at the ends, would be off by ten times that.
TEST(ProbabilityInTheInterval, IsTheGaussiansIntegralOverItAtZeroAQuarterAndHalfAPeriod)
{
    struct Case { double t, centre, sigma; };
    const Case cases[] = {
        {0.0, 1.0, 0.7},        // far from the interval: P ≈ 0.0006
        {0.25, 0.0, 1 / 0.7},   // wide, centred at 0: P ≈ 0.18
        {0.5, -1.0, 0.7},       // on the interval: P ≈ 0.53, its largest
        {0.75, 0.0, 1 / 0.7},
        {1.0, 1.0, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(FrameProbability({1.0, 0.49, c.t}), IntervalIntegral(c.centre, c.sigma), 1e-3);
    }
    EXPECT_LT(FrameProbability({1.0, 0.49, 0.0}), 0.001);
    EXPECT_GT(FrameProbability({1.0, 0.49, 0.5}), 0.5);
}

struct Draw {
    double P;
    float r;
    bool found;
};

TEST(Observation, FindsTheParticleWhenTheDrawFallsBelowTheProbabilityInSinglePrecision)
{
    const Draw draws[] = {
        {0.5, 0.49f, true},
        {0.5, 0.5f, false},
        {0.5, 0.51f, false},
        {0.0, 0.0f, false},            // an empty interval never holds the particle
        {1.0, 0.99999994f, true},      // nor does a full one ever miss it
        {0.1000000016, 0.1f, false},   // above 0.1f in double, equal to it in single
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(testing::Message() << "P " << d.P << ", r " << d.r);
        const PacketState before{1.0, 0.49, 0.37};
        PacketState packet = before;
        EXPECT_EQ(Observe(packet, d.P, d.r), d.found);
        if (d.found) {
            EXPECT_EQ(packet.amplitude, winCenter);
            EXPECT_EQ(packet.squeeze, 0.09);
            EXPECT_EQ(packet.phaseTime, 0.0);
        } else {
            EXPECT_EQ(packet.amplitude, before.amplitude);
            EXPECT_EQ(packet.squeeze, before.squeeze);
            EXPECT_EQ(packet.phaseTime, before.phaseTime);
        }
    }
}

// Right after a detection the packet is narrow and centred in the interval, so a
// second observation in the next frames almost always finds it again; the
// collapsed packet still holds the whole probability.
TEST(Observation, LeavesANormalisedNarrowPacketThatIsFoundAgainWithProbabilityNinetyPercent)
{
    PacketState packet{1.0, 0.49, 0.5};
    ASSERT_TRUE(Observe(packet, FrameProbability(packet), 0.0f));
    EXPECT_NEAR(FrameProbability(packet), std::erf(0.36 / 0.3), 1e-3);   // 0.91
    const double step = TimeInterval(SampleCountFor(60), 1);
    for (int frame = 1; frame <= 5; ++frame) {
        packet.phaseTime += step;
        SCOPED_TRACE(frame);
        EXPECT_GT(FrameProbability(packet), 0.88);
    }
    for (double t : {0.0, 0.1, 0.25, 0.5}) {
        const PacketShape shape = ShapeAt({packet.amplitude, packet.squeeze, t});
        double norm = 0;
        for (double x = -40; x < 40; x += 1e-3)
            norm += 1e-3 * Density(shape, x);
        EXPECT_NEAR(norm, 1.0, 1e-9) << "t " << t;
    }
}

TEST(ProbabilityShown, IsReprintedOnlyWhenItMovesByMoreThanFourTenThousandths)
{
    struct Case { double P, last; bool reprint; };
    const Case cases[] = {
        {0.5003, 0.5, false}, {0.4997, 0.5, false}, {0.5005, 0.5, true},
        {0.4995, 0.5, true},  {0.0003, 0.0, false}, {0.0006, 0.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProbabilityChanged(c.P, c.last), c.reprint) << "P " << c.P << " after " << c.last;
}

} // namespace
} // namespace springfilm
