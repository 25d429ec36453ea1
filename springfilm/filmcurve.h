#pragma once
// The density curve on the graph, drawn with an XOR pen: each frame erases the
// previous frame's segments by drawing them again and draws the new ones, so the
// picture is never cleared during the film. Under the marked interval the area
// down to density 0 is hatched with vertical lines, moved the same way.
#include "common/math/colors.h"
#include "springfilm/filmgrid.h"
#include "springfilm/filmlayout.h"
#include "springfilm/packetmodel.h"

#include <array>

namespace qm {
class Surface;
}

namespace springfilm {

class FilmCurve {
public:
    // `pen` is the XOR pen that shows the curve in its colour on the background.
    FilmCurve(qm::Surface& pic, const FilmLayout& layout, qm::Color pen);
    // Samples the packet (`densRows`, `yPixel` of the new row) and moves the
    // drawing there; returns the new row.
    const FrameRow& drawFrame(const PacketShape& shape);
    long frames() const { return frames_; }

private:
    void segment(int j, int i, const FrameRow& row);

    qm::Surface& pic_;
    FilmLayout layout_;
    qm::Color pen_;
    std::array<int, GridPoints> xPixel_{};
    int baseRow_ = 0;
    std::array<FrameRow, 2> rows_{};
    int newRow_ = 0;
    long frames_ = 0;
};

} // namespace springfilm
