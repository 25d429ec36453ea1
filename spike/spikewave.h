#pragma once
// Experiment 1: a plane wave of wave number K meets U0·δ(x); the incident wave and
// then the reflected and transmitted waves grow on the picture, the rates follow,
// and a comment on the sign of U0 may be offered once per choice of the experiment.
#include "common/scattering/scatterhost.h"
#include "spike/spikelayout.h"
#include "spike/spikemodel.h"

namespace spike {

class PlaneWaveExperiment : public qm::ScatterExperiment {
public:
    using qm::ScatterExperiment::ScatterExperiment;

    int PicHeightPx() const override { return 320; }
    void SetUp() override;
    // One run of Exec1: asks for the strength, draws, shows the rates and perhaps a comment.
    void Run() override;
    void PaintInstructions(qm::Surface& form) override;

    // The drawing and the rates for the current strength; false once the
    // program has ended meanwhile.
    bool Draw();

    long CommentMask = -1;   // bits of the comments not yet shown
    double Trans = 0;

private:
    // Labels wave 1 (incident), 2 (reflected) or 3 (transmitted) with its formula.
    void dspWaveName(int which);
    void offerComment();

    PlaneWaves waves_;
    PlaneScale scale_;
};

} // namespace spike
