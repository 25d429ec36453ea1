#pragma once
// A main window for the dialog tests: it paints the dialogs' prompts and
// comment as the programs do, and a student who answers dialogs as they come up.
#include "common/comment.h"
#include "tests/support/driver.h"
#include "common/numdialog.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/sound.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

// Failures show texts as text.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qmtest {

class DialogWindow : public qm::Form,
                     public qm::NumPromptPainter,
                     public qm::InputPromptPainter,
                     public qm::CommentPainter {
public:
    DialogWindow() : Form(QStringLiteral("mainWindow"))
    {
        setClientSize(794 * 15, 594 * 15);
        Move(1200, 900);
    }

    void PaintNum(qm::Picture& pic) override
    {
        ++numPaints;
        qm::Surface& s = pic.surface();
        s.CurrentX = 1.5 * s.TextWidth(QStringLiteral("A"));
        s.CurrentY = 0.1 * s.TextHeight(QStringLiteral("A"));
        s.Print(QStringLiteral("V0 の値を指定して下さい"));
    }

    void PaintInput(qm::Picture& picNum) override
    {
        ++inputPaints;
        qm::Surface& s = picNum.surface();
        s.CurrentX = 0;
        s.CurrentY = 5;
        s.Print(QStringLiteral(" ポテンシャルの高さ V0 ？ (＜36)"));
    }

    void PaintComment(qm::Picture& picCom) override
    {
        ++commentPaints;
        qm::Surface& s = picCom.surface();
        for (int i = 0; i < commentLines.size(); ++i) {
            s.CurrentX = 0.3 * s.TextWidth(QStringLiteral("A"));
            s.CurrentY = (i + 0.9) * 0.9 * s.TextHeight(QStringLiteral("A"));
            s.Print(commentLines[i]);
        }
    }

    QStringList commentLines;
    int numPaints = 0, inputPaints = 0, commentPaints = 0;
};

// The texts a surface shows, in the order printed.
inline QStringList Texts(qm::Surface& s)
{
    QStringList t;
    for (const qm::TextRun& r : s.runs())
        t << r.text;
    return t;
}

// Counts the beeps of the key filter (the theme's bell) and every other sound.
class SoundLog {
public:
    SoundLog()
    {
        qm::SetSoundHook([this](std::string_view id) { events << QString::fromUtf8(id.data(), qsizetype(id.size())); });
    }
    ~SoundLog() { qm::SetSoundHook({}); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    long beeps() const { return events.count(QStringLiteral("bell")); }
    QStringList events;
};

// Ends the run, failing the test, when it is still going after 20 s of real
// time: a dialog that nobody closes would otherwise hold the test for ever.
class Watchdog {
public:
    Watchdog()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            ADD_FAILURE() << "a dialog was still open after 20 s";
            qm::End();
        });
        timer_.start(20000);
    }

private:
    QTimer timer_;
};

// Shows `dialog` modally; `act` runs on it once it is up, as a student would.
template <class D, class Act> void ShowAnswering(D& dialog, Act act)
{
    Script s;
    s.when([&] { return dialog.isVisible(); }, [&] { act(dialog); });
    s.start();
    Watchdog watchdog;
    dialog.Show(1);
}

// Resets the shared dialog state and starts a fresh program run.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshRun();
        qm::LastKey = 0;
        qm::EnteredText.clear();
        qm::AllowComma = qm::AllowPoint = qm::AllowMinus = 0;
        qm::Parity = 0;
        main.Show();
    }
    void TearDown() override { EndRun(); }

    SoundLog sounds;
    DialogWindow main;
};

} // namespace qmtest
