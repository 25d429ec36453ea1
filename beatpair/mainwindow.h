#pragma once
// The one window of beatpair: two travelling cosine waves, one above the other,
// and then their sum, animated at 32 frames a second with or without dispersion.
#include "common/controls.h"
#include "common/form.h"

#include <array>
#include <vector>

namespace beatpair {

class MainWindow : public qm::Form {
public:
    MainWindow();

    // ω of wave number k under the option chosen: k² / K(1)² with dispersion, k / K(1) without.
    double DispersionRelation(double k) const;
    // The animation; runs inside the click that starts it and returns only when the program ends.
    void Exec();
    void ShowTime(float seconds);
    // The length scale under the sum, drawn once a run of the program.
    void drawScale();
    // Called when the dispersion option changes.
    void OptChanged();
    // Draws frame n of the current Phase at SimTime: clears and redraws the pictures in full.
    void DrawFrame(long n);

    // Controls; the pictures are pic[0] (length scale) and pic[1] .. pic[3] (the waves and their sum).
    qm::Label* lblHead;
    qm::Frame* fraDispersion;
    qm::OptionButton* optYes;
    qm::OptionButton* optNo;
    qm::Label* Label1;
    qm::Label* lblTime2;
    qm::Label* lblTime3;
    qm::Label* lblTime;
    std::array<qm::Picture*, 4> pic{};
    qm::Label* lbl1;
    qm::Label* lblPlus;
    qm::Label* lbl21;
    qm::Label* lbl22;
    qm::Label* lblArrow;
    qm::Label* lbl3;
    qm::Label* lblX;
    qm::Button* btnCont;
    qm::Button* btnEnd;
    qm::Label* lblQu;
    qm::Label* Label2;

    // 0 not started, 1 the first wave, 2 both waves, 3 both waves and their sum.
    int RunState = 0;
    // Set when the option changes during the animation: it starts again from phase 1.
    bool RestartFlag = false;
    // Clock time (qm::clock()) at which the question is due; 0 when none is pending.
    double QuestionAt = 0;

    // Inner size of pic[1] in pixels; W is also the number of samples of every curve.
    long W = 0, H = 0;
    long AxisY = 0;
    double Amp = 0;
    qm::Color AxisColor = 0, CurveColor = 0;
    // Wave numbers (radians per pixel) and angular frequencies (radians per second),
    // indexed 1 and 2 like the pictures of the waves.
    std::array<double, 3> K{}, Omega{};
    double Dt = 0;          // simulated seconds a frame
    float FrameTime = 0;    // real seconds a frame
    // The sampled rows of waves 1 and 2 in the frame on screen.
    std::array<std::vector<double>, 3> WaveY;

    // The frame on screen: its phase (as RunState), simulated time, and number
    // counted from the start of the program.
    int Phase = 0;
    double SimTime = 0;
    long FrameCount = 0;

protected:
    void Load() override;

private:
    void enterPhase();
    void drawWave(int i, double t);
    void drawSum();
    void askQuestionWhenDue();

    qm::Color optYesColor_ = qm::clBlack, optNoColor_ = qm::clBlue;
    double timeOrigin_ = 0;
};

} // namespace beatpair
