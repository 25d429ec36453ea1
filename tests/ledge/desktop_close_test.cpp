// A close of the main window by the window system (its title-bar button, Alt+F4)
// while a drawing that takes no input is under way ends the program there.
#include "tests/ledge/ledgerun.h"

#include "common/runtime.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace ledgetest {
namespace {

TEST_F(LedgeRun, ClosingTheWindowDuringThePacedPlaneWaveEndsTheProgramAtOnce)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(attempt);
        ledge::MainWindow& w = Start();
        bool posted = false;
        // The window system's request arrives while the wave is being drawn; a
        // student's own keys would wait meanwhile.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!posted && qm::TakingNoInput()) {
                QCoreApplication::postEvent(&w, new QCloseEvent);
                posted = true;
            }
        });
        closer.start(0);
        qmtest::Script script;
        script.when(DialogShown, [] { Answer(QStringLiteral("0.45")); });
        script.start();
        qmtest::Key(&w, Qt::Key_1);
        qmtest::RunUntil([] { return qm::Ended(); }, 30);
        EXPECT_TRUE(posted);
        EXPECT_TRUE(qm::Ended());
        EXPECT_EQ(Comment(), nullptr);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Reflection(Pic()), QString()) << "the drawing ran on to its rates";
        qmtest::EndRun();
        window.reset();
        qmtest::FreshRun();
    }
}

} // namespace
} // namespace ledgetest
