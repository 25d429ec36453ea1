// The window as it opens, and how its buttons and labels move the run along.
#include "tests/beatpair/beatpair_fixture.h"
#include "common/fonts.h"
#include "common/shared.h"

#include <QPointer>

using namespace qm;
using qmtest::Click;

namespace {

// Where a control must sit, in twips as the table writes them; the member pointer lets one table
// reach widgets of different types.
struct Place {
    const char* name;
    QWidget* MainWindow::*widget;
    int left, top, width, height;   // twips; -1: sized by its caption
};

TEST_F(Beatpair, controlsSitWhereTheLayoutPutsThem)
{
    // Each member points at its own widget type; the casts turn them all into QWidget*
    // MainWindow::* so one array holds them, and the loop reads each through win.
    const Place places[] = {
        {"lblHead", (QWidget * MainWindow::*)&MainWindow::lblHead, 1290, 390, 4485, 315},
        {"fraDispersion", (QWidget * MainWindow::*)&MainWindow::fraDispersion, 8040, 90, 2640, 1065},
        {"optYes", (QWidget * MainWindow::*)&MainWindow::optYes, 225, 480, 915, 315},
        {"optNo", (QWidget * MainWindow::*)&MainWindow::optNo, 1410, 420, 975, 450},
        {"Label1", (QWidget * MainWindow::*)&MainWindow::Label1, 4380, 915, -1, -1},
        {"lblTime2", (QWidget * MainWindow::*)&MainWindow::lblTime2, 5550, 900, -1, -1},
        {"lblTime3", (QWidget * MainWindow::*)&MainWindow::lblTime3, 5760, 930, -1, -1},
        {"lblTime", (QWidget * MainWindow::*)&MainWindow::lblTime, 6045, 930, -1, -1},
        {"lbl1", (QWidget * MainWindow::*)&MainWindow::lbl1, 9630, 1740, -1, -1},
        {"lblPlus", (QWidget * MainWindow::*)&MainWindow::lblPlus, 4905, 2625, -1, -1},
        {"lbl21", (QWidget * MainWindow::*)&MainWindow::lbl21, 9840, 3675, -1, -1},
        {"lbl22", (QWidget * MainWindow::*)&MainWindow::lbl22, 9555, 4050, -1, -1},
        {"lblArrow", (QWidget * MainWindow::*)&MainWindow::lblArrow, 4800, 4770, -1, -1},
        {"lbl3", (QWidget * MainWindow::*)&MainWindow::lbl3, 9345, 6195, -1, -1},
        {"lblX", (QWidget * MainWindow::*)&MainWindow::lblX, 9090, 8130, -1, -1},
        {"btnCont", (QWidget * MainWindow::*)&MainWindow::btnCont, 9915, 7845, 900, 450},
        {"btnEnd", (QWidget * MainWindow::*)&MainWindow::btnEnd, 10935, 7815, 900, 480},
        {"lblQu", (QWidget * MainWindow::*)&MainWindow::lblQu, 405, 8355, 6405, 270},
        {"Label2", (QWidget * MainWindow::*)&MainWindow::Label2, 10665, 8400, -1, -1},
    };
    for (const Place& p : places) {
        const QRect g = (win.get()->*p.widget)->geometry();
        EXPECT_EQ(g.topLeft(), QPoint(Tw(p.left), Tw(p.top))) << p.name;
        // Entries with -1 are sized by their captions, so only their top-left corner is checked.
        if (p.width >= 0) {
            EXPECT_EQ(g.size(), QSize(Tw(p.width), Tw(p.height))) << p.name;
        }
    }
    // Left, top, width and height of pic(0) to pic(3), in the same units as the table above.
    const int pictures[][4] = {{120, 7770, 9135, 390}, {210, 1245, 9060, 1245},
                               {195, 3270, 9060, 1260}, {195, 5355, 9000, 2295}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(win->pic[i]->geometry(),
                  QRect(Tw(pictures[i][0]), Tw(pictures[i][1]), Tw(pictures[i][2]), Tw(pictures[i][3])))
            << "pic(" << i << ")";
    // W and H are the inner size of pic(1): its border takes 4 pixels off each dimension.
    EXPECT_EQ(win->W, Tw(9060) - 4) << "the inner width of pic(1) inside its border";
    EXPECT_EQ(win->H, Tw(1245) - 4);
}

TEST_F(Beatpair, windowIsCentredWithoutAMinimiseButtonAndClosingItEnds)
{
    EXPECT_EQ(win->size(), QSize(Tw(11880), Tw(8880)));
    // The expected centre assumes a 1280×1024 screen.
    const QSize screen(1280, 1024);
    const QRect frame = win->frameGeometry();
    // Centred before it is first shown, when the window's frame is not known yet.
    const int margin = (frame.width() - win->width()) / 2 + 1;
    // The margin allows for the frame added after centring: with a frame 8 pixels wider than the
    // window it is 5 pixels.
    EXPECT_NEAR(frame.center().x(), screen.width() / 2, margin);
    EXPECT_NEAR(frame.center().y(), screen.height() / 2, margin);
    EXPECT_FALSE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(win->windowFlags() & Qt::WindowCloseButtonHint);
    // Closing by the close box must end the whole program, not merely hide the window.
    win->close();
    EXPECT_TRUE(Ended());
}

struct FontCase {
    const char* name;
    QWidget* MainWindow::*widget;
    const char* face;   // as the program names it
    double points;
    bool bold, italic;
};

TEST_F(Beatpair, textsUseTheirFaces)
{
    // w only shortens the cast that lets the table hold members of different widget types.
    const auto w = [](auto member) { return (QWidget * MainWindow::*)member; };
    const FontCase fonts[] = {
        {"lblHead", w(&MainWindow::lblHead), "メイリオ", 12, false, false},
        {"Label1", w(&MainWindow::Label1), "メイリオ", 12, false, false},
        {"lblQu", w(&MainWindow::lblQu), "メイリオ", 12, false, false},
        {"lbl22", w(&MainWindow::lbl22), "メイリオ", 12, false, false},
        {"lblArrow", w(&MainWindow::lblArrow), "メイリオ", 12, true, false},
        {"optYes", w(&MainWindow::optYes), "メイリオ", 15.75, true, false},
        {"optNo", w(&MainWindow::optNo), "メイリオ", 15.75, true, false},
        {"lblTime2", w(&MainWindow::lblTime2), "Times New Roman", 15.75, true, true},
        {"lblTime", w(&MainWindow::lblTime), "Arial", 14.25, false, false},
        {"lblX", w(&MainWindow::lblX), "Times New Roman", 14.25, true, true},
        {"btnCont (the window's own font)", w(&MainWindow::btnCont), "メイリオ", 15.75, false, false},
    };
    for (const FontCase& f : fonts) {
        const QFont font = (win.get()->*f.widget)->font();
        // Each table face goes through FontFamilyFor before the comparison, so the check holds
        // whatever family that name is mapped to.
        EXPECT_EQ(font.family(), FontFamilyFor(QString::fromUtf8(f.face))) << f.name;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), f.points) << f.name;
        EXPECT_EQ(font.bold(), f.bold) << f.name;
        EXPECT_EQ(font.italic(), f.italic) << f.name;
    }
    // The btnCont entry expects the window's own font, checked here on its own.
    EXPECT_EQ(win->font().family(), FontFamilyFor(QStringLiteral("メイリオ")));
    EXPECT_DOUBLE_EQ(win->font().pointSizeF(), 15.75);
    // pic(0) draws its scale numbers with its surface's font, Arial at 9.
    EXPECT_EQ(win->pic[0]->surface().FontName, QStringLiteral("Arial"));
    EXPECT_EQ(win->pic[0]->surface().FontSize, 9);
}

TEST_F(Beatpair, opensWithNothingDrawnAndNoDispersion)
{
    EXPECT_EQ(win->btnCont->Caption(), QStringLiteral("開 始"));
    EXPECT_EQ(win->btnEnd->Caption(), QStringLiteral("終 了"));
    EXPECT_EQ(win->lblTime->Caption(), QStringLiteral("0.0"));
    EXPECT_EQ(win->lblQu->Caption(), QStringLiteral("この場合， 位相速度と群速度のどちらが大きいですか？"));
    EXPECT_TRUE(win->optNo->Value());
    EXPECT_FALSE(win->optYes->Value());
    // The chosen option shows in blue, the other in black.
    EXPECT_EQ(win->optNo->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(win->optYes->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    for (QWidget* hidden : {(QWidget*)win->lblPlus, (QWidget*)win->lblArrow, (QWidget*)win->lblX,
                            (QWidget*)win->lblQu})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Blank(Image(i))) << "pic(" << i << ")";
    // Without dispersion the second frequency is 18/15 = 1.2 times the first, the same values the
    // wave tests expect.
    EXPECT_EQ(win->Omega[1], 1.0);
    EXPECT_NEAR(win->Omega[2], 1.2, 1e-12);
    EXPECT_EQ(win->RunState, 0);
    // FirstTime comes from common/shared.h and must still be 1 in a fresh run.
    EXPECT_EQ(FirstTime, 1);
}

// A label clicked in a state: the state it leads to.
struct LabelClick {
    const char* name;
    int state;
    Label* MainWindow::*label;
    int after;
};

TEST_F(Beatpair, labelsMoveTheRunOnlyFromTheirOwnState)
{
    const LabelClick clicks[] = {
        {"lbl21 before the start does nothing", 0, &MainWindow::lbl21, 0},
        {"lbl22 before the start does nothing", 0, &MainWindow::lbl22, 0},
        {"lbl3 before the start does nothing", 0, &MainWindow::lbl3, 0},
        {"lbl1 before the start starts", 0, &MainWindow::lbl1, 1},
        {"lbl1 with the first wave does nothing", 1, &MainWindow::lbl1, 1},
        {"lbl3 with the first wave does nothing", 1, &MainWindow::lbl3, 1},
        {"lbl21 with the first wave adds the second", 1, &MainWindow::lbl21, 2},
        {"lbl22 with the first wave adds the second", 1, &MainWindow::lbl22, 2},
        {"lbl1 with two waves does nothing", 2, &MainWindow::lbl1, 2},
        {"lbl22 with two waves does nothing", 2, &MainWindow::lbl22, 2},
        {"lbl3 with two waves adds the sum", 2, &MainWindow::lbl3, 3},
        {"lbl1 with the sum does nothing", 3, &MainWindow::lbl1, 3},
        {"lbl21 with the sum does nothing", 3, &MainWindow::lbl21, 3},
        {"lbl3 with the sum does nothing", 3, &MainWindow::lbl3, 3},
    };
    for (const LabelClick& c : clicks) {
        // Each case starts from a new window, so no state from the case before it carries over.
        Reopen();
        qmtest::Script s;
        StepTo(s, c.state);
        // A click that starts nothing returns at once; otherwise look a few frames later.
        const bool still = c.state == 0 && c.after == 0;
        // Both branches become std::function<bool()>. A click before the start that leads nowhere
        // is checked at once; the other cases wait 0.1 s of simulated time so the new phase has
        // drawn frames.
        s.then([this, c] { Click(win.get()->*c.label); })
            .when(still ? [] { return true; } : SimulatedLater(0.1),
                  [this, c] { EXPECT_EQ(win->RunState, c.after) << c.name; });
        Play(s);
        EXPECT_TRUE(s.done()) << c.name;
        // The state is checked again after the program has ended, so a later change would still
        // fail.
        EXPECT_EQ(win->RunState, c.after) << c.name;
    }
}

TEST_F(Beatpair, continueButtonStepsThroughThePhasesAndIsDisabledWithTheSum)
{
    qmtest::Script s;
    s.then([this] { Click(win->btnCont); })
        .when(InState(1), [this] {
            EXPECT_EQ(win->btnCont->Caption(), QStringLiteral("続ける"));
            EXPECT_TRUE(win->btnCont->isEnabled());
            EXPECT_FALSE(win->lblPlus->isVisible());
            Click(win->btnCont);
        })
        .when(SimulatedLater(0.2), [this] {
            // 0.2 s of simulated time after the second click, the second wave and its plus sign
            // are on screen, but the arrow to the sum is not yet.
            EXPECT_EQ(win->RunState, 2);
            EXPECT_TRUE(win->lblPlus->isVisible());
            EXPECT_FALSE(win->lblArrow->isVisible());
            Click(win->btnCont);
        })
        .when(SimulatedLater(0.2), [this] {
            EXPECT_EQ(win->RunState, 3);
            EXPECT_TRUE(win->lblArrow->isVisible());
            EXPECT_TRUE(win->lblX->isVisible());
            EXPECT_FALSE(win->btnCont->isEnabled());
            EXPECT_EQ(win->btnCont->Caption(), QStringLiteral("続ける"));
            // Once the sum is shown the button is disabled but keeps its caption; a press on it
            // must leave the run in state 3.
            win->btnCont->press();
            EXPECT_EQ(win->RunState, 3);
        });
    Play(s);
    EXPECT_TRUE(s.done());
}

struct EndCase {
    const char* name;
    int state;
    bool byCloseBox;
};

TEST_F(Beatpair, endingMidAnimationUnwindsTheAnimation)
{
    const EndCase cases[] = {
        {"end button with the first wave", 1, false},
        {"end button with the sum", 3, false},
        {"close box with two waves", 2, true},
        {"close box with the sum", 3, true},
    };
    for (const EndCase& c : cases) {
        Reopen();
        bool returned = false;
        qmtest::Script s;
        // The first click starts the animation, and its call returns only when the animation
        // unwinds, so returned turns true only after the run has ended.
        s.then([&] {
            Click(win->btnCont);
            returned = true;   // the animation has unwound
        });
        // One more click for each phase after the first: state 3 adds two clicks, 0.1 s of
        // simulated time apart.
        for (int st = 2; st <= c.state; ++st)
            s.when(SimulatedLater(0.1), [this] { Click(win->btnCont); });
        s.when(SimulatedLater(0.5), [&] {
            EXPECT_EQ(win->RunState, c.state) << c.name;
            if (c.byCloseBox)
                win->close();
            else
                Click(win->btnEnd);
        });
        // Play is not used, since it would add an ending step while here the case's own ending is
        // what is tested; the wait is on returned, for up to 60 s.
        s.start();
        qmtest::RunUntil([&] { return returned; }, 60);
        EXPECT_TRUE(Ended()) << c.name;
        EXPECT_TRUE(returned) << c.name;
        // Both ways of ending must hide the window as well as end the run.
        EXPECT_FALSE(win->isVisible()) << c.name;
    }
}

} // namespace
