#pragma once
// The arrival heights of a run counted in bins, and the histogram drawn beside
// the screen with the intensity curve: heights in metres, lengths in intensity
// units (a bar of length 1 reaches as far as an intensity of 1).
#include "twoslit/intensity.h"

#include <array>
#include <vector>

namespace twoslit {

inline constexpr long BinCount = 100;
inline constexpr double BinWidth = 2 * HalfHeight / BinCount;

// Bin h holds the heights nearest to −Y + h·BinWidth, h = 0 … BinCount; the two
// end bins reach only half a bin onto the screen.
struct PhotonCounts {
    std::array<long, BinCount + 1> Counts{};
    long total = 0;
};
// round((y + Y)/BinWidth), halves to the even bin; heights off the screen go to
// the end bin on their side.
long BinOf(double y);
void CountPhoton(PhotonCounts& counts, double y);

// A bar centred on its bin's height and clipped to the screen. Its length is the
// count scaled by g (per whole bin's width), so that with many photons it meets the
// intensity curve; the end bins are scaled to their half width. The window draws
// it from row (yLow + Y)·sy to (yHigh + Y)·sy, length·sx pixels long.
struct HistogramBar {
    double yLow = 0, yHigh = 0;
    double length = 0;
};
// g: λL·0.95·(100/N)/(2Y·d) for one slit, 100/(SlitCount·N) for two or three, with
// N the photons counted; 0 when none are.
double CountScale(int SlitCount, long PhotonCount);
std::vector<HistogramBar> HistogramBars(const PhotonCounts& counts, int SlitCount);

// The theoretical curve: the intensity at y = −Y + j·Y/50, j = 0 … 100.
struct CurvePoint {
    double y = 0, intensity = 0;
};
std::vector<CurvePoint> IntensityCurve(int SlitCount);

} // namespace twoslit
