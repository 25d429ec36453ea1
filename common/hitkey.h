#pragma once
// `frmHitKey`, the key prompt "press any key": it closes on any key, leaving
// its key code in LastKey, or on a click, leaving 13. The caller ends the
// program when LastKey is 27 (Esc).
#include "common/controls.h"
#include "common/form.h"

namespace qm {

class HitKeyDialog : public Form {
public:
    HitKeyDialog();
    Label* lblHitKey = nullptr;

protected:
    void Load() override;
    void KeyDown(int& keyCode, int shift) override;
    void Click() override;
};

} // namespace qm
