// A random student on hillfilm: no crash, no hang, nothing for the sanitizers,
// and the dialogs and the film's end all reached.
#include "tests/hillfilm/hillfilmrun.h"

#include "common/speed.h"
#include "hillfilm/helpwindow.h"
#include "tests/support/monkey.h"

#include <QSet>

namespace hillfilmtest {
namespace {

// A cancelled question ends the program, so the student lives many short lives.
TEST_F(HillfilmRun, SurvivesThousandsOfRandomEvents)
{
    // Esc ends the program wherever it is pressed, and so does the end button.
    std::vector<qmtest::MonkeyKey> keys = qmtest::StudentKeys();
    std::erase_if(keys, [](const qmtest::MonkeyKey& k) { return k.key == Qt::Key_Escape; });
    QSet<QString> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window)
            return;
        if (DialogShown())
            seen << QStringLiteral("question");
        if (window->finalShown)
            seen << QStringLiteral("end of a film");
        if (qmtest::Shown<qm::SpeedDialog>())
            seen << QStringLiteral("speed dialog");
        if (qmtest::Shown<hillfilm::HelpWindow>())
            seen << QStringLiteral("help");
    });
    poll.start(0);
    int sent = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        hillfilm::MainWindow& w = Start();
        // Every other life the monkey comes in once the film runs and leaves
        // "再実行" alone, and the dialogs too (only their close box, which it
        // cannot reach, closes them), so that films run to their end under its events.
        const bool inTheFilm = seed % 2 == 0;
        std::vector<QPointer<QWidget>> avoid{w.cmd[2]};
        if (inTheFilm)
            avoid.insert(avoid.end(), {w.cmd[1], w.cmdSpeed, w.cmdHelp});
        qmtest::Monkey monkey({.seed = seed, .events = 400, .keys = keys, .avoid = avoid, .maxAdvance = 1.0});
        qmtest::Script script;
        if (inTheFilm) {
            script.when([&w] { return w.awaitingKey; }, [&w] { qmtest::Key(&w, Qt::Key_Space); });
            script.when(DialogShown, [] { qmtest::Key(Dialog(), Qt::Key_Return); });
            script.when([&w] { return w.cmd[0]->isVisible(); }, [&w] { qmtest::Click(w.cmd[0]); });
        }
        script.then([&monkey] { monkey.start(); });
        script.start();
        qmtest::RunUntil([&] { return monkey.finished(); }, 300);
        EXPECT_TRUE(qm::Ended()) << "last events:\n" << monkey.recent().toStdString();
        sent += monkey.sent();
        TearDown();
        SetUp();
    }
    EXPECT_GT(sent, 4000);
    for (const char* place : {"question", "end of a film", "speed dialog", "help"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(place))) << "the monkey never got to the " << place;
}

} // namespace
} // namespace hillfilmtest
