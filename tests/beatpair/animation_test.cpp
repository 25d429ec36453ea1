// The animation: the curves on screen, the speeds of crests and envelope, the
// question, the length scale, the time display and changes of the option.
#include "tests/beatpair/beatpair_fixture.h"
#include "common/math/numtext.h"
#include "common/shared.h"

#include <QRegularExpression>
#include <cmath>

using namespace qm;
using qmtest::Click;

namespace {

// One case of the curve test. `state` is how many presses of the continue button StepTo makes: 1
// shows the first wave, 2 both waves, 3 also their sum.
struct CurveCase {
    const char* name;
    bool dispersive;
    int state;
};

class Curves : public Beatpair, public ::testing::WithParamInterface<CurveCase> {};

// After 1.3 simulated seconds, each picture already asked for must lie on its computed curve at
// the current SimTime, and each picture not yet asked for must still be blank.
TEST_P(Curves, lieOnTheirCosinesFromTheFirstPointOn)
{
    const CurveCase& c = GetParam();
    qmtest::Script s;
    // Dispersion is chosen before any press, so the run begins with it rather than being restarted
    // by it.
    if (c.dispersive)
        s.then([this] { Click(win->optYes); });
    StepTo(s, c.state);
    s.when(SimulatedLater(1.3), [this, c] {
        const double t = win->SimTime;
        for (int i = 1; i <= 2; ++i) {
            if (i > c.state) {
                EXPECT_TRUE(Blank(Image(i))) << "pic(" << i << ") before its wave is asked for";
                continue;
            }
            // The column count W limits the check to the columns the waves cover.
            EXPECT_TRUE(OnCurve(Image(i), win->CurveColor, [&](int x) { return WaveRow(i, x, t); }, int(win->W)))
                << "wave " << i;
        }
        if (c.state < 3)
            EXPECT_TRUE(Blank(Image(3))) << "the sum before it is asked for";
        else
            EXPECT_TRUE(OnCurve(Image(3), win->CurveColor, [&](int x) { return SumRow(x, t); }, int(win->W)));
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

// The last argument names each instance after its case, so a failure reads as ending in
// sumDispersive rather than in an index.
INSTANTIATE_TEST_SUITE_P(Beatpair, Curves,
                         ::testing::Values(CurveCase{"firstWave", false, 1}, CurveCase{"twoWaves", false, 2},
                                           CurveCase{"sum", false, 3}, CurveCase{"firstWaveDispersive", true, 1},
                                           CurveCase{"twoWavesDispersive", true, 2},
                                           CurveCase{"sumDispersive", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sum picture at one moment.
struct Snapshot {
    QImage image;
    // The SimTime at which the image was taken. Speeds are divided by simulated time, not by wall
    // time.
    double t = 0;
};

struct SpeedCase {
    const char* name;
    bool dispersive;
    // The expected ratio of envelope speed to crest speed: 1 without dispersion, 2 with it.
    double envelopeOverCrests;
};

class SumSpeeds : public Beatpair, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SumSpeeds, envelopeMovesAtTheCrestSpeedWithoutDispersionAndTwiceItWith)
{
    const SpeedCase& c = GetParam();
    Snapshot a, b, later;
    // take builds a step that fills the given snapshot. It holds a reference, so a, b and later
    // must outlive Play, which they do as locals of this test.
    const auto take = [this](Snapshot& shot) {
        return [this, &shot] { shot = {Image(3), win->SimTime}; };
    };
    qmtest::Script s;
    if (c.dispersive)
        s.then([this] { Click(win->optYes); });
    StepTo(s, 3);
    // The crest speed uses the short gap from a to b. The envelope speed uses the longer gap from
    // a to later, over a search range of up to 99 pixels.
    s.when(SimulatedLater(0.5), take(a)).when(SimulatedLater(1), take(b)).when(SimulatedLater(4), take(later));
    Play(s);
    ASSERT_TRUE(s.done());

    const auto rowsA = RowsOf(a.image, win->CurveColor), rowsB = RowsOf(b.image, win->CurveColor),
               rowsLater = RowsOf(later.image, win->CurveColor);
    // The sum swings about the middle of its picture.
    const double centre = win->pic[3]->surface().ScaleHeight() / 2 - win->H + 2 * win->AxisY;
    // The midline's best shift, searched up to 15 pixels either way, divided by the simulated time
    // between a and b, gives the crest speed in pixels per simulated second.
    const double crests = BestShift(Midline(rowsA, centre), Midline(rowsB, centre), 15) / (b.t - a.t);
    // The half-window for Envelope is half of W / 16.5. Taking the farthest reach over that many
    // columns on each side smooths out single crests and leaves the envelope's shape.
    const int carrier = int(win->W / 16.5 / 2);
    const double envelope =
        BestShift(Envelope(rowsA, centre, carrier), Envelope(rowsLater, centre, carrier), 99) / (later.t - a.t);
    // The carrier's phase speed is the mean Omega over the mean K, and the crests must match it
    // within 10 per cent.
    const double meanK = (win->K[1] + win->K[2]) / 2, meanOmega = (win->Omega[1] + win->Omega[2]) / 2;
    EXPECT_NEAR(crests, meanOmega / meanK, 0.1 * meanOmega / meanK) << "crests move at the carrier's phase speed";
    // Either way, the ratio may miss its expected value by up to 0.15.
    EXPECT_NEAR(envelope / crests, c.envelopeOverCrests, 0.15) << "crests " << crests << " px/s, envelope "
                                                               << envelope << " px/s";
}

INSTANTIATE_TEST_SUITE_P(Beatpair, SumSpeeds,
                         ::testing::Values(SpeedCase{"withoutDispersion", false, 1.0},
                                           SpeedCase{"withDispersion", true, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts how often a widget is shown.
class ShowCounter : public QObject {
public:
    // Counts only Show events that come after construction, so the counter must exist before the
    // widget is first shown.
    explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        // Returning false lets the event still reach the widget.
        return false;
    }
};

struct QuestionCase {
    const char* name;
    bool dispersive;
    // How often the question label may be shown over the whole run: once with dispersion, never
    // without.
    int shows;
};

class Question : public Beatpair, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Question, appearsThreeSecondsIntoTheSumOnlyWithDispersion)
{
    const QuestionCase& c = GetParam();
    ShowCounter counter(win->lblQu);
    qmtest::Script s;
    if (c.dispersive)
        s.then([this] { Click(win->optYes); });
    StepTo(s, 3);
    // An empty step 8 s on keeps Play running well past the 3-second mark.
    s.when(SimulatedLater(8), [] {});
    // Built before Play, so it samples every frame of the run.
    Timeline timeline(*win);
    Play(s);
    ASSERT_TRUE(s.done());

    EXPECT_EQ(counter.shows, c.shows);
    // The first frame of the sum is drawn as it begins, and sampled one frame time later.
    ASSERT_FALSE(timeline.ofPhase(3).empty());
    const double sumBegan = timeline.ofPhase(3).front().clock - win->FrameTime;
    for (const FrameSample& f : timeline.frames()) {
        // Frames up to 3 s into the sum must not show the question. Frames within two frame times
        // after 3 s are not checked, so the test does not depend on which frame the label appears
        // in.
        if (f.clock <= sumBegan + 3) {
            EXPECT_FALSE(f.question) << "at " << f.clock - sumBegan << " s into the sum";
        } else if (f.clock > sumBegan + 3 + 2 * win->FrameTime) {
            EXPECT_EQ(f.question, c.shows > 0) << "at " << f.clock - sumBegan << " s into the sum";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Beatpair, Question,
                         ::testing::Values(QuestionCase{"withDispersion", true, 1},
                                           QuestionCase{"withoutDispersion", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Choosing dispersion with the sum on screen restarts at RunState 1. Two presses of continue reach
// the sum again, and the question appears only 3 s into that new sum. Example: at 2.5 s after the
// second press the count is still 0, and at 3.5 s it is 1.
TEST_F(Beatpair, questionWaitsForTheSumAgainAfterARestart)
{
    ShowCounter counter(win->lblQu);
    qmtest::Script s;
    StepTo(s, 3);
    // Dispersion chosen with the sum on screen restarts from the first wave: no question there.
    s.then([this] { Click(win->optYes); })
        .when(SimulatedLater(5), [&] {
            // Five seconds after the restart the run still shows only the first wave, since
            // nothing has pressed continue.
            EXPECT_EQ(win->RunState, 1);
            EXPECT_EQ(counter.shows, 0);
            Click(win->btnCont);
        })
        .when(SimulatedLater(0.1), [this] { Click(win->btnCont); })
        .when(SimulatedLater(2.5), [&] { EXPECT_EQ(counter.shows, 0) << "not before 3 s"; })
        .when(SimulatedLater(1), [&] { EXPECT_EQ(counter.shows, 1); })
        // Taking the dispersion away again leaves the question shown.
        .then([this] { Click(win->optNo); })
        .when(SimulatedLater(0.5), [this] { EXPECT_TRUE(win->lblQu->isVisible()); });
    Play(s);
    EXPECT_TRUE(s.done());
    // A hide followed by a new show would count twice, so 1 means the label appeared once and
    // stayed up.
    EXPECT_EQ(counter.shows, 1);
}

struct ScaleDrawing {
    QImage image;
    std::vector<TextRun> runs;
};

// The length scale, labels and ticks in pic 0, first appears with the sum. Reaching the sum a
// second time after a restart must leave both the image and the recorded text runs as they were.
TEST_F(Beatpair, lengthScaleIsDrawnOnceARunOfTheProgram)
{
    ScaleDrawing first, second;
    const auto keep = [this](ScaleDrawing& d) {
        return [this, &d] {
            d.image = Image(0);
            d.runs.assign(win->pic[0]->surface().runs().begin(), win->pic[0]->surface().runs().end());
        };
    };
    qmtest::Script s;
    s.then([this] { EXPECT_TRUE(Blank(Image(0))); });
    StepTo(s, 2);
    s.then([this] { EXPECT_TRUE(Blank(Image(0))) << "the scale comes with the sum"; });
    // The third press brings the sum and the scale. Choosing dispersion then restarts the run, and
    // two more presses return to the sum.
    s.when(SimulatedLater(0.3), [this] { Click(win->btnCont); })
        .when(SimulatedLater(0.3), keep(first))
        .then([this] { Click(win->optYes); })
        .when(SimulatedLater(0.3), [this] { Click(win->btnCont); })
        .when(SimulatedLater(0.3), [this] { Click(win->btnCont); })
        .when(SimulatedLater(0.3), keep(second));
    Play(s);
    ASSERT_TRUE(s.done());

    // Seven labels, 0 to 60 in steps of 10.
    ASSERT_EQ(first.runs.size(), 7u);
    Surface& scale = win->pic[0]->surface();
    for (int i = 0; i < 7; ++i) {
        const TextRun& run = first.runs[std::size_t(i)];
        EXPECT_EQ(run.text, QString::number(10 * i));
        EXPECT_EQ(run.font, QStringLiteral("Arial"));
        EXPECT_EQ(run.size, 9);
        EXPECT_EQ(run.color, RGB(100, 100, 100));
        scale.FontSize = 9;
        // The label for 10 * i is centred at 100 * i scale units. Its width is measured at font
        // size 9, the size it was drawn with.
        EXPECT_NEAR(run.x + scale.TextWidth(run.text) / 2, 100 * i, 1e-9) << "label centred on its tick";
        EXPECT_EQ(run.y, 4);
    }
    // Baseline in black at 4 units of 12, and a tick every 10 pixels of the waves.
    const QImage& img = first.image;
    // The scale picture spans W + 10 units across and 12 down. px() maps a scale unit to an image
    // column, placing unit 0 at 4 units in from the left edge.
    const double pxPerUnit = img.width() / double(win->W + 10);
    const int base = int(std::lround(4 * img.height() / 12.0));
    const auto px = [&](double c) { return int(std::lround((c + 4) * pxPerUnit)); };
    // Unit 255 lies on the baseline between ticks. 250 carries a tick 2 pixels tall, and 300, the
    // labelled 100 * 3, one 5 pixels tall.
    EXPECT_EQ(QColor(img.pixel(px(255), base)), QColor(0, 0, 0)) << "the baseline";
    EXPECT_EQ(QColor(img.pixel(px(250), base - 2)), QColor(100, 100, 100)) << "a short tick";
    EXPECT_EQ(QColor(img.pixel(px(300), base - 5)), QColor(100, 100, 100)) << "a long tick";
    EXPECT_NE(QColor(img.pixel(px(255), base - 2)), QColor(100, 100, 100)) << "between ticks";

    // FirstTime is 0 once the scale has been drawn, and the second entry into the sum leaves it
    // so.
    EXPECT_EQ(FirstTime, 0);
    EXPECT_EQ(second.image, first.image) << "the second entry into the sum draws no scale";
    ASSERT_EQ(second.runs.size(), first.runs.size());
    for (std::size_t i = 0; i < first.runs.size(); ++i)
        EXPECT_EQ(second.runs[i].px, first.runs[i].px);
}

struct OptionCase {
    const char* name;
    int state;
};

class OptionChange : public Beatpair, public ::testing::WithParamInterface<OptionCase> {};

// Choosing dispersion sets Omega[2] and recolours the options at once. Before the start it changes
// nothing else. During a run it clears pictures 1 to 3 and restarts from the first wave at the
// same SimTime.
TEST_P(OptionChange, restartsFromTheFirstWaveWhereTheWaveWas)
{
    const OptionCase& c = GetParam();
    struct {
        double t = 0;
        QImage wave1;
        bool plus = false, arrow = false, x = false;
    } before;
    qmtest::Script s;
    StepTo(s, c.state);
    const auto always = [] { return true; };
    // With state 0 nothing is running, so the step fires at once instead of waiting 0.7 s.
    s.when(c.state == 0 ? always : SimulatedLater(0.7), [&] {
        before = {win->SimTime, Image(1), win->lblPlus->isVisible(), win->lblArrow->isVisible(),
                  win->lblX->isVisible()};
        Click(win->optYes);
        // Only the second wave's frequency changes. The first wave keeps its own, which is why pic
        // 1 is expected to come back unchanged.
        EXPECT_NEAR(win->Omega[2], 1.44, 1e-12);
        EXPECT_EQ(win->optYes->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(win->optNo->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_EQ(win->RunState, c.state == 0 ? 0 : 1);
        // RestartFlag is raised only when a run is going. The next step waits for it to drop,
        // which marks the restart as done.
        EXPECT_EQ(win->RestartFlag, c.state != 0);
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(Blank(Image(i))) << "pic(" << i << ") cleared";
    });
    if (c.state > 0)
        s.when([this] { return !win->RestartFlag; }, [&] {
            // After the restart the first wave's phase is running again, with the labels and the
            // time display checked against what was recorded before the click.
            EXPECT_EQ(win->Phase, 1);
            EXPECT_EQ(win->SimTime, before.t) << "the run goes on from the same moment";
            EXPECT_EQ(Image(1), before.wave1) << "the first wave, whose frequency stays, does not jump";
            EXPECT_TRUE(Blank(Image(2)));
            EXPECT_TRUE(Blank(Image(3)));
            EXPECT_EQ(win->lblTime->Caption(), QStringLiteral("0.00")) << "the time display starts again";
            EXPECT_TRUE(win->btnCont->isEnabled());
            EXPECT_EQ(win->lblPlus->isVisible(), before.plus) << "labels shown stay shown";
            EXPECT_EQ(win->lblArrow->isVisible(), before.arrow);
            EXPECT_EQ(win->lblX->isVisible(), before.x);
        });
    // Checks that the run carries on: about one simulated second later, SimTime has moved by 1
    // within 0.05 s.
    s.when(c.state == 0 ? always : SimulatedLater(1), [&] {
        if (c.state > 0) {
            EXPECT_NEAR(win->SimTime, before.t + 1, 0.05);
        }
        EXPECT_EQ(win->RunState, c.state == 0 ? 0 : 1);
    });
    Play(s);
    EXPECT_TRUE(s.done());
}

INSTANTIATE_TEST_SUITE_P(Beatpair, OptionChange,
                         ::testing::Values(OptionCase{"beforeTheStart", 0}, OptionCase{"withTheFirstWave", 1},
                                           OptionCase{"withTwoWaves", 2}, OptionCase{"withTheSum", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// In each of the three phases, frames come exactly 1/32 s apart in both clock and simulated time.
// The time label changes on every frame in phases 1 and 2, but only on every other frame in phase
// 3.
TEST_F(Beatpair, framesComeEveryThirtySecondOfASecondAndTheSumShowsTimeEveryOther)
{
    qmtest::Script s;
    StepTo(s, 3);
    s.when(SimulatedLater(2), [] {});
    Timeline timeline(*win);
    Play(s);
    ASSERT_TRUE(s.done());

    // One to three digits, a point, then two digits, such as 12.34.
    const QRegularExpression timeText(QStringLiteral("^\\d{1,3}\\.\\d\\d$"));
    for (int phase = 1; phase <= 3; ++phase) {
        const std::vector<FrameSample> frames = timeline.ofPhase(phase);
        ASSERT_GE(frames.size(), 3u) << "phase " << phase;
        for (std::size_t n = 1; n < frames.size(); ++n) {
            EXPECT_NEAR(frames[n].clock - frames[n - 1].clock, 1.0 / 32, 1e-9) << "phase " << phase;
            EXPECT_NEAR(frames[n].sim - frames[n - 1].sim, 1.0 / 32, 1e-12) << "phase " << phase;
            EXPECT_TRUE(timeText.match(frames[n].time).hasMatch()) << frames[n].time.toStdString();
            // Only every other frame of the sum updates the time display.
            const bool shows = phase < 3 || n % 2 == 0;
            EXPECT_EQ(frames[n].time != frames[n - 1].time, shows) << "phase " << phase << ", frame " << n;
        }
    }
}

} // namespace
