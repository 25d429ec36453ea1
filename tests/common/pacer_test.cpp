// The pacer: frame n due at start + n·interval on the one clock, no waits without
// pacing, the stop test and End.
#include "common/pacer.h"

#include "common/clock.h"
#include "common/runtime.h"
#include "tests/support/driver.h"
#include "tests/support/testclock.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using qm::Pace;
using qm::Pacer;

class PacerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock_ = &qmtest::UseJumpClock();
        qm::ResetEnded();
    }
    void TearDown() override { qm::ResetEnded(); }
    qmtest::JumpClock* clock_ = nullptr;
};

struct PaceCase {
    const char* name;
    bool yielding;
    bool paced;
    double secondsForTenFrames;
};

TEST_F(PacerTest, framesFallDueOnTheClockAndNotAtAllWithoutPacing)
{
    QWidget shown;
    const PaceCase cases[] = {
        {"yielding, paced", true, true, 0.5},
        {"showing, paced", false, true, 0.5},
        {"yielding, unpaced", true, false, 0.0},
        {"showing, unpaced", false, false, 0.0},
    };
    for (const PaceCase& c : cases) {
        Pacer pacer = c.yielding ? Pacer::Yielding(0.05, c.paced) : Pacer::Showing(0.05, &shown, c.paced);
        const double start = qm::clock().now();
        for (long n = 1; n <= 10; ++n) {
            // A frame that took longer than its interval is not made up by skipping.
            if (n == 4)
                clock_->advance(0.12);
            ASSERT_EQ(pacer.waitFor(n), Pace::Go) << c.name;
            if (c.paced) {
                // Frame n is never released before start + 0.05·n. The 1e-12 absorbs rounding.
                EXPECT_GE(qm::clock().now(), pacer.start() + 0.05 * double(n) - 1e-12) << c.name;
            }
        }
        const double expected = c.paced ? c.secondsForTenFrames : 0.12;
        EXPECT_NEAR(qm::clock().now() - start, expected, 1e-9) << c.name;
    }
}

TEST_F(PacerTest, theStopTestEndsAWaitAndEndLeavesEveryLoop)
{
    bool stop = false;
    Pacer pacer = Pacer::Yielding(1.0, true, [&] { return stop; });
    EXPECT_EQ(pacer.waitFor(1), Pace::Go);
    qmtest::Script s;
    s.then([&] { stop = true; });
    s.start();
    // Frame 100 at one second apiece would be due 99 s on; the stop set by the script ends the
    // wait first.
    EXPECT_EQ(pacer.waitFor(100), Pace::Stop);
    EXPECT_LT(qm::clock().now() - pacer.start(), 100.0) << "the stop test should cut the wait short";

    // Even without pacing, Esc-like stops are seen.
    Pacer unpaced = Pacer::Yielding(1.0, false, [&] { return stop; });
    // An unpaced pacer does not wait, but it still runs the stop test.
    EXPECT_EQ(unpaced.waitFor(1), Pace::Stop);

    // After End, every wait returns End, including a showing pacer whose widget is null.
    qm::End();
    EXPECT_EQ(pacer.waitFor(200), Pace::End);
    EXPECT_EQ(Pacer::Showing(1.0, nullptr).waitFor(1), Pace::End);
}

} // namespace
