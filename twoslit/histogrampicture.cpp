/*
 * Plots the intensity curve and the counted bars in one picture, mapping heights to rows and
 * intensities to columns.
 */
#include "twoslit/histogrampicture.h"

#include "common/math/numtext.h"

namespace twoslit {

void DrawHistogram(qm::Surface& s, const PhotonCounts& counts, int SlitCount)
{
    s.Cls();
    const double sx = s.ScaleWidth() / 1.2;
    const double sy = s.ScaleHeight() / (2 * HalfHeight);
    const auto column = [sx](double length) { return double(qm::CInt(length * sx)); };
    const auto row = [sy](double y) { return double(qm::CInt((y + HalfHeight) * sy)); };

    // The first point is plotted on its own; each later point is joined to the one before by a
    // green line.
    bool first = true;
    for (const CurvePoint& p : IntensityCurve(SlitCount)) {
        if (first)
            s.PSet(column(p.intensity), row(p.y));
        else
            s.LineTo(column(p.intensity), row(p.y), qm::RGB(0, 255, 0));
        first = false;
    }
    for (const HistogramBar& bar : HistogramBars(counts, SlitCount))
        s.Box(0, row(bar.yLow), column(bar.length), row(bar.yHigh), qm::RGB(0, 255, 255));
}

} // namespace twoslit
