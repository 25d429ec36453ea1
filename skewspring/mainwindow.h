#pragma once
// The skewspring main window: the introduction that asks for the quartic
// coefficient A, then graphs of the anharmonic potential on which the student
// draws trial energies until a graph is left; Cancel in the A dialog ends the
// program. The whole run lives inside the window's Load.
#include "common/controls.h"
#include "common/form.h"
#include "common/numdialog.h"
#include "skewspring/graphmap.h"

namespace skewspring {

class MainWindow : public qm::Form, public qm::NumPromptPainter {
public:
    MainWindow();

    // Introduction, A and graph cycles until the program ends.
    void SkewMain();
    // The A dialog with its scroll bar; the text answered, empty when cancelled.
    QString StrInput();
    void PaintNum(qm::Picture& pic) override;
    // The key prompt under the window; Esc there ends the program.
    void HitAnyKey();

    double QuarticA = 0.02;
    double E = 0.51;   // the last trial energy, offered again
    GraphMap map;

    qm::Label* Title = nullptr;
    qm::Label* lblPDF = nullptr;
    qm::Picture* pic = nullptr;   // pic(1), the one drawing surface

protected:
    void Load() override;

private:
    // The introduction page, ending with A asked; false when the program ended.
    bool ShowIntroduction();
    // One graph with its trials; the number of trials drawn (−1: the program ended).
    long GraphCycle();
    void drawPot(qm::Surface& g);
    void drawX(qm::Surface& g);
    void drawE(qm::Surface& g);
};

} // namespace skewspring
