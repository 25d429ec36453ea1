#pragma once
// Paces a drawing: frame n is due at start + n·interval. Frames are never skipped,
// so a slow machine slows the picture rather than making it jump.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace qm {

enum class Pace {
    Go,     // the frame is due: draw it
    Stop,   // the stop test fired during the wait (a click, Esc)
    End,    // the program has ended: leave every loop
};

class Pacer {
public:
    // A yielding pacer lets handlers run while it waits and ends a wait early when
    // `stop` turns true. Without `paced` (SlowDraw = 0) it does not wait at all,
    // but still lets pending events run and looks at `stop`.
    static Pacer Yielding(double interval, bool paced = true, std::function<bool()> stop = {});
    // A showing pacer takes no input while it waits; it repaints `shown` so the
    // drawing grows on screen. Without `paced` it returns at once.
    static Pacer Showing(double interval, QWidget* shown, bool paced = true);

    // Waits until frame n is due.
    Pace waitFor(long n);
    // Starts counting frames from now again.
    void restart();
    double start() const { return start_; }

private:
    Pacer(double interval, bool paced, bool yielding, QWidget* shown, std::function<bool()> stop);

    double interval_;
    bool paced_;
    bool yielding_;
    QPointer<QWidget> shown_;
    std::function<bool()> stop_;
    double start_ = 0;
};

} // namespace qm
