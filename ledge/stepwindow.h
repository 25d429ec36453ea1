#pragma once
// The ledge main window: the menu of the two step experiments, its keys, the timer
// that starts run after run of the chosen experiment, the step-height dialog that
// every run opens, and the label that leads to the errata.
#include "common/comment.h"
#include "common/controls.h"
#include "ledge/stepexperiment.h"
#include "common/form.h"
#include "common/numdialog.h"

#include <array>
#include <memory>
#include <utility>

namespace ledge {

class PlaneWaveExperiment;
class PacketExperiment;

class MainWindow : public qm::Form, public qm::NumPromptPainter, public qm::CommentPainter {
public:
    enum Modes { MenuMode = 0, PlaneWaveMode = 10, PacketMode = 20 };

    MainWindow();
    ~MainWindow() override;

    // The menu labels 1 .. 4 (index 0 unused) and item clicks by index.
    void lblA_Click(int index);
    void lblCorrect_Click();

    // Asks for the step height until it lies in −4 .. 4; true when cancelled.
    bool EnterV0();
    // EnterV0 at the start of a run; a cancel goes back to the menu. True when
    // the run goes on.
    bool AskV0OrLeave();
    // Clears the surface and prints the height of the step on it.
    void dsp_V0(qm::Surface& s);
    // The start of every drawing: the header, V0 moved off E, the picture in
    // pixels; returns the picture's width and height.
    std::pair<double, double> StartPicture();
    // The prompt inside the step-height dialog.
    void PaintNum(qm::Picture& pic) override;
    // The comment of the plane-wave experiment inside the comment strip.
    void PaintComment(qm::Picture& picCom) override;
    // Hides the menu; Vis brings it back and returns to the menu mode.
    void Invis();
    void Vis();

    PlaneWaveExperiment& planeWave() { return *planeWave_; }
    PacketExperiment& packet() { return *packet_; }

    long Mode = MenuMode;
    double V0 = 0.45;   // the step height, kept between runs and experiments

    qm::Label* Title;
    std::array<qm::Label*, 5> lblA{};
    qm::Label* Label1;
    qm::Label* lblCorrect;
    qm::Picture* pic;
    qm::TimerControl* Timer1;

protected:
    void Load() override;
    void Paint() override;
    void KeyDown(int& keyCode, int shift) override;

private:
    void Timer1_Timer();
    Experiment* running();

    std::unique_ptr<PlaneWaveExperiment> planeWave_;
    std::unique_ptr<PacketExperiment> packet_;
    bool busy_ = false;
};

} // namespace ledge
