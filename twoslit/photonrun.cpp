// A run of photons on the screen picture, and the repaint of its dots and of its
// histogram when the window has been covered.
#include "twoslit/mainwindow.h"

#include "common/clock.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/printing.h"
#include "common/shared.h"
#include "twoslit/histogrampicture.h"

#include <cmath>

namespace twoslit {

namespace {

constexpr qm::Color DotColor = qm::RGB(255, 255, 255);

} // namespace

void MainWindow::StartRun()
{
    // Handlers that fire between photons, such as another click on the screen, land here and
    // return while Running is set.
    if (Running)
        return;
    const PhotonCountEntry entry = ReadPhotonCount(txtN->Text().toStdString());
    // A clamped count beeps and puts the nearest allowed one in the box; no run starts.
    if (entry.clamped) {
        qm::Beep();
        showCount(entry.PhotonCount);
        return;
    }
    PhotonCount = entry.PhotonCount;
    Counts = {};
    Running = true;
    hsbN->setValueTo(int(PhotonCount));
    // The prompt is kept, blanked for the run and put back at its end.
    const QString prompt = lblMSG->Caption();
    lblMSG->setCaption(QString());
    qm::Surface& histo = Histo->surface();
    qm::Surface& screen = Pic->surface();
    histo.Cls();
    const long W = std::lround(screen.ScaleWidth());
    const long H = std::lround(screen.ScaleHeight());
    screen.Cls();

    Dots.clear();
    Dots.reserve(std::size_t(PhotonCount));
    // HaveDots lets Pic_Paint redraw the dots that have arrived so far; HaveHisto stays false
    // until the end, so Histo_Paint never draws the half-filled Counts.
    HaveDots = true;
    HaveHisto = false;
    screen.ForeColor = DotColor;
    const UniformSource rnd = [] { return qm::Rnd(); };
    // Handlers run between photons: a slit button changes SlitCount for the
    // photons still to come.
    qm::Pacer pacer = qm::Pacer::Yielding(SecondsPerPhoton(PhotonCount), qm::SlowDraw != 0);
    for (long i = 1; i <= PhotonCount; ++i) {
        const double y = SampleY(SlitCount, rnd);
        const Dot dot = PlaceDot(y, qm::Rnd(), W, H);
        Dots.push_back(dot);
        screen.PSet(double(dot.x), double(dot.y), DotColor);
        // Counts gets the exact height, not the pixel row.
        CountPhoton(Counts, y);
        // Every 100 photons the histogram picture is cleared and shows the count so far, 200 at i
        // = 200.
        if (i % 100 == 0) {
            histo.Cls();
            double x = 0.32 * histo.ScaleWidth();
            qm::PrintText(histo, x, 0.48 * histo.ScaleHeight(), QLatin1Char(' ') + QString::fromStdString(qm::NumStr(i)));
        }
        if (pacer.waitFor(i) == qm::Pace::End)
            return;
    }

    HaveHisto = true;
    // The curve follows the slits at the end of the run: a run begun with two slits and switched
    // to three is drawn against three.
    HistoSlitCount = SlitCount;
    DrawHistogram();
    lblMSG->setCaption(prompt);
    txtN->setFocus();
    Running = false;
}

void MainWindow::DrawHistogram()
{
    Histo->setBackColor(Pic->surface().BackColor);
    twoslit::DrawHistogram(Histo->surface(), Counts, HistoSlitCount);
}

void MainWindow::Pic_Paint()
{
    if (!HaveDots)
        return;
    qm::Surface& screen = Pic->surface();
    for (const Dot& dot : Dots)
        screen.PSet(double(dot.x), double(dot.y), DotColor);
}

// Draws only after a finished run, the only place HaveHisto is set.
void MainWindow::Histo_Paint()
{
    if (HaveHisto)
        DrawHistogram();
}

} // namespace twoslit
