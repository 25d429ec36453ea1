/*
 * Maps world coordinates linearly into grph's pixels. The pixel methods round through CInt, so two
 * XOR strokes of the same curve hit the same pixels.
 */
#include "hillfilm/graphscale.h"

#include "common/math/numtext.h"
#include "hillfilm/filmmodel.h"

namespace hillfilm {

double GraphScale::xScale() const { return width / (xMax - xMin); }
double GraphScale::yScale() const { return height / (yMax - yMin); }
double GraphScale::px(double x) const { return (x - xMin) * xScale(); }
// y grows downward: yMax maps to 0 and yMin maps to height.
double GraphScale::py(double y) const { return (yMax - y) * yScale(); }
long GraphScale::yBase() const { return qm::CInt(py(0)); }
long GraphScale::xPix(long i) const { return qm::CInt(px(GridX(i))); }
long GraphScale::yPix(double density) const { return qm::CInt(py(density)); }

} // namespace hillfilm
