/*
 * Moves the XOR-drawn density curve between two alternating rows. Each drawFrame samples into the
 * free row, erases the previous row by drawing it again, draws the new one, then swaps. Pixel
 * columns and the base row are fixed at construction.
 */
#include "springfilm/filmcurve.h"

#include "common/surface.h"
#include "springfilm/observation.h"

namespace springfilm {

FilmCurve::FilmCurve(qm::Surface& pic, const FilmLayout& layout, qm::Color pen)
    : pic_(pic), layout_(layout), pen_(pen), xPixel_(XPixels(layout)), baseRow_(layout.baseRow())
{
}

// The segment from grid point j to i = j + 1, with the hatch line at j inside the interval.
void FilmCurve::segment(int j, int i, const FrameRow& row)
{
    // Only grid points inside the marked interval get the vertical hatch line down to the base
    // row.
    if (InWindow(j)) {
        pic_.Line(xPixel_[j], baseRow_, xPixel_[j], row.yPixel[j], pen_);
        pic_.Line(xPixel_[j], row.yPixel[j], xPixel_[i], row.yPixel[i], pen_);
    } else {
        pic_.Line(xPixel_[j], row.yPixel[j], xPixel_[i], row.yPixel[i], pen_);
    }
}

const FrameRow& FilmCurve::drawFrame(const PacketShape& shape)
{
    const int oldRow = 1 - newRow_;
    FrameRow& fresh = rows_[newRow_];
    const FrameRow& old = rows_[oldRow];
    SampleFrame(shape, layout_, fresh);
    const int mode = pic_.DrawMode;
    pic_.DrawMode = qm::DrawXorPen;
    for (int i = 1; i <= GridLast; ++i) {
        // The first frame has no earlier row on the picture to erase.
        if (frames_ > 0)
            segment(i - 1, i, old);
        segment(i - 1, i, fresh);
    }
    pic_.DrawMode = mode;
    ++frames_;
    // The row just drawn becomes the old row for the next frame.
    newRow_ = oldRow;
    return fresh;
}

} // namespace springfilm
