// The energy dialog with the even/odd choice: Parity by key and by click, its
// marking, and the trial loop that shows one dialog again and again without
// waiting for it.
#include "common/clock.h"
#include "tests/common/dialog_window.h"
#include "common/numoptdialog.h"
#include "common/math/numtext.h"

#include <QTest>

using namespace qm;
using namespace qmtest;

namespace {

class NumOptDialogTest : public DialogTest {};

// A chosen label has a frame and blue text. Plain is its opposite: no frame and black text.
bool Marked(Label* l)
{
    return l->frameShape() != QFrame::NoFrame && l->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
}

bool Plain(Label* l)
{
    return l->frameShape() == QFrame::NoFrame && l->palette().color(QPalette::WindowText) == QColor(0, 0, 0);
}

enum class Choice { LeftKey, RightKey, ClickEven, ClickOdd, LeftTwice };

struct ParityChoice {
    long before;
    Choice choice;
    long after;
};

TEST_F(NumOptDialogTest, arrowKeysToggleParityAndAClickOnALabelChoosesIt)
{
    using enum Choice;
    // Left and Right each toggle Parity, and a click on a label sets it to that label's index.
    // LeftTwice therefore takes 1 through 0 back to 1.
    const ParityChoice cases[] = {
        {0, LeftKey, 1},   {1, LeftKey, 0},    {0, RightKey, 1},  {1, RightKey, 0},
        {1, ClickEven, 0}, {0, ClickEven, 0},  {0, ClickOdd, 1},  {1, LeftTwice, 1},
    };
    for (const ParityChoice& c : cases) {
        Parity = c.before;
        NumOptDialog dialog;
        dialog.Show();
        // These asserts make sure the starting Parity is already marked before any choice is made.
        ASSERT_TRUE(Marked(dialog.lblEvenOdd[c.before]));
        ASSERT_TRUE(Plain(dialog.lblEvenOdd[1 - c.before]));
        switch (c.choice) {
        case LeftKey: Key(&dialog, Qt::Key_Left); break;
        case RightKey: Key(&dialog, Qt::Key_Right); break;
        case ClickEven: Click(dialog.lblEvenOdd[0]); break;
        case ClickOdd: Click(dialog.lblEvenOdd[1]); break;
        case LeftTwice:
            Key(&dialog, Qt::Key_Left);
            Key(&dialog, Qt::Key_Left);
            break;
        }
        EXPECT_EQ(Parity, c.after) << "from " << c.before << " by choice " << int(c.choice);
        EXPECT_TRUE(Marked(dialog.lblEvenOdd[c.after])) << "from " << c.before << " by choice " << int(c.choice);
        EXPECT_TRUE(Plain(dialog.lblEvenOdd[1 - c.after])) << "from " << c.before << " by choice " << int(c.choice);
    }
}

// Right still toggles Parity when the focus sits on a button.
TEST_F(NumOptDialogTest, theArrowsToggleParityWhereverTheFocusIs)
{
    NumOptDialog dialog;
    dialog.Show();
    dialog.cmdNum[2]->setFocus();
    QTest::keyClick(dialog.cmdNum[2], Qt::Key_Right);
    EXPECT_EQ(Parity, 1);
}

// The oscillator's trial loop: one dialog, shown without waiting for every
// trial, while the loop yields until LastKey tells how it was closed.
TEST_F(NumOptDialogTest, oneDialogServesEveryTrialOfAModelessLoop)
{
    AllowComma = 1;
    NumOptDialog dialog;
    QStringList answers;
    Script s;
    s.when([&] { return dialog.isVisible(); }, [&] {
        Key(&dialog, Qt::Key_Down);
        Type(&dialog, QStringLiteral("2.5"));
        Key(&dialog, Qt::Key_Right);
        Key(&dialog, Qt::Key_Return);
    });
    s.when([&] { return dialog.isVisible() && answers.size() == 1; }, [&] {
        // The second trial offers Str(2.5), which the expected text shows with a leading space.
        EXPECT_EQ(dialog.txtNum->Text(), QStringLiteral(" 2.5"));
        Key(&dialog, Qt::Key_Escape);
    });
    s.start();
    double E = 0.5;
    for (int trial = 0; trial < 5; ++trial) {
        EnteredText = QString::fromStdString(Str(E));
        dialog.txtNum->setTextValue(EnteredText);
        dialog.Show();
        LastKey = 0;
        // Yields until closing the dialog sets LastKey, or until WaitYielding returns false.
        while (LastKey == 0 && WaitYielding(qm::clock().now() + 0.05)) {
        }
        if (Ended() || LastKey == 27)
            break;
        answers << EnteredText;
        E = Val(EnteredText.toStdString());
    }
    // One answer only, because Esc on the second trial leaves the loop. Parity keeps the Right
    // pressed on the first trial.
    EXPECT_EQ(answers, QStringList{QStringLiteral("2.5")});
    EXPECT_EQ(LastKey, 27);
    EXPECT_EQ(Parity, 1);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
