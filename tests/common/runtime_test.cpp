// Yielding loops, waits, modal forms and End, in the order the programs rely on.
#include "common/clock.h"
#include "common/controls.h"
#include "tests/support/driver.h"
#include "common/form.h"
#include "common/runtime.h"
#include "tests/support/testclock.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <vector>

using namespace qm;

namespace {

// ProbeForm is a small form with a text box and a button placed by PlaceTw. Every key that reaches
// the form's own KeyDown is logged as "form <code>", so tests can see the order in which form and
// controls get keys.
class ProbeForm : public Form {
public:
    ProbeForm() : Form(QStringLiteral("probe"))
    {
        setClientSize(6000, 4000);
        box = new TextBox(this);
        PlaceTw(box, 300, 300, 1500, 400);
        go = new Button(this, QStringLiteral("go"));
        PlaceTw(go, 300, 1200, 1200, 400);
    }
    std::vector<QString> log;
    TextBox* box;
    Button* go;

protected:
    // The code arrives by reference; this override only records it and changes nothing.
    void KeyDown(int& keyCode, int) override { log.push_back(QStringLiteral("form %1").arg(keyCode)); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { qmtest::FreshRun(); }
    void TearDown() override { qmtest::EndRun(); }
};

TEST_F(RuntimeTest, aClickDuringAYieldingWaitRunsBeforeTheNextFrame)
{
    ProbeForm f;
    f.Show();
    std::vector<QString> order;
    bool stop = false;
    // The click handler records itself and sets stop. The animation loop reads stop after each
    // wait.
    f.go->Click = [&] { order.push_back(QStringLiteral("click")); stop = true; };
    qmtest::Script s;
    // The click is scheduled through Script so that it arrives from the event loop while the test
    // is inside WaitYielding.
    s.then([&] { qmtest::Click(f.go); });
    s.start();
    // Each frame waits 0.03125 s. The cap of 1000 frames bounds the loop if the click never comes.
    for (int frame = 0; frame < 1000 && !stop; ++frame) {
        order.push_back(QStringLiteral("frame"));
        ASSERT_TRUE(WaitYielding(qm::clock().now() + 0.03125, [&] { return stop; }));
    }
    ASSERT_GE(order.size(), 2u);
    // Since the loop tests stop before logging the next frame, a handler that ran during a wait
    // leaves "click" as the last entry.
    EXPECT_EQ(order.back(), QStringLiteral("click")) << "the loop saw the flag right after the click";
}

TEST_F(RuntimeTest, keyPreviewLetsTheFormSeeAKeyBeforeTheFocusedControl)
{
    ProbeForm f;
    // With KeyPreview on, the form's KeyDown sees the key first and the focused box second; 53 is
    // the code of the top-row 5.
    f.KeyPreview = true;
    f.Show();
    f.box->KeyDown = [&](int& code, int) { f.log.push_back(QStringLiteral("box %1").arg(code)); };
    f.box->setFocus();
    qmtest::Key(&f, Qt::Key_5);
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_EQ(f.log[0], QStringLiteral("form 53"));
    EXPECT_EQ(f.log[1], QStringLiteral("box 53"));
}

TEST_F(RuntimeTest, keysArriveWithTheCodesTheProgramsUse)
{
    struct Case { int qtKey; Qt::KeyboardModifiers mods; int code; };
    // Return and keypad Enter both give 13. Top-row digits give 48 to 57, while keypad digits give
    // 96 and up (keypad 0 is 96, keypad 1 is 97).
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27}, {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Down, Qt::NoModifier, 40}, {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F3, Qt::NoModifier, 114}, {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57}, {Qt::Key_1, Qt::KeypadModifier, 97},
        {Qt::Key_0, Qt::KeypadModifier, 96}, {Qt::Key_Backspace, Qt::NoModifier, 8},
    };
    ProbeForm f;
    f.Show();
    // Focus is on the form itself, so each key must reach the form's KeyDown exactly once.
    f.setFocus();
    for (const Case& c : cases) {
        f.log.clear();
        qmtest::Key(&f, c.qtKey, c.mods);
        ASSERT_EQ(f.log.size(), 1u) << c.qtKey;
        EXPECT_EQ(f.log[0], QStringLiteral("form %1").arg(c.code)) << c.qtKey;
    }
}

TEST_F(RuntimeTest, enterAndEscPressTheDefaultAndCancelButtons)
{
    ProbeForm f;
    auto* cancel = new Button(&f, QStringLiteral("cancel"));
    // With default and cancel buttons set, Return and Esc press them even though the box has
    // focus. The form's KeyDown never sees those keys.
    f.setDefaultButton(f.go);
    f.setCancelButton(cancel);
    int ok = 0, cancelled = 0;
    f.go->Click = [&] { ++ok; };
    cancel->Click = [&] { ++cancelled; };
    f.Show();
    f.box->setFocus();
    qmtest::Key(&f, Qt::Key_Return);
    qmtest::Key(&f, Qt::Key_Escape);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(f.log.empty()) << "the buttons take the keys first";
}

TEST_F(RuntimeTest, modalShowReturnsWhenTheFormHides)
{
    ProbeForm main;
    main.Show();
    ProbeForm dialog;
    // Show(1) is modal. It returns once the click handler hides the dialog, and hiding it must not
    // end the program.
    dialog.go->Click = [&] { dialog.Hide(); };
    qmtest::Script s;
    s.when([&] { return dialog.isVisible(); }, [&] { qmtest::Click(dialog.go); });
    s.start();
    dialog.Show(1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(Ended());
}

// End from a modal dialog opened by a click handler that runs inside a yielding
// animation loop leaves every level at once.
TEST_F(RuntimeTest, endInsideAModalDialogInsideAYieldingLoopUnwindsEveryLevel)
{
    ProbeForm main;
    main.Show();
    ProbeForm dialog;
    bool dialogReturned = false, loopLeft = false;
    int framesAfterEnd = 0;
    // The click handler opens a modal dialog, so End is called from within the dialog's modal
    // wait, inside the click handler, inside WaitYielding.
    main.go->Click = [&] {
        dialog.Show(1);
        dialogReturned = true;
    };
    qmtest::Script s;
    s.then([&] { qmtest::Click(main.go); });
    s.when([&] { return dialog.isVisible(); }, [&] { End(); });
    s.start();
    // WaitYielding returning false is the loop's exit. framesAfterEnd stays 0 only if the very
    // wait during which End ran already returned false, so no frame ran after End.
    for (int frame = 0; frame < 100000; ++frame) {
        if (!WaitYielding(qm::clock().now() + 0.03125)) {
            loopLeft = true;
            break;
        }
        if (Ended())
            ++framesAfterEnd;
    }
    EXPECT_TRUE(loopLeft);
    EXPECT_TRUE(dialogReturned);
    EXPECT_EQ(framesAfterEnd, 0);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(RuntimeTest, aWaitThatTakesNoInputLeavesKeysForLater)
{
    ProbeForm f;
    f.Show();
    f.setFocus();
    // A key is posted before the wait starts. WaitShowing must leave it queued, so the log is
    // still empty, and the later DoEvents delivers it; 55 is the code of 7.
    QCoreApplication::postEvent(&f, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    Picture pic(&f, QStringLiteral("pic"));
    ASSERT_TRUE(WaitShowing(qm::clock().now() + 5.0, &pic));
    EXPECT_TRUE(f.log.empty());
    DoEvents();
    ASSERT_EQ(f.log.size(), 1u);
    EXPECT_EQ(f.log[0], QStringLiteral("form 55"));
}

TEST_F(RuntimeTest, closingTheMainWindowMidAnimationEndsTheProgram)
{
    ProbeForm f;
    // With setEndsProgram, closing this form ends the program, which makes WaitYielding return
    // false and stops the loop.
    f.setEndsProgram(true);
    f.Show();
    qmtest::Script s;
    s.then([&] { f.close(); });
    s.start();
    int frames = 0;
    while (WaitYielding(qm::clock().now() + 0.03125) && frames < 100000)
        ++frames;
    EXPECT_TRUE(Ended());
    EXPECT_LT(frames, 100000);
}

TEST_F(RuntimeTest, aTimerControlTicksWhileEnabledOnly)
{
    int ticks = 0;
    TimerControl t(nullptr, 50);
    t.Timer = [&] { ++ticks; };
    // The timer must tick at least three times before it is disabled.
    qmtest::RunUntil([&] { return ticks >= 3; }, 10);
    t.setEnabled(false);
    const int seen = ticks;
    // Twenty rounds of event processing, each allowed 5 ms, give a disabled timer the chance to
    // tick; the count must not change.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticks, seen);
}

} // namespace
