#pragma once
// A fresh hillpass program for each window test, and what a student does and reads
// in it: heights typed into the dialog, the rates and texts printed.
#include "common/comment.h"
#include "common/numdialog.h"
#include "common/runtime.h"
#include "common/surface.h"
#include "hillpass/hillwindow.h"
#include "tests/support/driver.h"
#include "tests/support/testclock.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <memory>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace hillpasstest {

class HillRun : public ::testing::Test {
protected:
    // A script that waits for a window that never comes would sit in a modal
    // dialog for ever; the watchdog ends the program instead, and the test fails.
    void SetUp() override
    {
        qmtest::FreshRun();
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program hung waiting for a step that never came";
            qm::End();
        });
    }
    void TearDown() override
    {
        watchdog_.stop();
        qmtest::EndRun();
        window.reset();
    }
    hillpass::MainWindow& Start()
    {
        watchdog_.start(60000);
        window = std::make_unique<hillpass::MainWindow>();
        window->Show();
        return *window;
    }
    // Chooses an experiment by its key and runs the script until the program is
    // back on its menu: the runs live inside the key's handler, so the script
    // starts first.
    bool ChooseAndRun(int qtKey, qmtest::Script& script)
    {
        script.start();
        qmtest::Key(window.get(), qtKey);
        return qmtest::RunUntil([&] { return script.done() && window->Mode == hillpass::MainWindow::MenuMode; });
    }
    qm::Surface& Pic() { return window->pic->surface(); }

    std::unique_ptr<hillpass::MainWindow> window;

private:
    QTimer watchdog_;
};

inline qm::NumDialog* Dialog() { return qmtest::Shown<qm::NumDialog>(); }
inline bool DialogShown() { return Dialog() != nullptr; }
inline qm::CommentBox* Comment() { return qmtest::Shown<qm::CommentBox>(); }

// Empties the number box with Down, types the text and presses Enter.
inline void Answer(const QString& text)
{
    qm::NumDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    qmtest::Key(d, Qt::Key_Down);
    qmtest::Type(d, text);
    qmtest::Key(d, Qt::Key_Return);
}

inline void PressInDialog(int qtKey)
{
    qm::NumDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    qmtest::Key(d, qtKey);
}

inline QStringList Texts(const qm::Surface& s)
{
    QStringList texts;
    for (const qm::TextRun& r : s.runs())
        texts << r.text;
    return texts;
}

// What a rate line reads: the Courier run after `label`, followed by " %".
inline QString RateAfter(const qm::Surface& s, const QString& label)
{
    const auto& runs = s.runs();
    for (std::size_t i = 0; i + 2 < runs.size(); ++i) {
        if (runs[i].text.trimmed() == label.trimmed() && runs[i + 2].text == QStringLiteral(" %"))
            return runs[i + 1].font == QStringLiteral("Courier New") ? runs[i + 1].text : QStringLiteral("(not Courier)");
    }
    return {};
}
inline QString Reflection(const qm::Surface& s) { return RateAfter(s, QStringLiteral("反射率: ")); }
inline QString Transmission(const qm::Surface& s) { return RateAfter(s, QStringLiteral("透過率: ")); }

// Seeds the random numbers so that the next draw offers a comment (above 0.1) or not.
void SeedNextDrawAbove(bool above);

} // namespace hillpasstest
