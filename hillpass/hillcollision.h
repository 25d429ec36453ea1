#pragma once
// Experiment 2: a Gaussian packet of centre energy E hits the hill; its density is
// drawn at the times 0, 50, …, 500, one frame a second, with the time column at
// the left, and the reflection and transmission probabilities follow. Esc among
// the frames leaves the experiment for the menu.
#include "common/scattering/scatterhost.h"
#include "hillpass/hilllayout.h"

namespace hillpass {

class PacketExperiment : public qm::ScatterExperiment {
public:
    using qm::ScatterExperiment::ScatterExperiment;

    int PicHeightPx() const override { return 400; }
    void SetUp() override;
    // One run of Exec2: asks for the height, draws the frames and the rates.
    void Run() override;
    void PaintInstructions(qm::Surface& form) override;

    // The frames and the rates for the current height; false when Esc or the
    // end of the program stopped them.
    bool Draw();

    double Refl = 0, Trans = 0;

private:
    void drawAxisAndHill();

    PacketScale scale_;
};

} // namespace hillpass
