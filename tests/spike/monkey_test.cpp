// A random student on spike: no crash, no hang, no warning, nothing for the sanitizers.
#include "tests/spike/spikerun.h"

#include "tests/support/monkey.h"
#include "tests/support/warningtrap.h"

#include <QSet>
#include <QtGlobal>

namespace spiketest {
namespace {

using qmtest::WarningTrap;

// Notes what the monkey got to see, polled from a timer that also runs inside
// modal dialogs and paced drawings.
class Sightings {
public:
    explicit Sightings(spike::MainWindow& w)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, &w] {
            if (DialogShown())
                seen_ << QStringLiteral("dialog in mode %1").arg(w.Mode);
            if (Comment())
                seen_ << QStringLiteral("comment");
            if (!Reflection(w.pic->surface()).isEmpty())
                seen_ << QStringLiteral("rates in mode %1").arg(w.Mode);
        });
        poll_.start(0);
    }
    const QSet<QString>& seen() const { return seen_; }

private:
    QTimer poll_;
    QSet<QString> seen_;
};

// Keys that end the program on the menu would cut a long run short.
std::vector<qmtest::MonkeyKey> KeysThatStay()
{
    std::vector<qmtest::MonkeyKey> keys = qmtest::StudentKeys();
    std::erase_if(keys, [](const qmtest::MonkeyKey& k) {
        return k.key == Qt::Key_3 || k.key == Qt::Key_F3 || k.key == Qt::Key_Escape;
    });
    return keys;
}

TEST_F(SpikeRun, SurvivesThousandsOfRandomEvents)
{
    WarningTrap::caught().clear();
    WarningTrap trap;
    spike::MainWindow& w = Start();
    qmtest::Monkey monkey({.seed = 7022013, .events = 4000, .keys = KeysThatStay(), .avoid = {w.lblA[3]}});
    Sightings sightings(w);
    monkey.start();
    qmtest::RunUntil([&] { return monkey.finished(); }, 600);
    EXPECT_EQ(monkey.sent(), 4000) << "last events:\n" << monkey.recent().toStdString();
    EXPECT_EQ(WarningTrap::caught(), QStringList());
    for (const char* place : {"dialog in mode 1", "dialog in mode 2", "rates in mode 1", "rates in mode 2",
                              "comment"})
        EXPECT_TRUE(sightings.seen().contains(QString::fromUtf8(place))) << "the monkey never got to " << place;
}

// With every key the monkey soon ends the program from the menu; many short lives.
TEST_F(SpikeRun, SurvivesRandomEventsWithEveryKey)
{
    WarningTrap::caught().clear();
    WarningTrap trap;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Start();
        qmtest::Monkey monkey({.seed = seed, .events = 500});
        monkey.start();
        qmtest::RunUntil([&] { return monkey.finished(); }, 300);
        EXPECT_TRUE(qm::Ended()) << "last events:\n" << monkey.recent().toStdString();
        qmtest::EndRun();
    }
    EXPECT_EQ(WarningTrap::caught(), QStringList());
}

} // namespace
} // namespace spiketest
