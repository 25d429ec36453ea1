// The key prompt and the comment strip as a program uses them.
#include "common/comment.h"
#include "tests/common/dialog_window.h"
#include "common/hitkey.h"

using namespace qm;
using namespace qmtest;

namespace {

// PromptTest reuses DialogTest's main window. HitAnyKey calls the prompt the way the programs do.
class PromptTest : public DialogTest {
protected:
    // The programs' key prompt: under the drawing, ending the program on Esc.
    void HitAnyKey()
    {
        // The prompt sits at main's left, 70% of main's height below its top. Show(1) blocks until
        // a key or click sets LastKey and closes it.
        HitKeyDialog prompt;
        prompt.Move(main.Left(), main.Top() + 0.7 * main.Height());
        prompt.Show(1);
        // 27 is the code Esc leaves in LastKey.
        if (LastKey == 27)
            End();
    }
};

struct KeyAnswer {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    long lastKey;
};

TEST_F(PromptTest, theKeyPromptClosesOnAnyKeyAndLeavesItsCode)
{
    // Expected codes: F1 112, A 65, Return 13, Space 32, Down 40 and the top-row 0 48. The keypad
    // 1 gives 97, distinct from the top-row digits.
    const KeyAnswer cases[] = {
        {Qt::Key_F1, Qt::NoModifier, 112},      {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Return, Qt::NoModifier, 13},   {Qt::Key_1, Qt::KeypadModifier, 97},
        {Qt::Key_0, Qt::NoModifier, 48},        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Down, Qt::NoModifier, 40},
    };
    for (const KeyAnswer& c : cases) {
        // LastKey is reset to -1 so that a prompt closing without writing a code fails the check.
        LastKey = -1;
        Script s;
        // Show(1) blocks, so the key is sent from a Script that waits until the prompt is actually
        // shown.
        s.when([] { return Shown<HitKeyDialog>() != nullptr; }, [&] { Key(Shown<HitKeyDialog>(), c.key, c.mods); });
        s.start();
        HitAnyKey();
        EXPECT_EQ(LastKey, c.lastKey) << "key " << c.key;
        EXPECT_FALSE(Ended()) << "key " << c.key;
        EXPECT_EQ(Shown<HitKeyDialog>(), nullptr);
    }
}

// Alt, Shift, Ctrl or Super alone starts a combination (Alt+F4 is the window
// manager's); only the key that follows answers a prompt.
TEST_F(PromptTest, aModifierAloneAnswersNeitherTheKeyPromptNorTheComment)
{
    // After each modifier alone, Alt+F4 is sent. LastKey ending as 115, F4's code, shows the
    // prompt ignored the lone modifier and answered only the following key.
    const Qt::Key modifiers[] = {Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta};
    for (Qt::Key m : modifiers) {
        LastKey = -1;
        Script s;
        s.when([] { return Shown<HitKeyDialog>() != nullptr; }, [m] {
             Key(Shown<HitKeyDialog>(), m);
             EXPECT_NE(Shown<HitKeyDialog>(), nullptr) << "key prompt closed by modifier " << m;
         }).then([] { Key(Shown<HitKeyDialog>(), Qt::Key_F4, Qt::AltModifier); });
        s.start();
        HitAnyKey();
        EXPECT_EQ(LastKey, 115) << "modifier " << m;

        // The same lone modifier is then sent to the comment box, which must stay open until the
        // Space that follows.
        main.commentLines = {QStringLiteral("これは，ポテンシャルが全く無い場合です。")};
        CommentBox box(main);
        ShowAnswering(box, [m](CommentBox& b) {
            Key(&b, m);
            EXPECT_TRUE(b.isVisible()) << "comment closed by modifier " << m;
            Key(&b, Qt::Key_Space);
        });
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(PromptTest, aClickOnThePromptOrItsTextCountsAsEnter)
{
    // A click near the prompt's right edge and a click on its label both close it with LastKey 13,
    // the code of Enter.
    for (bool onText : {false, true}) {
        LastKey = -1;
        Script s;
        s.when([] { return Shown<HitKeyDialog>() != nullptr; }, [&] {
            HitKeyDialog* p = Shown<HitKeyDialog>();
            if (onText)
                Click(p->lblHitKey);
            else
                ClickAt(p, QPoint(p->width() - 3, p->height() / 2));
        });
        s.start();
        HitAnyKey();
        EXPECT_EQ(LastKey, 13) << (onText ? "click on the text" : "click on the prompt");
    }
}

TEST_F(PromptTest, escAtTheKeyPromptEndsTheProgram)
{
    Script s;
    // Esc must set LastKey to 27, end the program and hide the main window.
    s.when([] { return Shown<HitKeyDialog>() != nullptr; }, [] { Key(Shown<HitKeyDialog>(), Qt::Key_Escape); });
    s.start();
    HitAnyKey();
    EXPECT_EQ(LastKey, 27);
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(PromptTest, thePromptReadsAsDesigned)
{
    HitKeyDialog prompt;
    prompt.Show();
    EXPECT_EQ(prompt.lblHitKey->Caption(), QStringLiteral("  どれかのキーを押してください"));
    EXPECT_LE(prompt.lblHitKey->geometry().right(), prompt.width()) << "the text fits the prompt";
    EXPECT_EQ(prompt.lblHitKey->palette().color(QPalette::WindowText), QColor(0, 0, 160));
}

enum class CommentClose { ClickOK, AnyKey, ClickPicture };

TEST_F(PromptTest, theCommentIsPaintedByTheMainWindowAndClosesOnOkKeyOrClick)
{
    using enum CommentClose;
    // The three closing paths are the OK button, an arbitrary key (M) and a click on the comment
    // picture. Each must both hide and unload the box.
    for (CommentClose how : {ClickOK, AnyKey, ClickPicture}) {
        main.commentLines = {QStringLiteral("これは，ポテンシャルが全く無い場合です。"),
                             QStringLiteral("このとき，波は 反射せずに全部透過します。 ")};
        // The paint counter is reset each round, so each closing path must itself cause at least
        // one paint by main.
        main.commentPaints = 0;
        CommentBox box(main);
        box.Move(main.Left(), main.Top() + 0.74 * main.Height());
        ShowAnswering(box, [&](CommentBox& b) {
            // The lines on picCom's surface are painted by main, so they must equal
            // main.commentLines while the box is showing.
            EXPECT_EQ(Texts(b.picCom->surface()), main.commentLines);
            switch (how) {
            case ClickOK: Click(b.cmdOK); break;
            case AnyKey: Key(&b, Qt::Key_M); break;
            case ClickPicture: Click(b.picCom); break;
            }
        });
        EXPECT_GE(main.commentPaints, 1);
        EXPECT_FALSE(box.isVisible()) << "closing by " << int(how);
        EXPECT_FALSE(box.isLoaded()) << "closing by " << int(how);
    }
}

TEST_F(PromptTest, aCommentShownAgainIsPaintedAfresh)
{
    CommentBox box(main);
    main.commentLines = {QStringLiteral("これは，下り階段のポテンシャルの場合です。")};
    ShowAnswering(box, [](CommentBox& b) { Key(&b, Qt::Key_Return); });
    main.commentLines = {QStringLiteral("全部の固有状態が求まりました。"), QStringLiteral("テキストに書かれているポイントを参考にして，この結果を観察して下さい。")};
    // The box is loaded between the two shows, and the first line is changed only after the load.
    // The second show must still display the changed lines, so the text is painted when the box is
    // shown, not when it is loaded.
    box.LoadForm();
    main.commentLines[0] = QStringLiteral("これは，負の大きな階段ポテンシャルの場合です。");
    ShowAnswering(box, [&](CommentBox& b) {
        EXPECT_EQ(Texts(b.picCom->surface()), main.commentLines);
        Key(&b, Qt::Key_Space);
    });
}

TEST_F(PromptTest, theCommentPictureKeepsItsDesignedScale)
{
    CommentBox box(main);
    Surface& s = box.picCom->surface();
    // The comment picture's custom scale must keep exactly these designed values before it is
    // first shown.
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), -0.5);
    EXPECT_DOUBLE_EQ(s.ScaleTop(), 0.6);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 209.2497);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 291.6751);
    main.commentLines = {QStringLiteral("これは，ポテンシャルの壁が低い場合です。")};
    ShowAnswering(box, [](CommentBox& b) {
        const TextRun& run = b.picCom->surface().runs().front();
        // The first text run is painted at 12 points, at a positive pixel position in the upper
        // half of the picture.
        EXPECT_EQ(run.size, 12);
        EXPECT_GT(run.px, 0);
        EXPECT_GT(run.py, 0);
        EXPECT_LT(run.py, b.picCom->height() / 2);
        Click(b.cmdOK);
    });
}

} // namespace
