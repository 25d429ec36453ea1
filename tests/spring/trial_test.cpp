// Menu item 1 as a student runs it: energies and parities typed, the curves
// drawn over the parabola, the ding of a runaway, the clear button and the way
// back to the menu.
#include "tests/spring/springrun.h"

#include "common/math/colors.h"
#include "common/math/numtext.h"
#include "common/runtime.h"
#include "common/shared.h"

#include <cmath>

namespace springtest {
namespace {

using spring::MainWindow;
using qmtest::Script;

// The first visit to item 1 asks for three keys; a later visit asks for one, as the cancel test
// below uses.
constexpr int FirstVisitPrompts = 3;

// The label rows of the tries are half a unit apart from the top of the graph.
double LabelRowY(qm::Surface& g, int tryNo) { return g.ScaleTop() + 0.5 * (tryNo + 1); }

// Returns the first run whose text matches exactly, or null. The pointer refers into s.runs() and
// is read before the next step redraws the surface.
const qm::TextRun* RunOf(const qm::Surface& s, const QString& text)
{
    for (const qm::TextRun& r : s.runs())
        if (r.text == text)
            return &r;
    return nullptr;
}

// Clicks the parity label in the energy dialog: index 0 is even and 1 is odd.
void ChooseParity(long parity)
{
    qm::NumOptDialog* d = EnergyDialog();
    ASSERT_NE(d, nullptr);
    qmtest::Click(d->lblEvenOdd[std::size_t(parity)]);
}

// One trial: the energy typed and its parity, the dings expected, and the baseline and point where
// the drawn curve is checked.
struct Trial {
    const char* typed;
    const char* labelled; // the energy in the try's label
    long parity;          // 0 even, 1 odd
    int dings;
    double level;         // the baseline drawn, dotted, out to the right edge
    double xChecked;      // where the curve is checked against the eigenfunction; NaN: not checked
    double psiThere;      // the normalised eigenfunction there (ψ(0) = 1 even, ψ'(0) = 2 odd)
};

void PrintTo(const Trial& t, std::ostream* os) { *os << t.typed << (t.parity ? " odd" : " even"); }

class Trials : public SpringRun, public ::testing::WithParamInterface<Trial> {};

TEST_P(Trials, DieAwayAtAnEigenvalueAndRingWhenTheyRunAway)
{
    const Trial t = GetParam();
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_1, FirstVisitPrompts);
    script.when(EnergyDialogShown, [&] {
        // The first energy dialog proposes 1.48, the value offered before anything is typed.
        EXPECT_EQ(EnergyDialog()->txtNum->Text().trimmed(), QStringLiteral("1.48"));
        ChooseParity(t.parity);
        Answer(EnergyDialog(), QString::fromUtf8(t.typed));
    });
    script.when(EnergyDialogShown, [&] {
        qm::Surface& g = Graph();
        EXPECT_EQ(sounds.count(DingSound), t.dings);
        // The label is ": " followed by the energy as the program writes it, so "8" is labelled
        // "8.0".
        const qm::TextRun* label = RunOf(g, QStringLiteral(": ") + QString::fromUtf8(t.labelled));
        ASSERT_NE(label, nullptr) << Texts(g).join(QLatin1Char('|')).toStdString();
        // The first try's label lies on row 1, one unit below the top of the scale.
        EXPECT_NEAR(label->y, LabelRowY(g, 1), 1e-9);
        // At x = 4.9, near the right edge, only the dotted baseline should be drawn at −level.
        EXPECT_TRUE(ColourNear(g, 4.9, -t.level, qm::Palette[1], 0.03)) << "no baseline";
        if (!std::isnan(t.xChecked)) {
            // The curve is drawn at level + 4ψ. For 1.5 odd at x = 1, ψ = 2e^(−½) ≈ 1.213, so the
            // colour is sought at −6.35.
            EXPECT_TRUE(ColourNear(g, t.xChecked, -(t.level + 4 * t.psiThere), qm::Palette[1], 0.03));
            // Nothing of the curve a unit above it.
            EXPECT_FALSE(ColourNear(g, t.xChecked, -(t.level + 4 * t.psiThere + 1), qm::Palette[1], 0.03));
        }
        // After drawing, the dialog proposes the energy just typed.
        EXPECT_DOUBLE_EQ(qm::Val(EnergyDialog()->txtNum->Text().toStdString()), std::atof(t.typed));
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

const double NaN = std::nan("");

// 1.48 odd dings yet is still checked at x = 1, since it runs away only far out. 1.45, 1.6 and odd
// 0.5 run away and are not checked. 8 is labelled "8.0" over the 7.5 baseline.
INSTANTIATE_TEST_SUITE_P(
    HarmonicLevels, Trials,
    ::testing::Values(Trial{"1.5", "1.5", 1, 0, 1.5, 1.0, 2 * std::exp(-0.5)},   // 2x·e^(−x²/2)
                      Trial{"0.5", "0.5", 0, 0, 0.5, 1.0, std::exp(-0.5)},       // e^(−x²/2)
                      Trial{"2.5", "2.5", 0, 0, 2.5, 0.0, 1.0},                  // starts at ψ(0) = 1
                      Trial{"1.48", "1.48", 1, 1, 1.5, 1.0, 2 * std::exp(-0.5)},  // near the level it runs away only far out
                      Trial{"1.45", "1.45", 1, 1, 1.5, NaN, 0},
                      Trial{"0.5", "0.5", 1, 1, 0.5, NaN, 0},                    // the odd solution has no level at 0.5
                      Trial{"1.6", "1.6", 1, 1, 1.5, NaN, 0},
                      Trial{"8", "8.0", 0, 1, 7.5, NaN, 0}));

struct Refused {
    const char* typed;
    const char* offered;
};

class RefusedEnergies : public SpringRun, public ::testing::WithParamInterface<Refused> {};

// An energy off the picture is offered again at its nearest limit, with no label and no ding.
TEST_P(RefusedEnergies, AreOfferedAgainAtTheNearestLimitAndNotDrawn)
{
    const Refused r = GetParam();
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_1, FirstVisitPrompts);
    script.when(EnergyDialogShown, [&] { Answer(EnergyDialog(), QString::fromUtf8(r.typed)); });
    script.when(EnergyDialogShown, [&] {
        EXPECT_EQ(EnergyDialog()->txtNum->Text().trimmed(), QString::fromUtf8(r.offered));
        // Any text starting with ": " would be a try's label, so none may exist.
        for (const QString& text : Texts(Graph()))
            EXPECT_FALSE(text.startsWith(QStringLiteral(": "))) << "a refused energy was labelled";
        EXPECT_EQ(sounds.count(DingSound), 0);
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    // After leaving, E holds the offered limit: "9" ends as 8, and "0.05" as 0.1.
    EXPECT_DOUBLE_EQ(window->E, std::atof(r.offered));
}

INSTANTIATE_TEST_SUITE_P(OffThePicture, RefusedEnergies,
                         ::testing::Values(Refused{"9", "8"}, Refused{"0.05", ".1"}, Refused{"0", ".1"},
                                           Refused{"80", "8"}));

// Five tries at 0.5 show the clear button only after the fifth. Clicking it empties the graph, and
// the next try is labelled on row 1 in Palette[1].
TEST_F(SpringRun, TheClearButtonComesAfterFourTriesAndStartsTheLabelsAndColoursAfresh)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_1, FirstVisitPrompts);
    for (int i = 1; i <= 5; ++i)
        script.when(EnergyDialogShown, [&, i] {
            EXPECT_FALSE(w.cmdCls->isVisible()) << "before try " << i;
            Answer(EnergyDialog(), QStringLiteral("0.5"));
        });
    script.when(EnergyDialogShown, [&] {
        // After five tries the current colour has moved on from the first try's colour.
        EXPECT_NE(qm::CurColor, qm::Palette[1]);
        ASSERT_TRUE(w.cmdCls->isVisible());
        qmtest::Click(w.cmdCls);
    });
    // Waiting also for the button to vanish keeps this step from running before the clear has
    // taken effect.
    script.when([&] { return EnergyDialogShown() && !w.cmdCls->isVisible(); }, [&] {
        EXPECT_EQ(RunOf(Graph(), QStringLiteral(": 0.5")), nullptr) << "the graph was not cleared";
        Answer(EnergyDialog(), QStringLiteral("2.5"));
    });
    script.when(EnergyDialogShown, [&] {
        const qm::TextRun* label = RunOf(Graph(), QStringLiteral(": 2.5"));
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(label->y, LabelRowY(Graph(), 1), 1e-9);
        EXPECT_EQ(qm::CurColor, qm::Palette[1]);
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

// Three tries are labelled on rows 1, 2 and 3, at ScaleTop + 1, 1.5 and 2.
TEST_F(SpringRun, TriesAreLabelledDownwardsHalfAUnitApart)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_1, FirstVisitPrompts);
    const char* typed[] = {"1.5", "2.5", "3.5"};
    for (const char* e : typed)
        script.when(EnergyDialogShown, [e] { Answer(EnergyDialog(), QString::fromUtf8(e)); });
    script.when(EnergyDialogShown, [&] {
        for (int i = 0; i < 3; ++i) {
            const qm::TextRun* label = RunOf(Graph(), QStringLiteral(": ") + QString::fromUtf8(typed[i]));
            ASSERT_NE(label, nullptr) << Texts(Graph()).join(QLatin1Char('|')).toStdString();
            EXPECT_NEAR(label->y, LabelRowY(Graph(), i + 1), 1e-9);
        }
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

// Esc leaves for the menu with the graph hidden and the menu's page caption. A second visit needs
// one key, proposes the last energy 2.7, and still shows earlier texts on the graph.
TEST_F(SpringRun, CancelReturnsToTheMenuAndALaterVisitAsksForOneKeyOnly)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_1, FirstVisitPrompts);
    script.when(EnergyDialogShown, [&] { Answer(EnergyDialog(), QStringLiteral("2.7")); });
    script.when(EnergyDialogShown, [&] { qmtest::Key(EnergyDialog(), Qt::Key_Escape); });
    script.when([&] { return w.Mode == MainWindow::MenuMode; }, [&] {
        EXPECT_TRUE(w.LblA[1]->isVisible());
        EXPECT_FALSE(w.pic[1]->isVisible());
        EXPECT_EQ(w.lblpage->Caption(), QStringLiteral("p. 112～126."));
    });
    // These steps are appended after the menu check and run only once it has passed.
    ChooseAndPassIntroduction(script, w, Qt::Key_1, 1);
    script.when(EnergyDialogShown, [&] {
        EXPECT_EQ(EnergyDialog()->txtNum->Text().trimmed(), QStringLiteral("2.7"));
        EXPECT_FALSE(Texts(Graph()).isEmpty());
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_FALSE(qm::Ended());
}

// Closing the dialog through the window system leaves like Esc: back to the menu, and the program
// does not end.
TEST_F(SpringRun, ClosingTheEnergyDialogByTheWindowSystemLeavesLikeCancel)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_1, FirstVisitPrompts);
    script.when(EnergyDialogShown, [] { EnergyDialog()->close(); });
    ASSERT_TRUE(RunBackToMenu(script));
    EXPECT_FALSE(qm::Ended());
    EXPECT_EQ(w.Mode, MainWindow::MenuMode);
}

TEST_F(SpringRun, TheArrowKeyTurnsTheThirdTryEven)
{
    MainWindow& w = Start();
    Script script;
    ChooseAndPassIntroduction(script, w, Qt::Key_1, FirstVisitPrompts);
    // Return accepts the proposed 1.48 unchanged as the first try.
    script.when(EnergyDialogShown, [] { qmtest::Key(EnergyDialog(), Qt::Key_Return); });
    script.when(EnergyDialogShown, [] { Answer(EnergyDialog(), QStringLiteral("1.5")); });
    script.when(EnergyDialogShown, [] {
        EnergyDialog()->txtNum->clear();
        qmtest::Type(EnergyDialog(), QStringLiteral("0.5"));
        // Left in the dialog turns the parity to even, so the third try at 0.5 is e^(−x²/2). At x
        // = 1 it is drawn at 0.5 + 4e^(−½) ≈ 2.93 in Palette[3].
        qmtest::Key(EnergyDialog(), Qt::Key_Left);
        qmtest::Key(EnergyDialog(), Qt::Key_Return);
    });
    script.when(EnergyDialogShown, [&] {
        EXPECT_EQ(qm::Parity, 0);
        EXPECT_EQ(sounds.count(DingSound), 1);
        EXPECT_TRUE(ColourNear(Graph(), 1.0, -(0.5 + 4 * std::exp(-0.5)), qm::Palette[3], 0.03));
        qmtest::Key(EnergyDialog(), Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

} // namespace
} // namespace springtest
