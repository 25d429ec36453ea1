#pragma once
// The projector size, QM_SIZE: 100, 150 or 200 per cent of the designed size.
// Qt's own scale factor carries it, so windows, controls and text grow with it
// and every picture keeps its image at the larger device pixel ratio: its
// lines are drawn in device pixels with a pen proportionally thicker, and a
// graph still reads from the back of a classroom.

namespace qm {

// 1.5 for "150", 2 for "200" and 1 for anything else, no value included.
double ProjectorScale(const char* qmSize);

// Reads QM_SIZE and scales the whole program by it; must run before the
// QApplication is made. A scale factor already asked of Qt is multiplied.
void ApplyProjectorSize();

} // namespace qm
