// Runs of photons: the dots and their pacing, the count on the way, the
// histogram against the intensity, and what the student may do meanwhile.
#include "tests/twoslit/twoslit_fixture.h"

#include "common/runtime.h"
#include "tests/support/testclock.h"
#include "twoslit/intensity.h"

#include <QSet>
#include <cmath>
#include <numbers>

using qmtest::Click;
using twoslit::HalfHeight;

namespace {

constexpr qm::Color White = qm::RGB(255, 255, 255);
constexpr qm::Color Green = qm::RGB(0, 255, 0);
constexpr qm::Color Cyan = qm::RGB(0, 255, 255);

// λL/d, the spacing of the bright fringes of two slits: half the screen's half height.
constexpr double Fringe = twoslit::WaveLength * twoslit::SlitScreenDist / twoslit::SlitSize;

// White pixels within a twentieth of the screen's height about the rows of these heights.
int DotsNear(const QImage& img, std::initializer_list<double> heights)
{
    const int band = img.height() / 40;
    int n = 0;
    for (double y : heights) {
        const int row = int(std::lround(RowOf(y, img.height())));
        n += CountColorInRows(img, White, row - band, row + band);
    }
    return n;
}

TEST_F(Twoslit, aRunSetsOneWhiteDotPerPhotonInOneSecondForAHundred)
{
    qmtest::JumpClock& clock = qmtest::UseJumpClock();
    RunWith(QStringLiteral("100"));
    ASSERT_EQ(win->Dots.size(), 100u);
    const QImage img = ScreenImage();
    QSet<QPair<long, long>> places;
    for (const twoslit::Dot& d : win->Dots) {
        EXPECT_EQ(img.pixel(int(d.x), int(d.y)) & 0xFFFFFF, 0xFFFFFFu);
        places.insert({d.x, d.y});
    }
    EXPECT_EQ(CountColor(img, White), places.size()) << "nothing else is white";
    EXPECT_EQ(CountColor(img, qm::RGB(0, 0, 0)) + int(places.size()), img.width() * img.height())
        << "the dots stand on a dark screen";
    // τ = 1/(0.05·100 + 100) s a photon, in the program's clock.
    EXPECT_NEAR(clock.jumped(), 100.0 / 105.0, 1e-6);
    EXPECT_EQ(win->Counts.total, 100);
    EXPECT_TRUE(win->HaveHisto);
    EXPECT_FALSE(win->Running);
}

TEST_F(Twoslit, twoSlitsGatherTheDotsInBrightBandsAFringeApart)
{
    RunWith(QStringLiteral("3000"));
    const QImage img = ScreenImage();
    const int bright = DotsNear(img, {-Fringe, 0, Fringe});
    const int dark = DotsNear(img, {-1.5 * Fringe, -0.5 * Fringe, 0.5 * Fringe, 1.5 * Fringe});
    EXPECT_GT(bright, 400);
    EXPECT_LT(dark, bright / 10) << "bright " << bright;
}

TEST_F(Twoslit, oneSlitLeavesItsFirstZerosDarkWhereTwoSlitsAreBright)
{
    Click(win->cmdSlitNo[1]);
    RunWith(QStringLiteral("3000"));
    const QImage img = ScreenImage();
    const int centre = DotsNear(img, {0});
    const int zeros = DotsNear(img, {-Fringe, Fringe});
    EXPECT_GT(centre, 400);
    EXPECT_LT(zeros, centre / 20) << "centre " << centre;
}

// Bars of 10000 photons reach the curve where it is bright and stay short where
// it is dark; the curve is cos²(πyd/λL) at the width's 1/1.2.
TEST_F(Twoslit, theHistogramOfTenThousandPhotonsFollowsTheGreenCurve)
{
    RunWith(QStringLiteral("10000"));
    const QImage img = HistoImage();
    const double sx = img.width() / 1.2;
    // About 200 photons a bar at the brightest heights: three bars together lie
    // within a few per cent of the curve's top.
    for (double y : {-Fringe, 0.0, Fringe}) {
        double length = 0;
        for (int h = -1; h <= 1; ++h)
            length += RightmostOf(img, Cyan, int(std::lround(RowOf(y + h * twoslit::BinWidth, img.height()))));
        EXPECT_NEAR(length / 3, sx, 0.12 * sx) << "bright bars at y = " << y;
    }
    for (double y : {-1.5 * Fringe, -0.5 * Fringe, 0.5 * Fringe, 1.5 * Fringe}) {
        const int row = int(std::lround(RowOf(y, img.height())));
        EXPECT_LT(RightmostOf(img, Cyan, row), 0.08 * sx) << "dark bar at y = " << y;
    }
    // Every green pixel lies on the curve through the rows about it.
    int rowsWithCurve = 0;
    for (int r = 0; r < img.height(); ++r) {
        double lo = 1e9, hi = -1e9;
        for (double f = r - 1.5; f <= r + 1.5; f += 0.05) {
            const double y = (2 * f / img.height() - 1) * HalfHeight;
            const double c = std::cos(std::numbers::pi * y / Fringe);
            lo = std::min(lo, sx * c * c);
            hi = std::max(hi, sx * c * c);
        }
        bool any = false;
        for (int x = 0; x < img.width(); ++x) {
            if ((img.pixel(x, r) & 0xFFFFFF) != 0x00FF00u)
                continue;
            any = true;
            EXPECT_GE(x, lo - 2) << "row " << r;
            EXPECT_LE(x, hi + 2) << "row " << r;
        }
        rowsWithCurve += any;
    }
    EXPECT_GT(rowsWithCurve, img.height() / 2) << "the bars hide only part of the curve";
}

TEST_F(Twoslit, theCountOnTheWayStandsInTheHistogramEveryHundredPhotons)
{
    RunWith(QStringLiteral("10000"));
    TypeCount(QStringLiteral("1000"));
    QStringList seen;
    qmtest::Script s;
    s.then([this] { Click(win->lblMSG); });
    for (int k = 1; k <= 3; ++k)
        s.when([this, k] { return win->Dots.size() >= std::size_t(250 * k); },
               [this, &seen] {
                   const long shown = long(win->Dots.size()) / 100 * 100;
                   qm::Surface& h = win->Histo->surface();
                   ASSERT_EQ(h.runs().size(), 1u) << "one count at a time, on a cleared picture";
                   const qm::TextRun& run = h.runs().front();
                   EXPECT_EQ(run.text, QStringLiteral(" %1").arg(shown));
                   EXPECT_EQ(run.color, White) << "readable on the dark picture";
                   EXPECT_NEAR(run.x, 0.32 * h.ScaleWidth(), 0.01);
                   EXPECT_NEAR(run.y, 0.48 * h.ScaleHeight(), 0.01);
                   EXPECT_EQ(CountColor(HistoImage(), Cyan), 0) << "the last histogram is gone";
                   seen << run.text;
               });
    s.when([this] { return !win->Running; }, [] {});
    Play(s);
    EXPECT_EQ(seen.size(), 3);
}

TEST_F(Twoslit, startEventsDuringARunAreIgnoredAndThePromptComesBackAfterIt)
{
    const QString prompt = win->lblMSG->Caption();
    TypeCount(QStringLiteral("1000"));
    qmtest::Script s;
    s.then([this] { Click(win->Pic); });
    s.when([this] { return win->Dots.size() >= 300; }, [this] {
        EXPECT_EQ(win->lblMSG->Caption(), QString());
        Click(win->Pic);
        Click(win->lblMSG);
        Click(win->lblPhotonN[0]);
        win->hsbN->setFocus();
        qmtest::Key(win.get(), Qt::Key_Return);
        EXPECT_TRUE(win->Running);
        EXPECT_GE(win->Dots.size(), 300u) << "the run was not started again";
    });
    s.when([this] { return !win->Running; }, [this, prompt] {
        EXPECT_EQ(win->Dots.size(), 1000u);
        EXPECT_EQ(win->Counts.total, 1000);
        EXPECT_EQ(win->lblMSG->Caption(), prompt);
    });
    Play(s);
}

// The photons after the switch avoid the single slit's zeros at ±λL/d, which
// were the brightest bands of two slits before it.
TEST_F(Twoslit, aSlitButtonDuringARunRetitlesAtOnceAndTheRestFollowTheNewSlits)
{
    TypeCount(QStringLiteral("6000"));
    std::size_t switched = 0;
    qmtest::Script s;
    s.then([this] { Click(win->lblMSG); });
    s.when([this] { return win->Dots.size() >= 3000; }, [this, &switched] {
        Click(win->cmdSlitNo[1]);
        switched = win->Dots.size();
        EXPECT_EQ(win->windowTitle(), QStringLiteral("　単スリットによる光の回折"));
        EXPECT_TRUE(Texts(win->surface()).contains(QStringLiteral("幅")));
    });
    s.when([this] { return !win->Running; }, [] {});
    Play(s);
    ASSERT_EQ(win->Dots.size(), 6000u);
    const int h = win->Pic->surface().image().height();
    const auto nearZeros = [&](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from; i < to; ++i)
            for (double y : {-Fringe, Fringe})
                n += std::abs(double(win->Dots[i].y) - RowOf(y, h)) <= h / 40.0;
        return double(n) / double(to - from);
    };
    EXPECT_GT(nearZeros(0, switched), 0.12);
    EXPECT_LT(nearZeros(switched + 1, 6000), 0.01);
}

TEST_F(Twoslit, coveringAndUncoveringRedrawsTheDotsAndTheHistogramOfTheLastRun)
{
    RunWith(QStringLiteral("2000"));
    const QImage dots = ScreenImage(), histo = HistoImage();
    // A slit chosen after the run leaves the histogram as it was drawn.
    Click(win->cmdSlitNo[3]);
    // Refresh clears a picture to its background before its Paint handler runs,
    // as the window system does when the window comes back from under another.
    win->Pic->surface().Refresh();
    win->Histo->surface().Refresh();
    EXPECT_EQ(ScreenImage(), dots);
    EXPECT_EQ(HistoImage(), histo);
}

TEST_F(Twoslit, aRepaintDuringARunShowsOnlyThePhotonsThatHaveArrived)
{
    TypeCount(QStringLiteral("1000"));
    qmtest::Script s;
    s.then([this] { Click(win->lblMSG); });
    s.when([this] { return win->Dots.size() >= 200; }, [this] {
        win->Pic->surface().Refresh();
        win->Histo->surface().Refresh();
        QSet<QPair<long, long>> places;
        for (const twoslit::Dot& d : win->Dots)
            places.insert({d.x, d.y});
        EXPECT_EQ(CountColor(ScreenImage(), White), places.size());
        EXPECT_EQ(CountColor(HistoImage(), Cyan), 0) << "no histogram before the run is over";
    });
    s.when([this] { return !win->Running; }, [] {});
    Play(s);
}

TEST_F(Twoslit, endingDuringARunLeavesAtOnce)
{
    const std::function<void(MainWindow&)> enders[] = {
        [](MainWindow& w) { Click(w.cmdEnd); },
        [](MainWindow& w) { w.close(); },
    };
    for (const auto& end : enders) {
        TypeCount(QStringLiteral("10000"));
        qmtest::Script s;
        s.then([this] { Click(win->lblMSG); });
        s.when([this] { return win->Dots.size() >= 50; }, [this, &end] { end(*win); });
        s.start();
        qmtest::RunUntil([&] { return qm::Ended(); }, 60);
        EXPECT_TRUE(qm::Ended());
        EXPECT_LT(win->Dots.size(), 10000u);
        TearDown();
        SetUp();
    }
}

} // namespace
