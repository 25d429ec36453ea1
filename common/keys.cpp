/*
 * Turns Qt key events into the numeric codes the programs use. KeyCodeOf checks the keypad first
 * so its digits and operators get codes apart from the main row. Letters, digits and function keys
 * are found by offset, the other keys through one switch, and any key left over gives 0.
 */
#include "common/keys.h"

#include <QKeyEvent>

namespace qm {

int KeyCodeOf(const QKeyEvent& e)
{
    const int k = e.key();
    if (e.modifiers() & Qt::KeypadModifier) {
        // For example, keypad 5 gives 96 + 5 = 101. Keypad keys not listed fall through to the
        // main table below.
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return vbKeyNumpad0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return vbKeyMultiply;
        case Qt::Key_Plus: return vbKeyAdd;
        case Qt::Key_Minus: return vbKeySubtract;
        case Qt::Key_Period: case Qt::Key_Comma: return vbKeyDecimal;
        case Qt::Key_Slash: return vbKeyDivide;
        case Qt::Key_Enter: return vbKeyReturn;
        default: break;
        }
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return vbKey0 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return vbKeyA + (k - Qt::Key_A);
    // F1 to F24 become 112 to 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: case Qt::Key_AltGr: return vbKeyMenu;
    case Qt::Key_Meta: case Qt::Key_Super_L: case Qt::Key_Hyper_L: return vbKeyLWin;
    case Qt::Key_Super_R: case Qt::Key_Hyper_R: return vbKeyRWin;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Cancel: return vbKeyCancel;
    case Qt::Key_Minus: return vbKeyMinus;
    case Qt::Key_Comma: return vbKeyComma;
    case Qt::Key_Period: return vbKeyPeriod;
    default: return 0;
    }
}

int ShiftOf(const QKeyEvent& e)
{
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= 1;
    if (e.modifiers() & Qt::ControlModifier) s |= 2;
    // Unlike the form's mouse shift, this includes Alt as 4.
    if (e.modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

int KeyAsciiOf(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e.text();
    // Empty text, or text longer than one UTF-16 unit (such as a surrogate pair), types nothing,
    // and neither does Delete's 0x7F.
    if (t.size() != 1)
        return 0;
    const char16_t c = t.at(0).unicode();
    if (c == 0x7F)
        return 0;
    return c;
}

} // namespace qm
