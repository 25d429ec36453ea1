#pragma once
// Drives a program as a student would: clicks, keys and answers typed into
// dialogs, scheduled so that they also act while the program sits in a yielding
// loop or a modal dialog.
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

namespace qmtest {

void Click(QWidget* w);
void ClickAt(QWidget* w, QPoint p);
// Sends a key to the window's focus widget (or the window itself).
void Key(QWidget* window, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
void Type(QWidget* window, const QString& text);

// The visible top-level window of type T, preferring the active modal one.
template <class T> T* Shown()
{
    if (auto* m = qobject_cast<QWidget*>(QApplication::activeModalWidget()))
        if (auto* t = dynamic_cast<T*>(m); t && t->isVisible())
            return t;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// A list of steps, each run once its condition holds. Steps are polled from
// fresh zero-time timers, so a step that blocks (a click that starts an endless
// animation, a modal dialog) does not stop the steps after it.
class Script {
public:
    Script& when(std::function<bool()> ready, std::function<void()> act);
    Script& then(std::function<void()> act);
    void start();
    bool done() const { return steps_.empty(); }

private:
    void poll();
    struct Step { std::function<bool()> ready; std::function<void()> act; };
    std::deque<Step> steps_;
    // Owns the polling timers, so none of them fires once the script is gone.
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
};

// Processes events until `done` or the program ends; fails the test after
// `limitSeconds` of real time.
bool RunUntil(const std::function<bool()>& done, double limitSeconds = 60.0);

// A fresh program run: a jump clock, the End flag cleared, a fixed screen.
void FreshRun();
// Ends the program and lets the unwinding finish.
void EndRun();

} // namespace qmtest
