// The speed factor: read from its file at the start, changed in the speed dialog
// during a film (the step follows at once, the time goes on), and written back
// only for a real change; and the help window, which holds the film while open.
#include "tests/hillfilm/hillfilmrun.h"

#include "common/clock.h"
#include "common/speed.h"
#include "common/speedfile.h"
#include "hillfilm/helpwindow.h"
#include "hillfilm/pacemodel.h"

#include <QFile>

namespace hillfilmtest {
namespace {

using qmtest::Script;

qm::SpeedDialog* SpeedDialogShown() { return qmtest::Shown<qm::SpeedDialog>(); }
hillfilm::HelpWindow* HelpShown() { return qmtest::Shown<hillfilm::HelpWindow>(); }

class Speed : public HillfilmRun {
protected:
    void ToTheFilm(Script& script)
    {
        script.when([this] { return window->awaitingKey; }, [this] { qmtest::Key(window.get(), Qt::Key_Space); });
        script.when(DialogShown, [] { qmtest::Key(Dialog(), Qt::Key_Return); });
        script.when([this] { return window->cmd[0]->isVisible(); }, [this] { qmtest::Click(window->cmd[0]); });
        script.when([this] { return window->packet() && window->packet()->timeNow() > 2; }, [] {});
    }
    // Moves the thumb to the factor 10^exponent and closes the dialog by its close box.
    static void ChooseInDialog(int thumb)
    {
        qm::SpeedDialog* d = SpeedDialogShown();
        ASSERT_NE(d, nullptr);
        d->hsbSpeed->setValueTo(thumb);
        d->close();
    }
    void WriteFile(const QByteArray& text)
    {
        QFile f(SpeedFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(Speed, FactorIsReadFromTheFileAtTheStartOrIsOne)
{
    struct Case { const char* file; float factor; };
    for (const Case c : {Case{" 2.5\n", 2.5f}, Case{"0\n", 1.0f}, Case{"", 1.0f}, Case{nullptr, 1.0f}}) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        if (c.file)
            WriteFile(c.file);
        Start();
        EXPECT_FLOAT_EQ(window->speedFactor, c.factor);
        EXPECT_DOUBLE_EQ(window->timeStep(), hillfilm::TimeStepFor(hillfilm::MainWindow::frameInterval, c.factor));
        TearDown();
        QFile::remove(SpeedFile());
        SetUp();
    }
}

// While the dialog is open the film stands still, however long the student takes.
TEST_F(Speed, AChangeDuringTheFilmTakesTheNextStepAndIsWrittenToTheFile)
{
    Start();
    Script script;
    ToTheFilm(script);
    double timeBefore = 0;
    script.then([this] { qmtest::Click(window->cmdSpeed); });
    script.when([] { return SpeedDialogShown() != nullptr; }, [&] {
        EXPECT_EQ(SpeedDialogShown()->lblSpeedValue->Caption(), QStringLiteral("1"));
        timeBefore = window->packet()->timeNow();
        ChooseInDialog(130);   // 10^0.3: the factor 2
    });
    script.when([&] { return window->packet()->timeNow() > timeBefore; }, [&] {
        EXPECT_FLOAT_EQ(window->speedFactor, 2.0f);
        const double step = window->packet()->timeStep();
        EXPECT_DOUBLE_EQ(step, 2 * hillfilm::TimeStepFor(hillfilm::MainWindow::frameInterval, 1));
        EXPECT_DOUBLE_EQ(window->packet()->timeNow(), timeBefore + step) << "the time goes on from where it was";
    });
    ASSERT_TRUE(Play(script, [] { return true; }));
    EXPECT_DOUBLE_EQ(qm::ReadSpeedFactor(SpeedFile()), 2.0);
}

TEST_F(Speed, AChangeOfAHundredthOrLessLeavesFactorAndFileAlone)
{
    WriteFile(" 1.5\n");
    Start();
    Script script;
    ToTheFilm(script);
    script.then([this] { qmtest::Click(window->cmdSpeed); });
    // The dialog opens at 1.5 and is closed untouched.
    script.when([] { return SpeedDialogShown() != nullptr; }, [] { SpeedDialogShown()->close(); });
    ASSERT_TRUE(Play(script, [] { return SpeedDialogShown() == nullptr; }));
    EXPECT_FLOAT_EQ(window->speedFactor, 1.5f);
    QFile f(SpeedFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(" 1.5\n")) << "the file is not rewritten";
}

TEST_F(Speed, HelpExplainsTheRipplesAndHoldsTheFilmWhileOpen)
{
    Start();
    Script script;
    ToTheFilm(script);
    double timeBefore = 0;
    script.then([this] { qmtest::Click(window->cmdHelp); });
    script.when([] { return HelpShown() != nullptr; }, [&] {
        hillfilm::HelpWindow* help = HelpShown();
        timeBefore = window->packet()->timeNow();
        const QStringList texts = Texts(help->surface());
        EXPECT_TRUE(texts.contains(QStringLiteral("発生するためです。")));
        for (const qm::TextRun& r : help->surface().runs()) {
            if (r.text.startsWith(QStringLiteral("ギザギザ"))) {
                EXPECT_NE(r.color, qm::clBlack) << "the ripples are named in blue";
            }
        }
        EXPECT_GT(help->x(), window->x() + window->width() / 2) << "on the right of the film";
    });
    // Ten seconds pass with the help open; the film waits for it to close.
    double closedAt = 0;
    script.then([] { dynamic_cast<qmtest::JumpClock&>(qm::clock()).advance(10); });
    script.then([&] {
        EXPECT_DOUBLE_EQ(window->packet()->timeNow(), timeBefore);
        closedAt = qm::clock().now();
        HelpShown()->close();
    });
    // Then it goes on at its pace, without a burst of frames to catch up.
    script.when([&] { return window->packet()->timeNow() > timeBefore + 2.5 * window->packet()->timeStep(); },
                [&] { EXPECT_GE(qm::clock().now() - closedAt, 2 * hillfilm::MainWindow::frameInterval); });
    ASSERT_TRUE(Play(script, [] { return true; }));
}

} // namespace
} // namespace hillfilmtest
