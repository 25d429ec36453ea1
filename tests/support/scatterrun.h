#pragma once
// A fresh scattering program (ledge, hillpass, spike) for each window test, and
// what a student does and reads in it: values typed into the dialog, the rates
// and texts printed.
#include "common/comment.h"
#include "common/numdialog.h"
#include "common/runtime.h"
#include "common/surface.h"
#include "tests/support/driver.h"
#include "tests/support/surfacereading.h"
#include "tests/support/testclock.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <memory>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qmtest {

template <class Window> class ScatterRun : public ::testing::Test {
protected:
    // A script that waits for a window that never comes would sit in a modal
    // dialog for ever; the watchdog ends the program instead, and the test fails.
    void SetUp() override
    {
        FreshRun();
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program hung waiting for a step that never came";
            qm::End();
        });
    }
    void TearDown() override
    {
        watchdog_.stop();
        EndRun();
        window.reset();
    }
    // Shows the main window, as the program's start does.
    Window& Start()
    {
        watchdog_.start(60000);
        window = std::make_unique<Window>();
        window->Show();
        return *window;
    }
    // Runs until the script is done and the program is back on its menu.
    bool RunBackToMenu(Script& script)
    {
        script.start();
        return RunUntil([&] { return script.done() && window->Mode == Window::MenuMode; });
    }
    // Chooses an experiment by its key and runs the script until the program is
    // back on its menu: where the runs live inside the key's handler, the script
    // starts first.
    bool ChooseAndRun(int qtKey, Script& script)
    {
        script.start();
        Key(window.get(), qtKey);
        return RunUntil([&] { return script.done() && window->Mode == Window::MenuMode; });
    }
    qm::Surface& Pic() { return window->pic->surface(); }

    std::unique_ptr<Window> window;

private:
    QTimer watchdog_;
};

inline qm::NumDialog* Dialog() { return Shown<qm::NumDialog>(); }
inline bool DialogShown() { return Dialog() != nullptr; }
inline qm::CommentBox* Comment() { return Shown<qm::CommentBox>(); }

// Empties the number box with Down, types the text and presses Enter.
inline void Answer(const QString& text)
{
    qm::NumDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    Key(d, Qt::Key_Down);
    Type(d, text);
    Key(d, Qt::Key_Return);
}

inline void PressInDialog(int qtKey)
{
    qm::NumDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    Key(d, qtKey);
}

// What a rate line reads: the Courier run after `label`, followed by " %".
QString RateAfter(const qm::Surface& s, const QString& label);
inline QString Reflection(const qm::Surface& s) { return RateAfter(s, QStringLiteral("反射率: ")); }
inline QString Transmission(const qm::Surface& s) { return RateAfter(s, QStringLiteral("透過率: ")); }

// Seeds the random numbers so that the next draw lies above `threshold` (the
// program offers a comment) or not.
void SeedNextDrawAbove(bool above, double threshold);

} // namespace qmtest
