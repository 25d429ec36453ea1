#pragma once
// The ledge main window: the menu of the two step experiments, its keys, the timer
// that starts run after run of the chosen experiment, the step-height dialog that
// every run opens, and the label that leads to the errata.
#include "common/scattering/scatterwindow.h"

#include <array>
#include <memory>

namespace ledge {

class PlaneWaveExperiment;
class PacketExperiment;

class MainWindow : public qm::ScatterWindow {
public:
    enum Modes { MenuMode = 0, PlaneWaveMode = 10, PacketMode = 20 };

    MainWindow();
    ~MainWindow() override;

    // The menu labels 1 .. 4 (index 0 unused) and item clicks by index.
    void lblA_Click(int index);
    void lblCorrect_Click();

    // Asks for the step height until it lies in −4 .. 4; true when cancelled.
    bool EnterV0();
    // Clears the surface and prints the height of the step on it.
    void dsp_V0(qm::Surface& s);
    // The prompt inside the step-height dialog.
    void PaintNum(qm::Picture& pic) override;

    double Parameter() const override { return V0; }
    void SetParameter(double value) override { V0 = value; }
    bool AskParameter() override;
    std::pair<double, double> StartPicture() override;

    PlaneWaveExperiment& planeWave() { return *planeWave_; }
    PacketExperiment& packet() { return *packet_; }

    double V0 = 0.45;   // the step height, kept between runs and experiments

    qm::Label* Title = nullptr;
    std::array<qm::Label*, 5> lblA{};
    qm::Label* Label1 = nullptr;
    qm::Label* lblCorrect = nullptr;
    qm::TimerControl* Timer1 = nullptr;

protected:
    void Load() override;

private:
    std::unique_ptr<PlaneWaveExperiment> planeWave_;
    std::unique_ptr<PacketExperiment> packet_;
};

} // namespace ledge
