/*
 * Drives the film. After a key on the introduction, each round asks for the ratio V0/E, draws the
 * starting packet and waits for the start button. It then steps and redraws the packet in paced
 * frames until an edge is reached or restart is pressed, shows the transmittance and waits for
 * restart. Run keeps this order in one loop that yields to events at every wait. The key and
 * button handlers only set flags (keyHit, startClicked, restartClicked) that the waits poll. The
 * frame length measured during the film, together with the speed factor kept in a file, sets the
 * packet's time step.
 */
#include "hillfilm/mainwindow.h"

#include "common/asknumber.h"
#include "common/clock.h"
#include "common/display.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/sound.h"
#include "common/speed.h"
#include "common/speedfile.h"
#include "hillfilm/filmgraph.h"
#include "hillfilm/helpwindow.h"
#include "hillfilm/introtext.h"
#include "hillfilm/pacemodel.h"

#include <QTimer>
#include <cmath>
#include <limits>

namespace hillfilm {

namespace {

// With an infinite deadline, a wait ends only on its condition or on the program's end.
constexpr double noDeadline = std::numeric_limits<double>::infinity();

// Places a control by its design place in pixels.
void PlacePx(QWidget* w, double left, double top, double width = -1, double height = -1)
{
    // Design places are in pixels and PlaceTw takes twips at 15 per pixel; a negative size is
    // passed on as −1.
    qm::PlaceTw(w, 15 * left, 15 * top, width < 0 ? -1 : 15 * width, height < 0 ? -1 : 15 * height);
}

qm::Button* FilmButton(QWidget* parent, const QString& caption)
{
    auto* b = new qm::Button(parent, caption);
    qm::SetFontOf(b, QStringLiteral("メイリオ"), 12);
    return b;
}

} // namespace

MainWindow::MainWindow() : qm::Form(QStringLiteral("mainWindow"))
{
    setClientSize(1022 * 15, 766 * 15);
    setBorder(qm::Border::FixedSingle, false);
    setFontSpec(QStringLiteral("メイリオ"), 14.25);
    setEndsProgram(true);
    KeyPreview = true;
    surface().setScaleMode(qm::ScalePixels);
    surface().FontTransparent = false;

    const QString captions[] = {qm::Tr("hillfilm", "実行開始"), qm::Tr("hillfilm", "再実行"),
                                qm::Tr("hillfilm", " 終 了 ")};
    // Start, restart and end sit in a row; Load later moves their tops to 92.5% of the window's
    // height.
    const double lefts[] = {536, 662, 764}, widths[] = {97, 81, 73};
    for (int i = 0; i < 3; ++i) {
        cmd[i] = new qm::Button(this, captions[i]);
        PlacePx(cmd[i], lefts[i], 724, widths[i], 41);
        // Each button passes its index 0..2 to cmd_Click.
        cmd[i]->Click = [this, i] { cmd_Click(i); };
    }

    grph = new qm::Picture(this, QStringLiteral("grph"));
    grph->surface().FontName = QStringLiteral("メイリオ");
    grph->surface().FontSize = 9.75;
    grph->surface().FontTransparent = false;
    grph->hide();

    // These are children of grph, so they show and hide along with the film's picture.
    cmdSpeed = FilmButton(grph, qm::Tr("hillfilm", "スピードの調整"));
    cmdSpeed->Click = [this] { cmdSpeed_Click(); };
    cmdHelp = FilmButton(grph, qm::Tr("hillfilm", "ギザギザの説明"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };

    Label1 = new qm::Label(this, qm::Tr("hillfilm", "p. 57～59, 87"));
    qm::SetFontOf(Label1, QStringLiteral("メイリオ"), 12);
    PlacePx(Label1, 910, 741, 113, 25);

    speedFile = qm::SpeedFilePath(QStringLiteral("hillfilm.spd"));
}

MainWindow::~MainWindow() = default;

void MainWindow::Load()
{
    qm::InitDisplay(*this);
    // The speed factor saved by an earlier change in the speed dialog.
    speedFactor = float(qm::ReadSpeedFactor(speedFile));
    CenterOnScreen();
    Show();

    qm::Surface& s = surface();
    const double height = s.ScaleHeight(), width = s.ScaleWidth();
    // Each button keeps its x and only its top moves, placing the row below the picture, which is
    // 92% of the height.
    for (qm::Button* b : cmd)
        PlacePx(b, b->x(), 0.925 * height);
    grph->setBackColor(graphBackColor);
    PlacePx(grph, 0, 0, 0.994 * width, 0.92 * height);
    qm::Surface& g = grph->surface();
    PlacePx(cmdHelp, 0.6 * g.ScaleWidth(), 101, 137, 33);
    PlacePx(cmdSpeed, 0.75 * g.ScaleWidth(), 101, 137, 33);
    // A first mapping; StartPacket reads the size again once the picture is shown.
    scale_ = {g.ScaleWidth(), g.ScaleHeight()};

    // The program runs from the event loop, so that showing the window returns.
    QTimer::singleShot(0, this, [this] { Run(); });
}

void MainWindow::Run()
{
    // False only when the program ended during the wait for a key.
    if (!CalibrateSpeed())
        return;
    for (;;) {
        Reset();
        // Cancelling the question ends the program.
        if (!AskRatio()) {
            qm::End();
            return;
        }
        setButtons(true, false, true);
        StartPacket();
        // A false return from a wait means the program has ended.
        if (!qm::WaitYielding(noDeadline, [this] { return startClicked; }))
            return;
        setButtons(false, true, true);
        finalShown = false;
        // False means restart was pressed or the program ended; after a restart the loop begins a
        // new round with a new question.
        if (!PlayFilm()) {
            if (qm::Ended())
                return;
            continue;
        }
        qm::Beep();
        finalShown = true;
        ShowTransmittance();
        // Only restart, which clears the window, or the end of the program leaves this wait.
        if (!qm::WaitYielding(noDeadline, [this] { return restartClicked; }))
            return;
        finalShown = false;
        surface().Cls();
    }
}

// The old calibration printed invisible text for a second; the film now times its
// own frames instead (see PlayFilm), and only the wait for a key is left here.
bool MainWindow::CalibrateSpeed()
{
    setButtons(false, false, true);
    // Cleared first so that an earlier key does not skip the introduction; awaitingKey makes Paint
    // show the prompt line.
    keyHit = false;
    awaitingKey = true;
    surface().Refresh();
    const bool alive = qm::WaitYielding(noDeadline, [this] { return keyHit; });
    awaitingKey = false;
    return alive;
}

void MainWindow::Reset()
{
    setButtons(false, false, false);
    grph->hide();
    startClicked = false;
    // packet_ stays null until StartPacket, and cmdSpeed_Click checks for that.
    packet_.reset();
    surface().Refresh();
}

std::optional<double> MainWindow::AskRatio()
{
    for (;;) {
        const qm::NumberQuestion question{
            .text = {}, .left = 0.05, .top = 0.65, .allowMinus = true, .allowPoint = true, .allowComma = false, .range = std::nullopt};
        const qm::SliderRange slider{.min = 0, .max = 800, .smallChange = 10, .largeChange = 50,
                                     .numMin = ratioMin, .numMax = ratioMax};
        // The question offers the previous ratio V0/E as its starting value.
        const std::optional<double> entered = qm::AskNumber(*this, *this, question, slider, V0 / E);
        // Cleared here so that a restart pressed in an earlier round cannot stop this round's film
        // at once.
        restartClicked = false;
        if (!entered)
            return std::nullopt;
        const RatioAnswer answer = CheckRatio(*entered);
        // V0 takes the clamped ratio even when the question repeats, so the next question offers
        // the limit. For example, 6 gives ratio 4 and V0 = 2, and 4 is offered again.
        V0 = answer.V0();
        if (answer.clamped == 0)
            return answer.ratio;
        // Beyond the limits the question comes again at the nearer one.
        if (answer.clamped > 0)
            qm::PlayTada();
        else
            qm::PlayChimes();
    }
}

void MainWindow::setButtons(bool start, bool restart, bool end)
{
    // Index 0 is start, 1 is restart and 2 is end.
    cmd[0]->setVisible(start);
    cmd[1]->setVisible(restart);
    cmd[2]->setVisible(end);
    // The key that answers a prompt must not press the end button by its focus.
    if (start)
        cmd[0]->setFocus();
    else if (restart)
        cmd[1]->setFocus();
    else
        setFocus();
}

double MainWindow::timeStep() const
{
    // Until measureFrame sets frameSeconds, the nominal frameInterval serves as the frame length.
    return TimeStepFor(frameSeconds > 0 ? frameSeconds : frameInterval, speedFactor);
}

void MainWindow::StartPacket()
{
    // A new packet for each round, built from the chosen V0 and the current time step.
    packet_ = std::make_unique<FilmPacket>(V0, timeStep());
    grph->show();
    qm::Surface& g = grph->surface();
    // Read again after grph is shown, so the drawing uses the picture's current size.
    scale_ = {g.ScaleWidth(), g.ScaleHeight()};
    DrawStartingGraph(g, scale_, V0, packet_->Density());
    g.Refresh();
    // The line under the film now names this run's hill.
    surface().Refresh();
}

void MainWindow::StepPacket()
{
    packet_->StepPacket();
    qm::Surface& g = grph->surface();
    // The XOR pen erases the previous curve and draws the new one; the time is then printed over
    // the frame.
    UpdateCurve(g, scale_, packet_->PreviousDensity(), packet_->Density());
    ShowElapsed(g, scale_, packet_->timeNow());
}

// Frames come at most frameInterval apart. A machine that cannot keep up gets
// longer frames, and once the film has run a second the time step follows the
// frames it really drew, so the packet crosses the picture in about the same real
// time everywhere.
bool MainWindow::PlayFilm()
{
    packet_->SetTimeStep(timeStep());
    // The pacer yields until frame n is due. restartClicked makes it answer Stop, which ends the
    // film early.
    qm::Pacer pacer = qm::Pacer::Yielding(frameInterval, true, [this] { return restartClicked; });
    // Counts the speed and help dialogs. The film stands still while either dialog is shown.
    long seenDialogs = dialogsOpened_;
    measureStart_ = pacer.start();
    measuredFrames_ = 0;
    for (long n = 1;; ++n) {
        StepPacket();
        switch (pacer.waitFor(n)) {
        case qm::Pace::End:
        case qm::Pace::Stop:
            return false;
        case qm::Pace::Go:
            break;
        }
        if (dialogsOpened_ != seenDialogs) {
            // The film stood still while a dialog was open: count on from now.
            seenDialogs = dialogsOpened_;
            pacer.restart();
            // With the pacer restarted, n = 0 makes the next frame, n = 1, due one interval from
            // now.
            n = 0;
            measureStart_ = pacer.start();
            measuredFrames_ = 0;
        } else {
            measureFrame();
        }
        // The film ends once a part of the packet reaches an end of the domain.
        if (packet_->edgeReached())
            return true;
    }
}

void MainWindow::measureFrame()
{
    ++measuredFrames_;
    const double elapsed = qm::clock().now() - measureStart_;
    // frameSeconds is set only once, after the first full second, and keeps that value from then
    // on. For example, 50 frames in 1.02 s give frameSeconds = 0.0204.
    if (frameSeconds > 0 || elapsed < 1.0)
        return;
    frameSeconds = elapsed / double(measuredFrames_);
    packet_->SetTimeStep(timeStep());
}

void MainWindow::ShowTransmittance()
{
    qm::Surface& g = grph->surface();
    hillfilm::ShowTransmittance(g, scale_, packet_->RatesNow().Transmittance());
    g.Refresh();
}

void MainWindow::Paint()
{
    qm::Surface& s = surface();
    // Paint redraws the whole window, so it clears the window first.
    s.Cls();
    PaintIntroduction(s, awaitingKey);
    // The ratio line names the hill of a run, so it appears only while the film's picture is
    // shown.
    if (!grph->isHidden())
        PaintRatioLine(s, V0);
}

// Prints the hill's height label with the V0/E formula at the top left of a picture, in 11.5 pt.
void MainWindow::PaintNum(qm::Picture& pic)
{
    qm::Surface& s = pic.surface();
    s.FontSize = 11.5;
    double x = 0.5 * s.TextWidth(QStringLiteral("A"));
    ShowV0E1(s, x, 0.1 * s.TextHeight(QStringLiteral("A")));
}

void MainWindow::KeyPress(int& keyAscii)
{
    // Escape ends the program; any other key ends the wait on the introduction.
    if (keyAscii == qm::vbKeyEscape)
        qm::End();
    else
        keyHit = true;
}

// A click on the window counts as a key.
void MainWindow::Click() { keyHit = true; }

void MainWindow::cmd_Click(int index)
{
    switch (index) {
    case 0:
        startClicked = true;
        break;
    case 1:
        // Restart counts only after start has been pressed. It clears the window, and its flag
        // stops PlayFilm or the wait after the transmittance.
        if (startClicked) {
            surface().Cls();
            restartClicked = true;
        }
        break;
    case 2:
        qm::End();
        break;
    default:
        break;
    }
}

void MainWindow::cmdSpeed_Click()
{
    qm::SpeedDialog dialog;
    dialog.Move(Left() + 0.95 * Width() - dialog.Width(), Top() + 0.2 * Height());
    dialog.lblSpeedValue->setCaption(QString::fromStdString(qm::NumStr(speedFactor)));
    // Show(1) waits until the dialog closes; the chosen factor is then read back from EnteredText.
    dialog.Show(1);
    ++dialogsOpened_;
    if (qm::Ended())
        return;
    const float chosen = float(qm::Val(qm::EnteredText.toStdString()));
    // A change of 0.01 or less is ignored and not written to the file.
    if (std::abs(chosen - speedFactor) <= 0.01f)
        return;
    speedFactor = chosen;
    qm::WriteSpeedFactor(speedFile, speedFactor);
    // During a round, the running packet takes the new time step at once.
    if (packet_)
        packet_->SetTimeStep(timeStep());
}

void MainWindow::cmdHelp_Click()
{
    HelpWindow help;
    help.Move(Left() + 0.95 * Width() - help.Width(), Top() + 0.2 * Height());
    // Waits until the help window is closed; the count tells PlayFilm to restart its timing.
    help.Show(1);
    ++dialogsOpened_;
}

} // namespace hillfilm
