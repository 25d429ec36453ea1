// The three introduction screens, the keys at their prompts, and the ways out.
#include "tests/bunchsum/bunchsum_fixture.h"

#include "common/clock.h"
#include "common/runtime.h"
#include "common/shared.h"

namespace bunchsumtest {
namespace {

using qmtest::Script;

// Scans lblA[1] to lblA[9] in ascending order, so the result lists the visible lines sorted; index
// 0 is never looked at. Comparing the result with a whole vector checks both which lines show and
// that no others do.
std::vector<int> VisibleLines(const bunchsum::MainWindow& w)
{
    std::vector<int> shown;
    for (int i = 1; i <= 9; ++i)
        if (w.lblA[static_cast<std::size_t>(i)]->isVisible())
            shown.push_back(i);
    return shown;
}

// Each of the three prompt steps checks the lines seen so far and presses on. picW[2] still being
// null at every prompt shows that no run began early. The last step fires once picW[2] exists and
// expects every introduction line hidden.
TEST_F(BunchsumRun, IntroductionGrowsByOneScreenAtEachKey)
{
    const std::vector<std::vector<int>> screens{{1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    Script script;
    for (const auto& lines : screens)
        script.when(PromptShown, [this, lines] {
            EXPECT_EQ(VisibleLines(*win), lines);
            EXPECT_EQ(win->picW[2], nullptr) << "the waves appeared before the start";
            PressOn();
        });
    // A step given a predicate instead of PromptShown waits until the predicate first holds; here
    // that is the moment the run creates picW[2].
    script.when([this] { return win->picW[2] != nullptr; }, [this] {
        EXPECT_TRUE(VisibleLines(*win).empty()) << "the introduction stays during the run";
        qm::End();
    });
    Play(script);
}

TEST_F(BunchsumRun, IntroductionLinesKeepTheirOrderAndStepDownTheWindow)
{
    Script script;
    // Steps run in the order chained, so the third step sees the last screen, with all nine lines.
    script.when(PromptShown, PressOn).when(PromptShown, PressOn).when(PromptShown, [this] {
        for (int i = 2; i <= 9; ++i) {
            // Strictly greater y means no two lines share a row and none is out of order; the
            // right-edge check keeps every line inside the window.
            EXPECT_GT(win->lblA[static_cast<std::size_t>(i)]->y(), win->lblA[static_cast<std::size_t>(i - 1)]->y())
                << "line " << i;
            EXPECT_LE(win->lblA[static_cast<std::size_t>(i)]->geometry().right(), win->width()) << "line " << i;
        }
        EXPECT_EQ(win->lblA[9]->Caption(), QStringLiteral("　どれかのキーを押すと，実行を開始します."));
        qm::End();
    });
    Play(script);
}

TEST_F(BunchsumRun, WindowTakesNineTenthsOfTheScreenWithTheNumberRowAtItsFoot)
{
    Script script;
    script.when(PromptShown, [this] {
        // With a 1024-pixel-high screen, nine tenths is 921.6, so a height of 921 or 922 passes
        // within the tolerance of 1.
        EXPECT_NEAR(win->height(), 0.9 * 1024, 1);
        // The number box's bottom edge is the window's height, so it sits flush at the foot, with
        // the page label on the same row.
        EXPECT_EQ(win->txtNo->y() + win->txtNo->height(), win->height());
        EXPECT_EQ(win->lblPage->y(), win->txtNo->y());
        EXPECT_EQ(win->lblPage->text(), QStringLiteral("p. 41 ～ 42"));
        qm::End();
    });
    Play(script);
}

TEST_F(BunchsumRun, EscapeAtAnyPromptEndsTheProgram)
{
    // presses counts the keys pressed before Escape, so Escape is tried at the first, second and
    // third prompts in turn.
    for (int presses = 0; presses < 3; ++presses) {
        SCOPED_TRACE(presses);
        Script script;
        for (int i = 0; i < presses; ++i)
            script.when(PromptShown, PressOn);
        // Escape goes to the prompt widget that Prompt() returns, not to the main window.
        script.when(PromptShown, [] { qmtest::Key(Prompt(), Qt::Key_Escape); });
        Play(script);
        EXPECT_EQ(win->picW[2], nullptr) << "a run began";
        EXPECT_FALSE(win->isVisible());
        // Every case leaves the window closed, so Restart() comes before the next case's script is
        // played.
        Restart();
    }
}

TEST_F(BunchsumRun, ClickingTheLastIntroductionLineEndsTheProgram)
{
    Script script;
    script.when(PromptShown, PressOn).when(PromptShown, PressOn).when(PromptShown, [this] {
        qmtest::Click(win->lblA[9]);
    });
    Play(script);
    EXPECT_FALSE(win->isVisible());
}

// The prompt's key decides whether the fifteen waves are traced slowly (about
// 1.4 s each) or at once; only the key codes of numeric-pad 1, the main 0 and F1
// switch the pacing off, and letters with the same character codes do not.
TEST_F(BunchsumRun, OnlyThePacingKeysAtThePromptDrawTheWavesAtOnce)
{
    // paced is the expected outcome: true when qm::SlowDraw should be 1 and the waves should take
    // their time.
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        bool paced;
    };
    const Case cases[] = {
        {"numeric-pad 1", Qt::Key_1, Qt::KeypadModifier, false},
        {"main 0", Qt::Key_0, Qt::NoModifier, false},
        {"F1", Qt::Key_F1, Qt::NoModifier, false},
        {"a (character code 97)", Qt::Key_A, Qt::NoModifier, true},
        {"main 1", Qt::Key_1, Qt::NoModifier, true},
        {"p (character code 112)", Qt::Key_P, Qt::NoModifier, true},
        {"space", Qt::Key_Space, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The steps capture these by reference and fill them during Play; they are read only after
        // Play returns.
        double started = 0, drawn = 0;
        Script script;
        script.when(PromptShown, PressOn).when(PromptShown, PressOn).when(PromptShown, [&] {
            // The time is measured from the third key press to the first moment Choosing holds,
            // when all fifteen waves are drawn.
            started = qm::Now();
            qmtest::Key(Prompt(), c.key, c.mods);
        });
        script.when([this] { return Choosing(*win); }, [&] {
            drawn = qm::Now();
            qm::End();
        });
        Play(script);
        EXPECT_EQ(qm::SlowDraw == 1, c.paced);
        // 15 × 1.4 = 21 s, so a paced run must take between 20.5 and 21.5 s.
        if (c.paced)
            EXPECT_NEAR(drawn - started, 15 * 1.4, 0.5) << "fifteen waves, about 1.4 s each";
        else
            EXPECT_LT(drawn - started, 0.1);
        Restart();
    }
}

TEST_F(BunchsumRun, ClosingTheWindowEndsTheProgramWhereverItWaits)
{
    // The trailing underscores keep the enumerators from hiding the Choosing and Explaining
    // helpers that the predicates below call.
    enum Where { IntroductionPrompt, DrawingTheWaves, Choosing_, Explaining_ };
    for (const Where where : {IntroductionPrompt, DrawingTheWaves, Choosing_, Explaining_}) {
        // The trace prints the enumerator's number: 0 for the prompt, up to 3 for the explanation.
        SCOPED_TRACE(where);
        const auto close = [this] { win->close(); };
        Script script;
        if (where == IntroductionPrompt) {
            script.when(PromptShown, close);
        } else {
            ThroughIntroduction(script);
            if (where == DrawingTheWaves)
                script.when([this] { return win->picW[5] && !Texts(win->picW[5]->surface()).isEmpty(); }, close);
            else if (where == Choosing_)
                script.when([this] { return Choosing(*win); }, close);
            else {
                // To reach the explanation, all fifteen waves are typed in, in order from 1 to 15.
                for (int n = 1; n <= 15; ++n)
                    script.when([this] { return Choosing(*win); }, [this, n] { Submit(*win, QString::number(n)); });
                script.when([this] { return Explaining(*win); }, close);
            }
        }
        Play(script);
        // Wherever the close came, afterwards no prompt is shown and the window is hidden.
        EXPECT_FALSE(PromptShown());
        EXPECT_FALSE(win->isVisible());
        Restart();
    }
}

} // namespace
} // namespace bunchsumtest
