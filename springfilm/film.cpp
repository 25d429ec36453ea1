// The film: the frame loop of the oscillating packet, its probability display,
// the observation and the phase-space inset.
#include "springfilm/mainwindow.h"

#include "common/clock.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/signs.h"
#include "common/sound.h"
#include "springfilm/filmcurve.h"
#include "springfilm/observation.h"

#include <algorithm>

namespace springfilm {
namespace {

constexpr qm::Color InsetAxis = qm::RGB(0, 0, 255);

// Counts the film loop that runs, however it is left.
class LoopCount {
public:
    explicit LoopCount(int& count) : count_(count) { ++count_; }
    ~LoopCount() { --count_; }
    LoopCount(const LoopCount&) = delete;
    LoopCount& operator=(const LoopCount&) = delete;

private:
    int& count_;
};

} // namespace

// A re-run and a start may come in one yield of the running film. A second
// loop started there would draw its XOR curve over the first one's, and each
// would erase the other's rows; instead the running loop ends its frame and
// begins again from the initial packet.
void MainWindow::Exec()
{
    if (filmLoopsRunning > 0) {
        startRequested_ = true;
        return;
    }
    LoopCount running(filmLoopsRunning);
    do {
        startRequested_ = false;
        runFilm();
    } while (startRequested_ && introState == 5 && !qm::Ended());
    startRequested_ = false;
}

void MainWindow::runFilm()
{
    qm::Surface& s = Pic->surface();
    s.DrawMode = qm::DrawCopyPen;
    scheme = SchemeOf(darkScheme);
    if (insetOn)
        setUpInset();

    timeStep = TimeInterval(sampleCount, speedFactor);
    packet = PacketState{};
    layout = FilmLayout{s.ScaleWidth() / 2, s.ScaleHeight() / 2};
    lastShownProb = 0;
    msgClearTime = 0;
    paceChanged_ = false;

    Pic->setBackColor(scheme.background);
    Pic->show();
    s.Cls();
    s.Line(layout.picX(0), layout.picY(1.8), layout.picX(0), layout.picY(-0.2), scheme.axis);
    s.ForeColor = scheme.text;
    probY = layout.picY(1.62) + 3;
    double x = layout.picX(-3);
    qm::PrintText(s, x, probY, qm::Tr("springfilm", " 確率: "));
    probX = x;
    x = s.ScaleWidth() / 2 - s.TextWidth(QStringLiteral("123456"));
    qm::PrintAbsPsiSquared(s, x, probY);

    FilmCurve curve(s, layout, scheme.xorPen());
    qm::Pacer pacer = qm::Pacer::Yielding(1 / FramesPerSecond, true,
                                          [this] { return introState != 5 || startRequested_ || paceChanged_; });
    long due = 0;
    frames = 0;
    // The step is set once from the frames drawn in the film's first second.
    bool measuring = true;
    double measureFrom = qm::Now();
    long framesBefore = 0;
    do {
        shown = ShapeAt(packet);
        if (insetOn)
            drawInset();
        const double P = WindowProbability(curve.drawFrame(shown));
        showProbability(P);
        if (pacer.waitFor(++due) == qm::Pace::End)
            return;
        if (paceChanged_) {
            // The film stood still while the speed dialog was open: the frames
            // due meanwhile are not made up, and a first second is measured anew.
            paceChanged_ = false;
            pacer.restart();
            due = 0;
            measureFrom = qm::Now();
            framesBefore = frames + 1;
        }
        clearMessageWhenDue();
        if (observeRequested)
            serveObservation(P);
        ++frames;
        const double elapsed = qm::Now() - measureFrom;
        if (measuring && elapsed > 1.0) {
            measuring = false;
            sampleCount = SampleCountFor(double(frames - framesBefore) / elapsed);
            timeStep = TimeInterval(sampleCount, speedFactor);
        }
        packet.phaseTime += timeStep;
    } while (packet.phaseTime <= FilmPeriods && introState == 5 && !startRequested_);
    pic2->hide();
}

void MainWindow::showProbability(double P)
{
    if (!ProbabilityChanged(P, lastShownProb))
        return;
    qm::Surface& s = Pic->surface();
    s.ForeColor = scheme.text;
    s.FontBold = true;
    double x = probX;
    qm::PrintCourier(s, x, probY, QString::fromStdString(qm::Format(100 * P, "##0.0")));
    s.FontBold = false;
    // The trailing blanks wipe the rest of a longer older value.
    qm::PrintText(s, x, probY, QStringLiteral(" %   "));
    lastShownProb = P;
}

void MainWindow::clearMessageWhenDue()
{
    if (msgClearTime == 0 || qm::Now() <= msgClearTime)
        return;
    double x = probX;
    qm::PrintText(Pic->surface(), x, layout.picY(1.764), QString(80, QLatin1Char(' ')));
    msgClearTime = 0;
}

void MainWindow::serveObservation(double P)
{
    observeRequested = false;
    qm::Surface& s = Pic->surface();
    double x = probX;
    const double y = layout.picY(1.764);
    const auto r = static_cast<float>(qm::Rnd());
    if (Observe(packet, P, r)) {
        qm::PlayDing();
        s.ForeColor = scheme.found;
        qm::PrintText(s, x, y, qm::Tr("springfilm", " 位置測定 --> この位置に粒子が検出されました。"));
    } else {
        s.ForeColor = scheme.notFound;
        qm::PrintText(s, x, y, qm::Tr("springfilm", " 位置測定 --> 粒子は検出されませんでした。     "));
        qm::Beep();
    }
    msgClearTime = qm::Now() + 0.9;
}

void MainWindow::setUpInset()
{
    cmdB[4]->setEnabled(false);
    constexpr int side = 150;
    pic2->setGeometry(0, 10, side, side);
    pic2->move(int(surface().ScaleWidth() - 1.2 * side), 10);
    pic2->show();
}

// The packet's uncertainty ellipse in phase space: x across, p up.
void MainWindow::drawInset()
{
    qm::Surface& s = pic2->surface();
    const double insetHalf = s.ScaleWidth() / 2;
    const double side = s.ScaleWidth();
    s.Cls();
    s.Line(0, insetHalf, side, insetHalf, InsetAxis);
    s.Line(insetHalf, 0, insetHalf, side, InsetAxis);
    double x = 0.85 * insetHalf;
    qm::PrintVar(s, x, -0.03 * insetHalf, QStringLiteral("p"));
    x = 1.85 * insetHalf;
    qm::PrintVar(s, x, 1.02 * insetHalf, QStringLiteral("x"));
    s.FillColor = scheme.notFound;
    s.FillStyle = 0;
    const InsetEllipse e = PhaseEllipse(shown, insetHalf);
    s.Circle(e.cx, e.cy, std::max(e.rx, e.ry), scheme.notFound, e.ry / e.rx);
}

} // namespace springfilm
