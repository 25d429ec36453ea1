#pragma once
// The film's grid, x_i = 0.03·i − 3 for i = 0..200, and what one frame draws on it:
// the density at every grid point and the picture row it is drawn at.
#include "springfilm/filmlayout.h"
#include "springfilm/packetmodel.h"

#include <array>

namespace springfilm {

inline constexpr int GridLast = 200;   // grid indices run 0..GridLast
inline constexpr int GridPoints = GridLast + 1;
inline constexpr double dx = 0.03;

constexpr double xGrid(int i) { return dx * i - 3; }

// The picture column of every grid point (`xPixel`), fixed for a film.
std::array<int, GridPoints> XPixels(const FilmLayout& layout);

// One frame's row of `densRows` and of `yPixel`.
struct FrameRow {
    std::array<double, GridPoints> dens{};
    std::array<int, GridPoints> yPixel{};
};
void SampleFrame(const PacketShape& shape, const FilmLayout& layout, FrameRow& row);

} // namespace springfilm
