#pragma once
// A seeded random student for finding crashes and hangs: it clicks, presses keys,
// types into text boxes and moves scroll bars on whatever the program shows,
// then ends the program.
//
//     qmtest::FreshRun();                  // the jump clock, which the monkey advances
//     MainWindow w;  w.Show();
//     qmtest::Monkey monkey({.seed = 7, .events = 5000, .avoid = {w.btnEnd}});
//     monkey.start();
//     qmtest::RunUntil([&] { return monkey.finished(); }, 600);
//     EXPECT_EQ(monkey.sent(), 5000);
//
// Each event comes from a fresh zero-time timer, so the monkey goes on inside
// modal dialogs and endless animation loops. It acts on the active modal window,
// or else on a random visible window: on a random visible, enabled widget of it
// (or the window itself). After `events` events it calls qm::End(), which is what
// lets RunUntil return; a program that stops yielding for `stallSeconds` aborts
// the process with the seed and the last events. The same seed gives the same
// events as long as the program behaves the same.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace qmtest {

struct MonkeyKey {
    int key;                                          // Qt::Key
    Qt::KeyboardModifiers mods = Qt::NoModifier;      // Qt::KeypadModifier for the numeric pad
};

// Digits, numeric-pad digits, Enter, Esc, arrows, F1-F3, letters, "-", "." and ",".
std::vector<MonkeyKey> StudentKeys();

struct MonkeyOptions {
    unsigned seed = 1;
    int events = 1000;
    std::vector<MonkeyKey> keys = StudentKeys();
    // Widgets never touched (an end button that would stop the run early); a
    // widget inside one of them is avoided too.
    std::vector<QPointer<QWidget>> avoid{};
    // The jump clock moves on by up to this much between events (seconds).
    double maxAdvance = 0.2;
    double stallSeconds = 60;
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    void start();
    // All events sent and the program ended, or the program ended on its own.
    bool finished() const;
    int sent() const { return sent_; }
    // The newest events, described, for a failure message.
    QString recent() const;

private:
    class Watchdog;
    void step();
    void act();
    void click(QWidget* w);
    void pressKey(QWidget* window, QWidget* w);
    void typeInto(QWidget* w);
    void moveScrollBar(QWidget* w);
    void note(const QString& what);
    bool avoided(const QWidget* w) const;
    int uniform(int n);

    MonkeyOptions options_;
    std::mt19937 random_;
    int sent_ = 0;
    bool ended_ = false;
    std::deque<QString> recent_;
    std::unique_ptr<QObject> context_;
    std::unique_ptr<Watchdog> watchdog_;
};

} // namespace qmtest
