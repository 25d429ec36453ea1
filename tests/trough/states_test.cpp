// A run through the bound states of one height: the captions and prompts that
// pace it, the energies labelled on the left, and what is drawn for each state
// (the ring on the diagram, the dashed level, the eigenfunction).
#include "tests/trough/troughrun.h"

#include "common/math/numtext.h"
#include "common/runtime.h"
#include "trough/wellcolors.h"
#include "trough/welleigenfunction.h"

#include <cmath>

namespace troughtest {
namespace {

using qmtest::Script;

// Plays one height through all its states and calls `check` at the last prompt;
// `atPrompt` sees the caption at every prompt of the run.
void PlayHeight(Script& script, const QString& height, long states, std::function<void()> check,
                std::function<void(const QString&)> atPrompt = {})
{
    ThroughIntroduction(script);
    script.when(HeightDialogShown, [height] { AnswerHeight(height); });
    for (long i = 0; i <= 2 * states; ++i) {
        const bool last = i == 2 * states;
        script.when(PromptShown, [atPrompt, check, last] {
            if (atPrompt)
                atPrompt(qmtest::Shown<trough::MainWindow>()->lblC->Caption());
            if (!last) {
                PressOn();
                return;
            }
            check();
            qm::End();
        });
    }
}

TEST_F(TroughRun, CaptionsAtThePromptsSayWhatComesNext)
{
    QStringList captions;
    Script script;
    PlayHeight(script, QStringLiteral("7"), 2, [] {}, [&captions](const QString& c) { captions << c; });
    Play(script);
    const QStringList expected{
        QStringLiteral("最も小さいエネルギー固有値を求めます."), QStringLiteral("この状態の固有関数を表示します."),
        QStringLiteral("次のエネルギー固有値を求めます."), QStringLiteral("この状態の固有関数を表示します."),
        QString()};
    EXPECT_EQ(captions, expected);
}

TEST_F(TroughRun, EscapeAtAPromptOfTheRunEndsTheProgram)
{
    Script script;
    ThroughIntroduction(script);
    script.when(HeightDialogShown, [] { AnswerHeight(QStringLiteral("7")); });
    script.when(PromptShown, PressOn);
    script.when(PromptShown, [] { qmtest::Key(Prompt(), Qt::Key_Escape); });
    Play(script);
    EXPECT_EQ(Texts(Well()).count(QStringLiteral("エネルギー固有値(")), 1) << "the first state was labelled";
    EXPECT_FALSE(window->isVisible());
}

// Energies as the labels print them, against roots found here by bisection on
// ξ² + η² = V0 along the branches.
TEST_F(TroughRun, EnergiesAreLabelledHighestOnTopWithTheirDecimalPointsInLine)
{
    for (const double V0 : {7.0, 20.0}) {
        SCOPED_TRACE(V0);
        const long states = V0 == 7 ? 2 : 3;
        Script script;
        PlayHeight(script, QString::number(V0), states, [this, V0, states] {
            qm::Surface& s = Well();
            // Each label is four runs: the words, the number, ") " and the energy.
            std::vector<const qm::TextRun*> numbers, energies;
            const auto& runs = s.runs();
            for (std::size_t i = 0; i + 3 < runs.size(); ++i) {
                if (runs[i].text == QStringLiteral("エネルギー固有値(")) {
                    numbers.push_back(&runs[i + 1]);
                    energies.push_back(&runs[i + 3]);
                }
            }
            ASSERT_EQ(static_cast<long>(energies.size()), states);
            for (long n = 0; n < states; ++n) {
                EXPECT_EQ(numbers[n]->text, QString::number(n + 1));
                const double xi = ExpectedXi(V0, n);
                EXPECT_EQ(energies[n]->text, QString::fromStdString(qm::Format(xi * xi, " 0.##0")));
                if (n > 0) {
                    EXPECT_LT(energies[n]->py, energies[n - 1]->py) << "state " << n << " above state " << n - 1;
                }
            }
            // Below 10 one digit fewer, set one digit further right.
            const double digit = s.TextWidth(QStringLiteral("1")) / s.ScaleWidth() * window->pic[1]->width();
            for (const qm::TextRun* e : energies) {
                const bool small = e->text.trimmed().indexOf('.') == 1;
                EXPECT_NEAR(e->px, energies.front()->px - (small ? 0 : digit), 1.5) << e->text.toStdString();
            }
        });
        Play(script);
        TearDown();
        SetUp();
    }
}

TEST_F(TroughRun, EachStateIsRingedOnTheDiagramAndDrawnOverItsDashedLevel)
{
    const double V0 = 20;
    Script script;
    PlayHeight(script, QStringLiteral("20"), 3, [this, V0] {
        const trough::Well well = trough::MakeWell(V0);
        const QImage right = Diagram().image().copy();
        const QImage left = Well().image().copy();
        std::vector<QPointF> centres;
        for (long n = 0; n <= well.NTop; ++n) {
            SCOPED_TRACE(n);
            const trough::Root root = trough::FindRoot(well, n);
            const qm::Color colour = trough::StateColor(root.parity);
            // The ring: red all round the crossing (k, κ).
            for (int q = 0; q < 8; ++q) {
                const double a = q * std::numbers::pi / 4;
                const QPoint p = PixelOf(Diagram(), root.k + 0.14 * std::cos(a), -root.Kappa - 0.14 * std::sin(a));
                EXPECT_TRUE(ColourNear(right, p, trough::RingRed, 1)) << "ring at " << q * 45 << "°";
            }
            centres.push_back(PixelOf(Diagram(), root.k, -root.Kappa));
            // The dashed level, from the left edge to near the right.
            for (const long i : {0L, 30L, 59L}) {
                const double u = trough::XMax / 90;
                const QPoint p = PixelOf(Well(), -trough::XMax + 3 * u * i + 0.9 * u, -root.E);
                EXPECT_TRUE(ColourNear(left, p, colour, 1)) << "dash " << i;
            }
            // The eigenfunction over it, inside the well and on both tails.
            const trough::Eigenfunction psi = trough::EigenfunctionOf(root);
            for (const double x : {-2.0, -1.2, -0.5, 0.3, 0.9, 1.5, 2.3}) {
                const QPoint p = PixelOf(Well(), x, -(root.E + trough::WaveScale * trough::Psi(psi, x)));
                EXPECT_TRUE(ColourNear(left, p, colour, 2)) << "curve at x = " << x;
            }
        }
        // No red anywhere else on the diagram: all within the ring's radius and
        // the width of its two-pixel pen.
        const double radius = 0.14 / Diagram().ScaleWidth() * right.width() + 3;
        for (int y = 0; y < right.height(); ++y)
            for (int x = 0; x < right.width(); ++x) {
                if ((right.pixel(x, y) & 0xFFFFFF) != 0xFF0000)
                    continue;
                bool nearOne = false;
                for (const QPointF& c : centres)
                    nearOne = nearOne || std::hypot(x - c.x(), y - c.y()) <= radius;
                EXPECT_TRUE(nearOne) << "red at " << x << ", " << y;
            }
    });
    Play(script);
}

// The diagram is drawn afresh before the next height is asked, which offers the
// last one; the well keeps its states until the new height is accepted.
TEST_F(TroughRun, ANewHeightClearsBothPicturesAndTheLastHeightIsOfferedAgain)
{
    Script script;
    ThroughIntroduction(script);
    script.when(HeightDialogShown, [] { AnswerHeight(QStringLiteral("7")); });
    ThroughStates(script, 2);
    script.when(HeightDialogShown, [this] {
        EXPECT_EQ(HeightDialog()->txtNum->Text(), QStringLiteral(" 7"));
        EXPECT_EQ(Texts(Well()).count(QStringLiteral("エネルギー固有値(")), 2);
        EXPECT_FALSE(Texts(Diagram()).contains(QStringLiteral(" ＝ 7")));
        EXPECT_TRUE(window->lblC->Caption().isEmpty());
        AnswerHeight(QStringLiteral("2"));
    });
    script.when(PromptShown, PressOn);
    script.when(PromptShown, PressOn);
    script.when(PromptShown, [this] {
        EXPECT_EQ(Texts(Well()).count(QStringLiteral("エネルギー固有値(")), 1);
        EXPECT_TRUE(Texts(Diagram()).contains(QStringLiteral(" ＝ 2")));
        qm::End();
    });
    Play(script);
}

} // namespace
} // namespace troughtest
