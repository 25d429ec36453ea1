// Experiment 2 as a student runs it: the frames, the rates, and keys among the
// frames, which stop nothing.
#include "tests/spike/spikerun.h"

#include "common/shared.h"
#include "spike/spikelayout.h"

#include <cmath>
#include <numbers>

namespace spiketest {
namespace {

using qmtest::Script;
using spike::MainWindow;

int TimeLabels(const qm::Surface& s) { return int(Texts(s).filter(QStringLiteral("Time:")).size()); }

// The transmission probability of the whole packet, summed directly over its
// components: weight e^{−2(10(k − 1))²} inside the cut-off, |t|² = k²/(k² + U0²).
double PacketTransmission(double U0)
{
    double all = 0, passed = 0;
    for (int m = 0; m < 512; ++m) {
        const double k = m * 2 * std::numbers::pi / 1024;
        const double g = std::pow(10 * (k - 1), 2);
        if (g >= 10)
            continue;
        const double w = std::exp(-2 * g);
        all += w;
        passed += w * k * k / (k * k + U0 * U0);
    }
    return passed / all;
}

class PacketRatesFor : public SpikeRun, public ::testing::WithParamInterface<double> {};

TEST_P(PacketRatesFor, AgreeWithTheComponentsTransmission)
{
    const double U0 = GetParam();
    Start();
    Script script;
    script.when(DialogShown, [&] { Answer(QString::number(U0)); });
    script.when(DialogShown, [&] {
        EXPECT_EQ(TimeLabels(Pic()), 11);
        EXPECT_TRUE(Texts(Pic()).contains(QStringLiteral("Time: 500")));
        const double T = PacketTransmission(U0) * 100;
        EXPECT_NEAR(Transmission(Pic()).toDouble(), T, 0.1);
        EXPECT_NEAR(Reflection(Pic()).toDouble(), 100 - T, 0.1);
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
}

INSTANTIATE_TEST_SUITE_P(Strengths, PacketRatesFor, ::testing::Values(0.0, -1.0, 0.5, 10.0));

TEST_F(SpikeRun, WithoutAPotentialThePacketPassesWhole)
{
    Start();
    Script script;
    script.when(DialogShown, [] { Answer(QStringLiteral("0")); });
    script.when(DialogShown, [this] {
        EXPECT_EQ(Reflection(Pic()), QStringLiteral("0.0"));
        EXPECT_EQ(Transmission(Pic()), QStringLiteral("100.0"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
}

// Esc and the menu's keys among the frames stop nothing: the run draws all
// eleven frames and its rates, then asks again.
TEST_F(SpikeRun, KeysAmongTheFramesStopNothing)
{
    MainWindow& w = Start();
    Script script;
    script.when(DialogShown, [] { Answer(QStringLiteral("-1")); });
    script.when([this] { return TimeLabels(Pic()) == 3; }, [&w] {
        qmtest::Key(&w, Qt::Key_1);
        qmtest::Key(&w, Qt::Key_Escape);
    });
    script.when(DialogShown, [&] {
        EXPECT_EQ(w.Mode, MainWindow::PacketMode);
        EXPECT_EQ(TimeLabels(Pic()), 11);
        EXPECT_FALSE(Reflection(Pic()).isEmpty());
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
    EXPECT_FALSE(qm::Ended());
}

// The packet's picture is taller; its scale is read after the change, so the
// axis's ticks and the bar lie where the packet scale puts them.
TEST_F(SpikeRun, ThePacketPictureIsTallerAfterThePlaneWave)
{
    MainWindow& w = Start();
    Script first;
    first.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, first));
    EXPECT_EQ(w.pic->height(), 320);
    Script packet;
    packet.when(DialogShown, [] { Answer(QStringLiteral("1")); });
    packet.when(DialogShown, [&] {
        EXPECT_EQ(w.pic->height(), 400);
        qm::Surface& s = Pic();
        const spike::PacketScale scale{.PicW = s.ScaleWidth(), .PicH = s.ScaleHeight()};
        EXPECT_EQ(s.Point(scale.px2(-350), scale.py2(0) - 4), qm::RGB(0, 255, 255));
        EXPECT_EQ(s.Point(scale.px2(0), scale.py2(0.015)), qm::clBlue);
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, packet));
}

} // namespace
} // namespace spiketest
