// Observing: the probability shown for the marked interval, a detection that
// collapses the packet into it, a miss that leaves it, the message and its
// clearing, and running the film again.
#include "tests/springfilm/springfilm_fixture.h"

#include "common/clock.h"
#include "common/math/numtext.h"
#include "springfilm/observation.h"

#include <cmath>

using qmtest::Click;

namespace {

TEST_F(Springfilm, probabilityShownIsTheIntervalsShareOfTheDensityToATenthOfAPercent)
{
    qmtest::Script s;
    StartFilm(s);
    for (double t : {0.0, 0.2, 0.45, 0.5, 0.8}) {
        s.when(FilmAt(t), [this, t] {
            const double P = ExpectedWindowProbability(win->packet);
            const qm::TextRun* shown = LastRunWith(QStringLiteral("."));
            ASSERT_NE(shown, nullptr);
            EXPECT_NEAR(qm::Val(shown->text.toStdString()), 100 * P, 0.05 + 0.04 + 0.05) << "t = " << t;
            EXPECT_TRUE(shown->bold);
            EXPECT_EQ(shown->color, qm::RGB(0, 0, 0));
        });
    }
    Play(s);
    EXPECT_TRUE(s.done());
}

TEST_F(Springfilm, probabilityIsReprintedOnlyWhenItMovesByMoreThanFourHundredthsOfAPercent)
{
    // Over the first frames P hardly moves, near the half period it moves every frame.
    qmtest::Script s;
    StartFilm(s);
    auto prints = std::make_shared<std::vector<std::pair<double, double>>>();   // (lastShownProb, P) per frame
    s.when(FilmAt(0.3), [] {});
    for (int frame = 0; frame < 40; ++frame)
        s.when(FramesLater(1), [this, prints] {
            prints->emplace_back(win->lastShownProb, ExpectedWindowProbability(win->packet));
        });
    Play(s);
    ASSERT_TRUE(s.done());
    for (const auto& [shown, P] : *prints)
        EXPECT_LE(std::fabs(shown - P), 4e-4 + 1e-4) << "the shown value lags by more than the threshold";
}

TEST_F(Springfilm, missedObservationLeavesThePacketSaysSoInBlueAndBeeps)
{
    qmtest::Script s;
    StartFilm(s);
    springfilm::PacketState before;
    double printedAt = 0;
    // At the start the interval holds about 0.06 %.
    s.when(FramesLater(3), [&] {
        qm::SeedRnd(1);
        ASSERT_GT(qm::Rnd(), 0.01);
        qm::SeedRnd(1);
        before = win->packet;
        Click(win->cmdB[1]);
    });
    s.when(FramesLater(1), [&] {
        printedAt = win->msgClearTime - 0.9;
        const qm::TextRun* msg = LastRunWith(QStringLiteral("粒子は検出されませんでした"));
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->color, qm::RGB(0, 15, 255));
        EXPECT_EQ(win->packet.amplitude, before.amplitude);
        EXPECT_EQ(win->packet.squeeze, before.squeeze);
        EXPECT_GT(win->packet.phaseTime, before.phaseTime);
        EXPECT_EQ(sounds.size(), 1u);
        EXPECT_FALSE(win->observeRequested);
    });
    // The message goes with the first frame more than 0.9 s after it came.
    s.when([&] { return win->msgClearTime == 0; }, [&] {
        EXPECT_GT(qm::Now() - printedAt, 0.9);
        EXPECT_LT(qm::Now() - printedAt, 0.9 + 2 / MainWindow::FramesPerSecond);
        const auto runs = GraphRuns();
        ASSERT_FALSE(runs.empty());
        const qm::TextRun* blank = LastRunWith(QString(80, QLatin1Char(' ')));
        ASSERT_NE(blank, nullptr);
        const qm::TextRun* msg = LastRunWith(QStringLiteral("位置測定"));
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(blank->py, msg->py);
        EXPECT_EQ(blank->px, msg->px);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

TEST_F(Springfilm, detectionCollapsesThePacketOntoTheIntervalsCentreWhereASecondLookFindsItAgain)
{
    qmtest::Script s;
    StartFilm(s);
    float r = 0;
    unsigned seed = 0;
    s.then([&] {
        // A draw the packet's swing can beat: P reaches about 0.53 near the half period.
        do {
            qm::SeedRnd(++seed);
            r = float(qm::Rnd());
        } while (r > 0.4f);
    });
    // The packet swings into the interval; observe once P is safely above the draw.
    s.when([&] { return win->filmLoopsRunning && ExpectedWindowProbability(win->packet) > r + 0.02; }, [&] {
        qm::SeedRnd(seed);
        Click(win->cmdB[1]);
    });
    s.when(FramesLater(1), [&] {
        const qm::TextRun* msg = LastRunWith(QStringLiteral("この位置に粒子が検出されました"));
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->color, qm::RGB(225, 60, 0));
        EXPECT_DOUBLE_EQ(win->packet.amplitude, -0.99);
        EXPECT_DOUBLE_EQ(win->packet.squeeze, 0.09);
        EXPECT_EQ(sounds.size(), 1u) << "the ding";
    });
    s.when(FramesLater(1), [&] {
        // The narrow packet is drawn at its new place; its peak of 1.88 is cut off by the top.
        EXPECT_TRUE(ShowsCurveOf(Graph(), *win));
        EXPECT_GT(ExpectedWindowProbability(win->packet), 0.85);
        Click(win->cmdB[1]);
    });
    s.when(FramesLater(1), [&] {
        EXPECT_EQ(sounds.size(), 2u);
        EXPECT_NEAR(win->packet.amplitude, -0.99, 1e-12);
        EXPECT_LT(win->packet.phaseTime, 4 * win->timeStep) << "the second detection restarted the film's time";
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

TEST_F(Springfilm, rerunStopsTheFilmAndTheNextKeyStartsItAgainFromTheFirstPacket)
{
    qmtest::Script s;
    StartFilm(s, Qt::Key_A);
    s.when(FilmAt(0.3), [this] { Click(win->cmdB[2]); });
    s.when([this] { return win->filmLoopsRunning == 0; }, [this] {
        EXPECT_EQ(win->introState, 4);
        EXPECT_FALSE(win->Pic->isVisible());
        EXPECT_FALSE(win->pic2->isVisible());
        EXPECT_FALSE(win->insetOn) << "the inset goes with a re-run";
        EXPECT_TRUE(win->cmdB[0]->isEnabled());
        EXPECT_FALSE(win->cmdB[1]->isEnabled());
        EXPECT_FALSE(win->cmdB[2]->isEnabled());
        EXPECT_TRUE(win->cmdB[4]->isEnabled());
        qmtest::Key(win.get(), Qt::Key_X);
    });
    s.when(FramesLater(1), [this] {
        EXPECT_EQ(win->packet.amplitude, 1.0);
        EXPECT_DOUBLE_EQ(win->packet.squeeze, 0.49);
        EXPECT_LT(win->packet.phaseTime, 0.05);
        EXPECT_FALSE(win->pic2->isVisible());
        EXPECT_EQ(win->Pic->surface().BackColor, qm::RGB(0, 0, 128)) << "the dark scheme stays";
        EXPECT_TRUE(ShowsCurveOf(Graph(), *win));
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

// A re-run and a start handled in one yield of the running film: the film
// begins again from the first packet in the one loop, never a second loop inside it.
TEST_F(Springfilm, rerunAndStartInOneYieldRestartTheOneFilmCleanly)
{
    qmtest::Script s;
    StartFilm(s);
    int most = 0;
    double restartedAt = 0;
    s.when(FilmAt(0.3), [&] {
        restartedAt = qm::Now();
        Click(win->cmdB[2]);
        Click(win->cmdB[0]);
        most = std::max(most, win->filmLoopsRunning);
    });
    for (int frame = 0; frame < 30; ++frame)
        s.when(FramesLater(1), [&, frame] {
            most = std::max(most, win->filmLoopsRunning);
            EXPECT_TRUE(ShowsCurveOf(Graph(), *win)) << "frame " << frame << " after the restart";
        });
    s.then([&] {
        EXPECT_EQ(most, 1);
        EXPECT_EQ(win->introState, 5);
        EXPECT_NEAR(win->packet.phaseTime, (qm::Now() - restartedAt) * 1.5 / 28, 3 * win->timeStep)
            << "the film's time began again at the restart";
        EXPECT_EQ(win->packet.amplitude, 1.0);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

} // namespace
