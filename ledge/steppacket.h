#pragma once
// Experiment 2: a Gaussian packet of centre energy E hits the step; its density is
// drawn at the times 0, 50, …, 500, one frame a second, with the time column at
// the left, and the reflection and transmission probabilities follow.
#include "common/scattering/scatterhost.h"
#include "ledge/steplayout.h"
#include "ledge/stepmodel.h"

namespace ledge {

class PacketExperiment : public qm::ScatterExperiment {
public:
    using qm::ScatterExperiment::ScatterExperiment;

    int PicHeightPx() const override { return 440; }
    // Exec20.
    void SetUp() override;
    // Exec21: asks for the step height, draws the frames and the rates.
    void Run() override;
    void PaintInstructions(qm::Surface& form) override;

    // The frames and the rates for the current step height; false when Esc or the
    // end of the program stopped them.
    bool Draw();

    double Refl = 0, Trans = 0;

private:
    void drawAxisAndStep();

    PacketScale scale_;
};

} // namespace ledge
