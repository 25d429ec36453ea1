#pragma once
// Experiment 2: a Gaussian packet of centre energy E hits the step; its density is
// drawn at the times 0, 50, …, 500, one frame a second, with the time column at
// the left, and the reflection and transmission probabilities follow.
#include "ledge/stepexperiment.h"
#include "ledge/steplayout.h"
#include "ledge/stepmodel.h"

namespace ledge {

class MainWindow;
class PacketExperiment : public Experiment {
public:
    explicit PacketExperiment(MainWindow& w) : w_(w) {}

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
    void drawFrame(const PacketFrame& f);
    void printRates();

    MainWindow& w_;
    PacketScale scale_;
};

} // namespace ledge
