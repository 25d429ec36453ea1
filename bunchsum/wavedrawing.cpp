/*
 * Draws the pictures. DrawWave traces one sampled wave point by point, with a Pacer between points
 * so the window keeps handling events. DrawSum redraws the whole running sum at once. Both scales
 * put the smaller y at the top, so each value is negated to draw positive values upward.
 */
#include "bunchsum/wavedrawing.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/runtime.h"

#include <QWidget>

namespace bunchsum {

namespace {

// A wave's own scale: its amplitude is at most 1, so ±1.1 leaves a margin.
constexpr double WaveTop = -1.1, WaveBottom = 1.1;
// The sum's scale: the sum of all fifteen waves peaks at about 8.09.
constexpr double SumTop = -9, SumBottom = 5;

} // namespace

bool DrawWave(qm::Surface& s, int n, bool added, bool paced)
{
    s.ForeColor = AddedWaveMagenta;
    qm::Color curve = AddedWaveMagenta;
    // A fresh wave clears the picture and draws the axis in pixel units, on the exact middle row,
    // before switching to the wave's scale. An added wave skips this and is drawn in magenta over
    // the green trace.
    if (!added) {
        s.setScaleMode(qm::ScalePixels);
        s.Cls();
        const int h = static_cast<int>(s.ScaleHeight() + 0.5);
        s.Line(1, h / 2, s.ScaleWidth() - 1, h / 2, AxisBlue);
        s.ForeColor = SumWhite;
        s.FontSize = 12;
        curve = FreshWaveGreen;
    }
    s.Scale(0, WaveTop, LastPoint, WaveBottom);

    const Curve u = WaveCurve(n);
    const double seconds = added ? AddedTraceSeconds : FreshTraceSeconds;
    // Each point waits seconds/LastPoint: a fresh wave waits 1.4/200 = 7 ms per point, an added
    // one 3.5 ms.
    qm::Pacer pacer = qm::Pacer::Yielding(seconds / LastPoint, paced);
    for (int i = 0; i <= LastPoint; ++i) {
        const double y = -u[static_cast<std::size_t>(i)];
        if (i == 0)
            s.PSet(i, y, curve);
        else
            s.LineTo(i, y, curve);
        // Stops mid-curve once the program has ended, without printing the number.
        if (pacer.waitFor(i + 1) == qm::Pace::End)
            return false;
    }

    // One- and two-digit numbers line up on their last digit.
    s.CurrentY = -0.5 * s.TextHeight(QStringLiteral("1"));
    s.CurrentX = n < 10 ? 0.5 * s.TextWidth(QStringLiteral("A")) : 0;
    s.Print(QString::fromStdString(qm::Str(n)));
    return !qm::Ended();
}

void DrawSum(qm::Surface& s, const Curve& sum)
{
    s.Cls();
    // The axis at 0 sits near the bottom: the peak of about 8.09 is drawn at −8.09, inside the top
    // at −9.
    s.Scale(0, SumTop, LastPoint, SumBottom);
    s.Line(0, 0, LastPoint, 0, AxisBlue);
    {
        qm::FontGuard font(s);
        s.FontName = QStringLiteral("メイリオ");
        s.FontSize = 12;
        s.CurrentX = 0;
        s.CurrentY = -7.5;
        s.Print(qm::Tr("bunchsum", "  重ね合わせ"));
    }
    // No colour is passed here, so the curve is drawn in the surface's ForeColor.
    s.PSet(0, -sum[0]);
    for (int i = 1; i <= LastPoint; ++i)
        s.LineTo(i, -sum[static_cast<std::size_t>(i)]);
}

} // namespace bunchsum
