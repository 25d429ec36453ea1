#pragma once
// The spike main window: the menu of the two experiments with the delta potential
// U0·δ(x), its keys, and the strength dialog that every run opens. The runs of an
// experiment follow each other inside the handler that chose it, until the dialog
// is cancelled or left empty.
#include "common/scattering/scatterwindow.h"

#include <array>
#include <memory>

namespace spike {

class PlaneWaveExperiment;
class PacketExperiment;

class MainWindow : public qm::ScatterWindow {
public:
    enum Modes { MenuMode = 0, PlaneWaveMode = 1, PacketMode = 2 };

    MainWindow();
    ~MainWindow() override;

    // The menu labels 1 .. 4 (index 0 unused) and item clicks by index.
    void lblA_Click(int index);

    // Asks for the strength; typed strengths beyond ±4 are taken as typed. False
    // when the dialog was cancelled or left empty.
    bool AskStrength();
    // Clears the picture and prints the strength on it.
    void dspStrength(qm::Surface& s);
    // The symbol U₀ at (x, y); x comes back after it.
    static void ShowU0(qm::Surface& s, double& x, double y);
    void PaintNum(qm::Picture& pic) override;

    double Parameter() const override { return U0; }
    void SetParameter(double value) override { U0 = value; }
    bool AskParameter() override;
    std::pair<double, double> StartPicture() override;

    PlaneWaveExperiment& planeWave() { return *planeWave_; }
    PacketExperiment& packet() { return *packet_; }

    double U0 = -1;   // the strength, kept between runs and experiments
    QString U0Text;   // the text the dialog gave back

    qm::Label* Title = nullptr;
    std::array<qm::Label*, 5> lblA{};
    qm::Label* Label1 = nullptr;

protected:
    void Load() override;

private:
    std::unique_ptr<PlaneWaveExperiment> planeWave_;
    std::unique_ptr<PacketExperiment> packet_;
};

// The instruction lines of either experiment: the fixed wave number and what to vary.
void PaintInstructions(qm::Surface& form, bool packet);

} // namespace spike
