// The speed button: the dialog opens beside the graph at the current factor,
// the factor chosen goes into the speed file and sets the film's pace at once.
#include "tests/springfilm/springfilm_fixture.h"

#include "common/clock.h"
#include "common/math/numtext.h"
#include "common/speed.h"

#include <QApplication>

using qmtest::Click;

namespace {

// Opens the speed dialog by its button and moves the thumb to `thumb` (0 is a
// factor of 0.1, 100 is 1, 200 is 10), checking where it opened.
void ChooseSpeed(qmtest::Script& s, MainWindow& w, int thumb, const char* opensAt)
{
    s.then([&w] { Click(w.cmdB[4]); });
    s.when([] { return qmtest::Shown<qm::SpeedDialog>() != nullptr; }, [&w, thumb, opensAt] {
        qm::SpeedDialog* d = qmtest::Shown<qm::SpeedDialog>();
        EXPECT_EQ(d->lblSpeedValue->Caption(), QString::fromUtf8(opensAt));
        EXPECT_NEAR(d->Left(), w.Left() + 0.2 * w.Width(), 15);
        EXPECT_NEAR(d->Top(), w.Top() + 0.25 * w.Height(), 15);
        d->hsbSpeed->setSliderPosition(thumb == 100 ? 101 : 100);
        d->hsbSpeed->setSliderPosition(thumb);
        d->close();
    });
}

TEST_F(Springfilm, speedChosenOnTheIntroductionPagesIsWrittenToTheFileAndKeptByTheNextRun)
{
    EXPECT_EQ(SpeedFileText(), QStringLiteral("<none>"));
    qmtest::Script s;
    ChooseSpeed(s, *win, 200, "1");
    s.when([] { return qmtest::Shown<qm::SpeedDialog>() == nullptr; }, [this] {
        EXPECT_DOUBLE_EQ(win->speedFactor, 10);
        EXPECT_DOUBLE_EQ(qm::Val(SpeedFileText().toStdString()), 10);
        EXPECT_EQ(win->focusWidget(), win->cmdB[0]);
    });
    s.start();
    qmtest::RunUntil([&] { return s.done(); });
    Reopen();
    EXPECT_DOUBLE_EQ(win->speedFactor, 10);
    qmtest::Script again;
    ChooseSpeed(again, *win, 100, "10");
    again.when([] { return qmtest::Shown<qm::SpeedDialog>() == nullptr; }, [this] {
        EXPECT_DOUBLE_EQ(qm::Val(SpeedFileText().toStdString()), 1) << "rewritten even at the factor it had";
    });
    Play(again);
    EXPECT_TRUE(again.done());
}

TEST_F(Springfilm, speedChosenDuringTheFilmChangesItsPaceFromTheNextFrameWithoutCatchingUp)
{
    qmtest::Script s;
    StartFilm(s);
    s.when(FilmAt(0.1), [] {});
    ChooseSpeed(s, *win, 0, "1");
    double t0 = 0, clock0 = 0;
    s.when(FramesLater(1), [&] {
        EXPECT_DOUBLE_EQ(win->speedFactor, 0.1);
        EXPECT_EQ(win->focusWidget(), win->cmdB[1]);
        t0 = win->packet.phaseTime;
        clock0 = qm::Now();
    });
    s.when(FramesLater(100), [&] {
        const double rate = (win->packet.phaseTime - t0) / (qm::Now() - clock0);
        EXPECT_NEAR(rate, 0.1 * 1.5 / 28, 0.02 * 0.1 * 1.5 / 28);
        EXPECT_EQ(win->filmLoopsRunning, 1);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

} // namespace
