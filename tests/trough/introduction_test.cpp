// The introduction page as the student pages through it, and the ways out of it.
#include "tests/trough/troughrun.h"

#include "common/runtime.h"

namespace troughtest {
namespace {

using qmtest::Script;

TEST_F(TroughRun, IntroductionGrowsByOnePartAtEachKeyAndThenAsksForTheHeight)
{
    // The last line printed at each of the four prompts.
    const QString lastLines[] = {
        QStringLiteral("束縛状態のエネルギー固有値を求め，波動関数のグラフを描きます。"),
        QStringLiteral("使います)｡"),
        QStringLiteral("波動関数が同時に表示されます｡"),
        QStringLiteral("　どれかのキーを押すと，実行を開始します。"),
    };
    // Each prompt checks that the page is shown, that the height dialog is not yet, and that the
    // joined text ends with that prompt's line; the fifth step is the dialog.
    Script script;
    for (const QString& last : lastLines) {
        script.when(PromptShown, [this, last] {
            EXPECT_TRUE(window->pic[0]->isVisible());
            // Runs are joined with nothing between them so a line printed in several runs still
            // matches at its end.
            EXPECT_TRUE(Texts(window->pic[0]->surface()).join(QString()).endsWith(last));
            EXPECT_FALSE(HeightDialogShown());
            PressOn();
        });
    }
    script.when(HeightDialogShown, [this] {
        EXPECT_FALSE(window->pic[0]->isVisible());
        // The field shows 7 with a leading space.
        EXPECT_EQ(HeightDialog()->txtNum->Text(), QStringLiteral(" 7")) << "the first height offered";
        // The dialog's own picture asks for the height with its upper bound, 36 exclusive.
        EXPECT_TRUE(Texts(HeightDialog()->picNum->surface()).contains(QStringLiteral(" ？ (＜36)")));
        qm::End();
    });
    Play(script);
}

TEST_F(TroughRun, IntroductionStatesTheFixedUnits)
{
    Script script;
    // Three presses bring the fourth page, where the units are stated.
    for (int i = 0; i < 3; ++i)
        script.when(PromptShown, PressOn);
    script.when(PromptShown, [this] {
        qm::Surface& page = window->pic[0]->surface();
        const QStringList texts = Texts(page);
        for (const char* t : {"　ポテンシャルの幅  ", " = 2", "　粒子の質量", "　プランク定数 / (2"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
        // m = 1/2 as a built-up fraction: the 1 above the 2.
        const qm::TextRun* one = RunAfter(page, QStringLiteral(" = "));
        ASSERT_NE(one, nullptr);
        // Looking up the run after the 1's own text finds the denominator.
        const qm::TextRun* two = RunAfter(page, one->text);
        ASSERT_NE(two, nullptr);
        EXPECT_EQ(one->text, QStringLiteral("1"));
        EXPECT_EQ(two->text, QStringLiteral("2"));
        EXPECT_LT(one->py, two->py);
        // Horizontal positions within a pixel put the two stacked in one column.
        EXPECT_NEAR(one->px, two->px, 1);
        qm::End();
    });
    Play(script);
}

TEST_F(TroughRun, EscapeAtAnIntroductionPromptEndsTheProgram)
{
    // presses runs 0 to 3, so Escape is tried at each of the four introduction prompts.
    for (int presses = 0; presses < 4; ++presses) {
        SCOPED_TRACE(presses);
        Script script;
        for (int i = 0; i < presses; ++i)
            script.when(PromptShown, PressOn);
        script.when(PromptShown, [] { qmtest::Key(Prompt(), Qt::Key_Escape); });
        Play(script);
        EXPECT_EQ(window->pic[1], nullptr) << "the run began";
        EXPECT_FALSE(window->isVisible());
        TearDown();
        SetUp();
    }
}

// The window system may close the main window while a prompt or the height
// dialog waits: the program ends there rather than going on behind it.
TEST_F(TroughRun, ClosingTheMainWindowEndsTheProgramWhereverItWaits)
{
    enum Where { IntroductionPrompt, HeightQuestion, RunPrompt };
    for (const Where where : {IntroductionPrompt, HeightQuestion, RunPrompt}) {
        SCOPED_TRACE(where);
        // The same close is done at the first introduction prompt, at the height dialog, or at the
        // first prompt after height 7.
        const auto close = [this] { window->close(); };
        Script script;
        if (where == IntroductionPrompt) {
            script.when(PromptShown, close);
        } else {
            ThroughIntroduction(script);
            if (where == HeightQuestion) {
                script.when(HeightDialogShown, close);
            } else {
                script.when(HeightDialogShown, [] { AnswerHeight(QStringLiteral("7")); });
                script.when(PromptShown, close);
            }
        }
        Play(script);
        // Once Play returns, neither the prompt nor the height dialog may still be waiting.
        EXPECT_FALSE(PromptShown());
        EXPECT_FALSE(HeightDialogShown());
        // A fresh fixture for the next place.
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace troughtest
