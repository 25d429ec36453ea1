/*
 * Sets up springfilm's window and steps it through the introduction. The constructor builds five
 * buttons, sixteen hidden line pictures, the graph Pic with pic2 inside it, and two labels; Load
 * resets the state, reads the speed factor and shows the first page. Keys and the continue button
 * call advance, which moves introState from 1 to 4 while showing lines, and from 4 calls
 * startFilm, which sets state 5 and runs Exec. rerun goes back to state 4, and the speed dialog
 * rewrites speedFactor and timeStep and sets paceChanged_.
 */
#include "springfilm/mainwindow.h"

#include "common/clock.h"
#include "common/display.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/speed.h"
#include "springfilm/introlines.h"

#include <utility>

namespace springfilm {
namespace {

const QString Meiryo = QStringLiteral("メイリオ");

// Places in pixels at 96 dots per inch.
constexpr double Px = 15;

// All buttons share one row, at top 544 px and 40 px tall; left and width are pixels that Px turns
// into twips, e.g. left 24 gives 360.
qm::Button* MakeButton(QWidget* parent, const QString& caption, double points, int left, int width)
{
    auto* b = new qm::Button(parent, caption);
    qm::SetFontOf(b, Meiryo, points);
    qm::PlaceTw(b, left * Px, 544 * Px, width * Px, 40 * Px);
    return b;
}

qm::Label* MakeLabel(QWidget* parent, const QString& caption, double points, int left, int top, int width,
                     int height)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, Meiryo, points);
    qm::PlaceTw(l, left * Px, top * Px, width * Px, height * Px);
    return l;
}

// The introduction lines are 728 × 30 pixels, in twips below y = −50 at the top
// edge: the text at y = 0 and the raised formula of line 7 both fit.
constexpr int LineLeft = 20, LineTop = 42, LineWidth = 728, LineHeight = 30;
constexpr double FormulaTop = -50;

} // namespace

MainWindow::MainWindow(qm::SpeedFolders speedFolders)
    : Form(QStringLiteral("mainWindow")), speedFolders_(std::move(speedFolders))
{
    setClientSize(794 * Px, 594 * Px);
    setBorder(qm::Border::FixedDialog, false);
    setFontSpec(Meiryo, 12);
    setEndsProgram(true);
    KeyPreview = true;
    surface().setScaleMode(qm::ScalePixels);

    cmdB[0] = MakeButton(this, qm::Tr("springfilm", " 続 行  Enter"), 14.25, 24, 127);
    cmdB[1] = MakeButton(this, qm::Tr("springfilm", " 観 測　Enter"), 14.25, 165, 133);
    cmdB[2] = MakeButton(this, qm::Tr("springfilm", "再実行"), 14.25, 312, 71);
    cmdB[3] = MakeButton(this, qm::Tr("springfilm", "  終 了  Esc "), 14.25, 397, 115);
    cmdB[4] = MakeButton(this, qm::Tr("springfilm", "スピード調整"), 11.25, 540, 108);
    setDefaultButton(cmdB[1]);
    setCancelButton(cmdB[3]);
    // Continue acts only on the introduction (states 1..4); observe acts only once introState is
    // 5, and then it just sets observeRequested.
    cmdB[0]->Click = [this] {
        if (introState < 5)
            advance();
    };
    cmdB[1]->Click = [this] {
        if (introState > 4)
            observeRequested = true;
    };
    cmdB[2]->Click = [this] { rerun(); };
    cmdB[3]->Click = [] { qm::End(); };
    cmdB[4]->Click = [this] { openSpeedDialog(); };

    for (int i = 0; i < IntroLines; ++i) {
        auto* line = new qm::Picture(this, QStringLiteral("picA(%1)").arg(i));
        line->setBorder(false);
        qm::PlaceTw(line, LineLeft * Px, (LineTop + i * LineHeight) * Px, LineWidth * Px, LineHeight * Px);
        qm::Surface& s = line->surface();
        s.FontName = Meiryo;
        s.FontSize = 14.25;
        s.setScale(0, FormulaTop, LineWidth * Px, LineHeight * Px);
        s.onPaint = [this, i] { paintLine(i); };
        line->hide();
        picA[i] = line;
    }

    Pic = new qm::Picture(this, QStringLiteral("Pic"));
    Pic->surface().AutoRedraw = true;
    Pic->surface().FontName = Meiryo;
    Pic->surface().FontSize = 12;
    Pic->surface().FontTransparent = false;
    Pic->hide();
    pic2 = new qm::Picture(Pic, QStringLiteral("pic2"));
    pic2->surface().AutoRedraw = true;
    pic2->surface().FontSize = 12;
    pic2->hide();

    lblHead = MakeLabel(this, qm::Tr("springfilm", "《 調和振動子の波束と観測 》"), 15.75, 231, 8, 260, 21);
    lblHead->setAlignment(Qt::AlignCenter);
    lblHead->setTransparent(true);
    lblPage = MakeLabel(this, QStringLiteral("p. 50-51, 56-57, 60-61, 157, 33."), 11.25, 656, 544, 129, 41);
    lblPage->setWordWrap(true);

    // Names for messages about the controls (tests, the monkey).
    for (int i = 0; i < 5; ++i)
        cmdB[i]->setObjectName(QStringLiteral("cmdB(%1)").arg(i));
    Pic->setObjectName(QStringLiteral("Pic"));
    pic2->setObjectName(QStringLiteral("pic2"));
    lblHead->setObjectName(QStringLiteral("lblHead"));
    lblPage->setObjectName(QStringLiteral("lblPage"));
}

void MainWindow::Load()
{
    qm::InitDisplay(*this);
    pic2->setBackColor(qm::RGB(200, 200, 200));
    speedFile = qm::SpeedFilePath(QStringLiteral("springfilm.spd"), speedFolders_);
    speedFactor = qm::ReadSpeedFactor(speedFile);
    observeRequested = false;
    introState = 1;
    qm::Randomize();
    Vis(0, 2);
    CenterOnScreen();

    // The first frames step as if the film ran at the pace it asks for; the
    // film's first second measures the real rate.
    sampleCount = SampleCountFor(FramesPerSecond);
    // At 50 frames a second the count is 1400, so at speed factor 1 each frame steps 1.5/1400 ≈
    // 0.00107 periods.
    timeStep = TimeInterval(sampleCount, speedFactor);

    for (int i = 0; i < 4; ++i) {
        cmdB[i]->show();
        cmdB[i]->setEnabled(true);
    }
    // No film has run yet, so observe and run-again start disabled and focus goes to continue.
    cmdB[1]->setEnabled(false);
    cmdB[2]->setEnabled(false);
    cmdB[0]->setFocus();

    const int left = 3;
    const QRect line3 = picA[3]->geometry();
    Pic->setGeometry(left, line3.top(), width() - 5 * left, int(0.66 * height()));
}

void MainWindow::Vis(int first, int last)
{
    for (int i = first; i <= last; ++i)
        picA[i]->show();
}

void MainWindow::paintLine(int line) { PaintIntroLine(picA[line]->surface(), line); }

void MainWindow::KeyPress(int& keyAscii)
{
    // While the film runs or has run out, every key is swallowed here, Esc included.
    if (introState == 5) {
        keyAscii = 0;
        return;
    }
    if (keyAscii == 27) {
        qm::End();
        return;
    }
    // Only on the last page does a/A choose the inset and the dark scheme, for the film that this
    // same key then starts.
    if (introState == 4 && (keyAscii == 'a' || keyAscii == 'A')) {
        insetOn = true;
        darkScheme = true;
        qm::Beep();
    }
    // Every key, Enter among them, turns one page; on the last page it starts the film.
    keyAscii = 0;
    advance();
}

// Lines 3 and 9 stay hidden: they are the blank lines between the paragraphs.
void MainWindow::advance()
{
    switch (introState) {
    case 1:
        Vis(4, 8);
        introState = 2;
        break;
    case 2:
        Vis(10, 14);
        introState = 3;
        break;
    case 3:
        Vis(15, 15);
        introState = 4;
        break;
    case 4:
        startFilm();
        break;
    default:
        break;
    }
}

void MainWindow::startFilm()
{
    cmdB[0]->setEnabled(false);
    cmdB[1]->setEnabled(true);
    cmdB[2]->setEnabled(true);
    cmdB[1]->setFocus();
    // State 5 is set before Exec, so KeyPress and the continue button already treat the film as
    // started.
    introState = 5;
    Exec();
}

// The running film stops at the end of its frame; the next start begins anew.
void MainWindow::rerun()
{
    // Back to state 4, the last page, so one key or continue starts a new film; the inset is
    // dropped but darkScheme stays.
    insetOn = false;
    cmdB[0]->setEnabled(true);
    cmdB[1]->setEnabled(false);
    cmdB[2]->setEnabled(false);
    cmdB[0]->setFocus();
    Pic->hide();
    cmdB[4]->setEnabled(true);
    pic2->hide();
    introState = 4;
}

void MainWindow::openSpeedDialog()
{
    qm::SpeedDialog dialog;
    dialog.Move(Left() + 0.2 * Width(), Top() + 0.25 * Height());
    dialog.lblSpeedValue->setCaption(QString::fromStdString(qm::NumStr(speedFactor)));
    dialog.Show(1);
    // If the program ended while the dialog was open, nothing is read or written.
    if (qm::Ended())
        return;
    speedFactor = qm::Val(qm::EnteredText.toStdString());
    qm::WriteSpeedFactor(speedFile, speedFactor);
    (cmdB[0]->isEnabled() ? cmdB[0] : cmdB[1])->setFocus();
    // The step is recomputed from the current sampleCount, e.g. factor 2 with a count of 1400
    // gives about 0.00214 periods per frame.
    timeStep = TimeInterval(sampleCount, speedFactor);
    paceChanged_ = true;
}

} // namespace springfilm
