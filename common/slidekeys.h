#pragma once
// Ctrl+C and Ctrl+S, which every program keeps for itself: the main window as
// the student sees it (common/slideshot.h), at twice the screen's pixel
// density so that it stays sharp on a slide, copied to the clipboard or saved
// as a PNG.
#include <QString>

class QDateTime;
class QKeyEvent;
class QWidget;

namespace qm {

// The window the keys take pictures of (RunProgram names the main window).
// Unnamed, or once closed, the keys take the window they are pressed in.
void SetSlideWindow(QWidget* window);

// Acts on Ctrl+C or Ctrl+S pressed in `receiver`'s window and returns true, so
// that no handler of the program sees them; any other key returns false.
// Ctrl+S asks for the file in a dialog of its own that runs no event loop of
// its own: a paced animation or a loop of the program goes on meanwhile, and
// End closes the dialog with every other window.
bool TakeSlideKey(const QKeyEvent& e, QWidget* receiver);

// Twice the window's own density.
double SlideDensity(const QWidget* window);

// The file Ctrl+S offers: "<program>-yyyy-MM-dd-HHmm.png" in `folder`, the
// Pictures folder (or, where there is none, the home folder).
QString SlideFileName(const QString& folder, const QString& program, const QDateTime& at);

} // namespace qm
