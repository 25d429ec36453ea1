/*
 * Drives the monkey. Each step queues the next step on a zero-time timer before it acts, advances
 * the jump clock when that is the clock in use, and then uses the seeded generator to pick a
 * window, a widget on it and one of four actions. Every action is described through note, which
 * keeps the newest lines for recent and beats the watchdog. The watchdog's own thread aborts the
 * process once no beat has come for stallSeconds while it is armed. Widget pointers are held in
 * QPointer guards across key presses, since a press may close and delete the widget.
 */
#include "tests/support/monkey.h"

#include "common/clock.h"
#include "tests/support/driver.h"
#include "common/runtime.h"
#include "tests/support/testclock.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <tuple>

namespace qmtest {
namespace {

// How many described events recent_ holds; note drops the oldest once there are more.
constexpr std::size_t KeptEvents = 20;

// Names a widget by its class and object name, with ? for an unnamed one, as in "QPushButton ?".
QString NameOf(const QWidget* w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

} // namespace

// Fifty-eight keys: twenty digits (ten plain, ten on the pad), twelve control and sign keys, and
// the twenty-six letters.
std::vector<MonkeyKey> StudentKeys()
{
    std::vector<MonkeyKey> keys;
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) {
        keys.push_back({k});
        keys.push_back({k, Qt::KeypadModifier});
    }
    for (int k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                  Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Comma})
        keys.push_back({k});
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
        keys.push_back({k});
    return keys;
}

// Aborts the process when the monkey has not been able to act for too long:
// the program sits in a loop that neither yields nor returns, or does not unwind
// after End.
class Monkey::Watchdog {
public:
    // last_ is set at construction, so a stall is counted from when the monkey is made, even
    // before start or the first note.
    Watchdog(double seconds, unsigned seed)
        : seconds_(seconds), seed_(seed), thread_([this](std::stop_token stop) { run(stop); })
    {
    }

    // Called from the GUI thread on every note; the lock makes the three fields change together
    // for the watchdog thread's check.
    void beat(int sent, const QString& last)
    {
        std::lock_guard lock(mutex_);
        last_ = Clock::now();
        sent_ = sent;
        lastEvent_ = last.toStdString();
    }
    // After disarm the thread keeps waking each second but never aborts; the jthread's destructor
    // stops and joins it.
    void disarm()
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    using Clock = std::chrono::steady_clock;

    void run(std::stop_token stop)
    {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            // The predicate never holds, so only the one-second timeout or a stop request ends the
            // wait; a stop wakes it at once, so destruction does not wait out the second.
            wake_.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
            // Example: with stallSeconds 60, a beat at t and none after aborts at the first
            // one-second check past t + 60.
            if (armed_ && Clock::now() - last_ > std::chrono::duration<double>(seconds_)) {
                std::fprintf(stderr, "monkey (seed %u): the program has not yielded or unwound for %.0f s after event %d (%s)\n",
                             seed_, seconds_, sent_, lastEvent_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    double seconds_;
    unsigned seed_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    Clock::time_point last_ = Clock::now();
    int sent_ = 0;
    std::string lastEvent_;
    bool armed_ = true;
    std::jthread thread_;   // last: starts once everything it reads exists
};

// random_ is seeded from options_, which is initialised first because it is declared first.
Monkey::Monkey(MonkeyOptions options)
    : options_(std::move(options)), random_(options_.seed), context_(std::make_unique<QObject>()),
      watchdog_(std::make_unique<Watchdog>(options_.stallSeconds, options_.seed))
{
}

Monkey::~Monkey() = default;

void Monkey::start()
{
    // The first step runs once the test's loop runs; the timers belong to context_, so none fires
    // after the monkey is destroyed.
    QTimer::singleShot(0, context_.get(), [this] { step(); });
}

bool Monkey::finished() const
{
    // Asked from the test's own loop, so the program has unwound to it.
    const bool done = ended_ || qm::Ended();
    // Disarming only here, and not in step, lets the watchdog still catch a program that does not
    // unwind after End.
    if (done)
        watchdog_->disarm();
    return done;
}

QString Monkey::recent() const
{
    QStringList lines;
    for (const QString& e : recent_)
        lines << e;
    return lines.join(QLatin1Char('\n'));
}

// Draws from 0 to n - 1; n of zero or less gives 0. Example: uniform(10) gives 0 to 9.
int Monkey::uniform(int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(random_); }

void Monkey::step()
{
    if (ended_)
        return;
    // The program ended on its own; ended_ keeps any later timer from acting.
    if (qm::Ended()) {
        ended_ = true;
        return;
    }
    if (qm::TakingNoInput()) {
        // The program takes no input now; a student's next move waits.
        QTimer::singleShot(1, context_.get(), [this] { step(); });
        return;
    }
    // After the last event the monkey ends the program itself, noting End so that a hang while
    // unwinding names it.
    if (sent_ >= options_.events) {
        ended_ = true;
        note(QStringLiteral("End"));
        qm::End();
        return;
    }
    // The next event is due before this one acts: the action may run a modal
    // dialog or an animation that does not return.
    QTimer::singleShot(0, context_.get(), [this] { step(); });
    // The advance is drawn only under the jump clock, so the same seed gives other events under
    // another clock.
    if (auto* jump = dynamic_cast<JumpClock*>(&qm::clock()))
        jump->advance(std::uniform_real_distribution<double>(0.0, options_.maxAdvance)(random_));
    // sent_ is counted before act, so the action's note carries its own event number, from #1.
    ++sent_;
    act();
}

bool Monkey::avoided(const QWidget* w) const
{
    // Entries of avoid whose widget is already deleted are null and skipped.
    return std::any_of(options_.avoid.begin(), options_.avoid.end(),
                       [w](const QPointer<QWidget>& a) { return a && (a == w || a->isAncestorOf(w)); });
}

void Monkey::act()
{
    // A modal dialog takes all input, so the monkey stays inside it while it is shown.
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) {
        std::vector<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !avoided(w))
                windows.push_back(w);
        // Qt lists its windows in no fixed order; sort them so a seed repeats its events.
        const auto key = [](const QWidget* w) {
            return std::make_tuple(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                   w->windowTitle());
        };
        std::stable_sort(windows.begin(), windows.end(),
                         [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
        if (windows.empty()) {
            note(QStringLiteral("no window to act on"));
            return;
        }
        window = windows[std::size_t(uniform(int(windows.size())))];
    }
    // The window itself is a target, so targets is never empty; only widgets whose window is this
    // one count, leaving out those in windows parented to it.
    std::vector<QWidget*> targets{window};
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisible() && w->isEnabled() && !avoided(w))
            targets.push_back(w);
    QWidget* target = targets[std::size_t(uniform(int(targets.size())))];

    // kind is 0 to 9: a line edit is typed into on 0-3 and a scroll bar scrolled on 0-3; otherwise
    // 0-5 clicks and 6-9 press a key.
    const int kind = uniform(10);
    if (qobject_cast<QLineEdit*>(target) && kind < 4)
        typeInto(target);
    else if (qobject_cast<QScrollBar*>(target) && kind < 4)
        moveScrollBar(target);
    else if (kind < 6)
        click(target);
    else
        pressKey(window, target);
}

void Monkey::click(QWidget* w)
{
    const QPoint at(uniform(w->width()), uniform(w->height()));
    note(QStringLiteral("click (%1, %2) on %3").arg(at.x()).arg(at.y()).arg(NameOf(w)));
    ClickAt(w, at);
}

void Monkey::pressKey(QWidget* window, QWidget* w)
{
    if (options_.keys.empty())
        return;
    const MonkeyKey k = options_.keys[std::size_t(uniform(int(options_.keys.size())))];
    // A student tabs or clicks to a control before typing on it.
    if (w->focusPolicy() & Qt::TabFocus)
        w->setFocus();
    // The key goes to the window's focus widget, which is w when setFocus took, else whatever had
    // the focus, else the window itself.
    QWidget* to = window->focusWidget() ? window->focusWidget() : window;
    note(QStringLiteral("key %1%2 on %3")
             .arg(QKeySequence(k.key).toString(), k.mods & Qt::KeypadModifier ? QStringLiteral(" (pad)") : QString(),
                  NameOf(to)));
    // The press may close and delete the widget; the release is sent only if it still exists.
    QPointer<QWidget> guard(to);
    QTest::keyPress(to, Qt::Key(k.key), k.mods);
    if (guard)
        QTest::keyRelease(to, Qt::Key(k.key), k.mods);
}

void Monkey::typeInto(QWidget* w)
{
    // sizeof chars - 1 leaves out the terminating zero, so each of the 16 characters is equally
    // likely.
    static const char chars[] = "0123456789-.,e a";
    // Zero to four characters; with zero only Enter reaches the box.
    const int length = uniform(5);
    std::string text;
    for (int i = 0; i < length; ++i)
        text += chars[uniform(int(sizeof chars - 1))];
    note(QStringLiteral("type \"%1\" and Enter into %2").arg(QString::fromStdString(text), NameOf(w)));
    QPointer<QWidget> guard(w);
    w->setFocus();
    for (char c : text) {
        // Stops once a key has deleted the box or ended the program.
        if (!guard || qm::Ended())
            return;
        QTest::keyPress(w, c);
        if (guard)
            QTest::keyRelease(w, c);
    }
    if (guard && !qm::Ended()) {
        QTest::keyPress(w, Qt::Key_Return);
        if (guard)
            QTest::keyRelease(w, Qt::Key_Return);
    }
}

void Monkey::moveScrollBar(QWidget* w)
{
    auto* bar = qobject_cast<QScrollBar*>(w);
    QPointer<QScrollBar> guard(bar);
    // One move in three is a drag to any value from minimum to maximum inclusive; for 0 to 99,
    // uniform(100) draws one of 100 values.
    if (uniform(3) == 0) {
        // Dragging the thumb: Scroll while it moves, Change when it is let go.
        const int to = bar->minimum() + uniform(bar->maximum() - bar->minimum() + 1);
        note(QStringLiteral("drag %1 to %2").arg(NameOf(w)).arg(to));
        bar->setSliderDown(true);
        if (guard)
            bar->setSliderPosition(to);
        if (guard)
            bar->setSliderDown(false);
        return;
    }
    static const QAbstractSlider::SliderAction actions[] = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
        QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
    };
    // Each of the six slider actions is equally likely.
    const auto action = actions[uniform(int(std::size(actions)))];
    note(QStringLiteral("scroll action %1 on %2").arg(int(action)).arg(NameOf(w)));
    bar->triggerAction(action);
}

void Monkey::note(const QString& what)
{
    // Lines read as "#12 click (3, 4) on QPushButton ?", numbered with the event being sent.
    const QString line = QStringLiteral("#%1 %2").arg(sent_).arg(what);
    recent_.push_back(line);
    if (recent_.size() > KeptEvents)
        recent_.pop_front();
    watchdog_->beat(sent_, line);
}

} // namespace qmtest
