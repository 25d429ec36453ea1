// Ending: the end button, Esc and a close of the window leave the film, its
// speed dialog and the introduction at once.
#include "tests/springfilm/springfilm_fixture.h"

#include "common/speed.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {

// One way of ending and the state it is tried in: inFilm starts the film and waits two frames
// first, inSpeedDialog then also clicks cmdB[4] and waits until the speed dialog is shown, and end
// is the action under test.
struct EndCase {
    const char* name;
    bool inFilm;
    bool inSpeedDialog;
    std::function<void(MainWindow&)> end;
};

class Ending : public Springfilm, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ending, endsTheProgramAtOnceAndLeavesTheFilmLoop)
{
    const EndCase& c = GetParam();
    qmtest::Script s;
    if (c.inFilm) {
        StartFilm(s);
        s.when(FramesLater(2), [] {});
    }
    if (c.inSpeedDialog) {
        s.then([this] { qmtest::Click(win->cmdB[4]); });
        s.when([] { return qmtest::Shown<qm::SpeedDialog>() != nullptr; }, [] {});
    }
    // The ending action is the script's last step, so it meets the window in the state the earlier
    // steps left.
    s.then([this, c] { c.end(*win); });
    s.start();
    // Spins the event loop until qm::Ended() is true or the limit of 60 runs out; the expectation
    // below catches the second case.
    qmtest::RunUntil([&] { return qm::Ended(); }, 60);
    EXPECT_TRUE(qm::Ended());
    // One more pass of the event loop lets pending events be handled before the film loop count
    // and visibility are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(win->filmLoopsRunning, 0);
    EXPECT_FALSE(win->isVisible());
}

const auto EndButton = [](MainWindow& w) { qmtest::Click(w.cmdB[3]); };
const auto EscKey = [](MainWindow& w) { qmtest::Key(&w, Qt::Key_Escape); };
// The close event is posted rather than sent, so the window receives it from the event loop.
const auto CloseWindow = [](MainWindow& w) { QCoreApplication::postEvent(&w, new QCloseEvent); };

// The speed-dialog case calls qm::End() directly instead of using one of the window's controls.
INSTANTIATE_TEST_SUITE_P(Springfilm, Ending,
                         ::testing::Values(EndCase{"endButtonOnTheFirstPage", false, false, EndButton},
                                           EndCase{"escOnTheFirstPage", false, false, EscKey},
                                           EndCase{"endButtonDuringTheFilm", true, false, EndButton},
                                           EndCase{"escDuringTheFilm", true, false, EscKey},
                                           EndCase{"closeDuringTheFilm", true, false, CloseWindow},
                                           EndCase{"endWhileTheSpeedDialogIsOpen", true, true,
                                                   [](MainWindow&) { qm::End(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
