#pragma once
// Experiment 1: a plane wave of energy E meets the step; the incident wave and then
// the reflected and transmitted waves grow on the picture, the rates follow, and a
// comment on the chosen height may be offered once per choice of the experiment.
#include "common/scattering/scatterhost.h"
#include "ledge/steplayout.h"
#include "ledge/stepmodel.h"

namespace ledge {

class PlaneWaveExperiment : public qm::ScatterExperiment {
public:
    using qm::ScatterExperiment::ScatterExperiment;

    int PicHeightPx() const override { return 320; }
    // Exec10.
    void SetUp() override;
    // Exec11: asks for the step height, draws, shows the rates and perhaps a comment.
    void Run() override;
    void PaintInstructions(qm::Surface& form) override;

    // The drawing and the rates for the current step height; false once the
    // program has ended meanwhile.
    bool Draw();

    static constexpr long N = 1024;   // grid intervals on each side of the step
    long CommentMask = -1;            // bits of the comments not yet shown
    double Trans = 0;

private:
    // Labels wave 1 (incident), 2 (reflected) or 3 (transmitted) with its formula.
    void dspWaveName(int which);
    void offerComment();

    PlaneWaves waves_;
    PlaneScale scale_;
    double DX = 14.13 / N;
};

} // namespace ledge
