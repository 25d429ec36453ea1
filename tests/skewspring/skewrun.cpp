/*
 * Runs one skewspring program per test. SetUp starts a fresh run, collects every sound id into
 * sounds and prepares a watchdog that fails the test and ends a hung program. Run arms the
 * watchdog for 120000 ms (two minutes), builds the window, starts the script and spins events
 * until the program ends. TearDown stops the watchdog, ends the run and drops the window and sound
 * hook.
 */
#include "tests/skewspring/skewrun.h"

#include "common/runtime.h"
#include "common/sound.h"
#include "tests/support/testclock.h"

namespace skewtest {

void SkewRun::SetUp()
{
    qmtest::FreshRun();
    qm::SetSoundHook([this](std::string_view id) { sounds << QString::fromUtf8(id.data(), qsizetype(id.size())); });
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program hung waiting for a step that never came";
        qm::End();
    });
}

void SkewRun::TearDown()
{
    watchdog_.stop();
    qmtest::EndRun();
    window.reset();
    qm::SetSoundHook({});
}

void SkewRun::Run(qmtest::Script& script)
{
    watchdog_.start(120000);
    window = std::make_unique<skewspring::MainWindow>();
    script.start();
    window->Show();
    qmtest::RunUntil([&] { return qm::Ended(); });
}

void Answer(qm::NumEntryForm* dialog, const QString& text)
{
    ASSERT_NE(dialog, nullptr);
    dialog->txtNum->setTextValue(text);
    qmtest::Key(dialog, Qt::Key_Return);
}

void PressAnyKey(qmtest::Script& script, int times)
{
    for (int i = 0; i < times; ++i)
        script.when(PromptShown, [] { qmtest::Key(Prompt(), Qt::Key_Space); });
}

void FirstIntroduction(qmtest::Script& script, const QString& A)
{
    PressAnyKey(script, 2);
    script.when(ADialogShown, [A] { Answer(ADialog(), A); });
    PressAnyKey(script, 1);
}

bool ColourNear(qm::Surface& s, double x, double y, qm::Color c, double reach)
{
    // Searches a square of (2·reach + 1)² points, for example 9 points when reach is 1, and stops
    // at the first match.
    for (double i = -reach; i <= reach; i += 1)
        for (double j = -reach; j <= reach; j += 1)
            if (s.Point(x + i, y + j) == c)
                return true;
    return false;
}

} // namespace skewtest
