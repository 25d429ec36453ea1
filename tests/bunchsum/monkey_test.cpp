// A random student on bunchsum: no crash, no hang, nothing for the sanitizers.
#include "tests/bunchsum/bunchsum_fixture.h"

#include "common/runtime.h"
#include "tests/support/monkey.h"

#include <algorithm>

namespace bunchsumtest {
namespace {

TEST_F(BunchsumRun, SurvivesThousandsOfRandomEvents)
{
    // Esc, the last introduction line and the message would end the program at
    // once; the monkey leaves them alone so that it gets into the runs.
    std::vector<qmtest::MonkeyKey> keys = qmtest::StudentKeys();
    std::erase_if(keys, [](const qmtest::MonkeyKey& k) { return k.key == Qt::Key_Escape; });
    for (int i = 0; i < 12; ++i)
        keys.push_back({Qt::Key_Return});
    qmtest::Monkey monkey({.seed = 20261212, .events = 4000, .keys = keys, .avoid = {win->lblA[9], win->lblMsg}});
    int added = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (win->sum)
            added = std::max(added, win->sum->addedCount());
    });
    watch.start(0);
    qmtest::Script script;
    script.then([&] { monkey.start(); });
    script.start();
    win->Show();
    qmtest::RunUntil([&] { return monkey.finished(); }, 600);
    EXPECT_EQ(monkey.sent(), 4000) << "last events:\n" << monkey.recent().toStdString();
    EXPECT_GT(added, 0) << "the monkey never added a wave";
}

} // namespace
} // namespace bunchsumtest
