#pragma once
// The main window as the student sees it, as one picture for a slide.
#include <QImage>

class QWidget;

namespace qm {

// The window's client area (its drawing, pictures, labels and controls) with
// the program's other windows that are open in front of it (a question, a key
// prompt) drawn where they stand, at `density` device pixels a logical pixel.
// Pictures are drawn again at that density, so curves and text stay sharp.
QImage SlideShot(QWidget* window, qreal density);

} // namespace qm
