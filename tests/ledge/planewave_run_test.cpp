// Experiment 1 as a student runs it: heights typed into the dialog, the rates and
// wave labels printed, the step line, and the comments offered.
#include "tests/ledge/ledgerun.h"

#include "ledge/steplayout.h"
#include "common/shared.h"

#include <QElapsedTimer>
#include <cstdio>

namespace ledgetest {
namespace {

using ledge::MainWindow;
using qmtest::Script;

class PlaneWaveRun : public LedgeRun {
protected:
    MainWindow& StartPlaneWave()
    {
        MainWindow& w = Start();
        qmtest::Key(&w, Qt::Key_1);
        return w;
    }
};

struct TypedHeight {
    const char* typed;
    double V0;            // the height drawn
    const char* R;
    const char* T;
    const char* nextShown;   // the dialog's text for the next run
};

class TypedHeights : public PlaneWaveRun, public ::testing::WithParamInterface<TypedHeight> {};

TEST_P(TypedHeights, AreDrawnWithTheirRates)
{
    const TypedHeight c = GetParam();
    StartPlaneWave();
    Script script;
    script.when(DialogShown, [&] {
        SeedNextDrawAbove(false);
        Answer(QString::fromUtf8(c.typed));
    });
    script.when(DialogShown, [&] {
        EXPECT_DOUBLE_EQ(window->V0, c.V0);
        EXPECT_EQ(Reflection(Pic()), QString::fromUtf8(c.R));
        EXPECT_EQ(Transmission(Pic()), QString::fromUtf8(c.T));
        EXPECT_EQ(Dialog()->txtNum->Text(), QString::fromUtf8(c.nextShown));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

INSTANTIATE_TEST_SUITE_P(
    FirstRun, TypedHeights,
    ::testing::Values(TypedHeight{"0.45", 0.45, "27.0", "73.0", "0.45"},
                      TypedHeight{"0.5", 0.4999, "94.5", "5.5", "0.50"},
                      TypedHeight{"0", 0.0, "0.0", "100.0", "0.00"},
                      TypedHeight{"", 0.0, "0.0", "100.0", "0.00"},
                      TypedHeight{"-", 0.0, "0.0", "100.0", "0.00"},
                      TypedHeight{".", 0.0, "0.0", "100.0", "0.00"},
                      TypedHeight{"1.2.3", 1.2, "100.0", "0.0", "1.20"},
                      TypedHeight{"-4", -4.0, "25.0", "75.0", "-4.00"},
                      TypedHeight{"4", 4.0, "100.0", "0.0", "4.00"}));

TEST_F(PlaneWaveRun, TheFirstDialogOffersTheDefaultHeight)
{
    StartPlaneWave();
    Script script;
    script.when(DialogShown, [] {
        EXPECT_EQ(Dialog()->txtNum->Text(), QStringLiteral("0.45"));
        EXPECT_EQ(Dialog()->hsbNum->Value(), 445);
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

struct OutOfRange {
    QString typed;
    const char* offered;
    double V0;
};

// A height beyond ±4 is not drawn: the dialog comes back with the nearest limit,
// and only once confirmed is that limit drawn.
TEST_F(PlaneWaveRun, HeightsBeyondFourAreOfferedAtTheLimitToConfirm)
{
    for (const OutOfRange& c : {OutOfRange{"7", "4.00", 4.0}, OutOfRange{"-9", "-4.00", -4.0},
                                OutOfRange{QString(400, '9'), "4.00", 4.0},
                                OutOfRange{"-" + QString(400, '9'), "-4.00", -4.0}}) {
        SCOPED_TRACE(c.typed.left(12).toStdString());
        StartPlaneWave();
        Script script;
        script.when(DialogShown, [&] {
            SeedNextDrawAbove(false);
            Answer(c.typed);
        });
        script.when(DialogShown, [&] {
            EXPECT_EQ(Dialog()->txtNum->Text(), QString::fromUtf8(c.offered));
            EXPECT_EQ(Reflection(Pic()), QString());   // nothing drawn yet
            PressInDialog(Qt::Key_Return);
        });
        script.when(DialogShown, [&] {
            EXPECT_EQ(window->V0, c.V0);
            EXPECT_EQ(Reflection(Pic()), c.V0 > 0 ? QStringLiteral("100.0") : QStringLiteral("25.0"));
            PressInDialog(Qt::Key_Escape);
        });
        ASSERT_TRUE(RunBackToMenu(script));
        qmtest::EndRun();
    }
}

struct WaveLabels {
    double V0;
    bool reflectedLabelled;
    const char* transmitted;   // "A " or "C "
    const char* exponentGreek; // α, β or none
};

class WaveLabelsFor : public PlaneWaveRun, public ::testing::WithParamInterface<WaveLabels> {};

// Each wave is labelled with its formula in its colour: A e^{ikx}, B e^{−ikx}
// (left out when there is hardly a reflected wave), and C e^{iαx}, C e^{−βx} or,
// without a step, A e^{ikx}.
TEST_P(WaveLabelsFor, NameTheWavesThatAreThere)
{
    const WaveLabels c = GetParam();
    StartPlaneWave();
    Script script;
    script.when(DialogShown, [&] {
        SeedNextDrawAbove(false);
        Answer(QString::number(c.V0));
    });
    script.when(DialogShown, [&] {
        QStringList green, purple, orange;
        for (const qm::TextRun& r : Pic().runs()) {
            if (r.color == ledge::IncidentGreen)
                green << r.text;
            if (r.color == ledge::ReflectedPurple)
                purple << r.text;
            if (r.color == ledge::TransmittedOrange)
                orange << r.text;
        }
        EXPECT_EQ(green.join(""), QStringLiteral("Aeikx"));
        EXPECT_EQ(purple.contains(QStringLiteral("B ")), c.reflectedLabelled);
        ASSERT_FALSE(orange.isEmpty());
        EXPECT_EQ(orange.first(), QString::fromUtf8(c.transmitted));
        EXPECT_EQ(orange.contains(QStringLiteral("α")), QString::fromUtf8(c.exponentGreek) == QStringLiteral("α"));
        EXPECT_EQ(orange.contains(QStringLiteral("β")), QString::fromUtf8(c.exponentGreek) == QStringLiteral("β"));
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
}

INSTANTIATE_TEST_SUITE_P(StepHeights, WaveLabelsFor,
                         ::testing::Values(WaveLabels{0.0, false, "A ", ""}, WaveLabels{0.005, false, "C ", "α"},
                                           WaveLabels{0.3, true, "C ", "α"}, WaveLabels{-1.0, true, "C ", "α"},
                                           WaveLabels{0.7, true, "C ", "β"}));

// The step's top line stays on the picture: one pixel below the top for V0 = 4,
// three above the bottom for V0 = −4.
TEST_F(PlaneWaveRun, TheStepLineIsKeptOnThePicture)
{
    StartPlaneWave();
    Script script;
    for (double V0 : {4.0, -4.0, 1.0}) {
        script.when(DialogShown, [V0] {
            SeedNextDrawAbove(false);
            Answer(QString::number(V0));
        });
        script.when(DialogShown, [this, V0] {
            qm::Surface& s = Pic();
            const ledge::PlaneScale scale{.PicW = s.ScaleWidth(), .PicH = s.ScaleHeight()};
            const long y = V0 == 4.0 ? 1 : V0 == -4.0 ? long(s.ScaleHeight()) - 3 : scale.py1(1.0);
            EXPECT_EQ(s.Point(0.9 * s.ScaleWidth(), y), qm::clBlue) << "V0 = " << V0;
        });
    }
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
    ASSERT_TRUE(RunBackToMenu(script));
}

// One run: the height typed and whether the random draw allows a comment.
struct CommentRun {
    double V0;
    bool drawAbove;
};

const QString HighStep = QStringLiteral("これは，斥力のポテンシャル階段がとても高い場合です。");
const QString SlightlyLower =
    QStringLiteral("これは，入射粒子のエネルギーに比べてポテンシャルの壁が僅かに低い場合です。");

// Scripts the runs one after the other in one choice of the experiment; each run
// adds to `offered` the text of the comment shown after it, or an empty text.
void ScriptRuns(const std::vector<CommentRun>& runs, Script& script, QStringList& offered)
{
    for (const CommentRun& r : runs) {
        script.when(DialogShown, [r] {
            SeedNextDrawAbove(r.drawAbove);
            Answer(QString::number(r.V0));
        });
        script.when([] { return DialogShown() || Comment(); }, [&offered] {
            qm::CommentBox* box = Comment();
            offered << (box ? Texts(box->picCom->surface()).join("") : QString());
            if (box)
                qmtest::Click(box->cmdOK);
        });
    }
    script.when(DialogShown, [] { PressInDialog(Qt::Key_Escape); });
}

TEST_F(PlaneWaveRun, EachBandOfHeightsHasItsComment)
{
    struct Band { double V0; QString line1; };
    const std::vector<Band> bands{
        {0.0, QStringLiteral("これは，ポテンシャルが全く無い場合です。")},
        {2.5, HighStep},
        {0.6, QStringLiteral("これは，入射粒子のエネルギーに比べて　ポテンシャルの壁が 僅かに高い場合です｡")},
        {0.45, SlightlyLower},
        {0.1, QStringLiteral("これは，ポテンシャルの壁が低い場合です。")},
        {-0.5, QStringLiteral("これは，下り階段のポテンシャルの場合です。")},
        {-3.0, QStringLiteral("これは，負の大きな階段ポテンシャルの場合です。")},
        {0.3, QString()}, {1.0, QString()}, {-1.5, QString()},
    };
    std::vector<CommentRun> runs;
    for (const Band& b : bands)
        runs.push_back({b.V0, true});
    StartPlaneWave();
    Script script;
    QStringList offered;
    ScriptRuns(runs, script, offered);
    ASSERT_TRUE(RunBackToMenu(script));
    ASSERT_EQ(offered.size(), qsizetype(bands.size()));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].line1.isEmpty())
            EXPECT_EQ(offered[i], QString()) << "V0 = " << bands[i].V0;
        else
            EXPECT_TRUE(offered[i].startsWith(bands[i].line1)) << "V0 = " << bands[i].V0 << ": " << offered[i].toStdString();
    }
}

// A comment is shown at most once per choice of the experiment; a run that the
// random draw skips leaves it due.
TEST_F(PlaneWaveRun, ACommentIsShownOncePerChoiceOfTheExperiment)
{
    StartPlaneWave();
    Script first;
    QStringList offered;
    ScriptRuns({{0.45, false}, {0.45, true}, {0.45, true}, {2.0, true}}, first, offered);
    ASSERT_TRUE(RunBackToMenu(first));
    ASSERT_EQ(offered.size(), 4);
    EXPECT_EQ(offered[0], QString());
    EXPECT_TRUE(offered[1].startsWith(SlightlyLower));
    EXPECT_EQ(offered[2], QString());
    EXPECT_TRUE(offered[3].startsWith(HighStep));

    qmtest::Key(window.get(), Qt::Key_1);
    Script again;
    QStringList offeredAgain;
    ScriptRuns({{0.45, true}}, again, offeredAgain);
    ASSERT_TRUE(RunBackToMenu(again));
    ASSERT_EQ(offeredAgain.size(), 1);
    EXPECT_TRUE(offeredAgain[0].startsWith(SlightlyLower));
}

// Not a check: how long a whole run takes at full speed, drawing included.
TEST_F(PlaneWaveRun, FullSpeedRunTime)
{
    MainWindow& w = Start();
    qmtest::Key(&w, Qt::Key_0);
    qmtest::Key(&w, Qt::Key_1);
    QElapsedTimer timer;
    double ms = 0;
    Script script;
    script.when(DialogShown, [&] {
        SeedNextDrawAbove(false);
        timer.start();
        Answer(QStringLiteral("0.45"));
    });
    script.when(DialogShown, [&] {
        ms = timer.nsecsElapsed() / 1e6;
        PressInDialog(Qt::Key_Escape);
    });
    ASSERT_TRUE(RunBackToMenu(script));
    std::printf("[ ledge ] plane-wave run at full speed: %.1f ms\n", ms);
}

} // namespace
} // namespace ledgetest
