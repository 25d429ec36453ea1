// The film: the curve on the graph against the closed-form density, in both
// colour schemes and after many XOR frames; its pace in periods per second of
// real time under the speed factor; and its end after 30 periods.
#include "tests/springfilm/springfilm_fixture.h"

#include "common/clock.h"
#include "common/math/colors.h"

#include <QApplication>
#include <cmath>

namespace {

// The expected backgrounds pair Key_X with the light scheme and Key_A with the dark one.
struct CurveCase {
    const char* name;
    int key;              // what starts the film from the last page
    double phaseTime;     // the frame looked at
    qm::Color background;
};

class CurveOnGraph : public Springfilm, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(CurveOnGraph, isTheDensityOfTheFrameWithNothingLeftFromEarlierFrames)
{
    const CurveCase& c = GetParam();
    qmtest::Script s;
    StartFilm(s, c.key);
    // Checks the frame FilmAt reaches; the message prints the actual phaseTime, which may lie a
    // step past c.phaseTime.
    s.when(FilmAt(c.phaseTime), [this, c] {
        EXPECT_EQ(win->Pic->surface().BackColor, c.background);
        EXPECT_TRUE(ShowsCurveOf(Graph(), *win)) << "at t = " << win->packet.phaseTime;
    });
    Play(s);
    // done() is false if any step never ran, so a frame that was never reached fails the test
    // instead of passing silently.
    EXPECT_TRUE(s.done());
}

INSTANTIATE_TEST_SUITE_P(Springfilm, CurveOnGraph,
                         ::testing::Values(CurveCase{"firstFrame", Qt::Key_X, 0, qm::RGB(216, 216, 216)},
                                           CurveCase{"quarterPeriod", Qt::Key_X, 0.25, qm::RGB(216, 216, 216)},
                                           CurveCase{"halfPeriod", Qt::Key_X, 0.5, qm::RGB(216, 216, 216)},
                                           CurveCase{"darkFirstFrame", Qt::Key_A, 0, qm::RGB(0, 0, 128)},
                                           CurveCase{"darkAfterAPeriod", Qt::Key_A, 1.1, qm::RGB(0, 0, 128)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Springfilm, peakStartsAtOneWithDensityPointEightOneAndIsAtTheCentreAQuarterPeriodLater)
{
    // Finds the highest row with the curve colour and the middle of the columns reaching it, then
    // maps that pixel to graph units: x spans −3 to 3 across the width, and the density runs from
    // 1.8 at row 0 to −0.2 at the bottom. On a 779-pixel-wide image, column 519.3 gives
    // 3·(519.3/389.5 − 1) = 1.0.
    const auto peak = [this] {
        const QImage img = Graph();
        const QRgb curve = qRgb(0, 0, 40);
        // The middle of the columns that reach the highest row: the flat top of the curve.
        int best = img.height(), first = -1, last = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if ((img.pixel(x, y) & 0xFFFFFF) == (curve & 0xFFFFFF)) {
                    // A new highest row moves first to this column, and the equality test below
                    // then sets last to the same column; later columns on that row only extend
                    // last.
                    if (y < best)
                        best = y, first = x;
                    if (y == best)
                        last = x;
                }
        const double column = (first + last) / 2.0;
        const double halfW = img.width() / 2.0, halfH = img.height() / 2.0;
        return std::pair(3 * (column / halfW - 1), 1.8 - best / halfH);
    };
    qmtest::Script s;
    StartFilm(s);
    s.when(FilmAt(0), [&] {
        const auto [x, rho] = peak();
        EXPECT_NEAR(x, 1.0, 0.05);
        // The peak of a Gaussian of width 0.7 is 1/(√π·0.7) ≈ 0.806.
        EXPECT_NEAR(rho, 1 / (std::sqrt(M_PI) * 0.7), 0.01);
    });
    s.when(FilmAt(0.25), [&] {
        // Within a frame's step of the quarter period.
        EXPECT_NEAR(win->packet.phaseTime, 0.25, 0.01);
        const auto [x, rho] = peak();
        EXPECT_NEAR(x, 0.0, 0.1);
        // A quarter period later the width is 1/0.7, so the peak drops to 0.7/√π ≈ 0.395.
        EXPECT_NEAR(rho, 0.7 / std::sqrt(M_PI), 0.01);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

// factor is the speedFactor the window must read: the file "0" still gives 1.0, and " 2.5" with
// its leading space gives 2.5.
struct PaceCase {
    const char* name;
    const char* speedFile;   // nullptr: no file
    double factor;
};

class Pace : public Springfilm, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(Pace, filmRunsOnePointFiveOverTwentyEightPeriodsASecondTimesTheSpeedFactor)
{
    const PaceCase& c = GetParam();
    if (c.speedFile) {
        WriteSpeedFile(QString::fromUtf8(c.speedFile));
        Reopen();
    }
    EXPECT_DOUBLE_EQ(win->speedFactor, c.factor);
    double t0 = 0, clock0 = 0;
    qmtest::Script s;
    StartFilm(s);
    // Past the first second, whose frames set the step.
    s.when(FilmAt(1.6 / 28 * c.factor), [&] {
        t0 = win->packet.phaseTime;
        clock0 = qm::Now();
    });
    s.when(FramesLater(200), [&] {
        // Periods per second of qm::Now over 200 frames, within 2 %: for factor 2.5 that is 0.134
        // ± 0.0027.
        const double rate = (win->packet.phaseTime - t0) / (qm::Now() - clock0);
        EXPECT_NEAR(rate, 1.5 / 28 * c.factor, 0.02 * 1.5 / 28 * c.factor);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

INSTANTIATE_TEST_SUITE_P(Springfilm, Pace,
                         ::testing::Values(PaceCase{"noSpeedFile", nullptr, 1.0}, PaceCase{"factorZero", "0", 1.0},
                                           PaceCase{"factorTwoAndAHalf", " 2.5", 2.5},
                                           PaceCase{"factorATenth", "0.1", 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Springfilm, filmEndsByItselfAfterThirtyPeriodsWithItsButtonsAsTheyWere)
{
    // At factor 10 the film runs 0.536 periods a second, so 30 periods take about 56 s, inside
    // RunUntil's limit of 300.
    WriteSpeedFile(QStringLiteral("10"));
    Reopen();
    bool returned = false;
    qmtest::Script s;
    // Three clicks turn to the last page; the fourth starts the film, and returned is set only
    // when that Click comes back, which the checks below expect to happen after the film has
    // ended.
    for (int page = 0; page < 3; ++page)
        s.then([this] { qmtest::Click(win->cmdB[0]); });
    s.then([&] {
        qmtest::Click(win->cmdB[0]);
        returned = true;
    });
    s.start();
    qmtest::RunUntil([&] { return returned; }, 300);
    EXPECT_TRUE(returned);
    EXPECT_GT(win->packet.phaseTime, 30);
    // The film stops within two time steps past period 30.
    EXPECT_LT(win->packet.phaseTime, 30 + 2 * win->timeStep);
    EXPECT_EQ(win->filmLoopsRunning, 0);
    EXPECT_EQ(win->introState, 5);
    EXPECT_TRUE(win->cmdB[1]->isEnabled());
    EXPECT_TRUE(win->cmdB[2]->isEnabled());
    EXPECT_FALSE(win->cmdB[0]->isEnabled());
    EXPECT_TRUE(win->Pic->isVisible()) << "the last frame stays on the graph";
}

// The inset's ellipse: centre at 1.4·(x_c, A sin ωt) in quarters of the inset,
// half-axes 0.3σ across and 0.3/σ up.
TEST_F(Springfilm, insetEllipseRunsRoundTheCircleOfTheAmplitudeWithAxesOfTheWidthAndItsInverse)
{
    qmtest::Script s;
    StartFilm(s, Qt::Key_A);
    for (double t : {0.0, 0.1, 0.25, 0.6}) {
        s.when(FilmAt(t), [this, t] {
            // The inset's image is copied so the pixel scan reads a fixed frame.
            const QImage img = win->pic2->surface().image().copy();
            const QRgb fill = qRgb(0, 255, 255);
            // Sums and bounds of the cyan fill pixels give the ellipse's centre and its half-axes.
            double sx = 0, sy = 0, n = 0;
            int left = img.width(), right = -1, top = img.height(), bottom = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if ((img.pixel(x, y) & 0xFFFFFF) == (fill & 0xFFFFFF)) {
                        sx += x, sy += y, ++n;
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            // Stops this step when no fill pixel is found, before the division by n.
            ASSERT_GT(n, 0) << "t = " << t;
            const double half = img.width() / 2.0, quarter = half / 2;
            // The expected values use the frame's actual phaseTime, since the frame reached may
            // lie a step past t.
            const double phi = 2 * M_PI * win->packet.phaseTime;
            const double c = std::cos(phi), sn = std::sin(phi);
            // The packet's width at phase φ: 0.7 at φ = 0 and 1/0.7 a quarter period later.
            const double sigma = std::sqrt(0.49 * c * c + sn * sn / 0.49);
            // Adding 0.5 moves pixel indices to pixel centres; image rows grow downwards, so the
            // centre row follows +sin φ.
            EXPECT_NEAR(sx / n + 0.5, half + 1.4 * quarter * c, 1.0) << "t = " << t;
            EXPECT_NEAR(sy / n + 0.5, half + 1.4 * quarter * sn, 1.0) << "t = " << t;
            // Half the bounding box's width and height; the 1.5-pixel tolerance allows for the
            // ellipse's edge pixels.
            EXPECT_NEAR((right - left + 1) / 2.0, quarter * 0.3 * sigma, 1.5) << "t = " << t;
            EXPECT_NEAR((bottom - top + 1) / 2.0, quarter * 0.3 / sigma, 1.5) << "t = " << t;
        });
    }
    Play(s);
    EXPECT_TRUE(s.done());
}

} // namespace
