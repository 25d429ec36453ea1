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

void SetTopmost(QWidget* w);
void ClearTopmost(QWidget* w);

} // namespace qm
