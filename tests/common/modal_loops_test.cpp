// Modal dialogs inside the programs' running loops: a timer-driven run that
// waits in a dialog is neither advanced nor entered again by the ticks that keep
// coming, a yielding loop stands still under a dialog, and End unwinds it all.
#include "common/clock.h"
#include "tests/common/dialog_window.h"
#include "common/hitkey.h"

#include <QElapsedTimer>

using namespace qm;
using namespace qmtest;

namespace {

class ModalLoopTest : public DialogTest {};

// The step-potential program's frame: a 50 ms timer whose tick runs one
// question and answer, guarded by a busy flag against re-entry. A tick that
// sets its timer again (as setting Interval does) lets the next ticks come while
// it waits; otherwise the toolkit holds them back.
struct TimedRuns {
    TimedRuns(DialogWindow& main, bool rearm) : timer(&main, 50)
    {
        timer.Timer = [this, &main, rearm] {
            ++ticks;
            if (busy) {
                ++skipped;
                return;
            }
            busy = true;
            ++started;
            if (rearm)
                timer.setInterval(50);
            NumDialog dialog(main);
            dialog.Show(1);
            if (!Ended() && LastKey == 27)
                timer.setEnabled(false);
            ++finished;
            busy = false;
        };
    }
    TimerControl timer;
    bool busy = false;
    int ticks = 0, skipped = 0, started = 0, finished = 0;
};

TEST_F(ModalLoopTest, aRunWaitingInADialogIsNeitherAdvancedNorEnteredAgainByItsTimer)
{
    for (bool rearm : {false, true}) {
        TimedRuns runs(main, rearm);
        QElapsedTimer open;
        Script s;
        s.when([] { return Shown<NumDialog>() != nullptr; }, [&] { open.start(); });
        // Many tick periods of the test clock pass with the dialog open.
        s.when([&] { return open.elapsed() > 50 && (!rearm || runs.skipped >= 5); }, [&] {
            EXPECT_EQ(runs.started, 1) << (rearm ? "re-armed" : "plain");
            EXPECT_EQ(runs.finished, 0) << (rearm ? "re-armed" : "plain");
            Key(Shown<NumDialog>(), Qt::Key_Return);
        });
        s.when([&] { return runs.started == 2 && Shown<NumDialog>() != nullptr; }, [&] {
            EXPECT_EQ(runs.finished, 1);
            Key(Shown<NumDialog>(), Qt::Key_Escape);
        });
        s.start();
        Watchdog watchdog;
        ASSERT_TRUE(RunUntil([&] { return runs.finished == 2; }, 20));
        EXPECT_EQ(runs.started, 2);
        EXPECT_FALSE(runs.timer.Enabled());
        EXPECT_EQ(runs.ticks, runs.started + runs.skipped);
        if (rearm) {
            EXPECT_GE(runs.skipped, 5) << "ticks came while the dialog was open and returned at once";
        }
    }
}

TEST_F(ModalLoopTest, aYieldingLoopStandsStillWhileADialogOpenedInsideItWaits)
{
    Button go(&main, QStringLiteral("go"));
    bool answered = false;
    go.Click = [&] {
        NumDialog dialog(main);
        dialog.Show(1);
        answered = true;
    };
    int frames = 0, framesAtOpen = -1;
    Script s;
    s.when([&] { return frames >= 3; }, [&] { Click(&go); });
    s.when([] { return Shown<NumDialog>() != nullptr; }, [&] { framesAtOpen = frames; });
    for (int polls = 0; polls < 20; ++polls)
        s.then([] {});
    s.then([&] {
        EXPECT_EQ(frames, framesAtOpen) << "no frame while the dialog is open";
        Key(Shown<NumDialog>(), Qt::Key_Return);
    });
    s.start();
    while (!(answered && frames >= framesAtOpen + 3) && frames < 10000) {
        ++frames;
        ASSERT_TRUE(WaitYielding(qm::clock().now() + 0.04));
    }
    EXPECT_TRUE(answered);
    EXPECT_GE(framesAtOpen, 3);
    EXPECT_EQ(LastKey, 13);
}

TEST_F(ModalLoopTest, endFromADialogInsideADialogInsideAYieldingLoopReturnsThroughEveryLevel)
{
    QStringList order;
    Button go(&main, QStringLiteral("go"));
    go.Click = [&] {
        NumDialog dialog(main);
        dialog.Show(1);
        order << (Ended() ? "question ended" : "question answered");
    };
    int frames = 0, framesAtEnd = -1;
    Script s;
    s.when([&] { return frames >= 2; }, [&] { Click(&go); });
    s.when([] { return Shown<NumDialog>() != nullptr; }, [&] {
        // A tick of the main window asks for a key while the question is open.
        HitKeyDialog prompt;
        prompt.Show(1);
        order << (Ended() ? "prompt ended" : "prompt answered");
    });
    s.when([] { return Shown<HitKeyDialog>() != nullptr; }, [&] {
        framesAtEnd = frames;
        End();
    });
    s.start();
    LastKey = 0;
    while (WaitYielding(qm::clock().now() + 0.04) && frames < 10000)
        ++frames;
    order << "loop ended";
    EXPECT_EQ(order, (QStringList{"prompt ended", "question ended", "loop ended"}));
    EXPECT_EQ(frames, framesAtEnd);
    EXPECT_EQ(LastKey, 0);
    EXPECT_EQ(Shown<NumDialog>(), nullptr);
    EXPECT_EQ(Shown<HitKeyDialog>(), nullptr);
    EXPECT_FALSE(main.isVisible());
}

} // namespace
