#pragma once
// Practice in setting the number of photons: a text box and a scroll bar of the
// window's own, the three ways explained beside them, and the arrow keys, which
// step the number in the box by 10. Nothing set here reaches the experiment.
#include "common/controls.h"
#include "common/form.h"

#include <array>

namespace twoslit {

class PhotonCountHelp : public qm::Form {
public:
    explicit PhotonCountHelp(QWidget* owner = nullptr);

    qm::Label* lblHead = nullptr;
    qm::TextBox* txtN = nullptr;
    qm::Label* Label1 = nullptr;
    qm::HScrollBar* hsbN = nullptr;
    qm::Label* Label2 = nullptr;
    // The letters naming the scroll bar's parts: A, A, B, B, C.
    std::array<qm::Label*, 5> partLetters{};

    long n = 5000;   // the practised number

protected:
    void Load() override;
    void Paint() override;
    void KeyDown(int& keyCode, int shift) override;

private:
    void showNumber(double value);
};

} // namespace twoslit
