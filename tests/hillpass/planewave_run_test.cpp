// Experiment 1 as a student runs it: heights typed into the dialog, the rates and
// wave labels printed, the filled hill, and the comments offered.
#include "tests/hillpass/hillrun.h"

#include "common/scattering/scattercolors.h"
#include "common/shared.h"
#include "hillpass/hilllayout.h"

namespace hillpasstest {
namespace {

using hillpass::MainWindow;
using qmtest::Script;

// One typed height and what the run must show: typed is the dialog text, V0 the height the window
// then holds, and R and T the reflection and transmission percentages exactly as printed. V0 can
// differ from the typed text, as the "0.5" case stored as 0.4999 shows.
struct TypedHeight {
    const char* typed;
    double V0;   // the height drawn
    const char* R;
    const char* T;
};

class TypedHeights : public HillRun, public ::testing::WithParamInterface<TypedHeight> {};

// Two dialog steps. The first seeds the next draw not above, the opposite of the comment test's
// seeding, and then answers. The second fires when the dialog comes back after the drawing. It
// checks the stored height and the printed rates, and Esc then ends the experiment.
TEST_P(TypedHeights, AreDrawnWithTheirRates)
{
    const TypedHeight c = GetParam();
    Start();
    Script script;
    script.when(DialogShown, [&] {
        SeedNextDrawAbove(false);
        Answer(QString::fromUtf8(c.typed));
    });
    script.when(DialogShown, [&] {
        EXPECT_DOUBLE_EQ(window->V0, c.V0);
        EXPECT_EQ(Reflection(Pic()), QString::fromUtf8(c.R));
        EXPECT_EQ(Transmission(Pic()), QString::fromUtf8(c.T));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

// The rates of the textbook's closed form: T = 1/(1 + V0² sin²(qb) / (4E(E − V0)))
// above the top, with sinh and κ below it.
INSTANTIATE_TEST_SUITE_P(
    FirstRun, TypedHeights,
    ::testing::Values(TypedHeight{"0.3", 0.3, "16.8", "83.2"}, TypedHeight{"0", 0.0, "0.0", "100.0"},
                      TypedHeight{"0.5", 0.4999, "69.2", "30.8"}, TypedHeight{"4", 4.0, "100.0", "0.0"},
                      TypedHeight{"-4", -4.0, "23.2", "76.8"}));

// The first dialog is expected to come preset with the text 0.3 and the scroll bar at 430, and Esc
// leaves it without drawing.
TEST_F(HillRun, TheFirstDialogOffersPointThree)
{
    Start();
    Script script;
    script.when(DialogShown, [] {
        EXPECT_EQ(Dialog()->txtNum->Text(), QStringLiteral("0.3"));
        EXPECT_EQ(Dialog()->hsbNum->Value(), 430);
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

// A height beyond ±4 comes back at the nearest limit, and is drawn once confirmed.
TEST_F(HillRun, HeightsBeyondFourAreOfferedAtTheLimitToConfirm)
{
    Start();
    Script script;
    script.when(DialogShown, [] {
        SeedNextDrawAbove(false);
        // -9 lies beyond the limit, so the dialog comes back without a drawing. The next step
        // therefore sees the clamped text -4.00 and an empty reflection label.
        Answer(QStringLiteral("-9"));
    });
    script.when(DialogShown, [this] {
        EXPECT_EQ(Dialog()->txtNum->Text(), QStringLiteral("-4.00"));
        EXPECT_EQ(Reflection(Pic()), QString());
        // Return confirms the clamped text, which is then drawn like a typed -4, with the same T
        // of 76.8 as the -4 case above.
        PressInDialog(Qt::Key_Return);
    });
    script.when(DialogShown, [this] {
        EXPECT_EQ(window->V0, -4.0);
        EXPECT_EQ(Transmission(Pic()), QStringLiteral("76.8"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

// The hill (or well) is a filled rectangle from x = 0 to 3 between the axis and
// V0; the waves cross it, but most of it stays blue.
TEST_F(HillRun, TheHillIsFilledUnderTheWaves)
{
    Start();
    Script script;
    // A hill and a well are queued on the same script, each as an answer step followed by a check
    // step, so one run of experiment 1 covers both.
    for (double V0 : {1.0, -2.0}) {
        script.when(DialogShown, [V0] {
            SeedNextDrawAbove(false);
            Answer(QString::number(V0));
        });
        script.when(DialogShown, [this, V0] {
            qm::Surface& s = Pic();
            const hillpass::PlaneScale scale{.PicW = s.ScaleWidth(), .PicH = s.ScaleHeight()};
            int blue = 0, all = 0;
            // Samples a grid inside the rectangle: x from 0.1 to about 2.9 and fractions 0.1 to
            // 0.9 of V0, about 29 by 9 points. The waves drawn over the fill cover some points, so
            // only more than three quarters need to be blue.
            for (double x = 0.1; x < 2.95; x += 0.1)
                for (double f = 0.1; f < 0.95; f += 0.1, ++all)
                    blue += s.Point(scale.px1(x), scale.py1(f * V0)) == qm::clBlue;
            EXPECT_GT(blue, all * 3 / 4) << "V0 = " << V0;
            // At half the height, x = -1 and x = 4 lie outside the rectangle and must not be blue,
            // so the fill does not spread past 0..3.
            EXPECT_NE(s.Point(scale.px1(-1), scale.py1(0.5 * V0)), qm::clBlue) << "V0 = " << V0;
            EXPECT_NE(s.Point(scale.px1(4), scale.py1(0.5 * V0)), qm::clBlue) << "V0 = " << V0;
        });
    }
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

// What the picture must label for one height: whether the purple text starts with the reflected
// wave's label, and the first orange run, which is the transmitted wave's coefficient.
struct WaveLabels {
    double V0;
    bool reflectedLabelled;
    const char* transmitted;
};

class WaveLabelsFor : public HillRun, public ::testing::WithParamInterface<WaveLabels> {};

TEST_P(WaveLabelsFor, NameTheWavesThatAreThere)
{
    const WaveLabels c = GetParam();
    Start();
    Script script;
    script.when(DialogShown, [&] {
        SeedNextDrawAbove(false);
        Answer(QString::number(c.V0));
    });
    script.when(DialogShown, [&] {
        // Sorts every text run of the picture by colour. The green runs joined must spell the
        // incident label exactly.
        QStringList green, purple, orange;
        for (const qm::TextRun& r : Pic().runs()) {
            if (r.color == qm::IncidentGreen)
                green << r.text;
            if (r.color == qm::ReflectedPurple)
                purple << r.text;
            if (r.color == qm::TransmittedOrange)
                orange << r.text;
        }
        EXPECT_EQ(green.join(""), QStringLiteral("Aeikx"));
        EXPECT_EQ(purple.join("").startsWith(QStringLiteral("Be-ikx")), c.reflectedLabelled);
        ASSERT_FALSE(orange.isEmpty());
        EXPECT_EQ(orange.first(), QString::fromUtf8(c.transmitted));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

// At 0 and at the tiny 0.005 no reflected label is expected and the transmitted one starts with A.
// At 0.3 and -1 the reflected label leads the purple text and the transmitted one starts with C.
INSTANTIATE_TEST_SUITE_P(Heights, WaveLabelsFor,
                         ::testing::Values(WaveLabels{0.0, false, "A"}, WaveLabels{0.005, false, "A"},
                                           WaveLabels{0.3, true, "C"}, WaveLabels{-1.0, true, "C"}));

// Each band of heights has its comment, once per choice of the experiment;
// heights between the bands have none.
TEST_F(HillRun, EachBandOfHeightsHasItsCommentOnce)
{
    // Each band pairs a height with the line its comment must start with. An empty line1 marks a
    // height between bands, which must offer no comment.
    struct Band { double V0; QString line1; };
    const std::vector<Band> bands{
        {2.0, QStringLiteral("これは，斥力ポテンシャルが非常に強い場合です｡")},
        {1.0, QStringLiteral("これは，斥力ポテンシャルが強い場合です。")},
        {0.3, QStringLiteral("左側の入射波と右側の透過波の位相を比べましょう。")},
        {0.0, QStringLiteral("これは，ポテンシャルが全く無い場合です。")},
        {-0.5, QStringLiteral("これは，引力ポテンシャルの場合です。")},
        {-3.5, QStringLiteral("これは，引力ポテンシャルが 非常に強い場合です。")},
        {0.6, QString()}, {-2.0, QString()}, {2.5, QString()},
    };
    Start();
    Script script;
    QStringList offered;
    // Each height gets two steps. The first is an answer step seeded above, so a comment is due if
    // the height lies in a band. The second fires on either the comment box or the next dialog and
    // records the comment's text or an empty string, so there is exactly one entry per height.
    for (const Band& b : bands) {
        script.when(DialogShown, [b] {
            SeedNextDrawAbove(true);
            Answer(QString::number(b.V0));
        });
        script.when([] { return DialogShown() || Comment(); }, [&offered] {
            qm::CommentBox* box = Comment();
            offered << (box ? Texts(box->picCom->surface()).join("") : QString());
            if (!box)
                return;
            // Every line lies wholly inside the strip.
            qm::Surface& s = box->picCom->surface();
            // The height of an "A" serves as the line height. Each run's y plus that height must
            // not pass the strip's bottom, ScaleTop plus ScaleHeight.
            const double lineHeight = s.TextHeight(QStringLiteral("A"));
            for (const qm::TextRun& r : s.runs())
                EXPECT_LE(r.y + lineHeight, s.ScaleTop() + s.ScaleHeight()) << r.text.toStdString();
            qmtest::Click(box->cmdOK);
        });
    }
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
    // One entry per band shows that no height skipped its step or produced a second comment.
    ASSERT_EQ(offered.size(), qsizetype(bands.size()));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].line1.isEmpty())
            EXPECT_EQ(offered[i], QString()) << "V0 = " << bands[i].V0;
        else
            EXPECT_TRUE(offered[i].startsWith(bands[i].line1)) << "V0 = " << bands[i].V0 << ": " << offered[i].toStdString();
    }
}

} // namespace
} // namespace hillpasstest
