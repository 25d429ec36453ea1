#include "twoslit/histogram.h"

#include "common/math/numtext.h"

#include <algorithm>

namespace twoslit {

long BinOf(double y)
{
    // Held near the screen first, so that no height, however far off, can overflow the rounding.
    const double h = std::clamp((y + HalfHeight) / BinWidth, -1.0, BinCount + 1.0);
    return std::clamp(qm::CInt(h), 0L, BinCount);
}

void CountPhoton(PhotonCounts& counts, double y)
{
    ++counts.Counts[static_cast<std::size_t>(BinOf(y))];
    ++counts.total;
}

namespace {

// Bin h begins half a bin below its centre −Y + h·BinWidth; neighbours share the
// edge exactly, so their bars meet without a gap.
double LowerEdge(long h) { return -HalfHeight + (static_cast<double>(h) - 0.5) * BinWidth; }

} // namespace

double CountScale(int SlitCount, long PhotonCount)
{
    if (PhotonCount <= 0)
        return 0.0;
    const double N = static_cast<double>(PhotonCount);
    if (SlitCount <= 1)
        // 0.95 of the single slit's light falls between its second zeros, the screen's edges.
        return WaveLength * SlitScreenDist * 0.95 * (100 / N) / (2 * HalfHeight * SlitSize);
    // Two or three slits spread an average intensity of 1/SlitCount over the screen.
    return 100 / (std::min(SlitCount, 3) * N);
}

std::vector<HistogramBar> HistogramBars(const PhotonCounts& counts, int SlitCount)
{
    const double g = CountScale(SlitCount, counts.total);
    std::vector<HistogramBar> bars;
    bars.reserve(counts.Counts.size());
    for (long h = 0; h <= BinCount; ++h) {
        HistogramBar bar;
        bar.yLow = std::max(LowerEdge(h), -HalfHeight);
        bar.yHigh = std::min(LowerEdge(h + 1), HalfHeight);
        // The end bins gather from half a bin's heights only.
        const double share = (h == 0 || h == BinCount) ? 0.5 : 1.0;
        bar.length = static_cast<double>(counts.Counts[static_cast<std::size_t>(h)]) * g / share;
        bars.push_back(bar);
    }
    return bars;
}

std::vector<CurvePoint> IntensityCurve(int SlitCount)
{
    std::vector<CurvePoint> curve;
    for (long j = 0; j <= 100; ++j) {
        const double y = -HalfHeight + static_cast<double>(j) * HalfHeight / 50;
        curve.push_back({y, Intensity(y, SlitCount)});
    }
    return curve;
}

} // namespace twoslit
