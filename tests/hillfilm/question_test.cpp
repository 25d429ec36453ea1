// From the introduction to the film: the key that starts the program, the question
// of V0/E with its limits and sounds, and its cancel.
#include "tests/hillfilm/hillfilmrun.h"

#include "common/numtextbox.h"
#include "common/math/numtext.h"
#include "hillfilm/filmmodel.h"

#include <cmath>

namespace hillfilmtest {
namespace {

using qmtest::Script;

// Each key gets a fresh program, because cancelling the question ends it; TearDown and SetUp at
// the loop's end reset the fixture for the next key.
TEST_F(HillfilmRun, TheIntroductionAsksForAKeyInBlueAndAnyKeyBringsTheQuestion)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) {
        SCOPED_TRACE(key);
        hillfilm::MainWindow& w = Start();
        Script script;
        script.when([&] { return w.awaitingKey; }, [&] {
            const QString prompt = QStringLiteral("どれかのキーを押してください。");
            bool found = false;
            // The prompt must appear as one whole run, so that its colour can be checked as blue
            // (0, 0, 255).
            for (const qm::TextRun& r : Form().runs())
                if (r.text == prompt) {
                    found = true;
                    EXPECT_EQ(r.color, qm::RGB(0, 0, 255));
                }
            EXPECT_TRUE(found);
            EXPECT_TRUE(Texts(Form()).contains(QStringLiteral("　これを 「トンネル効果」 と呼びます。")));
            // While the key is awaited, the start button is hidden and the end button is shown.
            EXPECT_FALSE(w.cmd[0]->isVisible());
            EXPECT_TRUE(w.cmd[2]->isVisible());
            // Neither Space nor Enter may reach the end button.
            qmtest::Key(&w, key);
        });
        script.when(DialogShown, [&] {
            EXPECT_FALSE(qm::Ended());
            EXPECT_FALSE(Texts(Form()).contains(QStringLiteral("どれかのキーを押してください。")));
            EXPECT_EQ(Dialog()->txtNum->Text(), QStringLiteral("1.20"));
            EXPECT_EQ(Dialog()->hsbNum->Value(), 520);
            EXPECT_TRUE(Texts(Dialog()->pic->surface()).contains(QStringLiteral("ポテンシャルの山の高さ")));
            // Esc cancels the question, which ends the program; the test then checks for that end.
            qmtest::Key(Dialog(), Qt::Key_Escape);
        });
        ASSERT_TRUE(Play(script, [] { return false; }));
        EXPECT_TRUE(qm::Ended()) << "a cancelled question ends the program";
        TearDown();
        SetUp();
    }
}

TEST_F(HillfilmRun, AClickOnTheWindowAlsoEndsTheKeyWait)
{
    hillfilm::MainWindow& w = Start();
    Script script;
    // A mouse click on the window stands in for a key here.
    script.when([&] { return w.awaitingKey; }, [&] { qmtest::Click(&w); });
    bool asked = false;
    script.when(DialogShown, [&] {
        asked = true;
        qmtest::Key(Dialog(), Qt::Key_Escape);
    });
    EXPECT_TRUE(Play(script, [] { return false; }));
    EXPECT_TRUE(asked);
}

TEST_F(HillfilmRun, EscAtTheKeyWaitEndsTheProgram)
{
    hillfilm::MainWindow& w = Start();
    Script script;
    script.when([&] { return w.awaitingKey; }, [&] { qmtest::Key(&w, Qt::Key_Escape); });
    Play(script, [] { return false; });
    EXPECT_TRUE(qm::Ended());
    // Esc ends the program before any question is made, so no dialog exists.
    EXPECT_EQ(Dialog(), nullptr);
}

// One typed ratio, with what the question does with it and the text shown after "＝ " once the
// value is accepted.
struct Ratio {
    const char* typed;
    double asked;            // the ratio the question comes back with, or NaN when accepted at once
    const char* sound;       // the sound of a clamp
    const char* bottomLine;  // V0/E under the film
};

class RatioTyped : public HillfilmRun, public ::testing::WithParamInterface<Ratio> {};

TEST_P(RatioTyped, IsAcceptedWithinFourOrAskedAgainAtTheNearerLimitWithItsSound)
{
    const Ratio c = GetParam();
    hillfilm::MainWindow& w = Start();
    Script script;
    script.when([&] { return w.awaitingKey; }, [&] { qmtest::Key(&w, Qt::Key_Space); });
    script.when(DialogShown, [&] { Answer(QString::fromUtf8(c.typed)); });
    // Only a clamped entry gets this second step, which checks the limit (two decimals) and the
    // clamp's sound, then accepts it with Return.
    if (!std::isnan(c.asked))
        script.when(DialogShown, [&] {
            EXPECT_EQ(Dialog()->txtNum->Text(), QString::fromStdString(qm::Format(c.asked, "#0.00")));
            EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
            qmtest::Key(Dialog(), Qt::Key_Return);
        });
    // The run is complete once the start button shows, that is, once a value has been accepted.
    ASSERT_TRUE(Play(script, [&] { return w.cmd[0]->isVisible(); }));
    if (std::isnan(c.asked)) {
        // An entry accepted at once plays no sound.
        EXPECT_EQ(sounds, std::vector<std::string>{});
    }
    EXPECT_EQ(TextAfter(Form(), QStringLiteral("＝ ")), QString::fromUtf8(c.bottomLine));
    EXPECT_TRUE(w.cmd[1]->isHidden()) << "no re-run before the film has started";
    EXPECT_FALSE(w.grph->isHidden());
}

// NaN never equals itself, so this marker is tested with std::isnan rather than ==.
const double accepted = std::nan("");

// 4 and −4 pass as they stand; "4.01" and "250" come back at 4 with "service-login", and "−5"
// comes back at −4 with "complete".
INSTANTIATE_TEST_SUITE_P(
    Ratios, RatioTyped,
    ::testing::Values(Ratio{"4", accepted, "", "4.000"}, Ratio{"-4", accepted, "", "-4.000"},
                      Ratio{"1.5", accepted, "", "1.500"}, Ratio{"0", accepted, "", "0.000"},
                      Ratio{"4.01", 4, "service-login", "4.000"}, Ratio{"-5", -4, "complete", "-4.000"},
                      Ratio{"250", 4, "service-login", "4.000"}));

} // namespace
} // namespace hillfilmtest
