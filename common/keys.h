#pragma once
// Key codes as the programs name them (Enter 13, Esc 27, F1 112, digits 48-57,
// numeric pad 96-105, arrows 37-40), read from Qt's key events through one table.
class QKeyEvent;

namespace qm {

enum KeyCodes {
    vbKeyCancel = 3, vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16,
    vbKeyControl = 17, vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32, vbKeyLeft = 37, vbKeyUp = 38,
    vbKeyRight = 39, vbKeyDown = 40, vbKeyDelete = 46, vbKey0 = 48, vbKeyA = 65,
    vbKeyNumpad0 = 96, vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySubtract = 109,
    vbKeyDecimal = 110, vbKeyDivide = 111, vbKeyF1 = 112, vbKeyF2 = 113, vbKeyF3 = 114,
    vbKeyLWin = 91, vbKeyRWin = 92, vbKeyMinus = 189, vbKeyComma = 188, vbKeyPeriod = 190,
};

// Shift, Ctrl, Alt or the Super key pressed alone: the start of a combination,
// not a key the student chose, so prompts that take "any key" let it pass.
constexpr bool IsModifierKey(int keyCode)
{
    return keyCode == vbKeyShift || keyCode == vbKeyControl || keyCode == vbKeyMenu || keyCode == vbKeyLWin ||
           keyCode == vbKeyRWin;
}

// The key code of a key press (0 when the key has none).
int KeyCodeOf(const QKeyEvent& e);
// The shift state: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftOf(const QKeyEvent& e);
// The character code a key press types (0 when it types none): 8 Backspace, 13 Enter, 27 Esc.
int KeyAsciiOf(const QKeyEvent& e);

} // namespace qm
