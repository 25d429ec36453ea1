// The pace: a time step from the real cost of a frame, so that a run lasts about
// as long on slow and fast machines.
#include "hillfilm/filmmodel.h"
#include "hillfilm/pacemodel.h"
#include "hillfilm/packetmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hillfilm {
namespace {

TEST(TimeStepFor, GrowsWithTheFrameCostAndTheSpeedFactorWithinItsLimits)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case { double frameSeconds, speedFactor, step; };
    for (const Case c : {
             Case{0.02, 1, 0.08},
             Case{0.01, 1, 0.04},        // a machine twice as fast takes half the step
             Case{0.02, 2, 0.16},
             Case{0.005, 25, 0.2},       // factor above 10 counts as 10
             Case{0.02, 0.05, 0.01},     // factor below 0.1 counts as 0.1, 0.008 → the least step
             Case{0.02, -3, 0.01},
             Case{0.02, nan, 0.08},
             Case{0.001, 1, 0.01},
             Case{0.2, 1, 0.3},          // a very slow frame gets the largest step
             Case{inf, 1, 0.3},
             Case{0, 1, 0.01},           // an unmeasured frame still moves the film
             Case{-0.5, 1, 0.01},
             Case{nan, 1, 0.01},
         }) {
        SCOPED_TRACE(testing::Message() << c.frameSeconds << " s a frame at factor " << c.speedFactor);
        EXPECT_NEAR(TimeStepFor(c.frameSeconds, c.speedFactor), c.step, 1e-12);
    }
}

// Real seconds from the start to the end of a run when every frame costs frameSeconds.
double RunSeconds(double ratio, double frameSeconds, double speedFactor)
{
    FilmPacket packet(E * ratio, TimeStepFor(frameSeconds, speedFactor));
    long frames = 0;
    while (!packet.edgeReached()) {
        packet.StepPacket();
        ++frames;
    }
    return static_cast<double>(frames) * frameSeconds;
}

TEST(RunDuration, AtSpeedFactorOneLastsAboutThirteenSecondsForEveryHill)
{
    for (double ratio : {-4.0, 0.0, 1.2, 4.0}) {
        SCOPED_TRACE(ratio);
        const double seconds = RunSeconds(ratio, 0.02, 1);
        EXPECT_GT(seconds, 12);
        EXPECT_LT(seconds, 14);
    }
}

TEST(RunDuration, ChangesByLessThanAFifthWhenFramesCostFourTimesAsMuch)
{
    struct Case { double frameSeconds, speedFactor; };
    // Both costs of each case give steps from 0.01 to 0.3.
    for (const Case c : {Case{0.005, 1}, Case{0.0125, 1.5}, Case{0.025, 0.1}}) {
        for (double ratio : {0.0, 1.2, 4.0}) {
            SCOPED_TRACE(testing::Message() << c.frameSeconds << " s at factor " << c.speedFactor << ", ratio " << ratio);
            const double fast = RunSeconds(ratio, c.frameSeconds, c.speedFactor);
            const double slow = RunSeconds(ratio, 4 * c.frameSeconds, c.speedFactor);
            EXPECT_LT(std::fabs(slow - fast), 0.2 * fast);
            EXPECT_NEAR(fast, 52 / (simTimePerSecond * c.speedFactor), 0.1 * fast);
        }
    }
}

} // namespace
} // namespace hillfilm
