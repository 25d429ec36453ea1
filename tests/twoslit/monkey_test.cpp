// A random student on twoslit: no crash, no hang, nothing for the sanitizers.
#include "tests/twoslit/twoslit_fixture.h"

#include "common/runtime.h"
#include "tests/support/monkey.h"
#include "twoslit/helpwindow.h"

#include <QTimer>

namespace {

// The help window closes only by its close box, which the monkey cannot reach,
// so it plays on the main window here and inside the help below.
TEST_F(Twoslit, survivesThousandsOfRandomEventsOnTheMainWindow)
{
    int runsFinished = 0;
    bool wasRunning = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        runsFinished += wasRunning && !win->Running && win->HaveHisto;
        wasRunning = win->Running;
    });
    watch.start(0);
    qmtest::Monkey monkey({.seed = 20261212, .events = 4000, .avoid = {win->cmdEnd, win->cmdHelp}});
    monkey.start();
    qmtest::RunUntil([&] { return monkey.finished(); }, 600);
    EXPECT_EQ(monkey.sent(), 4000) << "last events:\n" << monkey.recent().toStdString();
    EXPECT_GT(runsFinished, 0) << "the monkey never saw a run to its end";
}

TEST_F(Twoslit, survivesRandomEventsInsideTheHelp)
{
    qmtest::Monkey monkey({.seed = 1212, .events = 1500});
    qmtest::Script s;
    s.then([this] { qmtest::Click(win->cmdHelp); });
    s.start();
    QTimer::singleShot(0, [&] { monkey.start(); });
    qmtest::RunUntil([&] { return monkey.finished(); }, 600);
    EXPECT_EQ(monkey.sent(), 1500) << "last events:\n" << monkey.recent().toStdString();
}

} // namespace
