// The menu: its keys and labels, the page shown, and Esc at the key prompt.
#include "tests/spring/springrun.h"

#include "common/runtime.h"

namespace springtest {
namespace {

using spring::MainWindow;

// One menu key with its modifiers, such as the keypad, and the Mode it should start.
struct MenuKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    long mode;   // the demonstration started; 0: the program ends at once
};

void PrintTo(const MenuKey& k, std::ostream* os) { *os << k.name; }

class MenuKeys : public SpringRun, public ::testing::WithParamInterface<MenuKey> {};

// Keys with mode 0 end the program on the menu at once, so no script is run for them. The other
// keys start a demonstration whose first prompt is checked and then escaped.
TEST_P(MenuKeys, StartTheirDemonstrationOrEndTheProgram)
{
    MainWindow& w = Start();
    const MenuKey k = GetParam();
    if (k.mode == 0) {
        qmtest::Key(&w, k.key, k.mods);
        EXPECT_TRUE(qm::Ended());
        return;
    }
    qmtest::Script script;
    script.then([&] { qmtest::Key(&w, k.key, k.mods); });
    script.when(PromptShown, [&] {
        EXPECT_EQ(w.Mode, k.mode);
        // The page caption depends on the item: item 1 shows pp. 117–118 and item 2 pp. 124–126.
        EXPECT_EQ(w.lblpage->Caption(), k.mode == 1 ? QStringLiteral("p. 117～118.") : QStringLiteral("p. 124～126."));
        // Menu label 1 is hidden once a demonstration has started.
        EXPECT_FALSE(w.LblA[1]->isVisible());
        // Esc at a key prompt ends the program.
        qmtest::Key(Prompt(), Qt::Key_Escape);
    });
    // RunBackToMenu returns as soon as the program has ended, which Esc at the prompt causes.
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_TRUE(qm::Ended());
}

// Each item is reachable by digit, keypad digit and, for items 1 and 2, a function key; Esc ends
// like item 3.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuKeys,
    ::testing::Values(MenuKey{"digit 1", Qt::Key_1, Qt::NoModifier, 1},
                      MenuKey{"pad 1", Qt::Key_1, Qt::KeypadModifier, 1}, MenuKey{"F1", Qt::Key_F1, Qt::NoModifier, 1},
                      MenuKey{"digit 2", Qt::Key_2, Qt::NoModifier, 2},
                      MenuKey{"pad 2", Qt::Key_2, Qt::KeypadModifier, 2}, MenuKey{"F2", Qt::Key_F2, Qt::NoModifier, 2},
                      MenuKey{"digit 3", Qt::Key_3, Qt::NoModifier, 0},
                      MenuKey{"pad 3", Qt::Key_3, Qt::KeypadModifier, 0},
                      MenuKey{"Esc", Qt::Key_Escape, Qt::NoModifier, 0}),
    [](const auto& info) {
        // Test names may not contain spaces, so "digit 1" becomes "digit_1".
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// None of these keys is on the menu. Afterwards the mode, menu label and page caption are
// unchanged, and the program has not ended.
TEST_F(SpringRun, OtherKeysLeaveTheMenuAsItIs)
{
    MainWindow& w = Start();
    for (int key : {Qt::Key_4, Qt::Key_A, Qt::Key_Return, Qt::Key_F3})
        qmtest::Key(&w, key);
    EXPECT_FALSE(qm::Ended());
    EXPECT_EQ(w.Mode, MainWindow::MenuMode);
    EXPECT_TRUE(w.LblA[1]->isVisible());
    EXPECT_EQ(w.lblpage->Caption(), QStringLiteral("p. 112～126."));
}

TEST_F(SpringRun, TheEndLabelEndsAndTheQuestionLabelDoesNothing)
{
    MainWindow& w = Start();
    // LblA[4] has no action, while LblA[3] ends the program like key 3.
    qmtest::Click(w.LblA[4]);
    EXPECT_FALSE(qm::Ended());
    qmtest::Click(w.LblA[3]);
    EXPECT_TRUE(qm::Ended());
}

TEST_F(SpringRun, ClosingTheWindowInsideADemonstrationEndsIt)
{
    MainWindow& w = Start();
    qmtest::Script script;
    // The first visit to item 1 has three introduction prompts. Closing the main window while the
    // energy dialog is open ends the program.
    ChooseAndPassIntroduction(script, w, Qt::Key_1, 3);
    script.when(EnergyDialogShown, [&] { w.close(); });
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_TRUE(qm::Ended());
}

} // namespace
} // namespace springtest
