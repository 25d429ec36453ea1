#include "common/runtime.h"

#include "common/clock.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>
#include <vector>

namespace qm {
namespace {

bool ended = false;
std::vector<QEventLoop*> modalLoops;

// A non-yielding wait repaints at most this often; a finer pace would only
// spend time on pixels the eye cannot follow.
constexpr double RepaintEvery = 1.0 / 60.0;
double lastRepaint = -1.0;

} // namespace

bool DoEvents()
{
    if (!ended)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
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
    return !ended;
}

bool WaitShowing(double deadline, QWidget* shown)
{
    if (ended)
        return false;
    const double t = clock().now();
    if (shown && (t - lastRepaint >= RepaintEvery || t >= deadline || lastRepaint > t)) {
        shown->repaint();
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
}

void WakeModalLoops()
{
    for (QEventLoop* loop : modalLoops)
        loop->quit();
}

} // namespace qm
