// Experiment 2 as a student runs it: the frames, the rates, and Esc among the
// frames, which leaves for the menu.
#include "tests/hillpass/hillrun.h"

#include "common/shared.h"
#include "hillpass/hilllayout.h"

#include <cmath>
#include <numbers>

namespace hillpasstest {
namespace {

using hillpass::MainWindow;
using qmtest::Script;

int TimeLabels(const qm::Surface& s) { return int(Texts(s).filter(QStringLiteral("Time:")).size()); }

// The plane wave's transmission rate through the hill of width 3 at E = k²/2,
// in the textbook's closed form.
double HillTransmission(double k, double V0)
{
    const double E = k * k / 2, b = 3;
    if (V0 == 0)
        return 1;
    if (E > V0) {
        const double q = std::sqrt(2 * (E - V0));
        return 1 / (1 + V0 * V0 * std::pow(std::sin(q * b), 2) / (4 * E * (E - V0)));
    }
    const double kappa = std::sqrt(2 * (V0 - E));
    return 1 / (1 + V0 * V0 * std::pow(std::sinh(kappa * b), 2) / (4 * E * (V0 - E)));
}

// The packet's transmission probability, summed directly over its components.
double PacketTransmission(double V0)
{
    double all = 0, passed = 0;
    for (int m = 1; m < 512; ++m) {
        const double k = m * 2 * std::numbers::pi / 1024;
        const double g = std::pow(10 * (k - 1), 2);
        if (g >= 10)
            continue;
        const double w = std::exp(-2 * g);
        all += w;
        passed += w * HillTransmission(k, V0);
    }
    return passed / all;
}

class PacketRatesFor : public HillRun, public ::testing::WithParamInterface<double> {};

TEST_P(PacketRatesFor, AgreeWithTheComponentsTransmission)
{
    const double V0 = GetParam();
    Start();
    Script script;
    script.when(DialogShown, [&] { Answer(QString::number(V0)); });
    script.when(DialogShown, [&] {
        EXPECT_EQ(TimeLabels(Pic()), 11);
        const double T = PacketTransmission(V0) * 100;
        EXPECT_NEAR(Transmission(Pic()).toDouble(), T, 0.15);
        EXPECT_NEAR(Reflection(Pic()).toDouble(), 100 - T, 0.15);
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
}

INSTANTIATE_TEST_SUITE_P(Heights, PacketRatesFor, ::testing::Values(0.0, 0.3, 0.6, -1.0));

// Esc among the frames, paced or at full speed, leaves the experiment for the
// menu at once, without rates.
TEST_F(HillRun, EscAmongTheFramesReturnsToTheMenu)
{
    for (bool fullSpeed : {false, true}) {
        SCOPED_TRACE(fullSpeed ? "full speed" : "paced");
        MainWindow& w = Start();
        if (fullSpeed)
            qmtest::Key(&w, Qt::Key_0);
        Script script;
        script.when(DialogShown, [] { Answer(QStringLiteral("0.3")); });
        script.when([this] { return TimeLabels(Pic()) == 3; }, [&w] { qmtest::Key(&w, Qt::Key_Escape); });
        ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
        EXPECT_LT(TimeLabels(Pic()), 11);
        EXPECT_EQ(Reflection(Pic()), QString());
        EXPECT_FALSE(w.pic->isVisible());
        EXPECT_TRUE(w.lblA[1]->isVisible());
        EXPECT_FALSE(qm::Ended());
        EXPECT_EQ(qm::LastKey, 0);
        qmtest::EndRun();
    }
}

// The hill on the density scale, from x = 0 to 3, with the red energy mark across it.
TEST_F(HillRun, ThePacketPictureShowsTheHillAndTheEnergy)
{
    MainWindow& w = Start();
    Script script;
    script.when(DialogShown, [] { Answer(QStringLiteral("3.5")); });
    script.when(DialogShown, [&] {
        EXPECT_EQ(w.pic->height(), 400);
        qm::Surface& s = Pic();
        const hillpass::PacketScale scale{.PicW = s.ScaleWidth(), .PicH = s.ScaleHeight()};
        const long x = (scale.px2(0) + scale.px2(3)) / 2;
        EXPECT_EQ(s.Point(x, scale.py2(0.009)), qm::clBlue);
        EXPECT_EQ(s.Point(x, scale.PotentialY(0.5)), qm::clRed);
        EXPECT_EQ(Reflection(Pic()), QStringLiteral("100.0"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
}

} // namespace
} // namespace hillpasstest
