// The help on setting the photon count: opened modally from the main window,
// its explanation, and the practice box, scroll bar and arrow keys.
#include "tests/twoslit/twoslit_fixture.h"

#include "common/runtime.h"
#include "twoslit/helpwindow.h"

#include <QTest>

using qmtest::Click;
using twoslit::PhotonCountHelp;

namespace {

// Acts inside the help window, which the main window shows modally.
class Help : public Twoslit {
protected:
    // Opens the help from its button, runs `act` on it, then closes it by its close box.
    void WithHelp(const std::function<void(PhotonCountHelp&)>& act)
    {
        // The help is modal, so `act` runs from a script step while the help's own event loop
        // spins; the step ends by closing the help, which lets the click that opened it return.
        qmtest::Script s;
        s.then([this] { Click(win->cmdHelp); });
        s.when([] { return qmtest::Shown<PhotonCountHelp>() != nullptr; }, [&act] {
            PhotonCountHelp& help = *qmtest::Shown<PhotonCountHelp>();
            act(help);
            help.close();
        });
        s.start();
        // The script is done only after `act` and the close have run, and 60 bounds the wait.
        qmtest::RunUntil([&] { return s.done(); }, 60);
        // Handles the events left by the close before the test goes on to check the main window.
        QCoreApplication::processEvents();
    }
};

TEST_F(Help, opensModallyNearTheMainWindowsCornerAndExplainsTheThreeWays)
{
    WithHelp([this](PhotonCountHelp& help) {
        EXPECT_EQ(help.windowTitle(), QStringLiteral("フォトン個数を指定するには"));
        EXPECT_EQ(help.windowModality(), Qt::ApplicationModal);
        // The help sits within 15 px of a hundredth of the main window's width and height from its
        // corner.
        EXPECT_NEAR(help.Left(), 0.01 * win->Width(), 15);
        EXPECT_NEAR(help.Top(), 0.01 * win->Height(), 15);
        EXPECT_EQ(help.BackColor(), qm::RGB(192, 240, 240));
        EXPECT_EQ(help.Label1->palette().color(QPalette::Window), QColor(240, 240, 200));
        EXPECT_NEAR(help.lblHead->x(), 0.25 * help.Width() / 15, 1);
        EXPECT_EQ(help.txtN->Text(), QStringLiteral("5000"));
        EXPECT_EQ(help.hsbN->Value(), 5000);

        // The eight lines in the window's scale (−1, −3)-(20, 13), each below the last.
        const auto& runs = help.surface().runs();
        ASSERT_EQ(runs.size(), 8u);
        EXPECT_EQ(runs[0].text, QStringLiteral("フォトンの個数を指定する方法は，いくつかあります。"));
        EXPECT_EQ(runs[7].text, QStringLiteral("このうちのどれか気に入った方法を使って，個数を指定します。"));
        const double xs[] = {0, 0, 0, 1, 1, 1, 0, 0}, ys[] = {-0.4, 1, 2, 3, 4, 5, 6, 7.5};
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_DOUBLE_EQ(runs[i].x, xs[i]) << i;
            EXPECT_DOUBLE_EQ(runs[i].y, ys[i]) << i;
            // The scale is 21 units wide, from −1 to 20, so TextWidth in scale units times
            // width()/21 gives the line's width in pixels.
            EXPECT_LE(runs[i].px + help.surface().TextWidth(runs[i].text) * help.width() / 21.0, help.width())
                << "line " << i << " fits the window";
        }
        // The explanation ends above the practice box.
        EXPECT_LT(runs[7].py + help.fontMetrics().height(), help.txtN->y() + 4);
    });
    EXPECT_FALSE(qm::Ended()) << "closing the help leaves the program running";
}

struct ArrowCase {
    const char* before;
    Qt::Key key;
    const char* after;
};

TEST_F(Help, theArrowKeysStepTheBoxByTenWithinItsLimitsAndLeaveTheScrollBar)
{
    // 9985 steps right to 9995, but 9990 stays put; 111 steps left to 101, but 110 stays; an empty
    // box steps right to 10.
    const ArrowCase cases[] = {
        {"9985", Qt::Key_Right, "9995"}, {"9990", Qt::Key_Right, "9990"}, {"110", Qt::Key_Left, "110"},
        {"111", Qt::Key_Left, "101"},    {"", Qt::Key_Right, "10"},      {"5000", Qt::Key_Left, "4990"},
    };
    WithHelp([&](PhotonCountHelp& help) {
        for (const ArrowCase& c : cases) {
            SCOPED_TRACE(c.before);
            help.txtN->setTextValue(QString::fromLatin1(c.before));
            // Each case is tried once with the focus in the box and once with it on the bar, and
            // the bar's value must stay at 5000 either way.
            for (QWidget* focus : {static_cast<QWidget*>(help.txtN), static_cast<QWidget*>(help.hsbN)}) {
                // Resetting the text here means the second key press starts from the same value as
                // the first, not from the result of the first.
                help.txtN->setTextValue(QString::fromLatin1(c.before));
                focus->setFocus();
                QTest::keyClick(focus, c.key);
                EXPECT_EQ(help.txtN->Text(), QString::fromLatin1(c.after));
                EXPECT_EQ(help.hsbN->Value(), 5000);
            }
        }
    });
}

TEST_F(Help, theBoxTakesOnlyDigitsTheBarWritesItsValueAndNothingReachesTheExperiment)
{
    WithHelp([this](PhotonCountHelp& help) {
        help.txtN->setFocus();
        help.txtN->selectAll();
        // The box refuses the `x`, so "7x0" leaves 70, and the test expects two bells by the time
        // Return has been pressed.
        QTest::keyClicks(help.txtN, QStringLiteral("7x0"));
        QTest::keyClick(help.txtN, Qt::Key_Return);
        EXPECT_EQ(help.txtN->Text(), QStringLiteral("70"));
        EXPECT_EQ(sounds.count(QStringLiteral("bell")), 2);
        // A page step takes the bar from 5000 to 5100 and writes that into the box with the caret
        // after its four digits.
        help.hsbN->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(help.txtN->Text(), QStringLiteral("5100"));
        EXPECT_EQ(help.txtN->SelStart(), 4);
    });
    // Nothing done in the help reaches the main window: its box and bar keep 100 and no dots are
    // drawn.
    EXPECT_EQ(win->txtN->Text(), QStringLiteral("100"));
    EXPECT_EQ(win->hsbN->Value(), 100);
    EXPECT_FALSE(win->HaveDots);
}

TEST_F(Help, endingTheProgramFromUnderTheHelpLeavesIt)
{
    qmtest::Script s;
    s.then([this] { Click(win->cmdHelp); });
    // Ending the program while the help is up must close the help as well, within the limit of 30.
    s.when([] { return qmtest::Shown<PhotonCountHelp>() != nullptr; }, [] { qm::End(); });
    s.start();
    EXPECT_TRUE(qmtest::RunUntil([] { return qm::Ended(); }, 30));
    EXPECT_EQ(qmtest::Shown<PhotonCountHelp>(), nullptr);
}

} // namespace
