#pragma once
// Where a point of the anharmonic oscillator's graph lands on its picture: x from
// −0.5·XRange at the left edge, energies from 1.2·ERange at the top down to
// −0.25·ERange at the bottom, rounded to whole pixels.
#include <cmath>

namespace skewspring {

struct GraphMap {
    double XRange = 4, ERange = 8;
    double PicW = 1, PicH = 1;   // the picture's inner size, pixels

    double px(double x) const { return std::round((0.5 * XRange + x) / (1.55 * XRange) * PicW); }
    double py(double y) const { return std::round((1.2 * ERange - y) / (1.45 * ERange) * PicH); }
};

} // namespace skewspring
