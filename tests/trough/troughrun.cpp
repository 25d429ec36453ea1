/*
 * Each test gets a fresh run of its own: SetUp clears the recorded sounds, hooks the sound calls
 * into `sounds`, arms a one-shot watchdog and builds the window. Play then starts the watchdog and
 * the script and shows the window, returning only once the program has ended. If a step never
 * comes, the watchdog ends the program so that Play returns and the test fails instead of hanging.
 * The free helpers drive the prompt and the height dialog, and ExpectedXi gives energies found
 * without the program's own search.
 */
#include "tests/trough/troughrun.h"

#include "common/runtime.h"
#include "common/sound.h"

#include <cmath>
#include <numbers>

namespace troughtest {

void TroughRun::SetUp()
{
    qmtest::FreshRun();
    sounds.clear();
    qm::SetSoundHook([this](std::string_view id) { sounds.emplace_back(id); });
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program hung waiting for a step that never came";
        qm::End();
    });
    window = std::make_unique<trough::MainWindow>();
}

void TroughRun::TearDown()
{
    watchdog_.stop();
    qmtest::EndRun();
    window.reset();
    qm::SetSoundHook({});
}

void TroughRun::Play(qmtest::Script& script)
{
    // The whole run must end within 60000 ms, 60 seconds.
    watchdog_.start(60000);
    script.start();
    window->Show();
    // The program returns from its start only once it has ended.
    EXPECT_TRUE(qm::Ended());
    EXPECT_TRUE(script.done()) << "the program ended before the script did";
}

void PressOn()
{
    qm::HitKeyDialog* p = Prompt();
    ASSERT_NE(p, nullptr);
    qmtest::Key(p, Qt::Key_Space);
}

void AnswerHeight(const QString& text)
{
    qm::NumInputDialog* d = HeightDialog();
    ASSERT_NE(d, nullptr);
    qmtest::Key(d, Qt::Key_Down);
    qmtest::Type(d, text);
    qmtest::Key(d, Qt::Key_Return);
}

void ThroughIntroduction(qmtest::Script& script)
{
    for (int i = 0; i < 4; ++i)
        script.when(PromptShown, PressOn);
}

void ThroughStates(qmtest::Script& script, long states)
{
    // Two prompts for each state and one closing prompt: a well with 2 states takes 5 presses.
    for (long i = 0; i < 2 * states + 1; ++i)
        script.when(PromptShown, PressOn);
}

const qm::TextRun* RunAfter(const qm::Surface& s, const QString& text, int skip)
{
    const auto& runs = s.runs();
    // `i + skip < runs.size()` keeps `runs[i + skip]` inside the list, so a match too near the end
    // gives nullptr.
    for (std::size_t i = 0; i + skip < runs.size(); ++i)
        if (runs[i].text == text)
            return &runs[i + skip];
    return nullptr;
}

double ExpectedXi(double V0, long n)
{
    const double h = std::numbers::pi / 2;
    const auto eta = [n](double xi) { return n % 2 == 0 ? xi * std::tan(xi) : -xi / std::tan(xi); };
    // Along the branch ξ² + η² grows from (nπ/2)² to infinity.
    double lo = n * h + 1e-12, hi = (n + 1) * h - 1e-12;
    // 200 halvings of an interval shorter than π/2 go far below double resolution, so `lo` and
    // `hi` have met long before the loop ends.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (mid * mid + eta(mid) * eta(mid) < V0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace troughtest
