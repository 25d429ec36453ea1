/*
 * Builds beatpair's only window and runs its animation: two cosine waves drawn in pic(1) and
 * pic(2), then their sum in pic(3), with a length scale in pic(0). Clicks on the continue button
 * or on the labels beside the pictures raise RunState. Exec is entered from the first such click
 * and loops frame by frame, raising Phase to meet RunState and calling enterPhase to show the
 * labels of each step. Each frame samples the waves into WaveY, and drawSum adds those samples.
 * Changing the dispersion option recomputes Omega and, once running, makes Exec start again from
 * phase 1 without resetting simulated time.
 */
#include "beatpair/mainwindow.h"

#include "common/pacer.h"

#include "common/clock.h"
#include "common/display.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "beatpair/waves.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace qm;

namespace beatpair {
namespace {

// Font family set on the window and on most of its labels and option buttons.
const QString Meiryo = QStringLiteral("メイリオ");

// A label in the windows' 12-point font; without a size it fits its caption.
Label* MakeLabel(QWidget* parent, const QString& caption, double leftTw, double topTw,
                 double widthTw = -1, double heightTw = -1)
{
    auto* l = new Label(parent, caption);
    SetFontOf(l, Meiryo, 12);
    l->setAutoSize(widthTw < 0);
    PlaceTw(l, leftTw, topTw, widthTw, heightTw);
    return l;
}

Picture* MakePicture(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* p = new Picture(parent, name);
    PlaceTw(p, l, t, w, h);
    return p;
}

} // namespace

MainWindow::MainWindow() : Form(QStringLiteral("mainWindow"))
{
    setClientSize(11880, 8880);
    setBorder(Border::FixedSingle, true, false);
    setFontSpec(Meiryo, 15.75);
    setEndsProgram(true);

    lblHead = MakeLabel(this, Tr("beatpair", "《 二つの進行波を重ね合わせる 》"), 1290, 390, 4485, 315);

    fraDispersion = new Frame(this, Tr("beatpair", "分散"));
    PlaceTw(fraDispersion, 8040, 90, 2640, 1065);
    optYes = new OptionButton(fraDispersion, Tr("beatpair", "あり"));
    SetFontOf(optYes, Meiryo, 15.75, true);
    PlaceTw(optYes, 225, 480, 915, 315);
    SetForeColor(optYes, optYesColor_);
    optNo = new OptionButton(fraDispersion, Tr("beatpair", "なし"));
    SetFontOf(optNo, Meiryo, 15.75, true);
    PlaceTw(optNo, 1410, 420, 975, 450);
    SetForeColor(optNo, optNoColor_);
    // optNo starts selected, which matches optNoColor_ starting blue and Load computing Omega
    // without dispersion.
    optNo->setValueTo(true);

    Label1 = MakeLabel(this, Tr("beatpair", "時刻 (秒)"), 4380, 915);
    lblTime2 = MakeLabel(this, QStringLiteral("t"), 5550, 900);
    SetFontOf(lblTime2, QStringLiteral("Times New Roman"), 15.75, true, true);
    lblTime3 = MakeLabel(this, QStringLiteral("＝"), 5760, 930);
    lblTime = MakeLabel(this, QStringLiteral("0.0"), 6045, 930);
    SetFontOf(lblTime, QStringLiteral("Arial"), 14.25);

    // The pictures of the waves and the sum are indexed from 1, so drawWave can use the wave's
    // number as the index; pic[0] holds the length scale.
    pic[1] = MakePicture(this, QStringLiteral("pic(1)"), 210, 1245, 9060, 1245);
    lbl1 = MakeLabel(this, Tr("beatpair", "この波と ･･･"), 9630, 1740);
    lblPlus = MakeLabel(this, QStringLiteral("＋"), 4905, 2625);
    // lblPlus, lblArrow, lblX and lblQu stay hidden until enterPhase or askQuestionWhenDue shows
    // them.
    lblPlus->hide();
    pic[2] = MakePicture(this, QStringLiteral("pic(2)"), 195, 3270, 9060, 1260);
    lbl21 = MakeLabel(this, Tr("beatpair", "この波を"), 9840, 3675);
    lbl22 = MakeLabel(this, Tr("beatpair", "重ね合わせると ･･･"), 9555, 4050);
    lblArrow = MakeLabel(this, QStringLiteral("↓"), 4800, 4770);
    SetFontOf(lblArrow, Meiryo, 12, true);
    lblArrow->hide();
    pic[3] = MakePicture(this, QStringLiteral("pic(3)"), 195, 5355, 9000, 2295);
    lbl3 = MakeLabel(this, Tr("beatpair", "このようになります。"), 9345, 6195);
    pic[0] = MakePicture(this, QStringLiteral("pic(0)"), 120, 7770, 9135, 390);
    pic[0]->surface().FontName = QStringLiteral("Arial");
    pic[0]->surface().FontSize = 9;
    lblX = MakeLabel(this, QStringLiteral("x"), 9090, 8130);
    SetFontOf(lblX, QStringLiteral("Times New Roman"), 14.25, true, true);
    lblX->hide();

    btnCont = new Button(this, Tr("beatpair", "開 始"));
    PlaceTw(btnCont, 9915, 7845, 900, 450);
    btnEnd = new Button(this, Tr("beatpair", "終 了"));
    PlaceTw(btnEnd, 10935, 7815, 900, 480);

    lblQu = MakeLabel(this, Tr("beatpair", "この場合， 位相速度と群速度のどちらが大きいですか？"), 405, 8355,
                      6405, 270);
    lblQu->hide();
    Label2 = MakeLabel(this, QStringLiteral("p. 66-67."), 10665, 8400);

    // Names for messages about the controls (tests, the monkey).
    const std::pair<QWidget*, const char*> names[] = {
        {lblHead, "lblHead"}, {fraDispersion, "fraDispersion"}, {optYes, "optYes"}, {optNo, "optNo"},
        {Label1, "Label1"}, {lblTime2, "lblTime2"}, {lblTime3, "lblTime3"}, {lblTime, "lblTime"},
        {lbl1, "lbl1"}, {lblPlus, "lblPlus"}, {lbl21, "lbl21"}, {lbl22, "lbl22"}, {lblArrow, "lblArrow"},
        {lbl3, "lbl3"}, {lblX, "lblX"}, {btnCont, "btnCont"}, {btnEnd, "btnEnd"}, {lblQu, "lblQu"},
        {Label2, "Label2"}};
    for (auto [w, name] : names)
        w->setObjectName(QString::fromLatin1(name));

    optYes->Click = [this] { OptChanged(); };
    optNo->Click = [this] { OptChanged(); };
    // Each press advances one step. The first press calls Exec, which returns only when the
    // program ends, so this handler stays on the stack for the whole animation. The next two
    // presses let the animation reach phases 2 and 3; phase 3 disables the button.
    btnCont->Click = [this] {
        switch (RunState) {
        case 0:
            RunState = 1;
            Exec();
            break;
        case 1: RunState = 2; break;
        case 2: RunState = 3; break;
        default: break;
        }
    };
    // The labels beside the pictures are a second way to advance. Each one reacts only in its own
    // step, so clicking lbl3 before lbl21 does nothing.
    lbl1->Click = [this] {
        if (RunState == 0) {
            RunState = 1;
            Exec();
        }
    };
    lbl21->Click = [this] {
        if (RunState == 1)
            RunState = 2;
    };
    // lbl22 gets a copy of lbl21's handler, so either label of the pair raises RunState from 1 to
    // 2.
    lbl22->Click = lbl21->Click;
    lbl3->Click = [this] {
        if (RunState == 2)
            RunState = 3;
    };
    btnEnd->Click = [] { End(); };
}

void MainWindow::Load()
{
    InitDisplay(*this);
    CenterOnScreen();
    for (int i = 1; i <= 3; ++i)
        pic[i]->surface().AutoRedraw = true;
    // W and H come from pic(1) alone; pic(2) is drawn with the same W and AxisY.
    W = std::lround(pic[1]->surface().ScaleWidth());
    H = std::lround(pic[1]->surface().ScaleHeight());
    // Worked example: H = 80 gives AxisY = 40 and Amp = 38, which leaves 2 pixels above and below
    // each curve.
    AxisY = H / 2;
    Amp = 0.95 * AxisY;
    AxisColor = clCyan;
    CurveColor = clBlue;
    // Wave 1 has 15 and wave 2 has 18 whole wavelengths across W. Wave 1 always gets ω = 1, and
    // wave 2 gets 1.2 without dispersion or 1.44 with it. So without dispersion all speeds equal
    // 1/K[1]; with it the envelope moves at 0.44/(0.2 K[1]) = 2.2/K[1].
    K[1] = WaveNumber(15, int(W));
    K[2] = WaveNumber(18, int(W));
    for (int i = 1; i <= 2; ++i)
        Omega[i] = DispersionRelation(K[i]);
    // Dt equals FrameTime, 1/32 s, so simulated time keeps pace with real time while each frame is
    // on time.
    Dt = 32.0 / 1024.0;
    FrameTime = 0.03125f;
}

double MainWindow::DispersionRelation(double k) const
{
    // Reads optYes at each call; K[1] must already be set, as Load does before the first call.
    return beatpair::DispersionRelation(k, K[1], optYes->Value());
}

void MainWindow::Exec()
{
    // Zeroed on each start; drawWave fills entries 0 .. W−1 of each row.
    for (int i = 1; i <= 2; ++i)
        WaveY[i].assign(std::size_t(W) + 1, 0.0);
    lblQu->hide();
    QuestionAt = 0;
    for (int i = 1; i <= 3; ++i)
        pic[i]->surface().ForeColor = CurveColor;
    // t0 carries simulated time across phases and restarts, so the waves continue from where they
    // stood.
    double t0 = 0;
    for (;;) {
        // Each pass of this loop is one run from phase 1: once at the start and again each time
        // OptChanged sets RestartFlag.
        RestartFlag = false;
        RunState = 1;
        btnCont->setEnabled(true);
        btnCont->setCaption(Tr("beatpair", "続ける"));
        timeOrigin_ = qm::clock().now();
        Phase = 1;
        bool restart = false;
        while (!restart) {
            enterPhase();
            // A click is acted on within the wait: the stop test ends it early. Frames
            // are never skipped, so a slow drawing slows the waves rather than making
            // them jump.
            qm::Pacer pacer = qm::Pacer::Yielding(double(FrameTime), true, [this] {
                return RestartFlag || (Phase < 3 && RunState > Phase);
            });
            for (long n = 0;;) {
                SimTime = n * Dt + t0;
                DrawFrame(n);
                ++n;
                // Pace::End means the program is ending; returning leaves the click handler that
                // called Exec.
                if (pacer.waitFor(n) == qm::Pace::End)
                    return;
                if (RestartFlag) {
                    restart = true;
                    break;
                }
                if (Phase < 3 && RunState > Phase) {
                    ++Phase;
                    break;
                }
                if (Phase == 3)
                    askQuestionWhenDue();
            }
            // The next loop's frame 0 repeats the last SimTime. For example, leaving after frame
            // 40 from t0 = 0 gives t0 = 40 × Dt = 1.25 s, so the new phase starts at 1.25 s.
            t0 = SimTime;
        }
    }
}

void MainWindow::enterPhase()
{
    if (Phase == 2) {
        lblPlus->show();
    } else if (Phase == 3) {
        // The question is due three clock seconds after the sum appears; each restart reaches
        // phase 3 again and sets a new time.
        QuestionAt = qm::clock().now() + 3;
        lblArrow->show();
        lblX->show();
        btnCont->setEnabled(false);
        // drawScale clears FirstTime, so the scale is drawn only on the first entry into phase 3.
        if (FirstTime)
            drawScale();
    }
}

void MainWindow::DrawFrame(long n)
{
    // Phase 1 draws wave 1 only; phases 2 and 3 draw both, which also refreshes WaveY for drawSum.
    for (int i = 1; i <= std::min(Phase, 2); ++i)
        drawWave(i, SimTime);
    if (Phase == 3)
        drawSum();
    // In phase 3 the time label changes only on even frames (0, 2, 4 …). It shows real seconds
    // since the run's start, not SimTime.
    if (Phase < 3 || n % 2 == 0)
        ShowTime(float(qm::clock().now() - timeOrigin_));
    ++FrameCount;
}

void MainWindow::drawWave(int i, double t)
{
    const Wave wave{double(AxisY), Amp, K[i], Omega[i]};
    std::vector<double>& y = WaveY[i];
    // One sample per pixel column 0 .. W−1.
    SampleWave(wave, t, std::span(y).first(std::size_t(W)));
    Surface& s = pic[i]->surface();
    // The whole picture is cleared and redrawn each frame, with the axis first so that the curve
    // lies over it.
    s.Cls();
    s.Line(0, AxisY, W - 1, AxisY, AxisColor);
    s.DrawWidth = 2;
    s.PSet(0, y[0]);
    for (long x = 1; x < W; ++x)
        s.LineTo(x, y[x]);
    s.DrawWidth = 1;
}

// The sum swings about the middle of pic(3) with up to twice the amplitude.
void MainWindow::drawSum()
{
    Surface& s = pic[3]->surface();
    const double h3 = s.ScaleHeight();
    // Each wave swings about AxisY ≈ H/2, so their sum swings about H; subtracting H and adding
    // half of pic(3)'s height centres it. With H = 80 and Amp = 38, two crests at one column give
    // h3/2 − 80 + 78 + 78 = h3/2 + 76, i.e. 2 × Amp from the middle.
    const double offset = h3 / 2 - H;
    const auto row = [&](long x) { return offset + WaveY[1][x] + WaveY[2][x]; };
    s.Cls();
    // A horizontal axis through the middle of pic(3), W − 1 long.
    s.LineStep(0, h3 / 2, W - 1, 0, AxisColor);
    s.PSet(0, row(0));
    s.DrawWidth = 2;
    for (long x = 1; x < W; ++x)
        s.LineTo(x, row(x));
    s.DrawWidth = 1;
}

void MainWindow::askQuestionWhenDue()
{
    // Shown only with dispersion, and only once per entry into phase 3, because QuestionAt is set
    // back to 0.
    if (QuestionAt != 0 && optYes->Value() && qm::clock().now() > QuestionAt) {
        lblQu->show();
        QuestionAt = 0;
    }
}

void MainWindow::ShowTime(float seconds)
{
    // Two decimals, so 3.14159 s shows as 3.14.
    lblTime->setCaption(QString::fromStdString(Format(seconds, "##0.00")));
}

void MainWindow::drawScale()
{
    FirstTime = 0;
    Surface& s = pic[0]->surface();
    s.DrawWidth = 1;
    s.ForeColor = RGB(100, 100, 100);
    s.Scale(-4, 0, W + 6, 12);
    s.Line(0, 4, W, 4, clBlack);
    s.FontSize = 9;
    // A tick 2 units high every 10 columns, and a tick 4 units high every 100 columns with c/10
    // centred under it, so column 300 is labelled 30.
    for (long c = 0; c <= W; ++c) {
        if (c % 100 == 0) {
            s.LineStep(c, 4, 0, -4);
            const QString label = QString::fromStdString(NumStr(c / 10.0));
            s.CurrentX = c - s.TextWidth(label) / 2;
            s.CurrentY = 4;
            s.Print(label);
        } else if (c % 10 == 0) {
            s.LineStep(c, 4, 0, -2);
        }
    }
}

void MainWindow::OptChanged()
{
    // The selected option shows blue.
    std::swap(optYesColor_, optNoColor_);
    SetForeColor(optYes, optYesColor_);
    SetForeColor(optNo, optNoColor_);
    // Before the first start, only Omega needs updating. During the animation, Exec's stop test
    // sees RestartFlag, ends the wait and starts again from phase 1 with the pictures cleared.
    if (RunState != 0) {
        RestartFlag = true;
        RunState = 1;
        for (int i = 1; i <= 3; ++i)
            pic[i]->surface().Cls();
    }
    // New ω for both waves under the option now selected; K is unchanged.
    for (int i = 1; i <= 2; ++i)
        Omega[i] = DispersionRelation(K[i]);
}

} // namespace beatpair
