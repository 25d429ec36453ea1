/*
 * Gives each test a fresh program run with every sound id recorded in order and a watchdog that
 * ends a hung run with a failure. Start makes and shows a new MainWindow and arms the watchdog.
 * RunBackToMenu drives a script to its end and to the menu or the program's end. TearDown undoes
 * it all in reverse order. Answer, ChooseAndPassIntroduction and ColourNear act on the shown
 * dialogs and surfaces for the tests.
 */
#include "tests/spring/springrun.h"

#include "common/runtime.h"
#include "common/sound.h"

#include <cmath>

namespace springtest {

void SpringRun::SetUp()
{
    qmtest::FreshRun();
    // A string_view need not be null-terminated, so its length is passed along with the data.
    qm::SetSoundHook([this](std::string_view id) { sounds << QString::fromUtf8(id.data(), qsizetype(id.size())); });
    // A script that waits for a window that never comes would sit in a dialog for
    // ever; the watchdog ends the program instead, and the test fails.
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program hung waiting for a step that never came";
        qm::End();
    });
}

void SpringRun::TearDown()
{
    // Stopping the watchdog first means it cannot fire once the run is being torn down.
    watchdog_.stop();
    qmtest::EndRun();
    window.reset();
    // The hook captures this, so it is removed before the fixture goes away.
    qm::SetSoundHook({});
}

spring::MainWindow& SpringRun::Start()
{
    // 120000 ms gives each test two minutes before the watchdog ends the program.
    watchdog_.start(120000);
    window = std::make_unique<spring::MainWindow>();
    window->Show();
    return *window;
}

bool SpringRun::RunBackToMenu(qmtest::Script& script)
{
    script.start();
    // Both conditions must hold: a script with steps left keeps running even while the menu is
    // showing.
    return qmtest::RunUntil([&] { return script.done() && (qm::Ended() || window->Mode == spring::MainWindow::MenuMode); });
}

void Answer(qm::NumEntryForm* dialog, const QString& text)
{
    ASSERT_NE(dialog, nullptr);
    // The box is emptied first, so the typed text replaces the proposed value instead of joining
    // it.
    dialog->txtNum->clear();
    qmtest::Type(dialog, text);
    qmtest::Key(dialog, Qt::Key_Return);
}

void ChooseAndPassIntroduction(qmtest::Script& script, spring::MainWindow& w, int menuKey, int prompts)
{
    // The step runs after this function has returned, so w is captured by reference and the key by
    // value.
    script.then([&w, menuKey] { qmtest::Key(&w, menuKey); });
    for (int i = 0; i < prompts; ++i)
        script.when(PromptShown, [] { qmtest::Key(Prompt(), Qt::Key_Return); });
}

bool ColourNear(qm::Surface& s, double x, double y, qm::Color c, double reach)
{
    // With 4 steps, a 9×9 grid of 81 points is sampled. With reach 0.01 the points lie 0.0025
    // apart across ±0.01 in each direction.
    const int steps = 4;
    for (int i = -steps; i <= steps; ++i)
        for (int j = -steps; j <= steps; ++j)
            if (s.Point(x + reach * i / steps, y + reach * j / steps) == c)
                return true;
    return false;
}

} // namespace springtest
