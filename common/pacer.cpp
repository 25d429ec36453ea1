/*
 * Turns a frame number into a due time, start plus n intervals, and waits for it through the
 * runtime: a yielding pacer serves events and watches its stop test, a showing pacer takes no
 * input while it repaints.
 */
#include "common/pacer.h"

#include "common/clock.h"
#include "common/runtime.h"

namespace qm {

Pacer::Pacer(double interval, bool paced, bool yielding, QWidget* shown, std::function<bool()> stop)
    : interval_(interval), paced_(paced), yielding_(yielding), shown_(shown), stop_(std::move(stop))
{
    restart();
}

Pacer Pacer::Yielding(double interval, bool paced, std::function<bool()> stop)
{
    return Pacer(interval, paced, true, nullptr, std::move(stop));
}

Pacer Pacer::Showing(double interval, QWidget* shown, bool paced)
{
    return Pacer(interval, paced, false, shown, {});
}

void Pacer::restart() { start_ = clock().now(); }

Pace Pacer::waitFor(long n)
{
    if (Ended())
        return Pace::End;
    // With interval 0.05, frame 20 is due 1 s after start; frames count from start_, not from the
    // previous wait, so a late frame does not push later ones back.
    const double due = paced_ ? start_ + double(n) * interval_ : 0.0;
    if (yielding_) {
        if (!WaitYielding(due, stop_))
            return Pace::End;
        return stop_ && stop_() ? Pace::Stop : Pace::Go;
    }
    if (paced_ && !WaitShowing(due, shown_))
        return Pace::End;
    return Pace::Go;
}

} // namespace qm
