#pragma once
// The suite's one clock: every pace, wait, random number and beep goes through it,
// so tests can swap in a clock that jumps instead of sleeping.
#include <QDate>
#include <memory>

namespace qm {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic scale; only differences are meaningful.
    virtual double now() = 0;
    virtual QDate today() = 0;
    // Sleeps until now() >= deadline or an event arrives; lets pending events run
    // when `yield` is true. Returns at once once the deadline has passed.
    virtual void waitUntil(double deadline, bool yield) = 0;
    // The real interval a timer control of `ms` milliseconds should use.
    virtual int timerInterval(int ms) { return ms; }
};

Clock& clock();
// Installs a clock for the rest of the process (tests); nullptr restores the real one.
void setClock(std::unique_ptr<Clock> c);

// The clock's monotonic seconds; pace every wait with this.
inline double Now() { return clock().now(); }

double Timer();          // seconds since midnight, for display only: never pace with it
long GetTickCount();     // milliseconds on the monotonic scale
double Rnd();            // uniform in [0, 1)
void Randomize();        // seeds Rnd from the clock
void SeedRnd(unsigned seed);
void Beep();

} // namespace qm
