#pragma once
// The hillpass main window: the menu of the four experiments with the rectangular
// hill of width 3, its keys, and the height dialog that every run of experiments 1
// and 2 opens. Their runs follow each other inside the handler that chose them,
// until the dialog is cancelled; items 3 and 4 show the transmission graphs.
#include "common/scattering/scatterwindow.h"

#include <array>
#include <memory>

namespace hillpass {

class PlaneWaveExperiment;
class PacketExperiment;
class GraphScreen;

class MainWindow : public qm::ScatterWindow {
public:
    enum Modes { MenuMode = 0, PlaneWaveMode = 1, PacketMode = 2, EnergyGraphMode = 3, HeightGraphMode = 4 };

    MainWindow();
    ~MainWindow() override;

    // The menu items 1 .. 6 by index (3 and 4 are the graphs' pictures).
    void lblA_Click(int index);
    // Draws the caption of menu item 3 or 4 into its picture.
    void SetTitle34(int i);

    // Asks for the hill's height until it lies in −4 .. 4; false when cancelled.
    bool AskHeight();
    // Clears the surface and prints the height of the hill on it.
    void dspHeight(qm::Surface& s);
    void PaintNum(qm::Picture& pic) override;

    double Parameter() const override { return V0; }
    void SetParameter(double value) override { V0 = value; }
    bool AskParameter() override;
    std::pair<double, double> StartPicture() override;

    PlaneWaveExperiment& planeWave() { return *planeWave_; }
    PacketExperiment& packet() { return *packet_; }
    GraphScreen& graph() { return *graph_; }

    double V0 = 0.3;   // the hill's height, kept between runs and experiments

    std::array<qm::Label*, 3> Title{};     // 1 and 2; index 0 unused
    std::array<qm::Label*, 7> lblA{};      // 1, 2, 5 and 6; the others unused
    std::array<qm::Picture*, 5> picA{};    // 3 and 4; the others unused
    qm::Label* Label1 = nullptr;

protected:
    void Load() override;
    // The menu's keys act on the graph screens too: they leave the graph first.
    bool MenuKeysLive() const override;

private:
    std::unique_ptr<PlaneWaveExperiment> planeWave_;
    std::unique_ptr<PacketExperiment> packet_;
    std::unique_ptr<GraphScreen> graph_;
};

// The instruction lines of experiment 1 or 2: the fixed energy and what to vary.
void PaintInstructions(qm::Surface& form, bool packet);

} // namespace hillpass
