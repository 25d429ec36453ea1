// Experiment 2 as a student runs it: the frames, the rates, and Esc among the frames.
#include "tests/ledge/ledgerun.h"

#include "common/shared.h"

#include <QElapsedTimer>
#include <cstdio>

namespace ledgetest {
namespace {

using ledge::MainWindow;
using qmtest::Script;

// Every test here drives the window through Start, and this fixture adds a shortcut that chooses
// the packet experiment.
class PacketRun : public LedgeRun {
protected:
    // Pressing 2 at the menu chooses the packet, so the first DialogShown step of a script answers
    // the height for a packet run.
    MainWindow& StartPacket()
    {
        MainWindow& w = Start();
        qmtest::Key(&w, Qt::Key_2);
        return w;
    }
};

// The number of "Time:" texts on the picture serves as the number of frames drawn so far.
int TimeLabels(const qm::Surface& s) { return int(Texts(s).filter(QStringLiteral("Time:")).size()); }

struct PacketRates {
    const char* typed;
    const char* R;
    const char* T;
};

class PacketRatesFor : public PacketRun, public ::testing::WithParamInterface<PacketRates> {};

TEST_P(PacketRatesFor, ArePrintedAfterElevenFrames)
{
    // The first step answers the height and starts the run. The second step fires when the dialog
    // returns after the last frame: it checks 11 time labels ending at "Time: 500" and the printed
    // rates, then Esc leaves for the menu.
    const PacketRates c = GetParam();
    StartPacket();
    Script script;
    script.when(DialogShown, [&] { Answer(QString::fromUtf8(c.typed)); });
    script.when(DialogShown, [&] {
        EXPECT_EQ(TimeLabels(Pic()), 11);
        EXPECT_TRUE(Texts(Pic()).contains(QStringLiteral("Time: 500")));
        EXPECT_EQ(Reflection(Pic()), QString::fromUtf8(c.R));
        EXPECT_EQ(Transmission(Pic()), QString::fromUtf8(c.T));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

// A height of 0 gives no reflection, while 0.87 and 4 give full reflection. At 0.45 the packet's
// 39.0 differs from the plane wave's 27.0 in planewave_run_test.cpp.
INSTANTIATE_TEST_SUITE_P(StepHeights, PacketRatesFor,
                         ::testing::Values(PacketRates{"0.45", "39.0", "61.0"}, PacketRates{"0", "0.0", "100.0"},
                                           PacketRates{"0.87", "100.0", "0.0"}, PacketRates{"4", "100.0", "0.0"},
                                           PacketRates{"-1", "7.2", "92.8"}));

// Esc among the frames ends the run at once, without rates, paced or at full
// speed; the dialog comes back. Menu keys meanwhile choose nothing.
TEST_F(PacketRun, EscAmongTheFramesEndsTheRunWithoutRates)
{
    // Key 0 before key 2 switches to full speed, so each iteration repeats the abort under the
    // other pacing.
    for (bool fullSpeed : {false, true}) {
        SCOPED_TRACE(fullSpeed ? "full speed" : "paced");
        MainWindow& w = Start();
        if (fullSpeed)
            qmtest::Key(&w, Qt::Key_0);
        qmtest::Key(&w, Qt::Key_2);
        Script script;
        script.when(DialogShown, [] { Answer(QStringLiteral("0.45")); });
        // Once three frames are drawn, key 1 is pressed while the packet is running, then Esc.
        script.when([this] { return TimeLabels(Pic()) == 3; }, [&w] {
            qmtest::Key(&w, Qt::Key_1);
            qmtest::Key(&w, Qt::Key_Escape);
        });
        // The run stays in PacketMode, so key 1 chose nothing. Fewer than 11 frames and empty rate
        // texts show the run ended early.
        script.when(DialogShown, [&] {
            EXPECT_EQ(w.Mode, MainWindow::PacketMode);
            EXPECT_LT(TimeLabels(Pic()), 11);
            EXPECT_EQ(Reflection(Pic()), QString());
            EXPECT_EQ(Transmission(Pic()), QString());
            // The next run is whole again.
            Answer(QStringLiteral("0.45"));
        });
        // A second run is answered with the same height and must finish all 11 frames with the
        // 0.45 rate, so the aborted run left nothing behind.
        script.when(DialogShown, [&] {
            EXPECT_EQ(TimeLabels(Pic()), 11);
            EXPECT_EQ(Reflection(Pic()), QStringLiteral("39.0"));
            PressInDialog(Qt::Key_Escape);
        });
        ASSERT_TRUE(RunBackToMenu(script));
        qmtest::EndRun();
    }
}

// Choosing the packet offers 0.45 again, whatever height the plane wave had.
TEST_F(PacketRun, StartsFromTheDefaultHeight)
{
    // Key 1 first chooses the plane wave, which is run at height 1.5. The seeded draw keeps a
    // comment box from appearing between the two dialogs.
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_1);
    Script script;
    script.when(DialogShown, [] {
        SeedNextDrawAbove(false);
        Answer(QStringLiteral("1.5"));
    });
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(RunBackToMenu(script));
    // V0 still holds 1.5 here, so the 0.45 offered next cannot be a leftover from this run.
    EXPECT_EQ(w.V0, 1.5);

    qmtest::Key(&w, Qt::Key_2);
    Script packet;
    packet.when(DialogShown, [] {
        EXPECT_EQ(Dialog()->txtNum->Text(), QStringLiteral("0.45"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(packet));
}

// Not a check: how long a whole run takes at full speed, drawing included.
TEST_F(PacketRun, FullSpeedRunTime)
{
    // Key 0 then key 2 gives a full-speed packet run.
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_0);
    qmtest::Key(&w, Qt::Key_2);
    QElapsedTimer timer;
    double ms = 0;
    Script script;
    script.when(DialogShown, [&] {
        // The timer starts just before the answer, so ms covers the whole run until the dialog
        // comes back.
        timer.start();
        Answer(QStringLiteral("0.45"));
    });
    script.when(DialogShown, [&] {
        // nsecsElapsed divided by 1e6 keeps fractions of a millisecond.
        ms = timer.nsecsElapsed() / 1e6;
        EXPECT_EQ(Reflection(Pic()), QStringLiteral("39.0"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    // The time is only printed; nothing asserts on it.
    std::printf("[ ledge ] packet run at full speed: %.1f ms\n", ms);
}

} // namespace
} // namespace ledgetest
