#pragma once
// The slit experiment with very weak light: the student picks one, two or three
// slits and a number of photons; the photons then arrive one by one as white dots
// on the screen picture, paced by the clock, and the histogram of their heights
// is drawn beside it with the theoretical intensity curve.
#include "common/controls.h"
#include "common/form.h"
#include "twoslit/histogram.h"
#include "twoslit/photoncount.h"
#include "twoslit/photons.h"

#include <array>
#include <vector>

namespace twoslit {

// The page the source link opens.
inline constexpr const char* SourcePageAddress = "https://example.org/quantum-suite/twoslit/";

class MainWindow : public qm::Form {
public:
    MainWindow();

    // The title above the pictures and the caption follow SlitCount; the chosen
    // slit button is shaded.
    void SetTitle();
    // A start event (a click on the screen or the prompt, Enter in the count's
    // box or on the scroll bar): runs the photons of the typed count, or beeps
    // and shows the nearest allowed count. Ignored while a run is going on.
    void StartRun();
    // Slit buttons 1 .. 3: the photons still to come follow the new slits at once.
    void cmdSlitNo_Click(int i);
    // Quick counts 0 .. 2: 100, 2000 or 10000 photons, then a run.
    void lblPhotonN_Click(int i);
    void cmdHelp_Click();
    // The histogram of the last run, drawn again as it was.
    void DrawHistogram();

    qm::Label* lblA = nullptr;
    qm::Label* GetSrcLink = nullptr;
    qm::Picture* Pic = nullptr;
    qm::Picture* Histo = nullptr;
    qm::Button* cmdHelp = nullptr;
    qm::Label* Label1 = nullptr;
    qm::TextBox* txtN = nullptr;
    qm::HScrollBar* hsbN = nullptr;
    std::array<qm::Label*, 3> lblPhotonN{};
    std::array<qm::Button*, 4> cmdSlitNo{};   // indexed by the number of slits; slot 0 unused
    qm::Button* cmdEnd = nullptr;
    qm::Label* lblMSG = nullptr;
    qm::Label* Label2 = nullptr;

    int SlitCount = 2;
    long PhotonCount = StartPhotons;
    bool Running = false;
    bool HaveDots = false, HaveHisto = false;
    // The dots of the last run that have arrived so far, in order.
    std::vector<Dot> Dots;
    PhotonCounts Counts;
    // The slits the histogram on show was drawn for; a later choice of slits
    // leaves it as it is.
    int HistoSlitCount = 2;

protected:
    void Load() override;
    // The parameters of the experiment beside the pictures.
    void Paint() override;
    void KeyDown(int& keyCode, int shift) override;

private:
    void Pic_Paint();
    void Histo_Paint();
    void txtN_KeyPress(int& keyAscii);
    void showCount(long n);
};

} // namespace twoslit
