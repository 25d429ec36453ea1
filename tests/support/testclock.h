#pragma once
// A clock for tests: every wait jumps to its deadline at once, so a paced drawing
// of many seconds takes milliseconds, and the date can be set.
#include "common/clock.h"

#include <QDate>

namespace qmtest {

class JumpClock final : public qm::Clock {
public:
    double now() override { return now_; }
    QDate today() override { return today_; }
    void waitUntil(double deadline, bool yield) override;
    int timerInterval(int) override { return 1; }

    void advance(double seconds) { now_ += seconds; }
    void setToday(QDate d) { today_ = d; }
    // Seconds that waits have jumped over since the clock was installed.
    double jumped() const { return now_ - 1000.0; }

private:
    double now_ = 1000.0;
    QDate today_ = QDate(2026, 12, 12);
};

// Installs a fresh JumpClock (once per test) and returns it.
JumpClock& UseJumpClock();

} // namespace qmtest
