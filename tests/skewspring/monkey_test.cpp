// A random student on skewspring: no crash, no hang, nothing for the sanitizers.
#include "tests/skewspring/skewrun.h"

#include "common/runtime.h"
#include "tests/support/monkey.h"

namespace skewtest {
namespace {

// Esc ends the program at every prompt and Cancel at the A dialog; without Esc
// the monkey lives longer.
std::vector<qmtest::MonkeyKey> KeysThatStay()
{
    std::vector<qmtest::MonkeyKey> keys = qmtest::StudentKeys();
    std::erase_if(keys, [](const qmtest::MonkeyKey& k) { return k.key == Qt::Key_Escape; });
    return keys;
}

TEST_F(SkewRun, SurvivesRandomEvents)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        qmtest::Monkey monkey({.seed = seed, .events = 1500, .keys = KeysThatStay()});
        qmtest::Script script;
        script.then([&] { monkey.start(); });
        Run(script);
        EXPECT_TRUE(qm::Ended()) << "last events:\n" << monkey.recent().toStdString();
        qmtest::EndRun();
        qmtest::FreshRun();
    }
}

} // namespace
} // namespace skewtest
