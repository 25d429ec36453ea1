// Experiment 1 as a student runs it: strengths typed into the dialog, the rates
// and wave labels printed, the bar, and the comments offered.
#include "tests/spike/spikerun.h"

#include "common/scattering/scattercolors.h"
#include "common/shared.h"
#include "spike/spikelayout.h"

namespace spiketest {
namespace {

using qmtest::Script;
using spike::MainWindow;

struct TypedStrength {
    const char* typed;
    double U0;
    const char* R;
    const char* T;
    const char* nextShown;   // the dialog's text for the next run
    int nextThumb;           // and its scroll bar, in tenths from −4
};

class TypedStrengths : public SpikeRun, public ::testing::WithParamInterface<TypedStrength> {};

// T = k²/(k² + U0²) with k = 1; a strength beyond ±4 is drawn as typed, and the
// scroll bar shows it at its end.
TEST_P(TypedStrengths, AreDrawnWithTheirRates)
{
    const TypedStrength c = GetParam();
    Start();
    Script script;
    script.when(DialogShown, [&] {
        SeedNextDrawAbove(false);
        Answer(QString::fromUtf8(c.typed));
    });
    script.when(DialogShown, [&] {
        EXPECT_DOUBLE_EQ(window->U0, c.U0);
        EXPECT_EQ(Reflection(Pic()), QString::fromUtf8(c.R));
        EXPECT_EQ(Transmission(Pic()), QString::fromUtf8(c.T));
        EXPECT_EQ(Dialog()->txtNum->Text(), QString::fromUtf8(c.nextShown));
        EXPECT_EQ(Dialog()->hsbNum->Value(), c.nextThumb);
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

INSTANTIATE_TEST_SUITE_P(
    FirstRun, TypedStrengths,
    ::testing::Values(TypedStrength{"-1", -1.0, "50.0", "50.0", "-1", 30},
                      TypedStrength{"0", 0.0, "0.0", "100.0", "0", 40},
                      TypedStrength{"2", 2.0, "80.0", "20.0", "2", 60},
                      TypedStrength{"0.5", 0.5, "20.0", "80.0", "0.5", 45},
                      TypedStrength{"10", 10.0, "99.0", "1.0", "10", 80},
                      TypedStrength{"-25", -25.0, "99.8", "0.2", "-25", 0}));

TEST_F(SpikeRun, TheFirstDialogOffersMinusOne)
{
    Start();
    Script script;
    script.when(DialogShown, [] {
        EXPECT_EQ(Dialog()->txtNum->Text(), QStringLiteral("-1"));
        EXPECT_EQ(Dialog()->hsbNum->Value(), 30);
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

// An empty answer draws nothing and goes back to the menu, as a cancel does.
TEST_F(SpikeRun, AnEmptyAnswerReturnsToTheMenu)
{
    Start();
    Script script;
    script.when(DialogShown, [] { Answer(QString()); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
    EXPECT_EQ(Reflection(Pic()), QString());
    EXPECT_FALSE(window->pic->isVisible());
    EXPECT_TRUE(window->lblA[1]->isVisible());
}

struct WaveLabels {
    double U0;
    bool reflectedLabelled;
    const char* transmitted;
};

class WaveLabelsFor : public SpikeRun, public ::testing::WithParamInterface<WaveLabels> {};

// A e^{ikx}, B e^{−ikx} (left out without a potential), and C e^{ikx} or, without
// a potential, A e^{ikx}.
TEST_P(WaveLabelsFor, NameTheWavesThatAreThere)
{
    const WaveLabels c = GetParam();
    Start();
    Script script;
    script.when(DialogShown, [&] {
        SeedNextDrawAbove(false);
        Answer(QString::number(c.U0));
    });
    script.when(DialogShown, [&] {
        QStringList green, purple, orange;
        for (const qm::TextRun& r : Pic().runs()) {
            if (r.color == qm::IncidentGreen)
                green << r.text;
            if (r.color == qm::ReflectedPurple)
                purple << r.text;
            if (r.color == qm::TransmittedOrange)
                orange << r.text;
        }
        EXPECT_EQ(green.join(""), QStringLiteral("A eikx"));
        EXPECT_EQ(purple.join("").startsWith(QStringLiteral("Be-ikx")), c.reflectedLabelled) << purple.join("|").toStdString();
        ASSERT_FALSE(orange.isEmpty());
        EXPECT_EQ(orange.first(), QString::fromUtf8(c.transmitted));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

INSTANTIATE_TEST_SUITE_P(Strengths, WaveLabelsFor,
                         ::testing::Values(WaveLabels{0.0, false, "A "}, WaveLabels{0.005, false, "C "},
                                           WaveLabels{-1.0, true, "C "}, WaveLabels{3.0, true, "C "}));

// The bar stands at the centre, above the axis for a repulsive potential and
// below it for an attractive one, two units high whatever the strength.
TEST_F(SpikeRun, TheBarShowsTheSignOfThePotential)
{
    Start();
    Script script;
    for (double U0 : {3.0, -0.5, 0.0}) {
        script.when(DialogShown, [U0] {
            SeedNextDrawAbove(false);
            Answer(QString::number(U0));
        });
        script.when(DialogShown, [this, U0] {
            qm::Surface& s = Pic();
            const spike::PlaneScale scale{.PicW = s.ScaleWidth(), .PicH = s.ScaleHeight()};
            const long x = scale.px1(0);
            EXPECT_EQ(s.Point(x, scale.py1(1.9)) == qm::clBlue, U0 > 0) << "U0 = " << U0;
            EXPECT_EQ(s.Point(x, scale.py1(-1.9)) == qm::clBlue, U0 < 0) << "U0 = " << U0;
        });
    }
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
}

// Each sign has its comment, shown at most once per choice of the experiment; a
// run that the random draw skips leaves it due.
TEST_F(SpikeRun, EachSignHasItsCommentOncePerChoice)
{
    struct RunOf { double U0; bool drawAbove; QString line1; };
    const QString repulsive = QStringLiteral("これは，斥力ポテンシャルの場合です。");
    const QString none = QStringLiteral("これは，ポテンシャルが全く無い場合です。");
    const QString attractive = QStringLiteral("これは，引力ポテンシャルの場合です。");
    const std::vector<RunOf> runs{{2, false, {}}, {2, true, repulsive}, {0.5, true, {}}, {0, true, none},
                                  {-1, true, attractive}, {-3, true, {}}};
    Start();
    Script script;
    QStringList offered;
    for (const RunOf& r : runs) {
        script.when(DialogShown, [r] {
            SeedNextDrawAbove(r.drawAbove);
            Answer(QString::number(r.U0));
        });
        script.when([] { return DialogShown() || Comment(); }, [&offered] {
            qm::CommentBox* box = Comment();
            offered << (box ? Texts(box->picCom->surface()).join("") : QString());
            if (box)
                qmtest::Click(box->cmdOK);
        });
    }
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, script));
    ASSERT_EQ(offered.size(), qsizetype(runs.size()));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].line1.isEmpty())
            EXPECT_EQ(offered[i], QString()) << "run " << i;
        else
            EXPECT_TRUE(offered[i].startsWith(runs[i].line1)) << "run " << i << ": " << offered[i].toStdString();
    }

    Script again;
    QStringList offeredAgain;
    again.when(DialogShown, [] {
        SeedNextDrawAbove(true);
        Answer(QStringLiteral("2"));
    });
    again.when([] { return DialogShown() || Comment(); }, [&offeredAgain] {
        qm::CommentBox* box = Comment();
        offeredAgain << (box ? Texts(box->picCom->surface()).join("") : QString());
        if (box)
            qmtest::Click(box->cmdOK);
    });
    again.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(ChooseAndRun(Qt::Key_1, again));
    ASSERT_EQ(offeredAgain.size(), 1);
    EXPECT_TRUE(offeredAgain[0].startsWith(repulsive));
}

} // namespace
} // namespace spiketest
