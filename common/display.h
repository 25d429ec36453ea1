#pragma once
// Start-up of every main window: screen size, fonts, colours and the constants of
// the text routines; and keeping a window above the others.
#include <QSize>

class QWidget;

namespace qm {

class Form;

void InitDisplay(Form& form);

// The screen in logical pixels; a test may fix it (an empty size restores Qt's).
QSize ScreenSizePx();
void SetScreenSizeForTests(QSize size);

// Asks the window manager to leave the window out of the task bar; called as the
// window is shown (a no-op without an X11 display).
void KeepOutOfTaskbar(QWidget* w);

void SetTopmost(QWidget* w);
void ClearTopmost(QWidget* w);

} // namespace qm
