// Ctrl+C and Ctrl+S during beatpair's animation: the pictures as shown at twice
// the density, and the animation going on behind the save dialog.
#include "tests/beatpair/beatpair_fixture.h"

#include "common/slidekeys.h"
#include "tests/support/slides.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

class BeatpairSlides : public Beatpair {
protected:
    void SetUp() override
    {
        Beatpair::SetUp();
        qm::SetSlideWindow(win.get());
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        qm::SetSlideWindow(nullptr);
        Beatpair::TearDown();
    }
};

TEST_F(BeatpairSlides, aCopyDuringTheAnimationIsTheFrameShownWithSharpCurves)
{
    qmtest::Script s;
    StepTo(s, 3);
    s.when(SimulatedLater(0.5), [this] {
        const QImage shown = win->grab().toImage();
        const int state = win->RunState;
        qmtest::Key(win.get(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(win->RunState, state) << "the key reached no button";
        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_EQ(copied.size(), win->size() * 2);
        // Three pictures full of curves: their edges differ more than a menu's.
        EXPECT_LT(qmtest::MeanDifference(copied, shown), 6.0);
        // The sum's curve is drawn again, not enlarged: no colour between the
        // curve's and the background's appears along it.
        qm::Picture* pic = win->pic[3];
        const QRect inner(pic->mapTo(win.get(), QPoint(2, 2)), pic->size() - QSize(4, 4));
        const QImage sum = copied.copy(QRect(inner.topLeft() * 2, inner.size() * 2));
        EXPECT_TRUE(sum == pic->surface().imageAt(2.0).convertToFormat(sum.format()));
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

TEST_F(BeatpairSlides, theAnimationGoesOnBehindTheSaveDialogAndTheFrameAtTheKeyIsSaved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("beatpair.png"));
    QImage shownAtSave;
    double simAtSave = 0;
    qmtest::Script s;
    StepTo(s, 3);
    s.when(SimulatedLater(0.3), [&] {
        shownAtSave = win->grab().toImage();
        simAtSave = win->SimTime;
        qmtest::Key(win.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_NE(qmtest::SaveDialog(), nullptr);
    });
    s.when(SimulatedLater(1.0), [&] {
        QFileDialog* d = qmtest::SaveDialog();
        ASSERT_NE(d, nullptr) << "the dialog stays while the frames go on";
        EXPECT_GT(win->SimTime, simAtSave + 0.5);
        qmtest::SaveAs(d, file);
    });
    Play(s);
    EXPECT_TRUE(s.done());
    const QImage saved(file);
    ASSERT_EQ(saved.size(), win->size() * 2);
    EXPECT_LT(qmtest::MeanDifference(saved, shownAtSave), 6.0);
}

} // namespace
