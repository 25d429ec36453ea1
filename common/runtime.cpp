#include "common/runtime.h"

#include "common/clock.h"
#include "common/math/vectorstate.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace qm {
namespace {

bool ended = false;
std::vector<QEventLoop*> modalLoops;

// A non-yielding wait repaints at most this often; a finer pace would only
// spend time on pixels the eye cannot follow.
constexpr double RepaintEvery = 1.0 / 60.0;
double lastRepaint = -1.0;

// Holds back every key, click and wheel event that arrives while it lives and
// posts them again afterwards, in order: input sent straight to a widget (as
// tests and input methods do) waits like the window system's own.
class InputHold final : public QObject {
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto& [receiver, event] : held_)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (!IsInput(e->type()))
            return false;
        held_.emplace_back(receiver, std::unique_ptr<QEvent>(e->clone()));
        return true;
    }

private:
    static bool IsInput(QEvent::Type t)
    {
        switch (t) {
        case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: case QEvent::MouseMove: case QEvent::Wheel:
        case QEvent::InputMethod: case QEvent::ContextMenu:
        case QEvent::TouchBegin: case QEvent::TouchUpdate: case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

// Lets everything but input run: window-system requests such as a close, and
// repaints.
bool takingNoInput = false;

void ServeWithoutInput()
{
    InputHold hold;
    takingNoInput = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    takingNoInput = false;
}

} // namespace

bool DoEvents()
{
    if (!ended)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The handlers and repaints that ran may leave the vector unit dirty; the
    // caller's model code runs next.
    ClearUpperVectorState();
    return !ended;
}

bool WaitYielding(double deadline, const std::function<bool()>& stop)
{
    while (!ended && clock().now() < deadline) {
        // Wake at least every 50 ms to look at `stop`: flags set by handlers that
        // ran inside an earlier yield are then seen without busy polling.
        const double step = std::min(deadline, clock().now() + 0.05);
        clock().waitUntil(step, true);
        if (stop && stop())
            break;
    }
    if (!ended)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    ClearUpperVectorState();
    return !ended;
}

bool WaitShowing(double deadline, QWidget* shown)
{
    if (ended)
        return false;
    const double t = clock().now();
    if (t - lastRepaint >= RepaintEvery || t >= deadline || lastRepaint > t) {
        // Keys and clicks stay queued for later, but the window system's own
        // requests are served: a close of the main window ends the program here
        // instead of being refused later by a modal dialog.
        ServeWithoutInput();
        if (ended)
            return false;
        if (shown)
            shown->repaint();
        ClearUpperVectorState();
        lastRepaint = t;
    }
    clock().waitUntil(deadline, false);
    return !ended;
}

void End()
{
    if (ended)
        return;
    ended = true;
    for (QEventLoop* loop : modalLoops)
        loop->quit();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::quit();
}

bool Ended() { return ended; }

bool TakingNoInput() { return takingNoInput; }

void ResetEnded()
{
    ended = false;
    lastRepaint = -1.0;
}

void RunModalLoop(const std::function<bool()>& done)
{
    QEventLoop loop;
    modalLoops.push_back(&loop);
    while (!ended && !done())
        loop.exec();
    std::erase(modalLoops, &loop);
    ClearUpperVectorState();
}

void WakeModalLoops()
{
    for (QEventLoop* loop : modalLoops)
        loop->quit();
}

} // namespace qm
