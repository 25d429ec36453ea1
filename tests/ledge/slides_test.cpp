// Ctrl+C and Ctrl+S in ledge: the window as shown, with the number dialog in
// front where it stands; the keys change nothing in the program, and the
// frames of a run go on while the save dialog is open.
#include "tests/ledge/ledgerun.h"

#include "common/slidekeys.h"
#include "tests/support/slides.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace ledgetest {
namespace {

using ledge::MainWindow;
using qmtest::Key;
using qmtest::SaveDialog;
using qmtest::Script;

int TimeLabels(const qm::Surface& s) { return int(Texts(s).filter(QStringLiteral("Time:")).size()); }

class LedgeSlides : public LedgeRun {
protected:
    MainWindow& StartShown()
    {
        MainWindow& w = Start();
        qm::SetSlideWindow(&w);
        QGuiApplication::clipboard()->clear();
        return w;
    }
    void TearDown() override
    {
        qm::SetSlideWindow(nullptr);
        LedgeRun::TearDown();
    }
};

TEST_F(LedgeSlides, ctrlCAtTheMenuCopiesTheWindowAsShownAndChoosesNothing)
{
    MainWindow& w = StartShown();
    const QImage shown = w.grab().toImage();
    Key(&w, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), w.size() * 2);
    EXPECT_LT(qmtest::MeanDifference(copied, shown), 4.0);
    EXPECT_EQ(w.Mode, MainWindow::MenuMode);
    EXPECT_EQ(SaveDialog(), nullptr);
}

TEST_F(LedgeSlides, theNumberDialogKeepsItsTextAndShowsInTheCopy)
{
    MainWindow& w = StartShown();
    Script script;
    script.when(DialogShown, [&] {
        qm::NumDialog* d = Dialog();
        Key(d, Qt::Key_Down);
        qmtest::Type(d, QStringLiteral("0.45"));
        const QString typed = d->txtNum->Text();
        Key(d, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Dialog(), d) << "the dialog still asks";
        EXPECT_EQ(d->txtNum->Text(), typed);
        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_EQ(copied.size(), w.size() * 2) << "the main window is copied, the dialog in it";
        const QRect at(d->mapToGlobal(QPoint()) - w.mapToGlobal(QPoint()), d->size());
        const QRect inside = at.intersected(w.rect());
        ASSERT_FALSE(inside.isEmpty());
        EXPECT_LT(qmtest::MeanDifference(copied.copy(QRect(inside.topLeft() * 2, inside.size() * 2)),
                                         d->grab(QRect(inside.topLeft() - at.topLeft(), inside.size())).toImage()),
                  8.0) << "text throughout: its antialiasing differs more";
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
}

// The save dialog runs no loop of its own: the paced frames of the packet go on
// behind it, and the picture saved is the one shown when Ctrl+S was pressed.
TEST_F(LedgeSlides, theFramesGoOnWhileTheSaveDialogIsOpen)
{
    MainWindow& w = StartShown();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ledge.png"));
    QImage shownAtSave;
    int framesAtSave = 0;
    Script script;
    script.when(DialogShown, [] { Answer(QStringLiteral("0.45")); });
    script.when([&] { return TimeLabels(Pic()) >= 2; }, [&] {
        shownAtSave = w.grab().toImage();
        framesAtSave = TimeLabels(Pic());
        Key(&w, Qt::Key_S, Qt::ControlModifier);
        EXPECT_NE(SaveDialog(), nullptr);
    });
    script.when([&] { return TimeLabels(Pic()) >= framesAtSave + 3; }, [&] {
        QFileDialog* d = SaveDialog();
        ASSERT_NE(d, nullptr) << "the dialog stays while the frames go on";
        qmtest::SaveAs(d, file);
    });
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_2, script));
    const QImage saved(file);
    ASSERT_EQ(saved.size(), w.size() * 2);
    EXPECT_LT(qmtest::MeanDifference(saved, shownAtSave), 4.0);
}

} // namespace
} // namespace ledgetest
