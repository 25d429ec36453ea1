#pragma once
// The one window of bunchsum: three introduction screens, then runs in which
// fifteen cosine waves are traced one below the other and the student adds them,
// in any order, by typing a wave's number or clicking its picture, watching the
// sum grow into a wave packet in the larger picture below.
#include "bunchsum/packetsum.h"
#include "common/controls.h"
#include "common/form.h"

#include <array>
#include <optional>

class QPlainTextEdit;

namespace bunchsum {

class MainWindow : public qm::Form {
public:
    MainWindow();

    // The key prompt below the introduction; Esc there ends the program and the
    // keys numeric-keypad 1, 0 and F1 switch the pacing off. False once ended.
    bool HitAnyKey();
    // One run: the fifteen waves, the student's fifteen choices, the explanation.
    // False once the program has ended.
    bool Exec();

    qm::Label* lblHead = nullptr;
    std::array<qm::Label*, 10> lblA{};          // [1] … [9] the introduction lines
    std::array<qm::Picture*, 17> picW{};        // [1] … [15] the waves, [16] the sum
    QPlainTextEdit* txtB = nullptr;
    qm::Label* lblNo = nullptr;
    qm::TextBox* txtNo = nullptr;
    qm::Label* lblMsg = nullptr;
    qm::Label* lblPage = nullptr;

    int runPhase = 0;               // 4 while a run is going
    bool submitFlag = false;        // a number was submitted by Enter or a click
    bool inputLocked = false;       // a chosen wave is being added: no new choice
    std::optional<WaveSum> sum;     // the waves added in the current run

protected:
    void Load() override;
    void KeyDown(int& keyCode, int shift) override;

private:
    void showIntroduction(int first, int last, bool visible);
    void layoutWaves();
    void removeWaves();
    void submit();
    void picW_Click(int n);
    // Waits until a wave not yet added is chosen; nullopt once the program has ended.
    std::optional<int> chooseWave();
    bool waitForSubmit();
};

} // namespace bunchsum
