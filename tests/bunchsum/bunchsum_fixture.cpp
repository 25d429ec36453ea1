/*
 * Builds a fresh bunchsum run for each test, with the steps that drive it. SetUp clears the
 * recorded sounds and hooks every later sound into them. It then arms a one-shot watchdog that
 * fails the test and ends the program, and only after that makes the window. TearDown stops and
 * clears all of these. Play starts the script before it shows the window, because showing it runs
 * the program until it ends. The free helpers press through prompts, type numbers and tell the
 * choosing screen from the explaining one by what is visible and by the window's flags.
 */
#include "tests/bunchsum/bunchsum_fixture.h"

#include "common/runtime.h"
#include "common/sound.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace bunchsumtest {

void BunchsumRun::SetUp()
{
    qmtest::FreshRun();
    sounds.clear();
    qm::SetSoundHook([this](std::string_view id) { sounds.emplace_back(id); });
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program hung waiting for a step that never came";
        qm::End();
    });
    win = std::make_unique<bunchsum::MainWindow>();
}

void BunchsumRun::TearDown()
{
    watchdog_.stop();
    qmtest::EndRun();
    win.reset();
    // The hook captures this fixture, so it is cleared before the fixture goes away.
    qm::SetSoundHook({});
}

void BunchsumRun::Restart()
{
    TearDown();
    SetUp();
}

void BunchsumRun::Play(qmtest::Script& script)
{
    // Two minutes before the watchdog fails the test and ends the program.
    watchdog_.start(120000);
    script.start();
    win->Show();
    // The program returns from its start only once it has ended.
    EXPECT_TRUE(qm::Ended());
    EXPECT_TRUE(script.done()) << "the program ended before the script did";
}

// The freedesktop theme's events for the ding and the chimes.
int BunchsumRun::Dings() const { return int(std::count(sounds.begin(), sounds.end(), "bell")); }

bool BunchsumRun::Chimed() const { return std::count(sounds.begin(), sounds.end(), "complete") > 0; }

void PressOn()
{
    qm::HitKeyDialog* p = Prompt();
    ASSERT_NE(p, nullptr);
    qmtest::Key(p, Qt::Key_Space);
}

void ThroughIntroduction(qmtest::Script& script)
{
    for (int i = 0; i < 3; ++i)
        script.when(PromptShown, PressOn);
}

bool Choosing(const bunchsum::MainWindow& w)
{
    return w.txtNo->isVisible() && !w.submitFlag && !w.inputLocked && !w.txtB->isVisible();
}

bool Explaining(const bunchsum::MainWindow& w) { return w.txtB->isVisible(); }

void Submit(bunchsum::MainWindow& w, const QString& number)
{
    qmtest::Type(&w, number);
    qmtest::Key(&w, Qt::Key_Return);
}

} // namespace bunchsumtest
