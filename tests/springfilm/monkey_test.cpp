// A random student on springfilm: no crash, no hang, nothing for the sanitizers,
// and never a second film loop inside the first.
#include "tests/springfilm/springfilm_fixture.h"
#include "tests/support/monkey.h"

#include <QTimer>

namespace {

TEST_F(Springfilm, survivesFiveThousandRandomEventsWithOneFilmLoopAtMost)
{
    qmtest::Monkey monkey({.seed = 20261212, .events = 5000, .avoid = {win->cmdB[3]}});
    int most = 0;
    long framesSeen = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        most = std::max(most, win->filmLoopsRunning);
        framesSeen = std::max(framesSeen, win->frames);
    });
    watch.start(0);
    monkey.start();
    qmtest::RunUntil([&] { return monkey.finished(); }, 600);
    EXPECT_EQ(monkey.sent(), 5000) << "last events:\n" << monkey.recent().toStdString();
    EXPECT_TRUE(qm::Ended());
    EXPECT_EQ(most, 1) << "the monkey got the film going, and only once at a time";
    EXPECT_GT(framesSeen, 0);
}

} // namespace
