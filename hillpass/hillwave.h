#pragma once
// Experiment 1: a plane wave of energy E meets the hill; the incident wave and then
// the reflected and the inner and transmitted waves grow over the filled hill, the
// rates follow, and a comment on the chosen height may be offered once per choice.
#include "common/scattering/scatterhost.h"
#include "hillpass/hilllayout.h"
#include "hillpass/hillmodel.h"

namespace hillpass {

class PlaneWaveExperiment : public qm::ScatterExperiment {
public:
    using qm::ScatterExperiment::ScatterExperiment;

    int PicHeightPx() const override { return 300; }
    void SetUp() override;
    // One run of Exec1: asks for the height, draws, shows the rates and perhaps a comment.
    void Run() override;
    void PaintInstructions(qm::Surface& form) override;

    // The drawing and the rates for the current height; false once the program
    // has ended meanwhile.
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

} // namespace hillpass
