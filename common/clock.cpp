/*
 * Supplies the process-wide clock, the random generator and the bell. RealClock measures monotonic
 * seconds with QElapsedTimer. It waits either by sleeping the thread or by running the event loop
 * until the deadline. The current clock lives in one static slot that setClock may replace. Rnd
 * draws from a Mersenne Twister that starts from a fixed seed until Randomize or SeedRnd reseeds
 * it.
 */
#include "common/clock.h"

#include "common/runtime.h"
#include "common/sound.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <random>
#include <thread>

namespace qm {
namespace {

class RealClock final : public Clock {
public:
    RealClock() { elapsed_.start(); }
    double now() override { return elapsed_.nsecsElapsed() * 1e-9; }
    QDate today() override { return QDate::currentDate(); }

    void waitUntil(double deadline, bool yield) override
    {
        double left = deadline - now();
        if (left <= 0 || Ended())
            return;
        if (!yield) {
            // Without yielding, no events run during the sleep, and an End arriving meanwhile is
            // seen only after it.
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
            return;
        }
        // Block in the event loop until an event comes or the deadline passes:
        // the process sleeps instead of polling the clock.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        // The single-shot timer makes WaitForMoreEvents return by the deadline even when no other
        // event comes.
        wake.start(std::max(0, int(left * 1000.0)));
        while (!Ended() && now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            // Truncating to whole milliseconds can wake the loop a little early; the timer is
            // restarted for the remainder, at least 1 ms, so the loop does not spin on a zero
            // interval.
            if (!wake.isActive() && now() < deadline)
                wake.start(std::max(1, int((deadline - now()) * 1000.0)));
        }
    }

private:
    QElapsedTimer elapsed_;
};

std::unique_ptr<Clock>& current()
{
    // Created on first use, so every call before setClock gets a RealClock.
    static std::unique_ptr<Clock> c = std::make_unique<RealClock>();
    return c;
}

std::mt19937& generator()
{
    // A fixed seed: Rnd gives the same sequence in every run until it is reseeded.
    static std::mt19937 g(5489u);
    return g;
}

} // namespace

Clock& clock() { return *current(); }

void setClock(std::unique_ptr<Clock> c)
{
    // Passing nullptr installs a new RealClock, which restarts the monotonic scale at zero.
    current() = c ? std::move(c) : std::make_unique<RealClock>();
}

double Timer()
{
    // This reads the wall clock, so it falls back to 0 at midnight.
    const QTime t = QTime::currentTime();
    return t.msecsSinceStartOfDay() / 1000.0;
}

long GetTickCount() { return long(clock().now() * 1000.0); }

double Rnd()
{
    // A fresh distribution per call keeps all state in the generator, so reseeding alone
    // reproduces a sequence.
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

void Randomize() { generator().seed(unsigned(QDateTime::currentMSecsSinceEpoch())); }
void SeedRnd(unsigned seed) { generator().seed(seed); }

// The theme's bell; the window system's own beep where no sound can be played.
void Beep()
{
    if (!PlayBell())
        QApplication::beep();
}

} // namespace qm
