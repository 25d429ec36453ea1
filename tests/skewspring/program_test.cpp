// skewspring as a student runs it: the introduction and its A, trial energies
// drawn on the anharmonic potential, the listed but undrawn ones, and the ways
// back to a new graph, to the introduction and out of the program.
#include "tests/skewspring/skewrun.h"

#include "common/math/colors.h"
#include "common/math/numtext.h"
#include "common/runtime.h"
#include "common/shared.h"

#include <cmath>

namespace skewtest {
namespace {

using qmtest::Script;

// How many entries of texts equal t exactly.
int Count(const QStringList& texts, const QString& t) { return int(texts.count(t)); }

TEST_F(SkewRun, TheFirstIntroductionPausesTwiceThenAsksForAOfferingTwoHundredths)
{
    Script script;
    PressAnyKey(script, 2);
    script.when(ADialogShown, [&] {
        EXPECT_EQ(ADialog()->txtNum->Text(), QStringLiteral("0.02"));
        // The scroll bar counts in hundredths: 0.02 shows as 2.
        EXPECT_EQ(ADialog()->hsbNum->Value(), 2);
        qmtest::Key(ADialog(), Qt::Key_Escape);
    });
    Run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(qm::Ended()) << "Cancel in the A dialog ends the program";
}

struct TypedA {
    const char* typed;
    const char* offered;   // the dialog's text when it asks again
};

class RefusedCoefficients : public SkewRun, public ::testing::WithParamInterface<TypedA> {};

TEST_P(RefusedCoefficients, AreOfferedAgainAtTheNearestLimitOnAPromptOfTheirOwn)
{
    const TypedA a = GetParam();
    Script script;
    PressAnyKey(script, 2);
    // The out-of-range text goes in whole, as a paste would; the second handler runs when the
    // dialog is shown again.
    script.when(ADialogShown, [&] { Answer(ADialog(), QString::fromUtf8(a.typed)); });
    script.when(ADialogShown, [&] {
        EXPECT_EQ(ADialog()->txtNum->Text(), QString::fromUtf8(a.offered));
        // The prompt text appears twice on the graph: the first request and the one made for the
        // retry.
        EXPECT_EQ(Count(Texts(Graph()), QStringLiteral(" を指定してください: ")), 2);
        qmtest::Key(ADialog(), Qt::Key_Escape);
    });
    Run(script);
    EXPECT_TRUE(script.done());
    // The window already holds the clamped value though the retry was cancelled: typing 2.5 leaves
    // QuarticA at 2.0.
    EXPECT_DOUBLE_EQ(window->QuarticA, std::atof(a.offered));
}

// A negative coefficient can only come as a whole text (a paste), never by keys.
INSTANTIATE_TEST_SUITE_P(OutsideZeroToTwo, RefusedCoefficients,
                         ::testing::Values(TypedA{"2.5", "2.00"}, TypedA{"-1", "0.00"}, TypedA{"-0.001", "0.00"},
                                           TypedA{"99999999", "2.00"}));

struct Trial {
    const char* A;
    const char* E;
    // 0 for even, 1 for odd; it also indexes the dialog's parity labels.
    long parity;
    // How many bell sounds the trial should ring, one for a curve that runs away.
    int dings;
    double level;   // the baseline the trial is drawn on
    double psiAt1;  // ψ(1) of the eigenfunction (ψ(0) = 1 even, ψ'(0) = 2 odd); NaN: not checked
};

// GoogleTest prints a parameter through this, so a failure names A, E and the parity.
void PrintTo(const Trial& t, std::ostream* os) { *os << "A = " << t.A << ", E = " << t.E << (t.parity ? " odd" : " even"); }

class Trials : public SkewRun, public ::testing::WithParamInterface<Trial> {};

TEST_P(Trials, AreDrawnOnTheirLevelAndRingWhenTheyRunAway)
{
    const Trial t = GetParam();
    Script script;
    FirstIntroduction(script, QString::fromUtf8(t.A));
    script.when(EnergyDialogShown, [&] {
        // Before any trial the energy dialog offers .51, possibly with leading space.
        EXPECT_EQ(EnergyDialog()->txtNum->Text().trimmed(), QStringLiteral(".51"));
        qmtest::Click(EnergyDialog()->lblEvenOdd[std::size_t(t.parity)]);
        Answer(EnergyDialog(), QString::fromUtf8(t.E));
    });
    script.when(EnergyDialogShown, [&] {
        skewspring::MainWindow& w = *window;
        qm::Surface& g = Graph();
        EXPECT_EQ(sounds.count(DingSound), t.dings);
        EXPECT_TRUE(Texts(g).contains(QStringLiteral(" ＝ ") + QString::fromStdString(qm::FixNumStr(t.E))));
        // The baseline is sought at x = 3.9, near the right edge, in Palette[1] within one pixel.
        EXPECT_TRUE(ColourNear(g, w.map.px(3.9), w.map.py(t.level), qm::Palette[1], 1)) << "no baseline";
        if (!std::isnan(t.psiAt1)) {
            // The curve is drawn at level + 4ψ: for the harmonic ground state ψ(1) = e^−½ ≈ 0.607,
            // so y ≈ 0.5 + 2.43 = 2.93; the next line finds no curve one unit higher, which pins
            // the scale of 4.
            EXPECT_TRUE(ColourNear(g, w.map.px(1), w.map.py(t.level + 4 * t.psiAt1), qm::Palette[1], 2));
            EXPECT_FALSE(ColourNear(g, w.map.px(1), w.map.py(t.level + 4 * t.psiAt1 + 1), qm::Palette[1], 2));
        }
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    // With a trial drawn, Cancel leads to a fresh graph, not to the introduction.
    script.when(EnergyDialogShown, [&] {
        EXPECT_FALSE(Texts(Graph()).contains(QStringLiteral(" ＝ ") + QString::fromStdString(qm::FixNumStr(t.E))));
        // End stops the program, so Run returns.
        qm::End();
    });
    Run(script);
    EXPECT_TRUE(script.done());
}

// Marks a psiAt1 that the test does not check.
const double NaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Levels, Trials,
    ::testing::Values(Trial{"0", "0.5", 0, 0, 0.5, std::exp(-0.5)},      // the harmonic ground state
                      Trial{"0", "1.5", 1, 0, 1.5, 2 * std::exp(-0.5)},  // and its first excited state
                      Trial{"0.02", "0.51", 0, 1, 1.5, NaN},             // below the ground state, on 1.5
                      Trial{"0.02", "0.52", 0, 1, 1.5, NaN},             // above it
                      Trial{"0", "1.51", 1, 1, 2.5, NaN},
                      Trial{"2", "3", 1, 1, 3.5, NaN}));

TEST_F(SkewRun, EnergiesAboveTheGraphOrZeroAreListedButNotDrawn)
{
    Script script;
    FirstIntroduction(script, QStringLiteral("0.02"));
    script.when(EnergyDialogShown, [] { Answer(EnergyDialog(), QStringLiteral("9")); });
    script.when(EnergyDialogShown, [&] {
        // After 9 the dialog offers 8 next.
        EXPECT_EQ(EnergyDialog()->txtNum->Text().trimmed(), QStringLiteral("8"));
        Answer(EnergyDialog(), QStringLiteral("0"));
    });
    script.when(EnergyDialogShown, [&] {
        const QStringList texts = Texts(Graph());
        EXPECT_TRUE(texts.contains(QStringLiteral(" ＝ 9.0")));
        EXPECT_TRUE(texts.contains(QStringLiteral(" ＝ 0.0")));
        EXPECT_EQ(sounds.count(DingSound), 0);
        // 9 would sit on the 9.5 baseline and 0 on 0.5, yet nothing is drawn near 8.5 either, and
        // no bell rings.
        EXPECT_FALSE(ColourNear(Graph(), window->map.px(3.9), window->map.py(8.5), qm::Palette[1], 2));
        qm::End();
    });
    Run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(SkewRun, CancelBeforeAnyTrialReturnsToTheIntroductionWithOnePrompt)
{
    Script script;
    FirstIntroduction(script, QStringLiteral("1"));
    script.when(EnergyDialogShown, [] { qmtest::Key(EnergyDialog(), Qt::Key_Escape); });
    script.when(ADialogShown, [&] {
        // The introduction offers the previous A with two decimals.
        EXPECT_EQ(ADialog()->txtNum->Text(), QStringLiteral("1.00"));
        Answer(ADialog(), QStringLiteral("0.5"));
    });
    // The second introduction pauses once before the energy dialog.
    PressAnyKey(script, 1);
    script.when(EnergyDialogShown, [&] {
        EXPECT_TRUE(Texts(Graph()).contains(QStringLiteral("0.50")));
        qm::End();
    });
    Run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(SkewRun, EscAtAKeyPromptEndsTheProgram)
{
    Script script;
    script.when(PromptShown, [] { qmtest::Key(Prompt(), Qt::Key_Escape); });
    Run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(qm::Ended());
    // Esc at the first prompt ends the program before the A dialog appears.
    EXPECT_FALSE(ADialogShown());
}

TEST_F(SkewRun, ATypedCommaPicksThePaletteColour)
{
    Script script;
    FirstIntroduction(script, QStringLiteral("0"));
    // The number after the comma picks the palette entry, here 4, for the trial at 2.5.
    script.when(EnergyDialogShown, [] { Answer(EnergyDialog(), QStringLiteral("2.5,4")); });
    script.when(EnergyDialogShown, [&] {
        EXPECT_EQ(qm::CurColor, qm::Palette[4]);
        EXPECT_TRUE(ColourNear(Graph(), window->map.px(3.9), window->map.py(2.5), qm::Palette[4], 1));
        qm::End();
    });
    Run(script);
    EXPECT_TRUE(script.done());
}

} // namespace
} // namespace skewtest
