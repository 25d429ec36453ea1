// The menu screen: its keys, its labels, the drawn items 3 and 4, and the way
// back to it.
#include "tests/hillpass/hillrun.h"

#include "common/runtime.h"
#include "common/shared.h"
#include "hillpass/hillgraphscreen.h"

namespace hillpasstest {
namespace {

using hillpass::MainWindow;
using qmtest::Script;

// What a menu key should lead to: an experiment's dialog, a graph screen, the end of the program,
// full-speed drawing, or no change at all.
enum class Outcome { PlaneWave, Packet, EnergyGraph, HeightGraph, Ends, FullSpeed, Nothing };

struct MenuKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    Outcome outcome;
};

// Failures and parameter listings then show the key's name instead of the struct's raw bytes.
void PrintTo(const MenuKey& k, std::ostream* os) { *os << k.name; }

class MenuKeys : public HillRun, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeys, ActAsTheMenuSays)
{
    MainWindow& w = Start();
    // SlowDraw starts at 1 so the FullSpeed case can see it drop to 0 and the Nothing case can see
    // it kept.
    qm::SlowDraw = 1;
    const MenuKey k = GetParam();
    bool dialogSeen = false;
    Script script;
    // The experiments wait for their dialog inside the key's handler, so these checks run from the
    // script while that dialog is up, and Escape sends the program back to the menu.
    if (k.outcome == Outcome::PlaneWave || k.outcome == Outcome::Packet) {
        script.when(DialogShown, [&] {
            dialogSeen = true;
            const bool planeWave = k.outcome == Outcome::PlaneWave;
            EXPECT_EQ(w.Mode, planeWave ? MainWindow::PlaneWaveMode : MainWindow::PacketMode);
            EXPECT_EQ(w.pic->height(), planeWave ? 300 : 400);
            EXPECT_FALSE(w.picA[3]->isVisible());
            PressInDialog(Qt::Key_Escape);
        });
    }
    // The script must run before the key: the key's handler returns only after the dialog has
    // closed.
    script.start();
    qmtest::Key(&w, k.key, k.mods);
    switch (k.outcome) {
    case Outcome::PlaneWave:
    case Outcome::Packet:
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(w.Mode, MainWindow::MenuMode);
        EXPECT_TRUE(w.lblA[1]->isVisible());
        break;
    case Outcome::EnergyGraph:
    case Outcome::HeightGraph:
        // The two graphs' modes are compared as the plain numbers 3 and 4.
        EXPECT_EQ(w.Mode, k.outcome == Outcome::EnergyGraph ? 3 : 4);
        EXPECT_TRUE(w.graph().pic2->isVisible());
        EXPECT_FALSE(w.lblA[1]->isVisible());
        break;
    case Outcome::Ends:
        EXPECT_TRUE(qm::Ended());
        break;
    case Outcome::FullSpeed:
    case Outcome::Nothing:
        EXPECT_FALSE(qm::Ended());
        EXPECT_EQ(w.Mode, MainWindow::MenuMode);
        EXPECT_EQ(qm::SlowDraw, k.outcome == Outcome::FullSpeed ? 0 : 1);
        break;
    }
}

// Each choice is tried in its digit, function-key and keypad forms where the menu offers them; 6
// and A stand for keys the menu ignores.
INSTANTIATE_TEST_SUITE_P(
    OnTheMenu, MenuKeys,
    ::testing::Values(MenuKey{"digit 1", Qt::Key_1, Qt::NoModifier, Outcome::PlaneWave},
                      MenuKey{"F1", Qt::Key_F1, Qt::NoModifier, Outcome::PlaneWave},
                      MenuKey{"pad 2", Qt::Key_2, Qt::KeypadModifier, Outcome::Packet},
                      MenuKey{"digit 3", Qt::Key_3, Qt::NoModifier, Outcome::EnergyGraph},
                      MenuKey{"F3", Qt::Key_F3, Qt::NoModifier, Outcome::EnergyGraph},
                      MenuKey{"pad 4", Qt::Key_4, Qt::KeypadModifier, Outcome::HeightGraph},
                      MenuKey{"F4", Qt::Key_F4, Qt::NoModifier, Outcome::HeightGraph},
                      MenuKey{"digit 5", Qt::Key_5, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"F5", Qt::Key_F5, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"Esc", Qt::Key_Escape, Qt::NoModifier, Outcome::Ends},
                      MenuKey{"digit 0", Qt::Key_0, Qt::NoModifier, Outcome::FullSpeed},
                      MenuKey{"digit 6", Qt::Key_6, Qt::NoModifier, Outcome::Nothing},
                      MenuKey{"letter A", Qt::Key_A, Qt::NoModifier, Outcome::Nothing}),
    [](const auto& info) {
        // Blanks become underscores because test parameter names may hold only letters, digits and
        // underscores.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// Items 3 and 4 are drawn into their pictures, and stay drawn when the window
// repaints and when the menu comes back after an experiment.
TEST_F(HillRun, TheGraphItemsSurviveRepaintsAndExperiments)
{
    MainWindow& w = Start();
    // The caption's text, blanks aside.
    const auto caption = [&w](int i) {
        // Joins all text runs and drops only ASCII blanks, so the full-width space in the expected
        // captions stays.
        return Texts(w.picA[static_cast<std::size_t>(i)]->surface()).join("").remove(QLatin1Char(' '));
    };
    EXPECT_EQ(caption(3), QStringLiteral("３.　透過率のグラフ(高さV0を一定にしてエネルギーEを変える場合)"));
    EXPECT_EQ(caption(4), QStringLiteral("４.　透過率のグラフ(エネルギーEを一定にして高さV0を変える場合)"));
    // A deep copy, so the later comparison is against this moment's pixels and not against the
    // live surface.
    const QImage before = w.picA[3]->surface().image().copy();
    w.repaint();
    // The picture opens graph 3, its back label returns to the menu, and then item 1 runs and is
    // left at its dialog.
    qmtest::Click(w.picA[3]);
    qmtest::Click(w.graph().lblP[4]);
    Script script;
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
    EXPECT_TRUE(w.picA[3]->isVisible());
    EXPECT_EQ(w.picA[3]->surface().image(), before);
    EXPECT_TRUE(caption(4).endsWith(QStringLiteral("を変える場合)")));
    // Its picture lines up with the labels of items 1 and 2.
    EXPECT_EQ(w.picA[3]->x(), w.lblA[1]->x());
}

// On a graph screen the menu's keys still choose; the graph and its labels are
// cleared away first, so the experiment's picture is not covered by the graph.
TEST_F(HillRun, AnExperimentChosenOnAGraphScreenStartsClean)
{
    // Each pass starts its own window and ends its own run, so the two keys do not share state.
    for (int key : {Qt::Key_1, Qt::Key_2}) {
        MainWindow& w = Start();
        qmtest::Key(&w, Qt::Key_3);
        qmtest::Click(w.graph().lblP[3]);
        ASSERT_TRUE(w.graph().pic2->isVisible());
        Script script;
        // At the first dialog the graph must already be gone; the seed keeps the comment from
        // being offered, and height 0 is run, after which the next dialog is escaped to reach the
        // menu.
        script.when(DialogShown, [&w] {
            EXPECT_FALSE(w.graph().pic2->isVisible());
            for (qm::Label* l : w.graph().lblP)
                EXPECT_FALSE(l->isVisible());
            EXPECT_TRUE(w.pic->isVisible());
            SeedNextDrawAbove(false);
            Answer(QStringLiteral("0"));
        });
        script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
        ASSERT_TRUE(ChooseAndRun(key, script));
        EXPECT_FALSE(w.graph().pic2->isVisible());
        EXPECT_TRUE(w.lblA[1]->isVisible());
        qmtest::EndRun();
    }
}

// From one graph straight to the other: the other's axes, with no curve left over.
TEST_F(HillRun, TheOtherGraphChosenOnAGraphScreenStartsEmpty)
{
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_3);
    qmtest::Click(w.graph().lblP[3]);
    // Key 4 arrives while graph 3 still shows the curve chosen through lblP[3].
    qmtest::Key(&w, Qt::Key_4);
    EXPECT_EQ(w.Mode, MainWindow::HeightGraphMode);
    EXPECT_TRUE(Texts(w.graph().pic2->surface()).contains(QStringLiteral("(6.33)")));
    EXPECT_FALSE(Texts(w.graph().pic2->surface()).contains(QStringLiteral("(6.32)")));
    // Counts pixels exactly in that curve's red; any red pixel would be left over from graph 3.
    const QImage& img = w.graph().pic2->surface().image();
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            red += img.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 0);
}

} // namespace
} // namespace hillpasstest
