// The closing comment: shown with the chimes after the first height with four
// bound states, an ordinary key prompt after every other height.
#include "tests/trough/troughrun.h"

#include "common/runtime.h"

namespace troughtest {
namespace {

using qmtest::Script;

TEST_F(TroughRun, TheFirstWellWithFourStatesEndsWithTheClosingCommentAndChimes)
{
    Script script;
    ThroughIntroduction(script);
    // Height 30 gives four bound states, each taking two prompts: before its value is sought and
    // before its function is drawn.
    script.when(HeightDialogShown, [] { AnswerHeight(QStringLiteral("30")); });
    for (int i = 0; i < 8; ++i)
        script.when(PromptShown, PressOn);
    script.when(CommentShown, [this] {
        EXPECT_EQ(sounds, std::vector<std::string>{"complete"});
        EXPECT_EQ(Texts(Comment()->picCom->surface()),
                  (QStringList{QStringLiteral("全部の固有状態が求まりました。"),
                               QStringLiteral("テキストに書かれているポイントを参考にして，この結果を観察して下さい。")}));
        // Over the lower edge of the main window.
        EXPECT_EQ(Comment()->frameGeometry().left(), window->frameGeometry().left());
        // A top below the main window's centre puts the comment over its lower half.
        EXPECT_GT(Comment()->frameGeometry().top(), window->geometry().center().y());
        EXPECT_FALSE(PromptShown());
        qmtest::Click(Comment()->cmdOK);
    });
    // A second four-state well: its ninth step is an ordinary prompt, with no comment and no
    // second chime.
    script.when(HeightDialogShown, [] { AnswerHeight(QStringLiteral("30")); });
    for (int i = 0; i < 8; ++i)
        script.when(PromptShown, PressOn);
    script.when(PromptShown, [this] {
        EXPECT_FALSE(CommentShown());
        EXPECT_EQ(sounds.size(), 1u) << "chimes only once";
        qm::End();
    });
    Play(script);
}

TEST_F(TroughRun, WellsWithFewerStatesNeverShowTheClosingComment)
{
    bool commented = false;
    Script script;
    ThroughIntroduction(script);
    for (const char* height : {"1", "9", "22"}) {
        // The first digit picks the count, 1, 9 and 22 giving one, two and three states; the
        // prompt beyond two per state stands where the closing comment would.
        const long states = height[0] == '1' ? 1 : height[0] == '9' ? 2 : 3;
        script.when(HeightDialogShown, [height] { AnswerHeight(QString::fromUtf8(height)); });
        for (long i = 0; i < 2 * states + 1; ++i)
            script.when(PromptShown, [&commented] {
                // Checked at every prompt, so a comment showing at any of these prompts is caught.
                commented = commented || CommentShown();
                PressOn();
            });
    }
    // The fourth height dialog ends the run.
    script.when(HeightDialogShown, [] { qm::End(); });
    Play(script);
    EXPECT_FALSE(commented);
    EXPECT_TRUE(sounds.empty());
}

} // namespace
} // namespace troughtest
