#pragma once
// `frmNumOpt`: asks for an energy and lets the student choose between an even
// and an odd function (Parity 0 or 1) by a click on a label or the Left and
// Right keys. Shown modally or modelessly; the results are those of the other
// numeric dialogs, plus Parity.
#include "common/numentry.h"

namespace qm {

class NumOptDialog : public NumEntryForm {
public:
    NumOptDialog();
    Label* lblNum = nullptr;
    std::array<Label*, 2> lblEvenOdd{};   // [0] even, [1] odd
    // Marks the label of the current Parity with a frame and blue text.
    void ShowParity();

protected:
    void Load() override;
    void KeyDown(int& keyCode, int shift) override;
};

} // namespace qm
