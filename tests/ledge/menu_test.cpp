// The menu screen: its keys and labels, and the way back to it.
#include "tests/ledge/ledgerun.h"

#include "common/runtime.h"
#include "common/shared.h"

namespace ledgetest {
namespace {

using ledge::MainWindow;
using qmtest::Script;

// What a menu key should lead to: one of the two experiments, the program's end, full-speed
// drawing, or no change.
enum class Outcome { PlaneWave, Packet, Ends, FullSpeed, Nothing };

struct MenuKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    Outcome outcome;
};

// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const MenuKey& k, std::ostream* os) { *os << k.name; }

class MenuKeys : public LedgeRun, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeys, ActAsTheMenuSays)
{
    MainWindow& w = Start();
    // SlowDraw is set to 1 first, so a full-speed key is seen dropping it to 0 and the other keys
    // are seen leaving it at 1.
    qm::SlowDraw = 1;
    qmtest::Key(&w, GetParam().key, GetParam().mods);
    switch (GetParam().outcome) {
    case Outcome::PlaneWave:
    case Outcome::Packet: {
        const bool planeWave = GetParam().outcome == Outcome::PlaneWave;
        EXPECT_EQ(w.Mode, planeWave ? MainWindow::PlaneWaveMode : MainWindow::PacketMode);
        EXPECT_TRUE(w.pic->isVisible());
        // The picture is 320 pixels high for the plane wave and 440 for the packet, and menu
        // labels 1 and 4 are hidden in both.
        EXPECT_EQ(w.pic->height(), planeWave ? 320 : 440);
        EXPECT_FALSE(w.lblA[1]->isVisible());
        EXPECT_FALSE(w.lblA[4]->isVisible());
        break;
    }
    case Outcome::Ends:
        EXPECT_TRUE(qm::Ended());
        break;
    case Outcome::FullSpeed:
    case Outcome::Nothing:
        EXPECT_FALSE(qm::Ended());
        EXPECT_EQ(w.Mode, MainWindow::MenuMode);
        EXPECT_TRUE(w.lblA[1]->isVisible());
        EXPECT_EQ(qm::SlowDraw, GetParam().outcome == Outcome::FullSpeed ? 0 : 1);
        break;
    }
}

// Digits with and without the keypad modifier and the F keys act alike. Esc ends the program like
// 3, while 4, F4 and a letter change nothing.
INSTANTIATE_TEST_SUITE_P(
    OnTheMenu, MenuKeys,
    ::testing::Values(MenuKey{"digit 1", Qt::Key_1, Qt::NoModifier, Outcome::PlaneWave},
                      MenuKey{"pad 1", Qt::Key_1, Qt::KeypadModifier, Outcome::PlaneWave},
                      MenuKey{"F1", Qt::Key_F1, Qt::NoModifier, Outcome::PlaneWave},
                      MenuKey{"digit 2", Qt::Key_2, Qt::NoModifier, Outcome::Packet},
                      MenuKey{"pad 2", Qt::Key_2, Qt::KeypadModifier, Outcome::Packet},
                      MenuKey{"F2", Qt::Key_F2, Qt::NoModifier, Outcome::Packet},
                      MenuKey{"digit 3", Qt::Key_3, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"pad 3", Qt::Key_3, Qt::KeypadModifier, Outcome::Ends},
                      MenuKey{"F3", Qt::Key_F3, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"Esc", Qt::Key_Escape, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"digit 0", Qt::Key_0, Qt::NoModifier, Outcome::FullSpeed},
                      MenuKey{"pad 0", Qt::Key_0, Qt::KeypadModifier, Outcome::FullSpeed},
                      MenuKey{"digit 4", Qt::Key_4, Qt::NoModifier, Outcome::Nothing},
                      MenuKey{"F4", Qt::Key_F4, Qt::NoModifier, Outcome::Nothing},
                      MenuKey{"letter A", Qt::Key_A, Qt::NoModifier, Outcome::Nothing}),
    [](const auto& info) {
        // gtest parameter names allow only letters, digits and underscores, so spaces become
        // underscores, as in digit_1.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(LedgeRun, MenuLabelsChooseLikeTheirKeys)
{
    MainWindow& w = Start();
    // Label 4 leaves the menu as it is, like key 4. Label 2 then opens the packet with its
    // 440-pixel picture.
    qmtest::Click(w.lblA[4]);
    EXPECT_EQ(w.Mode, MainWindow::MenuMode);
    qmtest::Click(w.lblA[2]);
    EXPECT_EQ(w.Mode, MainWindow::PacketMode);
    EXPECT_EQ(w.pic->height(), 440);
}

TEST_F(LedgeRun, TheEndLabelEndsTheProgram)
{
    MainWindow& w = Start();
    qmtest::Click(w.lblA[3]);
    EXPECT_TRUE(qm::Ended());
}

TEST_F(LedgeRun, CancellingTheHeightDialogReturnsToTheMenu)
{
    for (int experiment : {1, 2}) {
        SCOPED_TRACE(experiment);
        MainWindow& w = Start();
        qmtest::Key(&w, experiment == 1 ? Qt::Key_1 : Qt::Key_2);
        Script script;
        // Esc in the height dialog, for either experiment, must bring back the picture-less menu
        // with its four labels, leave 27 as the last key, and let key 2 open the packet again.
        script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
        ASSERT_TRUE(RunBackToMenu(script));
        EXPECT_FALSE(w.pic->isVisible());
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(w.lblA[i]->isVisible());
        EXPECT_EQ(qm::LastKey, 27);
        // The menu takes its keys again.
        qmtest::Key(&w, Qt::Key_2);
        EXPECT_EQ(w.Mode, MainWindow::PacketMode);
        qmtest::EndRun();
    }
}

// The cancel button, and closing the dialog by the window system, cancel too:
// neither draws a stale answer.
TEST_F(LedgeRun, TheDialogsCancelButtonAndItsClosingAlsoReturnToTheMenu)
{
    for (bool byButton : {true, false}) {
        MainWindow& w = Start();
        qmtest::Key(&w, Qt::Key_1);
        Script script;
        // The first answer, 2, is drawn without a comment. In the next dialog 1 is typed, then
        // cancelled by the cmdNum[2] button or by a window-system close, so the run must return to
        // the menu without drawing it.
        script.when(DialogShown, [] {
            SeedNextDrawAbove(false);
            Answer(QStringLiteral("2"));
        });
        script.when(DialogShown, [byButton] {
            qmtest::Type(Dialog(), QStringLiteral("1"));
            if (byButton)
                qmtest::Click(Dialog()->cmdNum[2]);
            else
                Dialog()->close();
        });
        ASSERT_TRUE(RunBackToMenu(script)) << (byButton ? "cancel button" : "closed");
        EXPECT_TRUE(w.lblA[1]->isVisible());
        qmtest::EndRun();
    }
}

} // namespace
} // namespace ledgetest
