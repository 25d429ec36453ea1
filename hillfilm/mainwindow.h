#pragma once
// The hillfilm main window: the introduction and a key, then round after round
// the question of V0/E, the starting packet in front of the hill, and on "実行開始"
// the film of its density until a part of it reaches an end of the domain, with
// the transmittance read there. "再実行" asks again, "終了" or Esc ends the program,
// and two buttons on the film open the speed dialog and the help on the ripples.
#include "common/controls.h"
#include "common/form.h"
#include "common/numdialog.h"
#include "hillfilm/graphscale.h"
#include "hillfilm/packetmodel.h"

#include <array>
#include <memory>
#include <optional>

namespace hillfilm {

class MainWindow : public qm::Form, public qm::NumPromptPainter {
public:
    MainWindow();
    ~MainWindow() override;

    // The whole program, from the key wait on; returns when the program ends.
    // Load starts it from the event loop.
    void Run();

    // Waits, yielding, for a key or a click on the window.
    bool CalibrateSpeed();
    // A new packet for V0 and its starting picture.
    void StartPacket();
    // One frame: the model's step, the curve moved, the time printed.
    void StepPacket();
    void ShowTransmittance();
    // The heading of the question dialog.
    void PaintNum(qm::Picture& pic) override;

    void cmd_Click(int index);
    void cmdSpeed_Click();
    void cmdHelp_Click();

    // Real seconds a frame takes at the pace of the film (frames are never
    // faster), and the time step the film takes from it.
    static constexpr double frameInterval = 1.0 / 60.0;
    double timeStep() const;

    // 0 "実行開始", 1 "再実行", 2 " 終 了 ".
    std::array<qm::Button*, 3> cmd{};
    qm::Picture* grph = nullptr;
    qm::Button* cmdSpeed = nullptr;
    qm::Button* cmdHelp = nullptr;
    qm::Label* Label1 = nullptr;

    // The hill of this run; before the first question the ratio 1.2.
    double V0 = startHillHeight;
    float speedFactor = 1.0f;
    // Where the speed factor is kept; a test may point it elsewhere before Show.
    QString speedFile;
    // The measured real seconds a frame costs; 0 until a film has run a second.
    double frameSeconds = 0;

    bool startClicked = false;
    bool restartClicked = false;
    bool keyHit = false;
    bool finalShown = false;
    bool awaitingKey = false;

    const FilmPacket* packet() const { return packet_.get(); }
    const GraphScale& scale() const { return scale_; }

protected:
    void Load() override;
    void Paint() override;
    void KeyPress(int& keyAscii) override;
    void Click() override;

private:
    void Reset();
    std::optional<double> AskRatio();
    // The frames until the edge is reached (true) or the student asks again (false).
    bool PlayFilm();
    void setButtons(bool start, bool restart, bool end);
    void measureFrame();

    std::unique_ptr<FilmPacket> packet_;
    GraphScale scale_;
    // Counts the dialogs opened from the film: the frame after one must not count
    // the time the film stood still.
    long dialogsOpened_ = 0;
    double measureStart_ = 0;
    long measuredFrames_ = 0;
};

} // namespace hillfilm
