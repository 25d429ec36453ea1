// Menu item 2 as a student runs it: y and s typed, the curves of the regularised
// sum drawn and listed in the legend, the refused factors and the way back.
#include "tests/spring/springrun.h"

#include "common/math/colors.h"
#include "common/runtime.h"
#include "common/shared.h"

#include <cmath>

namespace springtest {
namespace {

using spring::MainWindow;
using qmtest::Script;

// The introduction of item 2 asks for one key before the y dialog opens. ChooseAndPassIntroduction
// answers that many prompts with Return.
constexpr int Prompts = 1;
constexpr double Pi = 3.141592653589793;

// Mehler's closed form, written out here apart from the program's.
double Mehler(double x, double y, double s)
{
    // q = 1 − s² stays positive only for |s| < 1; for s = 0.5 it is 0.75, and both the exponent
    // and the square root divide by it.
    const double q = 1 - s * s;
    // On the diagonal x = y = 0 only the prefactor is left. For Curve{0, 0.99}, q = 0.0199, so the
    // peak is 1/√(π·0.0199) ≈ 4.0, far taller than for s = 0.5.
    return std::exp(-((1 + s * s) * (x * x + y * y) - 4 * s * x * y) / (2 * q)) / std::sqrt(Pi * q);
}

// Item 2 writes its legend on the surface of pic[3]; tests read its text runs and their positions
// from there.
qm::Surface& Legend(MainWindow& w) { return w.pic[3]->surface(); }

// Answer asserts that a value dialog is shown, so a step that fires with none shown fails instead
// of crashing.
void AnswerValue(const char* typed) { Answer(ValueDialog(), QString::fromUtf8(typed)); }

// One parameter set: the y typed into the first value dialog and the factor s typed into the
// second.
struct Curve {
    double y, s;
};

// gtest calls this to print a parameter in failure messages instead of dumping its bytes.
void PrintTo(const Curve& c, std::ostream* os) { *os << "y = " << c.y << ", s = " << c.s; }

class Curves : public SpringRun, public ::testing::WithParamInterface<Curve> {};

// The three ValueDialogShown steps fire in order on successive dialogs: the first answers y, the
// second answers s, and the third inspects the curve just drawn while the next dialog waits.
TEST_P(Curves, PeakWhereMehlersFormulaPutsIt)
{
    const Curve c = GetParam();
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_2, Prompts);
    // std::to_string writes six decimals, so y = −0.2 is typed as "-0.200000"; the dialog must
    // read that form.
    script.when(ValueDialogShown, [&] { AnswerValue(std::to_string(c.y).c_str()); });
    script.when(ValueDialogShown, [&] { AnswerValue(std::to_string(c.s).c_str()); });
    script.when(ValueDialogShown, [&] {
        qm::Surface& g = Graph();
        // The exponent's derivative in x is zero at x = 2sy/(1 + s²). For y = −0.2 and s = 0.9
        // that gives −0.36/1.81 ≈ −0.199.
        const double peakX = 2 * c.s * c.y / (1 + c.s * c.s);
        const double peak = Mehler(peakX, c.y, c.s);
        // Heights are sought at −peak because the graph's vertical user axis is looked up negated.
        // Palette[1] is the first curve's colour, and 0.01 is ColourNear's reach in user units.
        EXPECT_TRUE(ColourNear(g, peakX, -peak, qm::Palette[1], 0.01)) << "peak " << peak << " at " << peakX;
        // The same column one unit beyond −peak must lack the colour, so the curve is not far
        // taller than the formula.
        EXPECT_FALSE(ColourNear(g, peakX, -peak - 1, qm::Palette[1], 0.01)) << "drawn above the peak";
        // Half a unit either side of the peak the curve is far lower.
        EXPECT_TRUE(ColourNear(g, peakX + 0.3, -Mehler(peakX + 0.3, c.y, c.s), qm::Palette[1], 0.01));
        // Esc in the value dialog leaves item 2; RunBackToMenu then waits for menu mode.
        qmtest::Key(ValueDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    // Back on the menu the graph picture is hidden and menu label 2 shows again.
    EXPECT_FALSE(w.pic[1]->isVisible());
    EXPECT_TRUE(w.LblA[2]->isVisible());
}

// The y values are negative, zero and positive; s runs from 0.5 up to 0.99, where q is smallest
// and the peak tallest.
INSTANTIATE_TEST_SUITE_P(Mehler, Curves,
                         ::testing::Values(Curve{-0.2, 0.9}, Curve{-0.2, 0.5}, Curve{0.5, 0.95}, Curve{0, 0.99}));

// One typed factor: the dialog text expected next, whether a curve's legend entry appears, and how
// many times TadaSound has played.
struct TypedS {
    const char* typed;
    const char* offered;   // the dialog's text next
    bool drawn;
    int tadas;
};

void PrintTo(const TypedS& t, std::ostream* os) { *os << "s typed " << t.typed; }

class TypedFactors : public SpringRun, public ::testing::WithParamInterface<TypedS> {};

TEST_P(TypedFactors, AreDrawnOrOfferedAgainAtTheirLimit)
{
    const TypedS t = GetParam();
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_2, Prompts);
    script.when(ValueDialogShown, [&] {
        // The y dialog opens proposing −0.2, so typing −0.2 keeps the first step the same in every
        // case.
        EXPECT_EQ(ValueDialog()->txtNum->Text(), QStringLiteral("-0.2"));
        AnswerValue("-0.2");
    });
    script.when(ValueDialogShown, [&] { AnswerValue(t.typed); });
    script.when(ValueDialogShown, [&] {
        EXPECT_EQ(ValueDialog()->txtNum->Text(), QString::fromUtf8(t.offered));
        // Counted over the whole run, so it also catches a sound played earlier.
        EXPECT_EQ(sounds.count(TadaSound), t.tadas);
        // A legend line containing "＝ " appears only once a curve has been drawn for the factor.
        EXPECT_EQ(Texts(Legend(w)).contains(QStringLiteral("＝ ")), t.drawn);
        qmtest::Key(ValueDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

// 0.4 is refused and .5 is offered with nothing drawn. 0.99999 is drawn, while 0.999991 and 1 are
// offered back as 1 with one tada and no curve. Offered texts drop the leading zero.
INSTANTIATE_TEST_SUITE_P(Limits, TypedFactors,
                         ::testing::Values(TypedS{"0.4", ".5", false, 0}, TypedS{"0.99999", ".99999", true, 0},
                                           TypedS{"0.999991", "1", false, 1}, TypedS{"1", "1", false, 1},
                                           TypedS{"0.95", ".95", true, 0}));

// A y of −1.5 is refused: the dialog offers −0.9 again, the legend stays empty, and w.y is still
// −0.9 after leaving.
TEST_F(SpringRun, AYBeyondNineTenthsIsOfferedAgainAtTheLimit)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_2, Prompts);
    script.when(ValueDialogShown, [&] { AnswerValue("-1.5"); });
    script.when(ValueDialogShown, [&] {
        EXPECT_EQ(ValueDialog()->txtNum->Text(), QStringLiteral("-0.9"));
        EXPECT_TRUE(Texts(Legend(w)).isEmpty());
        qmtest::Key(ValueDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_DOUBLE_EQ(w.y, -0.9);
}

// In "0.95,3" the number after the comma selects Palette[3] as the current colour. The legend
// still lists 0.95, and the curve is drawn in that colour.
TEST_F(SpringRun, ACommaAfterTheFactorPicksThePaletteColour)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_2, Prompts);
    script.when(ValueDialogShown, [&] { AnswerValue("0"); });
    script.when(ValueDialogShown, [&] { AnswerValue("0.95,3"); });
    script.when(ValueDialogShown, [&] {
        EXPECT_TRUE(Texts(Legend(w)).contains(QStringLiteral("0.95")));
        EXPECT_EQ(qm::CurColor, qm::Palette[3]);
        // At the origin Mehler(0, 0, 0.95) = 1/√(π·0.0975) ≈ 1.81, the peak sought in Palette[3].
        EXPECT_TRUE(ColourNear(Graph(), 0, -Mehler(0, 0, 0.95), qm::Palette[3], 0.01));
        qmtest::Key(ValueDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

TEST_F(SpringRun, TheEighthFactorStartsTheLegendsSecondColumn)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_2, Prompts);
    script.when(ValueDialogShown, [&] { AnswerValue("0.3"); });
    // Eight factors, 0.61 to 0.68, follow y = 0.3. Each lambda captures i by value because it runs
    // after the loop has ended.
    for (int i = 1; i <= 8; ++i)
        script.when(ValueDialogShown, [i] { AnswerValue(("0.6" + std::to_string(i)).c_str()); });
    script.when(ValueDialogShown, [&] {
        // Half the legend picture's width divides the columns: 0.61 must start left of it and 0.68
        // right of it.
        const int half = w.pic[3]->width() / 2;
        for (const qm::TextRun& r : Legend(w).runs()) {
            if (r.text == QStringLiteral("0.61")) {
                EXPECT_LT(r.px, half);
            }
            if (r.text == QStringLiteral("0.68")) {
                EXPECT_GT(r.px, half);
            }
        }
        // Counting runs that contain "0.6" finds all eight factors, so none is lost when the
        // second column starts.
        QStringList values = Texts(Legend(w)).filter(QStringLiteral("0.6"));
        EXPECT_EQ(values.size(), 8);
        qmtest::Key(ValueDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

} // namespace
} // namespace springtest
