// The window as it opens, the slit buttons, and the ways of setting the count.
#include "tests/twoslit/twoslit_fixture.h"

#include "common/form.h"
#include "common/runtime.h"
#include "common/weblink.h"

#include <QTest>

using qm::Tw;
using qmtest::Click;

namespace {

TEST_F(Twoslit, opensOnTwoSlitsWithAHundredPhotonsAndItsPrompt)
{
    EXPECT_EQ(win->size(), QSize(Tw(11910), Tw(8520)));
    EXPECT_EQ(win->windowTitle(), QStringLiteral("　２重スリットによる光の回折"));
    EXPECT_EQ(win->lblA->Caption(), QStringLiteral("《 弱い光によるソラネの実験 》－－ ２個のスリットによる回折 "));
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("100"));
    // A caret at 3 sits after the last of the three characters of "100".
    EXPECT_EQ(win->txtN->SelStart(), 3);
    EXPECT_EQ(win->lblMSG->Caption(), QStringLiteral("フォトンの個数を指定して，ここをクリックしてください。"));
    // These limits match the clamp test's 100 and 10000. The steps of 10 and 100 give the
    // scroll-bar test its 110 and 210.
    EXPECT_EQ(win->hsbN->minimum(), 100);
    EXPECT_EQ(win->hsbN->maximum(), 10000);
    EXPECT_EQ(win->hsbN->singleStep(), 10);
    EXPECT_EQ(win->hsbN->pageStep(), 100);
    EXPECT_FALSE(win->HaveDots);
    EXPECT_FALSE(win->HaveHisto);
}

// Each expected rectangle is written in twips and goes through Tw, like the size check above,
// before it is compared with the widget's geometry.
TEST_F(Twoslit, picturesAndButtonsSitWhereTheLayoutPutsThem)
{
    struct Place {
        QWidget* w;
        int left, top, width, height;
    };
    const Place places[] = {
        {win->GetSrcLink, 9015, 150, 2490, 735}, {win->Pic, 6120, 960, 2865, 6000},
        {win->Histo, 9000, 960, 2790, 6000},     {win->cmdHelp, 240, 4560, 3180, 615},
        {win->txtN, 3600, 6000, 975, 420},       {win->hsbN, 1920, 6600, 4020, 300},
        {win->cmdEnd, 165, 7710, 735, 405},      {win->cmdSlitNo[2], 6480, 7200, 1575, 480},
        {win->cmdSlitNo[3], 8280, 7200, 1575, 480}, {win->cmdSlitNo[1], 9960, 7200, 1575, 480},
    };
    // On a failure, the widget's object name is streamed out so the misplaced control can be
    // identified.
    for (const Place& p : places)
        EXPECT_EQ(p.w->geometry(), QRect(Tw(p.left), Tw(p.top), Tw(p.width), Tw(p.height))) << p.w->objectName().toStdString();
    // The slit buttons stand side by side without overlapping.
    EXPECT_LT(win->cmdSlitNo[2]->geometry().right(), win->cmdSlitNo[3]->geometry().left());
    // From left to right the buttons are 2, 3, 1. right() is the last pixel inside a button, so
    // the strict less-than still lets two buttons touch.
    EXPECT_LT(win->cmdSlitNo[3]->geometry().right(), win->cmdSlitNo[1]->geometry().left());
    // The less-or-equal lets the last button end exactly at the window's right edge.
    EXPECT_LE(win->cmdSlitNo[1]->geometry().right(), win->width());
}

// One row for each slit button: the count it selects, the expected window title and heading, and
// the word the parameter text must then show.
struct SlitCase {
    int slits;
    const char16_t* caption;
    const char16_t* title;
    const char16_t* slitWord;   // width of one slit, spacing of several
};

// The cases run 1, 3, 2. The shading must therefore leave the previous button each time, and the
// last click returns to the opening double-slit state.
TEST_F(Twoslit, eachSlitButtonRetitlesTheWindowShadesItselfAndRewritesTheParameters)
{
    const SlitCase cases[] = {
        {1, u"　単スリットによる光の回折", u"《 弱い光によるソラネの実験 》－－  単スリットによる光の回折 ", u"幅"},
        {3, u"　３重スリットによる光の回折", u"《 弱い光によるソラネの実験 》－－ ３個のスリットによる回折 ", u"間隔"},
        {2, u"　２重スリットによる光の回折", u"《 弱い光によるソラネの実験 》－－ ２個のスリットによる回折 ", u"間隔"},
    };
    for (const SlitCase& c : cases) {
        SCOPED_TRACE(c.slits);
        Click(win->cmdSlitNo[c.slits]);
        EXPECT_EQ(win->SlitCount, c.slits);
        EXPECT_EQ(win->windowTitle(), QString::fromUtf16(c.caption));
        EXPECT_EQ(win->lblA->Caption(), QString::fromUtf16(c.title));
        // Only the selected button has the light blue (220, 220, 255); the other two keep the grey
        // (240, 240, 240).
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(win->cmdSlitNo[i]->palette().color(QPalette::Button),
                      i == c.slits ? QColor(220, 220, 255) : QColor(240, 240, 240))
                << "button " << i;
        const QStringList texts = Texts(win->surface());
        EXPECT_TRUE(texts.contains(QString::fromUtf16(c.slitWord))) << texts.join(u'|').toStdString();
        // The two counts together must equal 1, so the old word has to be replaced, not joined by
        // the new one. For example, after 1 then 3, 幅 must be gone and only 間隔 remain.
        EXPECT_EQ(texts.count(QStringLiteral("幅")) + texts.count(QStringLiteral("間隔")), 1);
    }
}

TEST_F(Twoslit, parameterTextGivesTheNumbersInTheirUnitsInRows)
{
    // These are the text runs drawn on the window's surface, each with its font and its scaled and
    // pixel positions.
    const auto& runs = win->surface().runs();
    // Returns the first run whose text matches exactly. That is why the numbers are searched with
    // their trailing space, as in "5.00 ".
    const auto find = [&](const QString& text) -> const qm::TextRun* {
        for (const qm::TextRun& r : runs)
            if (r.text == text)
                return &r;
        return nullptr;
    };
    struct Value {
        const char16_t* label;
        const char16_t* number;
    };
    const Value values[] = {{u"スクリーン間の距離", u"5.00 "}, {u"スリットの", u"0.50 "},
                            {u"光の波長（He-Ne レーザー)", u"0.633"}, {u"回折図形（右図）の上下の長さ", u"2.5 "}};
    // lastY starts at 0, so the first label must also lie below the top edge.
    double lastY = 0;
    for (const Value& v : values) {
        const qm::TextRun* label = find(QString::fromUtf16(v.label));
        const qm::TextRun* number = find(QString::fromUtf16(v.number));
        ASSERT_TRUE(label && number) << QString::fromUtf16(v.number).toStdString();
        EXPECT_EQ(number->py, label->py) << "a value stands on its label's row";
        EXPECT_GT(label->py, lastY) << "the rows run downwards in order";
        // Every number starts at 260/800 of the surface's scale width, within half a unit. For
        // example, a scale width of 1000 puts it at 325.
        EXPECT_NEAR(number->x, 260 * win->surface().ScaleWidth() / 800, 0.5);
        EXPECT_LT(label->px, number->px);
        lastY = label->py;
    }
    // μ of μm from the Symbol face, raised a little above the line of its number.
    const qm::TextRun* mu = find(QStringLiteral("μ"));
    ASSERT_NE(mu, nullptr);
    EXPECT_EQ(mu->font, QStringLiteral("Symbol"));
    // A smaller y is higher, so μ must start above the line of 0.633.
    EXPECT_LT(mu->y, find(QStringLiteral("0.633"))->y);
    // Adds one for each Courier New run whose text is "m" or "c"; the bool from the comparison
    // counts as 0 or 1.
    int units = 0;
    for (const qm::TextRun& r : runs)
        units += r.font == QStringLiteral("Courier New") && (r.text == u"m" || r.text == u"c");
    EXPECT_EQ(units, 6) << "m; m m; m; c m";
    // All of it lies left of the screen picture.
    for (const qm::TextRun& r : runs)
        EXPECT_LT(r.px + 20, win->Pic->x()) << r.text.toStdString();
}

struct ClampCase {
    const char* typed;
    const char* shown;
};

// A twenty-three-digit entry, too long for any integer, must still clamp to 10000. An empty box is
// treated as below the minimum and shows 100.
TEST_F(Twoslit, aCountOutsideAHundredToTenThousandBeepsShowsTheLimitAndStartsNoRun)
{
    const ClampCase cases[] = {{"10001", "10000"}, {"99999999999999999999999", "10000"},
                               {"99", "100"},      {"0", "100"},
                               {"", "100"}};
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // sounds is cleared for each case, so the check sees only this run's bell.
        sounds.clear();
        RunWith(QString::fromLatin1(c.typed));
        EXPECT_EQ(sounds, QStringList{QStringLiteral("bell")});
        EXPECT_EQ(win->txtN->Text(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(win->HaveDots);
        EXPECT_TRUE(win->Dots.empty());
    }
}

// In "12a-.,3" the four characters a, -, . and , are each refused with one bell, leaving 123.
// Backspace must still edit the box.
TEST_F(Twoslit, theCountsBoxTakesOnlyDigitsAndBeepsAtAnythingElse)
{
    TypeCount(QStringLiteral("12a-.,3"));
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("123"));
    EXPECT_EQ(sounds.count(QStringLiteral("bell")), 4);
    QTest::keyClick(win->txtN, Qt::Key_Backspace);
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("12"));
}

TEST_F(Twoslit, theScrollBarWritesItsValueIntoTheBoxWithTheCaretAtTheEnd)
{
    win->hsbN->setFocus();
    // A single step adds 10, so 100 becomes 110; Left then Right comes back to 110.
    qmtest::Key(win.get(), Qt::Key_Right);
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("110")) << "the right arrow moves the thumb to the right";
    qmtest::Key(win.get(), Qt::Key_Left);
    qmtest::Key(win.get(), Qt::Key_Right);
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("110"));
    // A page step adds 100, so 110 becomes 210.
    win->hsbN->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("210"));
    // The box is checked only after the slider is released, and the caret at 4 sits after the four
    // digits of "4321".
    win->hsbN->setSliderDown(true);
    win->hsbN->setValueTo(4321);
    win->hsbN->setSliderDown(false);
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("4321"));
    EXPECT_EQ(win->txtN->SelStart(), 4);
}

TEST_F(Twoslit, eachQuickLabelRunsItsCount)
{
    // The labels are clicked out of index order: label 1 is 2000, label 0 is 100 and label 2 is
    // 10000. After each click, the box, PhotonCount, the number of dots and the scroll bar must
    // all agree on that count.
    const std::pair<int, long> cases[] = {{1, 2000}, {0, 100}, {2, 10000}};
    for (auto [label, count] : cases) {
        Click(win->lblPhotonN[label]);
        EXPECT_EQ(win->txtN->Text(), win->lblPhotonN[label]->Caption());
        EXPECT_EQ(win->PhotonCount, count);
        EXPECT_EQ(long(win->Dots.size()), count);
        EXPECT_EQ(win->hsbN->Value(), count);
    }
}

// Three ways to start a run, each with its own count (300, 400 and 500), so each dot total shows
// which one started it.
TEST_F(Twoslit, enterOnTheScrollBarAndClicksOnTheScreenOrThePromptStartARun)
{
    win->hsbN->setFocus();
    win->hsbN->setValueTo(300);
    qmtest::Key(win.get(), Qt::Key_Return);
    EXPECT_EQ(win->Dots.size(), 300u);
    TypeCount(QStringLiteral("400"));
    Click(win->Pic);
    EXPECT_EQ(win->Dots.size(), 400u);
    TypeCount(QStringLiteral("500"));
    Click(win->lblMSG);
    EXPECT_EQ(win->Dots.size(), 500u);
    // After the last run the window is idle again, ready for the next count.
    EXPECT_FALSE(win->Running);
    EXPECT_EQ(win->focusWidget(), win->txtN) << "the count's box has the focus back for the next run";
}

TEST_F(Twoslit, theSourceLinkOpensTheProjectsPage)
{
    QStringList opened;
    // The opener records each URL and reports success, so the test sees exactly what the link
    // asked to open.
    qm::SetWebOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    Click(win->GetSrcLink);
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(twoslit::SourcePageAddress)});
    EXPECT_EQ(win->GetSrcLink->palette().color(QPalette::Window), QColor(248, 248, 248));
}

TEST_F(Twoslit, theEndButtonAndTheCloseBoxEndTheProgram)
{
    // The end button must put the program into its ended state.
    Click(win->cmdEnd);
    EXPECT_TRUE(qm::Ended());
    // EndRun is called before a new window is built, shown and closed. The closing must then also
    // report that the program has ended.
    qmtest::EndRun();
    win = std::make_unique<MainWindow>();
    win->Show();
    win->close();
    EXPECT_TRUE(qm::Ended());
}

} // namespace
