// The errata: offered on the menu in 2013 only, drawn with the corrections in red,
// closed by a click, and not offered again.
#include "tests/ledge/ledgerun.h"

#include "ledge/steperrata.h"
#include "common/shared.h"

namespace ledgetest {
namespace {

using ledge::FrmCorrection;
using ledge::MainWindow;
using qmtest::Script;

// Fixture that sets the jump clock's today to a day in the given year before starting, because
// whether the errata label shows depends on the year.
class Errata : public LedgeRun {
protected:
    MainWindow& StartIn(int year)
    {
        qmtest::UseJumpClock().setToday(QDate(year, 4, 1));
        return Start();
    }
};

TEST_F(Errata, AreOfferedOnlyIn2013)
{
    // Each year gets its own started program and EndRun, so only the date differs between passes.
    // The label must be visible in 2013 alone.
    for (int year : {2012, 2013, 2014, 2026}) {
        MainWindow& w = StartIn(year);
        EXPECT_EQ(w.lblCorrect->isVisible(), year == 2013) << year;
        qmtest::EndRun();
    }
}

// Collects the text of every red run on a surface, in drawing order, so the corrections can be
// compared exactly.
QStringList RedTexts(const qm::Surface& s)
{
    QStringList red;
    for (const qm::TextRun& r : s.runs())
        if (r.color == qm::clRed)
            red << r.text;
    return red;
}

TEST_F(Errata, ShowTheCorrectionsInRedAndPaceDrawingAgain)
{
    MainWindow& w = StartIn(2013);
    // Key 0 sets full speed (SlowDraw 0). The errata window is expected to have set it back to 1
    // while it is shown.
    qmtest::Key(&w, Qt::Key_0);
    ASSERT_EQ(qm::SlowDraw, 0);
    Script script;
    script.when([] { return qmtest::Shown<FrmCorrection>() != nullptr; }, [] {
        FrmCorrection* f = qmtest::Shown<FrmCorrection>();
        EXPECT_EQ(qm::SlowDraw, 1);
        EXPECT_EQ(RedTexts(f->p[0]->surface()), QStringList());
        EXPECT_EQ(RedTexts(f->p[1]->surface()), QStringList{QStringLiteral("－ ")});
        EXPECT_EQ(RedTexts(f->q->surface()), (QStringList{QStringLiteral("|"), QStringLiteral("|")}));
        EXPECT_TRUE(Texts(f->p[2]->surface()).contains(QStringLiteral("α")));
        qmtest::Click(f->q);
    });
    script.start();
    // The script must already be done when the click returns. Afterwards the window is gone, the
    // label is hidden and the menu stays.
    qmtest::Click(w.lblCorrect);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(qmtest::Shown<FrmCorrection>(), nullptr);
    EXPECT_FALSE(w.lblCorrect->isVisible());
    EXPECT_EQ(w.Mode, MainWindow::MenuMode);
}

// A click anywhere on the window closes it.
TEST_F(Errata, CloseOnAClickAnywhere)
{
    using Target = QWidget* (*)(FrmCorrection&);
    // Unary plus turns each captureless lambda into a plain function pointer, so one list can hold
    // them. Each picks a part of the window to click at (3, 3).
    for (Target target : {+[](FrmCorrection& f) -> QWidget* { return &f; },
                          +[](FrmCorrection& f) -> QWidget* { return f.p[0]; },
                          +[](FrmCorrection& f) -> QWidget* { return f.p[2]; },
                          +[](FrmCorrection& f) -> QWidget* { return f.q; },
                          +[](FrmCorrection& f) -> QWidget* { return f.Label3; }}) {
        MainWindow& w = StartIn(2013);
        Script script;
        script.when([] { return qmtest::Shown<FrmCorrection>() != nullptr; },
                    [target] { qmtest::ClickAt(target(*qmtest::Shown<FrmCorrection>()), QPoint(3, 3)); });
        script.start();
        qmtest::Click(w.lblCorrect);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(qmtest::Shown<FrmCorrection>(), nullptr);
        qmtest::EndRun();
    }
}

TEST_F(Errata, AreGoneOnceAnExperimentWasChosen)
{
    MainWindow& w = StartIn(2013);
    qmtest::Key(&w, Qt::Key_1);
    Script script;
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_FALSE(w.lblCorrect->isVisible());
}

} // namespace
} // namespace ledgetest
