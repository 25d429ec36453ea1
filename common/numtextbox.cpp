/*
 * A line edit that keeps only the characters a number may hold. Typed characters pass through
 * onKeyPress and Accepts. Text that arrives whole goes through filtered, which drops refused
 * characters and beeps once if any were dropped; this covers the paste shortcut, the context menu,
 * the middle button, drag and drop, and input-method commits. onKeyDown gives Up, Down, Left and
 * Right their own meanings.
 */
#include "common/numtextbox.h"

#include "common/clock.h"
#include "common/keys.h"
#include "common/shared.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace qm {

NumTextBox::NumTextBox(QWidget* parent, NumVariant variant) : TextBox(parent), variant_(variant)
{
    // Numbers are typed in half-width characters; an input method would only
    // offer full-width ones, which the box refuses.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    KeyDown = [this](int& keyCode, int) { onKeyDown(keyCode); };
    KeyPress = [this](int& keyAscii) { onKeyPress(keyAscii); };
}

// Digits always pass. In the Option variant the point and the comma always pass and the minus
// never does; in the other variants each follows its Allow flag. With AllowMinus = 1, "-" passes
// in the scroll-bar form but not in the Option form.
bool NumTextBox::Accepts(QChar c) const
{
    if (c >= u'0' && c <= u'9')
        return true;
    const bool option = variant_ == NumVariant::Option;
    switch (c.unicode()) {
    case u'.': return option || AllowPoint != 0;
    case u',': return option || AllowComma != 0;
    case u'-': return !option && AllowMinus != 0;
    default: return false;
    }
}

void NumTextBox::onKeyDown(int& keyCode)
{
    switch (keyCode) {
    case vbKeyUp:
        // Up offers the last answer again in an empty box.
        if (text().isEmpty()) {
            setText(EnteredText);
            setCursorPosition(int(text().size()));
            keyCode = 0;
        }
        break;
    case vbKeyDown:
        // Down empties the box, and the key is swallowed by zeroing it.
        clear();
        keyCode = 0;
        break;
    case vbKeyLeft:
    case vbKeyRight:
        // Outside the scroll-bar form, Left and Right are swallowed the same way; the scroll-bar
        // form keeps them.
        if (variant_ != NumVariant::ScrollBar)
            keyCode = 0;
        break;
    default:
        break;
    }
}

void NumTextBox::onKeyPress(int& keyAscii)
{
    // The code goes into LastKey before any check, so refused characters and control characters
    // are recorded too.
    if (variant_ == NumVariant::ScrollBar)
        LastKey = keyAscii;
    // Backspace edits; other control characters are editing shortcuts (copy,
    // paste, undo), which the box handles itself.
    if (keyAscii < 32)
        return;
    if (!Accepts(QChar(char16_t(keyAscii)))) {
        keyAscii = 0;
        Beep();
    }
}

QString NumTextBox::filtered(const QString& text) const
{
    QString kept;
    for (QChar c : text)
        if (Accepts(c))
            kept += c;
    // Only one beep per text, however many characters were dropped: "1a2b" becomes "12" with one
    // beep.
    if (kept.size() != text.size())
        Beep();
    return kept;
}

void NumTextBox::pasteFiltered(QClipboard::Mode mode)
{
    const QString kept = filtered(QGuiApplication::clipboard()->text(mode));
    // Nothing is inserted when every character was refused, so such a paste does not replace the
    // selected text with nothing.
    if (!kept.isEmpty())
        insert(kept);
}

void NumTextBox::keyPressEvent(QKeyEvent* e)
{
    // Only the standard paste shortcut is caught here; copy, cut and every other key go to the
    // base.
    if (e->matches(QKeySequence::Paste)) {
        pasteFiltered(QClipboard::Clipboard);
        return;
    }
    TextBox::keyPressEvent(e);
}

void NumTextBox::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste goes through the filter instead of straight in.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions()) {
        if (a->text().startsWith(paste)) {
            // The action's existing connections to the box are cut first, so a click pastes once,
            // and only through the filter.
            disconnect(a, nullptr, this, nullptr);
            connect(a, &QAction::triggered, this, [this] { pasteFiltered(QClipboard::Clipboard); });
        }
    }
    menu->popup(e->globalPos());
}

void NumTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the X11 selection.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // Deselecting first puts the pasted text at the cursor instead of over the selection.
        deselect();
        pasteFiltered(QClipboard::Selection);
        return;
    }
    TextBox::mouseReleaseEvent(e);
}

void NumTextBox::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    // A copy of the drop that carries the filtered text goes to the base. It starts unaccepted, so
    // only the base's handling can accept it, and its action and acceptance are copied back to the
    // original event.
    QMimeData kept;
    kept.setText(filtered(e->mimeData()->text()));
    QDropEvent keptDrop(e->position(), e->possibleActions(), &kept, e->buttons(), e->modifiers(), e->type());
    keptDrop.setDropAction(e->dropAction());
    keptDrop.setAccepted(false);
    TextBox::dropEvent(&keptDrop);
    e->setDropAction(keptDrop.dropAction());
    e->setAccepted(keptDrop.isAccepted());
}

void NumTextBox::inputMethodEvent(QInputMethodEvent* e)
{
    // Events with no committed text pass through unchanged; a commit is rebuilt with the same
    // preedit and attributes but with the filtered commit string.
    if (e->commitString().isEmpty()) {
        TextBox::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent kept(e->preeditString(), e->attributes());
    kept.setCommitString(filtered(e->commitString()), e->replacementStart(), e->replacementLength());
    TextBox::inputMethodEvent(&kept);
}

} // namespace qm
