#include "springfilm/filmgrid.h"

#include "common/math/numtext.h"

namespace springfilm {

std::array<int, GridPoints> XPixels(const FilmLayout& layout)
{
    std::array<int, GridPoints> columns{};
    for (int i = 0; i <= GridLast; ++i)
        columns[i] = static_cast<int>(qm::CInt(layout.picX(xGrid(i))));
    return columns;
}

// A collapsed packet peaks at 1.88, above the graph's top: its row is then
// negative and the peak is clipped by the picture.
void SampleFrame(const PacketShape& shape, const FilmLayout& layout, FrameRow& row)
{
    for (int i = 0; i <= GridLast; ++i) {
        row.dens[i] = Density(shape, xGrid(i));
        row.yPixel[i] = static_cast<int>(qm::CInt(layout.picY(row.dens[i])));
    }
}

} // namespace springfilm
