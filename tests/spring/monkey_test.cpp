// A random student on spring: no crash, no hang and nothing for the sanitizers,
// inside the trial loop's modeless dialog, the paced curves and the completeness
// dialogs alike.
#include "tests/spring/springrun.h"

#include "common/runtime.h"
#include "tests/support/monkey.h"

#include <QSet>

namespace springtest {
namespace {

// Keys that end the program on the menu or at a prompt would cut a long run short.
std::vector<qmtest::MonkeyKey> KeysThatStay()
{
    std::vector<qmtest::MonkeyKey> keys = qmtest::StudentKeys();
    std::erase_if(keys, [](const qmtest::MonkeyKey& k) { return k.key == Qt::Key_3 || k.key == Qt::Key_Escape; });
    return keys;
}

TEST_F(SpringRun, SurvivesThousandsOfRandomEvents)
{
    spring::MainWindow& w = Start();
    QSet<QString> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (EnergyDialogShown())
            seen << QStringLiteral("energy dialog");
        if (ValueDialogShown())
            seen << QStringLiteral("value dialog");
        if (w.cmdCls->isVisible())
            seen << QStringLiteral("clear button");
    });
    poll.start(0);
    qmtest::Monkey monkey({.seed = 11, .events = 4000, .keys = KeysThatStay(), .avoid = {w.LblA[3]}});
    monkey.start();
    qmtest::RunUntil([&] { return monkey.finished(); }, 900);
    EXPECT_EQ(monkey.sent(), 4000) << "last events:\n" << monkey.recent().toStdString();
    // Every paced point yields to the monkey, so one completeness curve takes
    // thousands of its events: it seldom gets to both demonstrations.
    EXPECT_TRUE(seen.contains(QStringLiteral("energy dialog")) || seen.contains(QStringLiteral("value dialog")))
        << "the monkey never got to a dialog; last events:\n" << monkey.recent().toStdString();
}

// With every key the monkey soon ends the program; many short lives.
TEST_F(SpringRun, SurvivesRandomEventsWithEveryKey)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Start();
        qmtest::Monkey monkey({.seed = seed, .events = 400});
        monkey.start();
        qmtest::RunUntil([&] { return monkey.finished(); }, 300);
        EXPECT_TRUE(qm::Ended()) << "last events:\n" << monkey.recent().toStdString();
        qmtest::EndRun();
    }
}

} // namespace
} // namespace springtest
