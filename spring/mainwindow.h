#pragma once
// The spring main window: the menu of the two oscillator demonstrations, finding
// eigenvalues by trial and error (trialmode.cpp) and the completeness of the
// eigenfunctions (completenessmode.cpp), each run inside the choice that starts it.
#include "common/controls.h"
#include "common/form.h"
#include "common/numdialog.h"

#include <array>

namespace qm {
class TrialDialog;
}

namespace spring {

class MainWindow : public qm::Form, public qm::InputPromptPainter {
public:
    enum Modes { MenuMode = 0, TrialModeNo = 1, CompletenessModeNo = 2 };

    MainWindow();

    // The menu labels 1 … 4 (index 0 unused) share this handler.
    void LblA_Click(int index);
    void RunMode();
    void Invis();
    void Vis();
    // The key prompt under the window; Esc there ends the program.
    void HitAnyKey();

    void TrialMode();
    void CompletenessMode();
    // The prompt of the y or s dialog, chosen by AskWhich.
    void PaintInput(qm::Picture& picNum) override;

    long Mode = MenuMode;
    double E = 1.48;    // the last trial energy, offered again
    double y = -0.2;    // the point y of the completeness curves
    double s = 0.9;     // their convergence factor
    long AskWhich = 0;  // 1 the y prompt, 2 the s prompt

    std::array<qm::Label*, 5> LblA{};
    qm::Label* lblpage = nullptr;
    qm::Label* Title = nullptr;
    qm::Button* cmdCls = nullptr;
    // pic[1] the graph (and the trial introduction), pic[2] the completeness
    // introduction, pic[3] its legend; pic[0] unused.
    std::array<qm::Picture*, 4> pic{};

protected:
    void Load() override;
    void KeyDown(int& keyCode, int shift) override;

private:
    void ShowPage(const char* pages);
    void UnloadPictures();
    QString AskValue(long which, double value);
    void ShowTrialIntro(qm::Picture& p);
    void ShowCompletenessIntro(qm::Picture& p);
    void DrawCompletenessAxes(qm::Surface& g);
    bool DrawCompletenessCurve(qm::Surface& g);
    // One graph: its trials until the clear button (true) or Cancel (false).
    bool TrialGraphCycle(qm::Surface& g, qm::TrialDialog& dialog);
};

} // namespace spring
