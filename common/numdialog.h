#pragma once
// `frmNum`, the dialog that asks for one number, in its two forms: with a scroll
// bar that sets the number (NumDialog) and with a wide prompt (NumInputDialog).
// The main window paints the prompt through the interface it implements.
//
// A caller sets AllowComma, AllowPoint and AllowMinus, makes a fresh dialog,
// places it, presets txtNum (and, with the scroll bar, hsbNum's range, NumMin,
// NumMax and its value), shows it with Show(1), then reads LastKey (13 OK,
// 27 Cancel) and the number as Val(EnteredText).
#include "common/numentry.h"

namespace qm {

// Implemented by a main window that asks with the scroll-bar dialog.
class NumPromptPainter {
public:
    virtual void PaintNum(Picture& pic) = 0;

protected:
    ~NumPromptPainter() = default;
};

// Implemented by a main window that asks with the wide-prompt dialog.
class InputPromptPainter {
public:
    virtual void PaintInput(Picture& picNum) = 0;

protected:
    ~InputPromptPainter() = default;
};

class NumDialog : public NumEntryForm {
public:
    explicit NumDialog(NumPromptPainter& painter);
    Picture* pic = nullptr;
    // Its Change and Scroll write the number at the thumb into txtNum:
    // NumMin at hsbNum's minimum, NumMax at its maximum, to two decimals.
    HScrollBar* hsbNum = nullptr;

protected:
    void Load() override;

private:
    void showThumbValue();
};

class NumInputDialog : public NumEntryForm {
public:
    explicit NumInputDialog(InputPromptPainter& painter);
    Picture* picNum = nullptr;
    // Widens txtNum to the left by `fraction` of the dialog's width, taken from
    // the prompt; only the first call on a dialog acts.
    void ExecShift(float fraction);

protected:
    void Load() override;

private:
    bool shifted_ = false;
};

} // namespace qm
