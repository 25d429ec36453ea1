// Start-up of a main window: colours of the window and its controls, fonts and
// the screen.
#include "common/controls.h"
#include "common/display.h"
#include "tests/support/driver.h"
#include "common/fonts.h"
#include "common/form.h"
#include "common/shared.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

// Each test starts from qmtest::FreshRun and ends with qmtest::EndRun, and TearDown also unhides
// Bookman Old Style, so a hidden face never carries over into later tests.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { qmtest::FreshRun(); }
    void TearDown() override
    {
        // Undoes the SetFontHidden(..., true) of the Bookman test, and it runs even when that test
        // stops early on a failure.
        SetFontHidden(QStringLiteral("Bookman Old Style"), false);
        qmtest::EndRun();
    }
};

TEST_F(DisplayTest, everyControlButTextBoxesAndScrollBarsTakesTheCommonGrey)
{
    Form f(QStringLiteral("main"));
    f.setClientSize(6000, 4000);
    auto* label = new Label(&f, QStringLiteral("label"));
    auto* button = new Button(&f, QStringLiteral("button"));
    auto* frame = new Frame(&f, QStringLiteral("frame"));
    auto* pic = new Picture(&f, QStringLiteral("pic"));
    auto* box = new TextBox(&f);
    // The text box's Base colour is read before InitDisplay, so the last check shows that
    // InitDisplay left that colour alone.
    const QColor boxBefore = box->palette().color(QPalette::Base);
    InitDisplay(f);
    const QColor grey(240, 240, 240);
    // Each target is checked where it keeps its colour: the form through a point of its surface
    // inside the 6000 by 4000 client area, the picture through its surface BackColor, and the
    // other controls through their palette role.
    EXPECT_EQ(f.surface().Point(5, 5), RGB(240, 240, 240));
    EXPECT_EQ(label->palette().color(QPalette::Window), grey);
    EXPECT_EQ(button->palette().color(QPalette::Button), grey);
    EXPECT_EQ(frame->palette().color(QPalette::Window), grey);
    EXPECT_EQ(pic->surface().BackColor, RGB(240, 240, 240));
    EXPECT_EQ(box->palette().color(QPalette::Base), boxBefore);
}

TEST_F(DisplayTest, startUpSetsTheScreenTheConstantsAndThePacing)
{
    // SlowDraw and FirstTime are zeroed first, so the later checks show that InitDisplay sets them
    // to 1 and did not simply find them at 1.
    qm::SlowDraw = 0;
    qm::FirstTime = 0;
    // Fixing the screen at 1024 by 768 makes every expected size exact: the Tw sizes are 15 times
    // the pixel sizes, which gives 15360 by 11520.
    SetScreenSizeForTests(QSize(1024, 768));
    Form f(QStringLiteral("main"));
    InitDisplay(f);
    EXPECT_EQ(ScreenWidthPx, 1024);
    EXPECT_EQ(ScreenHeightPx, 768);
    EXPECT_EQ(ScreenWidthTw, 1024 * 15);
    EXPECT_EQ(ScreenHeightTw, 768 * 15);
    EXPECT_EQ(qm::SlowDraw, 1);
    EXPECT_EQ(qm::FirstTime, 1);
    EXPECT_DOUBLE_EQ(qm::PI, 3.141592653589793);
    EXPECT_EQ(Palette[3], clOrange);
}

TEST_F(DisplayTest, bookmanFlagFollowsWhetherTheBookmanStandInIsInstalled)
{
    Form f(QStringLiteral("main"));
    InitDisplay(f);
    // The expected flag is 1 when the face exists and -1 when it does not, so the check holds
    // whether or not the font is installed. After the face is hidden, a second InitDisplay must
    // give -1.
    EXPECT_EQ(BookmanFlag, FontExists(QStringLiteral("Bookman Old Style")) ? 1 : -1);
    SetFontHidden(QStringLiteral("Bookman Old Style"), true);
    InitDisplay(f);
    EXPECT_EQ(BookmanFlag, -1);
}

TEST_F(DisplayTest, everyFaceTheProgramsNameHasAnInstalledStandIn)
{
    const char* names[] = {"メイリオ", "ＭＳ ゴシック", "Osaka－等幅", "Times New Roman", "Arial",
                           "Courier New", "Bookman Old Style", "Century", "Symbol"};
    for (const char* n : names)
        EXPECT_TRUE(FontExists(QString::fromUtf8(n))) << n << " -> " << FontFamilyFor(QString::fromUtf8(n)).toStdString();
    // A made-up name must report false, so FontExists cannot pass the loop above just by returning
    // true for every name.
    EXPECT_FALSE(FontExists(QStringLiteral("No Such Face")));
}

} // namespace
