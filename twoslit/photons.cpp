#include "twoslit/photons.h"

#include "twoslit/intensity.h"

#include <algorithm>
#include <cmath>

namespace twoslit {

double SampleY(int SlitCount, const UniformSource& Rnd)
{
    for (;;) {
        const double y = (2 * Rnd() - 1) * HalfHeight;
        if (Rnd() < Intensity(y, SlitCount))
            return y;
    }
}

// Pixel i covers [i, i + 1) of the scaled coordinate, so the position is rounded
// down: rounding to the nearest would put the last half-pixel's dots one past the edge.
Dot PlaceDot(double y, double u, long W, long H)
{
    const auto pixel = [](double scaled, long size) {
        const double i = std::floor(scaled * static_cast<double>(size));
        if (!(i > 0) || size < 1)
            return 0L;
        return static_cast<long>(std::min(i, static_cast<double>(size - 1)));
    };
    return {pixel(u, W), pixel((y / HalfHeight + 1) * 0.5, H)};
}

double SecondsPerPhoton(long PhotonCount)
{
    return 1.0 / (0.05 * static_cast<double>(PhotonCount) + 100.0);
}

} // namespace twoslit
