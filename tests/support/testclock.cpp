/*
 * A wait moves time forward to its deadline, never back, and pumps events when asked; installation
 * hands the clock to qm::setClock.
 */
#include "tests/support/testclock.h"

#include <QCoreApplication>
#include <memory>

namespace qmtest {

void JumpClock::waitUntil(double deadline, bool yield)
{
    if (deadline > now_)
        now_ = deadline;
    if (yield)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

JumpClock& UseJumpClock()
{
    auto c = std::make_unique<JumpClock>();
    JumpClock& ref = *c;
    qm::setClock(std::move(c));
    return ref;
}

} // namespace qmtest
