#pragma once
// The histogram beside the screen, drawn in a picture of pixels: heights run down
// from −Y on the top row as on the screen, and an intensity of 1 spans 1/1.2 of
// the width.
#include "common/surface.h"
#include "twoslit/histogram.h"

namespace twoslit {

// Clears the picture, draws the intensity curve of SlitCount slits in green and
// over it the bars of the counts, outlined in cyan.
void DrawHistogram(qm::Surface& s, const PhotonCounts& counts, int SlitCount);

} // namespace twoslit
