// A random student on trough: no crash, no hang, no warning, nothing for the sanitizers.
#include "tests/trough/troughrun.h"

#include "common/runtime.h"
#include "tests/support/monkey.h"

#include <QSet>
#include <QtGlobal>

namespace troughtest {
namespace {

QStringList& Warnings()
{
    static QStringList list;
    return list;
}

void CatchWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    // The headless platform says so whenever a window is raised.
    if (type != QtDebugMsg && type != QtInfoMsg && !msg.contains(QStringLiteral("does not support raise()")))
        Warnings() << msg;
}

// Esc ends the program at every prompt; without it the monkey gets further.
std::vector<qmtest::MonkeyKey> KeysThatStay()
{
    std::vector<qmtest::MonkeyKey> keys = qmtest::StudentKeys();
    std::erase_if(keys, [](const qmtest::MonkeyKey& k) { return k.key == Qt::Key_Escape; });
    return keys;
}

// An empty answer or Cancel in the height dialog still ends a life early, so the
// monkey has many of them.
TEST_F(TroughRun, SurvivesThousandsOfRandomEvents)
{
    Warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&CatchWarnings);
    QSet<QString> seen;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (HeightDialogShown())
                seen << QStringLiteral("height dialog");
            if (window->pic[1] && Texts(Well()).contains(QStringLiteral("エネルギー固有値(")))
                seen << QStringLiteral("an energy");
            if (CommentShown())
                seen << QStringLiteral("comment");
        });
        poll.start(0);
        qmtest::Monkey monkey({.seed = 2026 * seed, .events = 400, .keys = KeysThatStay()});
        monkey.start();
        window->Show();
        qmtest::RunUntil([&] { return monkey.finished(); }, 600);
        EXPECT_TRUE(qm::Ended()) << "last events:\n" << monkey.recent().toStdString();
        poll.stop();
        TearDown();
        SetUp();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(Warnings(), QStringList());
    for (const char* place : {"height dialog", "an energy"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(place))) << "the monkey never got to " << place;
}

// With every key, Esc soon ends the program at a prompt: many short lives.
TEST_F(TroughRun, SurvivesRandomEventsWithEveryKey)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        qmtest::Monkey monkey({.seed = seed, .events = 400});
        monkey.start();
        window->Show();
        qmtest::RunUntil([&] { return monkey.finished(); }, 300);
        EXPECT_TRUE(qm::Ended()) << "last events:\n" << monkey.recent().toStdString();
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace troughtest
