#pragma once
// The film's picture `grph`, in its pixels: the ticks along x, the red mark of
// the energy, the hill's outline and the density curve, drawn once with the XOR
// pen and then moved frame by frame by erasing and redrawing it segment by
// segment, so that no frame clears the picture; and the time and transmittance
// printed over it.
#include "common/math/colors.h"
#include "hillfilm/graphscale.h"

#include <vector>

namespace qm {
class Surface;
}

namespace hillfilm {

inline constexpr qm::Color graphBackColor = qm::RGB(64, 64, 96);
// XORed onto graphBackColor it shows as yellow; a second stroke gives the background back.
inline constexpr qm::Color curveColor = qm::RGB(191, 191, 96);

// Clears the picture and draws the ticks, the energy mark, the hill (a well below
// the zero line when V0 < 0, clipped at the bottom) and the curve of `density`
// (one value per grid point); leaves the pen in XOR mode for the updates.
void DrawStartingGraph(qm::Surface& s, const GraphScale& g, double V0, const std::vector<double>& density);

// Moves the curve from `previous` to `newest` with the XOR pen.
void UpdateCurve(qm::Surface& s, const GraphScale& g, const std::vector<double>& previous,
                 const std::vector<double>& newest);

// "Time = t", over the one of the frame before.
void ShowElapsed(qm::Surface& s, const GraphScale& g, double t);
// "透過率 ＝ 95.3 %" in a larger size, once the run has ended.
void ShowTransmittance(qm::Surface& s, const GraphScale& g, double transmittance);

} // namespace hillfilm
