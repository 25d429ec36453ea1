#pragma once
// Where the film's world lands in the picture `grph`: x from xMin to xMax across
// its width, the density from yMax at the top down to yMin at the bottom, in the
// picture's pixels. The grid stays the model's; only this mapping follows the window.
namespace hillfilm {

struct GraphScale {
    double width = 1, height = 1;   // grph's ScaleWidth and ScaleHeight

    double xScale() const;
    double yScale() const;
    double px(double x) const;
    double py(double y) const;
    // The row of the zero line, and the pixel of grid point i and of a density,
    // rounded as the curve is drawn (halves to even), so a curve drawn twice with
    // the XOR pen lands on the same pixels.
    long yBase() const;
    long xPix(long i) const;
    long yPix(double density) const;
};

} // namespace hillfilm
