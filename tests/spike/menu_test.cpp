// The menu screen: its keys and labels, and the way back to it.
#include "tests/spike/spikerun.h"

#include "common/runtime.h"
#include "common/shared.h"

namespace spiketest {
namespace {

using qmtest::Script;
using spike::MainWindow;

// What a menu key is expected to lead to; PlaneWave and Packet open a dialog, Ends stops the
// program, FullSpeed turns off slow drawing, Nothing leaves the menu as it was.
enum class Outcome { PlaneWave, Packet, Ends, FullSpeed, Nothing };

struct MenuKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    Outcome outcome;
};

// Lets gtest print a failing parameter by its readable name instead of its raw bytes.
void PrintTo(const MenuKey& k, std::ostream* os) { *os << k.name; }

class MenuKeys : public SpikeRun, public ::testing::WithParamInterface<MenuKey> {};

// An experiment's key opens its dialog on its picture; cancelling it brings the
// menu back.
TEST_P(MenuKeys, ActAsTheMenuSays)
{
    MainWindow& w = Start();
    // Slow drawing is switched on first, so the FullSpeed keys are seen to change it to 0 and
    // every other key is seen to leave it at 1.
    qm::SlowDraw = 1;
    const MenuKey k = GetParam();
    bool dialogSeen = false;
    Script script;
    // The dialog handler is queued only for the two experiments; for the other keys a dialog
    // appearing would go unanswered.
    if (k.outcome == Outcome::PlaneWave || k.outcome == Outcome::Packet) {
        script.when(DialogShown, [&] {
            dialogSeen = true;
            const bool planeWave = k.outcome == Outcome::PlaneWave;
            EXPECT_EQ(w.Mode, planeWave ? MainWindow::PlaneWaveMode : MainWindow::PacketMode);
            EXPECT_TRUE(w.pic->isVisible());
            // The plane wave's picture is 320 high and the packet's 400, so the height shows which
            // layout was set before the dialog opened.
            EXPECT_EQ(w.pic->height(), planeWave ? 320 : 400);
            EXPECT_FALSE(w.lblA[1]->isVisible());
            EXPECT_FALSE(w.lblA[4]->isVisible());
            // Escape cancels the dialog, and the run then returns to the menu that the checks
            // after the key press expect.
            PressInDialog(Qt::Key_Escape);
        });
    }
    // The script must be running before the key is sent, because the dialog is shown and handled
    // while the key press is still being processed.
    script.start();
    qmtest::Key(&w, k.key, k.mods);
    switch (k.outcome) {
    case Outcome::PlaneWave:
    case Outcome::Packet:
        // dialogSeen proves the handler ran at all; without it, a key that never opened the dialog
        // would pass the menu checks.
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(w.Mode, MainWindow::MenuMode);
        EXPECT_TRUE(w.lblA[1]->isVisible());
        EXPECT_FALSE(w.pic->isVisible());
        break;
    case Outcome::Ends:
        EXPECT_TRUE(qm::Ended());
        break;
    case Outcome::FullSpeed:
    case Outcome::Nothing:
        EXPECT_FALSE(qm::Ended());
        EXPECT_EQ(w.Mode, MainWindow::MenuMode);
        EXPECT_TRUE(w.lblA[1]->isVisible());
        EXPECT_EQ(qm::SlowDraw, k.outcome == Outcome::FullSpeed ? 0 : 1);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OnTheMenu, MenuKeys,
    ::testing::Values(MenuKey{"digit 1", Qt::Key_1, Qt::NoModifier, Outcome::PlaneWave},
                      MenuKey{"pad 1", Qt::Key_1, Qt::KeypadModifier, Outcome::PlaneWave},
                      MenuKey{"F1", Qt::Key_F1, Qt::NoModifier, Outcome::PlaneWave},
                      MenuKey{"digit 2", Qt::Key_2, Qt::NoModifier, Outcome::Packet},
                      MenuKey{"F2", Qt::Key_F2, Qt::NoModifier, Outcome::Packet},
                      MenuKey{"digit 3", Qt::Key_3, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"pad 3", Qt::Key_3, Qt::KeypadModifier, Outcome::Ends},
                      MenuKey{"F3", Qt::Key_F3, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"Esc", Qt::Key_Escape, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"digit 0", Qt::Key_0, Qt::NoModifier, Outcome::FullSpeed},
                      MenuKey{"pad 0", Qt::Key_0, Qt::KeypadModifier, Outcome::FullSpeed},
                      MenuKey{"digit 4", Qt::Key_4, Qt::NoModifier, Outcome::Nothing},
                      MenuKey{"letter A", Qt::Key_A, Qt::NoModifier, Outcome::Nothing}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "pad 1" becomes "pad_1".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(SpikeRun, TheLabelsChooseLikeTheirKeys)
{
    MainWindow& w = Start();
    // lblA[4] is the menu's question, so clicking it must choose nothing.
    qmtest::Click(w.lblA[4]);
    EXPECT_EQ(w.Mode, MainWindow::MenuMode);
    Script script;
    script.when(DialogShown, [&] {
        EXPECT_EQ(w.Mode, MainWindow::PacketMode);
        PressInDialog(Qt::Key_Escape);
    });
    script.start();
    // lblA[2] opens the packet dialog; script.done() confirms that the handler actually ran before
    // the next click.
    qmtest::Click(w.lblA[2]);
    EXPECT_TRUE(script.done());
    qmtest::Click(w.lblA[3]);
    EXPECT_TRUE(qm::Ended());
}

// Closing the window ends the program even from inside a run's dialog.
TEST_F(SpikeRun, ClosingTheWindowInsideARunEndsTheProgram)
{
    MainWindow& w = Start();
    Script script;
    // The window is closed from inside the dialog's handler, while the run is still in its modal
    // loop.
    script.when(DialogShown, [&w] { w.close(); });
    script.start();
    qmtest::Key(&w, Qt::Key_1);
    EXPECT_TRUE(qm::Ended());
}

} // namespace
} // namespace spiketest
