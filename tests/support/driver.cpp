/*
 * Sends mouse clicks and key presses as Qt test events, and runs a Script, whose steps each wait
 * for their own condition, from zero-time timers. RunUntil, FreshRun and EndRun drive the event
 * loop and reset the program's ended state between runs. poll sets its next timer before running a
 * step, so a step that blocks in a nested loop does not stop the polling.
 */
#include "tests/support/driver.h"

#include "common/display.h"
#include "common/runtime.h"
#include "tests/support/testclock.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qmtest {

void Click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ClickAt(w, w->rect().center());
}

void ClickAt(QWidget* w, QPoint p)
{
    // The press may destroy the widget, for example by closing a dialog, so the release is sent
    // only if the widget still exists.
    QPointer<QWidget> guard(w);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    if (guard)
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

void Key(QWidget* window, int qtKey, Qt::KeyboardModifiers mods)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(qtKey), mods);
}

void Type(QWidget* window, const QString& text)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClicks(target, text);
}

Script& Script::when(std::function<bool()> ready, std::function<void()> act)
{
    steps_.push_back({std::move(ready), std::move(act)});
    return *this;
}

Script& Script::then(std::function<void()> act)
{
    // A step whose condition always holds.
    return when([] { return true; }, std::move(act));
}

void Script::start()
{
    QTimer::singleShot(0, context_.get(), [this] { poll(); });
}

void Script::poll()
{
    if (steps_.empty() || qm::Ended())
        return;
    // A student cannot act while the program takes no input: look again later.
    QTimer::singleShot(qm::TakingNoInput() ? 1 : 0, context_.get(), [this] { poll(); });
    if (qm::TakingNoInput() || !steps_.front().ready())
        return;
    // The step is taken off the queue before act runs, so a poll nested inside act sees the
    // following step instead of this one again.
    Step s = std::move(steps_.front());
    steps_.pop_front();
    s.act();
}

bool RunUntil(const std::function<bool()>& done, double limitSeconds)
{
    QElapsedTimer t;
    t.start();
    while (!done() && !qm::Ended()) {
        if (t.elapsed() > limitSeconds * 1000.0) {
            ADD_FAILURE() << "the program did not get there within " << limitSeconds << " s";
            return false;
        }
        // Runs events for up to 10 ms per pass, and then checks the condition and the time limit
        // again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void FreshRun()
{
    UseJumpClock();
    qm::ResetEnded();
    qm::SetScreenSizeForTests(QSize(1280, 1024));
}

void EndRun()
{
    qm::End();
    QCoreApplication::processEvents();
    // The End flag is cleared only after the unwinding events have run, so the next run starts
    // unended.
    qm::ResetEnded();
}

} // namespace qmtest
