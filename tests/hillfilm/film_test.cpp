// The film as a student sees it: the starting picture, the frames moved by the
// XOR pen, the time, the end at the edge with the transmittance, and "再実行".
#include "tests/hillfilm/hillfilmrun.h"

#include "common/math/numtext.h"
#include "hillfilm/filmgraph.h"
#include "hillfilm/filmmodel.h"
#include "hillfilm/pacemodel.h"
#include "hillfilm/packetmodel.h"

#include <QImage>

namespace hillfilmtest {
namespace {

using qmtest::Script;

class Film : public HillfilmRun {
protected:
    // Script steps from the start of the program to the film of the ratio typed.
    void ToTheFilm(Script& script, const QString& ratio)
    {
        script.when([this] { return window->awaitingKey; }, [this] { qmtest::Key(window.get(), Qt::Key_Space); });
        script.when(DialogShown, [ratio] { Answer(ratio); });
        script.when([this] { return window->cmd[0]->isVisible(); }, [this] { qmtest::Click(window->cmd[0]); });
    }
    bool RunToTheEnd(const QString& ratio)
    {
        Start();
        Script script;
        ToTheFilm(script, ratio);
        return Play(script, [this] { return window->finalShown; });
    }
};

// The picture after hundreds of frames is exactly the one drawn afresh from the
// last frame: every segment the XOR pen erased was the one it had drawn.
TEST_F(Film, LeavesNoTraceOfEarlierFramesInThePicture)
{
    for (const char* ratio : {"1.2", "-1", "0"}) {
        SCOPED_TRACE(ratio);
        ASSERT_TRUE(RunToTheEnd(QString::fromUtf8(ratio)));
        const hillfilm::FilmPacket& packet = *window->packet();
        ASSERT_GT(packet.timeNow(), 40.0);
        const QImage filmed = Graph().image().copy();

        hillfilm::DrawStartingGraph(Graph(), window->scale(), packet.V0(), packet.Density());
        hillfilm::ShowElapsed(Graph(), window->scale(), packet.timeNow());
        hillfilm::ShowTransmittance(Graph(), window->scale(), packet.RatesNow().Transmittance());
        const QImage fresh = Graph().image().copy();
        EXPECT_TRUE(filmed == fresh);

        // The curve shows yellow on the dark background.
        const long i = hillfilm::nGrid / 2;
        const QPoint at(int(window->scale().xPix(i)), int(window->scale().yBase()) - 1);
        EXPECT_EQ(fresh.pixelColor(at).rgb() & 0xFFFFFF, 0x404060u) << "the background";
        TearDown();
        SetUp();
    }
}

// The run ends on the first frame whose edge densities exceed the limit, and the
// transmittance printed is the one of that frame, as the model's own run gives it
// with the step the film's pace gives.
TEST_F(Film, EndsAtTheEdgeAndPrintsTheTransmittanceOfThatFrame)
{
    struct Case { const char* ratio; double V0; };
    for (const Case c : {Case{"1.2", 0.6}, Case{"0", 0}, Case{"-2", -1}, Case{"4", 2}}) {
        SCOPED_TRACE(c.ratio);
        ASSERT_TRUE(RunToTheEnd(QString::fromUtf8(c.ratio)));
        const double step = hillfilm::TimeStepFor(hillfilm::MainWindow::frameInterval, 1.0);
        EXPECT_DOUBLE_EQ(window->packet()->timeStep(), step);
        hillfilm::FilmPacket model(c.V0, step);
        do
            model.StepPacket();
        while (!model.edgeReached());
        EXPECT_DOUBLE_EQ(window->packet()->timeNow(), model.timeNow());
        const QString expected = QString::fromStdString(hillfilm::TransmittanceText(model.RatesNow().Transmittance()));
        EXPECT_EQ(TextAfter(Graph(), QStringLiteral("透過率 ＝ ")), expected);
        EXPECT_TRUE(Texts(Graph()).contains(QStringLiteral(" %")));
        EXPECT_EQ(Texts(Graph()).last(), QStringLiteral(" %"));
        EXPECT_TRUE(Texts(Graph()).contains(QString::fromStdString(hillfilm::TimeText(model.timeNow()))));
        EXPECT_EQ(sounds.back(), "bell") << "the end of a run is heard";
        TearDown();
        SetUp();
    }
}

TEST_F(Film, WithoutAHillLetsNearlyAllThrough)
{
    ASSERT_TRUE(RunToTheEnd(QStringLiteral("0")));
    const double percent = TextAfter(Graph(), QStringLiteral("透過率 ＝ ")).toDouble();
    EXPECT_GT(percent, 99.0);
}

TEST_F(Film, DrawsTicksEveryUnitLabelsEveryTenAndTheHillInCyan)
{
    Start();
    Script script;
    ToTheFilm(script, QStringLiteral("2"));
    ASSERT_TRUE(Play(script, [this] { return window->packet() != nullptr && window->packet()->timeNow() > 0; }));
    QStringList labels;
    for (const qm::TextRun& r : Graph().runs())
        if (r.color == qm::clCyan)
            labels << r.text;
    EXPECT_EQ(labels, QStringList({"-50", "-40", "-30", "-20", "-10", " 0", " 10", " 20", " 30", " 40", " 50"}));
    const QImage img = Graph().image();
    const hillfilm::GraphScale& g = window->scale();
    // The hill's top, 0.4·V0 above the zero line, across its width.
    const int top = int(std::lround(g.yBase() - 0.4 * 1.0 * g.yScale()));
    const int middle = int(std::lround(g.px(2)));
    EXPECT_EQ(img.pixelColor(middle, top).rgb() & 0xFFFFFF, 0x00FFFFu);
    // A tick at every integer from −53 to 57 reaches up from the zero line (the
    // one at 0 lies under the hill's edge).
    for (const int x : {-53, -7, 33, 57})
        EXPECT_EQ(img.pixelColor(int(std::lround(g.px(x))), int(g.yBase()) - 2).rgb() & 0xFFFFFF, 0xD0D0D0u) << x;
}

TEST_F(Film, ReRunStopsTheFilmAfterTheCurrentFrameAndAsksAgainAtTheSameRatio)
{
    Start();
    Script script;
    ToTheFilm(script, QStringLiteral("-1.5"));
    script.when([this] { return window->packet() && window->packet()->timeNow() > 5; },
                [this] { qmtest::Click(window->cmd[1]); });
    script.when(DialogShown, [this] {
        EXPECT_FALSE(window->grph->isVisible());
        EXPECT_FALSE(window->finalShown);
        EXPECT_EQ(Dialog()->txtNum->Text(), QStringLiteral("-1.50"));
        Answer(QStringLiteral("3"));
    });
    script.when([this] { return window->cmd[0]->isVisible(); }, [this] {
        EXPECT_DOUBLE_EQ(window->V0, 1.5);
        EXPECT_EQ(window->packet()->timeNow(), 0.0);
        EXPECT_FALSE(window->cmd[1]->isVisible());
    });
    ASSERT_TRUE(Play(script, [] { return true; }));
}

TEST_F(Film, ReRunAfterTheEndAsksAgain)
{
    Start();
    Script script;
    ToTheFilm(script, QStringLiteral("1"));
    script.when([this] { return window->finalShown; }, [this] { qmtest::Click(window->cmd[1]); });
    bool askedAgain = false;
    script.when(DialogShown, [&] {
        askedAgain = true;
        EXPECT_FALSE(window->finalShown);
        qmtest::Key(Dialog(), Qt::Key_Escape);
    });
    Play(script, [] { return false; });
    EXPECT_TRUE(askedAgain);
    EXPECT_TRUE(qm::Ended());
}

TEST_F(Film, EndsTheProgramAtOnceByTheEndButtonOrEsc)
{
    for (const bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "end button");
        Start();
        Script script;
        ToTheFilm(script, QStringLiteral("1"));
        script.when([this] { return window->packet() && window->packet()->timeNow() > 3; }, [this, byEsc] {
            if (byEsc)
                qmtest::Key(window.get(), Qt::Key_Escape);
            else
                qmtest::Click(window->cmd[2]);
        });
        Play(script, [] { return false; });
        EXPECT_TRUE(qm::Ended());
        EXPECT_FALSE(window->finalShown);
        EXPECT_LT(window->packet()->timeNow(), 10.0);
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace hillfilmtest
