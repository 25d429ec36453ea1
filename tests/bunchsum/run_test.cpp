// A run as the student makes it: the fifteen waves, choices by number and by
// click in any order, the refused choices, the sum, the explanation and the way
// back to the introduction.
#include "tests/bunchsum/bunchsum_fixture.h"

#include "bunchsum/packetsum.h"
#include "bunchsum/wavedrawing.h"
#include "bunchsum/wavelayout.h"
#include "common/runtime.h"

#include <QPlainTextEdit>
#include <numeric>

namespace bunchsumtest {
namespace {

using bunchsum::SumPicture;
using qmtest::Script;

// How a wave is chosen: by typing its number or by clicking its picture.
enum class By { Typing, Clicking };

// Steps that add the waves in the given order, each once the program waits.
void AddWaves(Script& script, bunchsum::MainWindow& w, const std::vector<int>& order, By by)
{
    for (const int n : order)
        script.when([&w] { return Choosing(w); }, [&w, n, by] {
            if (by == By::Typing)
                Submit(w, QString::number(n));
            else
                qmtest::Click(w.picW[static_cast<std::size_t>(n)]);
        });
}

TEST_F(BunchsumRun, FifteenNumberedWavesAreTracedInGreenOnABlueAxis)
{
    Script script;
    ThroughIntroduction(script);
    script.when([this] { return Choosing(*win); }, [this] {
        for (int n = 1; n <= 15; ++n) {
            SCOPED_TRACE(n);
            qm::Picture* p = win->picW[static_cast<std::size_t>(n)];
            // ASSERT stops only this lambda, so the checks below never touch a null picture.
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(Texts(p->surface()), QStringList{QStringLiteral(" %1").arg(n)});
            const QImage img = p->surface().image();
            // More than half the image width in green and in blue shows a trace and an axis
            // running across the picture, not a few stray pixels.
            EXPECT_GT(CountColour(img, bunchsum::FreshWaveGreen), img.width() / 2);
            EXPECT_GT(CountColour(img, bunchsum::AxisBlue), img.width() / 2);
            EXPECT_EQ(CountColour(img, bunchsum::AddedWaveMagenta), 0);
            // The wave's middle point, a_n cos 0 = a_n above the axis.
            EXPECT_TRUE(ColourNear(img, PixelOf(p->surface(), 100, -bunchsum::WaveAmp(n)), bunchsum::FreshWaveGreen));
        }
        // One- and two-digit numbers end in the same column.
        const qm::TextRun& nine = win->picW[9]->surface().runs().front();
        const qm::TextRun& ten = win->picW[10]->surface().runs().front();
        // " 9" has one digit fewer than " 10", so it must start further right for both to end in
        // the same column.
        EXPECT_GT(nine.px, ten.px);
        EXPECT_TRUE(win->windowFlags() & Qt::WindowStaysOnTopHint) << "the window stays on top from now on";
        EXPECT_EQ(win->lblMsg->Caption(), QStringLiteral("   ESC キーを押せば，終了"));
        EXPECT_TRUE(win->lblNo->isVisible());
        // The number box starts empty at the first choice.
        EXPECT_EQ(win->txtNo->Text(), QString());
        qm::End();
    });
    Play(script);
}

TEST_F(BunchsumRun, WavePicturesFillTheColumnAboveTheSumAndTheNumberRow)
{
    Script script;
    ThroughIntroduction(script);
    script.when([this] { return Choosing(*win); }, [this] {
        // SumPicture is also an index into picW, so the loop walks from picture 2 down to the sum
        // picture.
        for (int n = 2; n <= SumPicture; ++n) {
            const QRect above = win->picW[static_cast<std::size_t>(n - 1)]->geometry();
            const QRect here = win->picW[static_cast<std::size_t>(n)]->geometry();
            EXPECT_EQ(here.left(), above.left()) << n;
            // QRect::bottom() is top + height − 1, so bottom() + 1 is the first row below. The sum
            // picture's top is bottom() + 3, which leaves a gap of two rows.
            EXPECT_EQ(here.top(), above.bottom() + 1 + (n == SumPicture ? 2 : 0)) << n;
        }
        const QRect sum = win->picW[SumPicture]->geometry();
        EXPECT_LT(sum.bottom(), win->txtNo->y()) << "the sum runs into the number row";
        EXPECT_LT(sum.right(), win->txtB->x()) << "the explanation would cover the pictures";
        qm::End();
    });
    Play(script);
}

// Whatever the order and however chosen, the fifteen waves add up to the packet:
// at x = 0 all of them are in phase, so the peak is the sum of the amplitudes.
TEST_F(BunchsumRun, AddingAllWavesInAnyOrderBuildsThePacketPeakedInTheMiddle)
{
    std::vector<int> ascending(15);
    std::iota(ascending.begin(), ascending.end(), 1);
    const std::vector<int> descending(ascending.rbegin(), ascending.rend());
    const std::vector<int> shuffled{8, 1, 15, 3, 12, 7, 9, 2, 14, 5, 11, 6, 13, 4, 10};
    struct Case {
        const char* name;
        // A reference is enough here: the orders live until the end of the test, longer than every
        // case.
        const std::vector<int>& order;
        By by;
    };
    const Case cases[] = {{"ascending, typed", ascending, By::Typing},
                          {"descending, clicked", descending, By::Clicking},
                          {"shuffled, typed", shuffled, By::Typing},
                          {"shuffled, clicked", shuffled, By::Clicking}};
    // At x = 0 every cosine is 1, so the expected peak is the plain sum of the fifteen amplitudes.
    double peak = 0;
    for (int n = 1; n <= 15; ++n)
        peak += bunchsum::WaveAmp(n);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        ThroughIntroduction(script);
        AddWaves(script, *win, c.order, c.by);
        script.when([this] { return Explaining(*win); }, [this, peak] {
            ASSERT_TRUE(win->sum);
            EXPECT_EQ(win->sum->addedCount(), 15);
            // Point 100 is x = 0.
            EXPECT_NEAR(win->sum->sumWave()[100], peak, 1e-12);
            qm::Surface& s = win->picW[SumPicture]->surface();
            // The pixel at the height of the peak must be in the sum's white, checked with the
            // same negated value convention as the wave pictures.
            EXPECT_TRUE(ColourNear(s.image(), PixelOf(s, 100, -peak), bunchsum::SumWhite));
            EXPECT_TRUE(Texts(s).contains(QStringLiteral("  重ね合わせ")));
            for (int n = 1; n <= 15; ++n)
                EXPECT_GT(CountColour(win->picW[static_cast<std::size_t>(n)]->surface().image(),
                                      bunchsum::AddedWaveMagenta), 0) << "wave " << n << " is not magenta";
            EXPECT_TRUE(win->txtB->toPlainText().contains(QStringLiteral(" ･･･ これが，波束です。")));
            EXPECT_EQ(win->lblMsg->Caption(), QStringLiteral("Enter キーを押すと，初期画面に戻ります."));
            // Completing the sum chimes, and no choice along the way was refused.
            EXPECT_TRUE(Chimed());
            EXPECT_EQ(Dings(), 0);
            qm::End();
        });
        Play(script);
        // Each case restarts, so the next order starts from an empty sum.
        Restart();
    }
}

TEST_F(BunchsumRun, SumShowsExactlyTheWavesAddedSoFar)
{
    Script script;
    ThroughIntroduction(script);
    AddWaves(script, *win, {8}, By::Typing);
    script.when([this] { return Choosing(*win); }, [this] {
        qm::Surface& s = win->picW[SumPicture]->surface();
        // Wave 8 alone: cos x with amplitude 1, so 1 in the middle and −1 at x = ±π.
        EXPECT_TRUE(ColourNear(s.image(), PixelOf(s, 100, -1), bunchsum::SumWhite));
        // Point 125 is x = 125·4π/100 − 4π = π, where wave 8 is at −1. As with the middle, the
        // value is passed negated.
        EXPECT_TRUE(ColourNear(s.image(), PixelOf(s, 125, 1), bunchsum::SumWhite));
        Submit(*win, QStringLiteral("7"));
    });
    script.when([this] { return Choosing(*win); }, [this] {
        qm::Surface& s = win->picW[SumPicture]->surface();
        // Adding wave 7 raises the middle to exp(−(0.15/0.7)²) + 1 ≈ 0.955 + 1 = 1.955.
        const double middle = bunchsum::WaveAmp(7) + 1;
        EXPECT_TRUE(ColourNear(s.image(), PixelOf(s, 100, -middle), bunchsum::SumWhite));
        // The tolerance of 1 is tight enough that a leftover white pixel at the old height of 1 is
        // caught.
        EXPECT_FALSE(ColourNear(s.image(), PixelOf(s, 100, -1), bunchsum::SumWhite, 1)) << "the old sum stayed";
        qm::End();
    });
    Play(script);
}

// A refused choice rings and leaves the text as typed for the student to mend.
TEST_F(BunchsumRun, ChoicesThatAreNoNewWaveOnlyDing)
{
    // Empty, too small, too large, too long for a long, and wave 8, which is already added.
    const char* refused[] = {"", "0", "16", "99999999999", "8"};
    Script script;
    ThroughIntroduction(script);
    AddWaves(script, *win, {8}, By::Typing);
    int dings = 0;
    for (const char* text : refused) {
        script.when([this] { return Choosing(*win); }, [this, text, &dings] {
            // The ding count is taken just before submitting, so the check that follows expects
            // exactly one more.
            dings = Dings();
            // The box is cleared first, so it holds only the refused text and the check can
            // compare the whole text.
            win->txtNo->clear();
            Submit(*win, QString::fromLatin1(text));
        });
        script.when([this] { return Choosing(*win); }, [this, text, &dings] {
            SCOPED_TRACE(text);
            EXPECT_EQ(Dings(), dings + 1);
            EXPECT_EQ(win->txtNo->Text(), QString::fromLatin1(text));
            EXPECT_EQ(win->sum->addedCount(), 1);
        });
    }
    // then runs after the earlier steps, so the program ends only once every refused choice has
    // been checked.
    script.then([] { qm::End(); });
    Play(script);
}

TEST_F(BunchsumRun, OnlyDigitsCanBeTypedIntoTheNumberBox)
{
    Script script;
    ThroughIntroduction(script);
    script.when([this] { return Choosing(*win); }, [this] {
        // Of "a-1.x +2", only the digits 1 and 2 reach the box.
        qmtest::Type(win.get(), QStringLiteral("a-1.x +2"));
        EXPECT_EQ(win->txtNo->Text(), QStringLiteral("12"));
        qmtest::Key(win.get(), Qt::Key_Backspace);
        EXPECT_EQ(win->txtNo->Text(), QStringLiteral("1"));
        qm::End();
    });
    Play(script);
}

// While a chosen wave is traced, neither a click nor typing chooses another one.
TEST_F(BunchsumRun, ChoicesWhileAWaveIsTracedAreIgnored)
{
    Script script;
    ThroughIntroduction(script);
    AddWaves(script, *win, {3}, By::Clicking);
    // Clicking wave 3 leaves its number in the box while it is traced; the later click and the
    // typed 9 must change neither the box nor the sum.
    script.when([this] { return win->inputLocked; }, [this] {
        qmtest::Click(win->picW[5]);
        qmtest::Type(win.get(), QStringLiteral("9"));
        EXPECT_EQ(win->txtNo->Text(), QStringLiteral("3"));
    });
    script.when([this] { return Choosing(*win); }, [this] {
        EXPECT_TRUE(win->sum->IsAdded(3));
        EXPECT_FALSE(win->sum->IsAdded(5));
        EXPECT_EQ(win->sum->addedCount(), 1);
        // The box is empty again once the traced wave is added and choosing resumes.
        EXPECT_EQ(win->txtNo->Text(), QString());
        // The sum's own picture is no wave to choose.
        qmtest::Click(win->picW[SumPicture]);
        EXPECT_EQ(win->sum->addedCount(), 1);
        // Clicking the sum picture must not lock input, as choosing a wave does.
        EXPECT_FALSE(win->inputLocked);
        qm::End();
    });
    Play(script);
}

TEST_F(BunchsumRun, EnterAfterTheExplanationReturnsToTheIntroductionForANewRun)
{
    Script script;
    ThroughIntroduction(script);
    AddWaves(script, *win, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, By::Typing);
    script.when([this] { return Explaining(*win); }, [this] { qmtest::Key(win.get(), Qt::Key_Return); });
    script.when(PromptShown, [this] {
        // The return tears the run down: the explanation and number box are hidden, picW[2] is
        // null again, and picW[1] still exists but is hidden.
        EXPECT_FALSE(win->txtB->isVisible());
        EXPECT_EQ(win->picW[2], nullptr);
        EXPECT_FALSE(win->picW[1]->isVisible());
        EXPECT_FALSE(win->txtNo->isVisible());
        EXPECT_FALSE(win->lblMsg->isVisible());
        for (int i = 1; i <= 9; ++i)
            EXPECT_TRUE(win->lblA[static_cast<std::size_t>(i)]->isVisible()) << i;
        PressOn();
    });
    script.when([this] { return Choosing(*win); }, [this] {
        // Wave 8 no longer shows magenta, so the pictures start afresh along with the sum.
        EXPECT_EQ(win->sum->addedCount(), 0) << "the second run starts with an empty sum";
        EXPECT_EQ(CountColour(win->picW[8]->surface().image(), bunchsum::AddedWaveMagenta), 0);
        qm::End();
    });
    Play(script);
}

TEST_F(BunchsumRun, EscapeOrTheMessageEndsARun)
{
    enum How { Escape, ClickOnMessage };
    for (const How how : {Escape, ClickOnMessage}) {
        // The trace prints 0 for Escape and 1 for the click on the message.
        SCOPED_TRACE(how);
        Script script;
        ThroughIntroduction(script);
        AddWaves(script, *win, {4}, By::Typing);
        // One wave is added first, so the program is ended from inside a run, not from the
        // introduction.
        script.when([this] { return Choosing(*win); }, [this, how] {
            if (how == Escape)
                qmtest::Key(win.get(), Qt::Key_Escape);
            else
                qmtest::Click(win->lblMsg);
        });
        Play(script);
        EXPECT_FALSE(win->isVisible());
        Restart();
    }
}

} // namespace
} // namespace bunchsumtest
