// Items 3 and 4: the empty graph with its labels and equation, the curves the
// choice labels draw, and the way back to the menu.
#include "tests/hillpass/hillrun.h"

#include "hillpass/hillgraphscreen.h"

#include <cmath>
#include <numbers>

namespace hillpasstest {
namespace {

using hillpass::MainWindow;

// Where the curve of the colour c crosses the abscissa u: the lowest T in percent
// above the axis's tick where the column has that colour, or NaN when none has.
double CurveAt(qm::Surface& s, double u, qm::Color c)
{
    for (double T = 5; T <= 100.5; T += 0.05) {
        if (s.Point(u, -T) == c)
            return T;
    }
    return std::nan("");
}

struct GraphCase {
    int key;
    const char* chooser;
    const char* equation;
};

class Graphs : public HillRun, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(Graphs, ShowTheirChoicesAndEquation)
{
    const GraphCase c = GetParam();
    MainWindow& w = Start();
    qmtest::Key(&w, c.key);
    hillpass::GraphScreen& g = w.graph();
    EXPECT_EQ(g.lblP[5]->Caption(), QString::fromUtf8(c.chooser));
    const QStringList choices{QStringLiteral("0.1 (→量子的)"), QStringLiteral("1.0"), QStringLiteral("4.5"),
                              QStringLiteral("10 (→古典的)"), QStringLiteral("初期画面に戻る")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(g.lblP[static_cast<std::size_t>(i)]->isVisible());
        EXPECT_EQ(g.lblP[static_cast<std::size_t>(i)]->Caption(), choices[i]);
    }
    const QStringList texts = Texts(g.pic2->surface());
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.equation)));
    EXPECT_TRUE(texts.contains(QStringLiteral("透過率 (%)")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 100")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4")));
}

INSTANTIATE_TEST_SUITE_P(Items, Graphs,
                         ::testing::Values(GraphCase{Qt::Key_3, "P の値を選択 ↓", "(6.32)"},
                                           GraphCase{Qt::Key_4, "P' の値を選択 ↓", "(6.33)"}));

// At E = V0 the rate is 1/(1 + p/2) on both graphs; above the top of the hill
// with p = 10 it reaches 1 where √(20(u − 1)) = π.
TEST_F(HillRun, TheCurvesFollowTheClosedForm)
{
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_3);
    hillpass::GraphScreen& g = w.graph();
    qmtest::Click(g.lblP[3]);
    qmtest::Click(g.lblP[1]);
    qm::Surface& s = g.pic2->surface();
    EXPECT_NEAR(CurveAt(s, 1.0, qm::RGB(255, 0, 0)), 100.0 / 6, 1.5);
    EXPECT_NEAR(CurveAt(s, 1.0, qm::RGB(0, 0, 255)), 100.0 / 1.5, 1.5);
    EXPECT_NEAR(CurveAt(s, 1 + std::numbers::pi * std::numbers::pi / 20, qm::RGB(255, 0, 0)), 100, 1.5);

    qmtest::Key(&w, Qt::Key_4);
    qmtest::Click(g.lblP[2]);
    EXPECT_NEAR(CurveAt(s, 1.0, qm::RGB(208, 0, 208)), 100 / 3.25, 1.5);
    EXPECT_NEAR(CurveAt(s, 0.05, qm::RGB(208, 0, 208)), 100, 1.5);
}

TEST_F(HillRun, TheBackLabelReturnsToTheMenu)
{
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_4);
    qmtest::Click(w.graph().lblP[4]);
    EXPECT_EQ(w.Mode, MainWindow::MenuMode);
    EXPECT_FALSE(w.graph().pic2->isVisible());
    for (int i : {1, 2, 5, 6})
        EXPECT_TRUE(w.lblA[static_cast<std::size_t>(i)]->isVisible());
    EXPECT_TRUE(w.picA[3]->isVisible());
    EXPECT_TRUE(w.picA[4]->isVisible());
    // The menu's keys act again.
    qmtest::Key(&w, Qt::Key_5);
    EXPECT_TRUE(qm::Ended());
}

} // namespace
} // namespace hillpasstest
