#pragma once
// The number box `txtNum` of the numeric dialogs: its key table and a filter
// that lets no character in by paste, drop or input method that a key could
// not type.
#include "common/controls.h"

#include <QClipboard>

namespace qm {

// The three dialogs differ in a few keys: the scroll-bar and wide-prompt number
// dialogs and the dialog with the even/odd choice.
enum class NumVariant { ScrollBar, WidePrompt, Option };

class NumTextBox : public TextBox {
public:
    NumTextBox(QWidget* parent, NumVariant variant);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // Whether the character may stand in the box (digits; point, comma and minus
    // as AllowPoint, AllowComma and AllowMinus say, or as the variant fixes them).
    bool Accepts(QChar c) const;
    void onKeyDown(int& keyCode);
    void onKeyPress(int& keyAscii);
    // The characters the box takes, with a beep when some are left out.
    QString filtered(const QString& text) const;
    void pasteFiltered(QClipboard::Mode mode);
    NumVariant variant_;
};

} // namespace qm
