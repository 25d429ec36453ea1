// A random student on beatpair: no crash, no hang, nothing for the sanitizers.
#include "tests/beatpair/beatpair_fixture.h"
#include "tests/support/monkey.h"

namespace {

TEST_F(Beatpair, survivesFiveThousandRandomEvents)
{
    // The end button would end the run at once; the monkey leaves it alone.
    qmtest::Monkey monkey({.seed = 20261212, .events = 5000, .avoid = {win->btnEnd}});
    Timeline timeline(*win);
    monkey.start();
    qmtest::RunUntil([&] { return monkey.finished(); }, 600);
    EXPECT_EQ(monkey.sent(), 5000) << "last events:\n" << monkey.recent().toStdString();
    EXPECT_TRUE(qm::Ended());
    // It got the animation going as far as the sum.
    EXPECT_FALSE(timeline.ofPhase(3).empty());
}

} // namespace
