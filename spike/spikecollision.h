#pragma once
// Experiment 2: a Gaussian packet of centre wave number K hits U0·δ(x); its
// density is drawn at the times 0, 50, …, 500, one frame a second, with the time
// column at the left, and the reflection and transmission probabilities follow.
// The frames run to the end: Esc does not stop them.
#include "common/scattering/scatterhost.h"
#include "spike/spikelayout.h"

namespace spike {

class PacketExperiment : public qm::ScatterExperiment {
public:
    using qm::ScatterExperiment::ScatterExperiment;

    int PicHeightPx() const override { return 400; }
    void SetUp() override;
    // One run of Exec2: asks for the strength, draws the frames and the rates.
    void Run() override;
    void PaintInstructions(qm::Surface& form) override;

    // The frames and the rates for the current strength; false once the program
    // has ended meanwhile.
    bool Draw();

    double Refl = 0, Trans = 0;

private:
    void drawAxisAndBar();

    PacketScale scale_;
};

} // namespace spike
