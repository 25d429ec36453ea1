/*
 * Draws the plane-wave and wave-packet pictures and the line of the two rates. DrawPlaneWaves runs
 * drawIncident first and runs drawReflectedAndTransmitted only if the first phase returns true.
 * Each phase steps a Pacer built from 5/N and returns false as soon as the pacer reports
 * Pace::End. Every curve is a chain of segments, so each loop carries the last mapped point
 * forward as the start of the next segment. DrawPacketFrames asks the packet for one frame per
 * time step, prints the frame's time, draws it through DrawPacketCurve, and lets the caller's wait
 * decide whether to go on.
 */
#include "common/scattering/wavedrawing.h"

#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/printing.h"
#include "common/scattering/scattercolors.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/surface.h"

namespace qm {

namespace {

bool drawIncident(Surface& s, QWidget* shown, const WaveMapping& map, const WaveSamples& w,
                  const std::function<void(int)>& label)
{
    Pacer pacer = Pacer::Showing(5.0 / static_cast<double>(w.N), shown, SlowDraw == 1);
    // The curve starts at the far-left sample, index N at x = −N·dx, so In must hold N + 1 values,
    // indices 0 to N.
    double x = map.px(-static_cast<double>(w.N) * w.dx), y = map.py(w.In[static_cast<std::size_t>(w.N)]);
    // Counting j down makes the curve grow toward the scatterer: with N = 100 the first segment
    // joins −100·dx to −99·dx and the last one ends at 0.
    for (long j = w.N - 1; j >= 0; --j) {
        const double nx = map.px(-static_cast<double>(j) * w.dx), ny = map.py(w.In[static_cast<std::size_t>(j)]);
        s.Line(x, y, nx, ny, IncidentGreen);
        x = nx;
        y = ny;
        // With N = 100, 3N/4 is 75, so label(1) fires once 25 of the 100 segments are drawn.
        if (j == 3 * w.N / 4)
            label(1);
        // waitFor gets the number of segments drawn so far, N − j, which is 1 after the first
        // segment; Pace::End abandons this phase, and phase 2 is never started.
        if (pacer.waitFor(w.N - j) == Pace::End)
            return false;
    }
    return true;
}

bool drawReflectedAndTransmitted(Surface& s, QWidget* shown, const WaveMapping& map, const WaveSamples& w,
                                 const std::function<void(int)>& label)
{
    Pacer pacer = Pacer::Showing(5.0 / static_cast<double>(w.N), shown, SlowDraw == 1);
    // The reflected and transmitted curves both start at the scatterer, x = 0, each from sample 0
    // of its own vector.
    double rx = map.px(0), ry = map.py(w.Refl[0]);
    double tx = map.px(0), ty = map.py(w.Trans[0]);
    for (long j = 1; j <= w.N; ++j) {
        const auto at = static_cast<std::size_t>(j);
        const double d = static_cast<double>(j) * w.dx;
        // The reflected curve goes left to −d and the transmitted curve right to +d, one segment
        // of each per j, so both fronts advance together.
        const double nrx = map.px(-d), nry = map.py(w.Refl[at]);
        s.Line(rx, ry, nrx, nry, ReflectedPurple);
        rx = nrx;
        ry = nry;
        // Integer division: with N = 100, label(2) fires at j = 25 and label(3) at j = 75.
        if (j == w.N / 4)
            label(2);
        const double ntx = map.px(d), nty = map.py(w.Trans[at]);
        s.Line(tx, ty, ntx, nty, TransmittedOrange);
        tx = ntx;
        ty = nty;
        if (j == 3 * w.N / 4)
            label(3);
        // This phase passes j − 1, so its count starts at 0, while phase 1 starts at 1.
        if (pacer.waitFor(j - 1) == Pace::End)
            return false;
    }
    return true;
}

void printRate(Surface& s, double y, const RateText& r)
{
    // The foreground colour is left set after the call. All three prints advance the same x, so
    // label, number and " %" follow one another.
    s.ForeColor = r.color;
    double x = r.x;
    PrintText(s, x, y, r.label);
    PrintCourier(s, x, y, QString::fromStdString(Format(r.percent, "##0.0")));
    PrintText(s, x, y, QStringLiteral(" %"));
}

} // namespace

bool DrawPlaneWaves(Surface& s, QWidget* shown, const WaveMapping& map, const WaveSamples& waves,
                    const std::function<void(int)>& label)
{
    // Because && short-circuits, the reflected and transmitted waves are drawn only if the
    // incident phase finished without the pacer ending.
    return drawIncident(s, shown, map, waves, label) && drawReflectedAndTransmitted(s, shown, map, waves, label);
}

void PrintRates(Surface& s, double y, const RateText& reflection, const RateText& transmission)
{
    // Both rates go on the same row y, each starting from its own x, and the surface is refreshed
    // once after both.
    printRate(s, y, reflection);
    printRate(s, y, transmission);
    s.Refresh();
}

void DrawPacketCurve(Surface& s, const PacketFrame& f, const WaveMapping& map, Color c)
{
    using namespace packet;
    const auto L = [&](long n) { return f.DensL[static_cast<std::size_t>(n)]; };
    const auto R = [&](long n) { return f.DensR[static_cast<std::size_t>(n)]; };
    // The left array is plotted so that index n lands at x = n − N; the curve starts at FirstLeft
    // and LineTo joins each following point to the last.
    s.PSet(map.px(static_cast<double>(FirstLeft - N)), map.py(L(FirstLeft)), c);
    for (long n = FirstLeft + 1; n < N; ++n)
        s.LineTo(map.px(static_cast<double>(n - N)), map.py(L(n)), c);
    s.LineTo(map.px(0), map.py(L(0)), c);
    // The right array maps n straight to x = n, for n from 0 to XMax − 1.
    for (long n = 0; n < XMax; ++n)
        s.LineTo(map.px(static_cast<double>(n)), map.py(R(n)), c);
    s.Refresh();
}

FramesEnd DrawPacketFrames(Surface& s, ScatterPacket& packet, const WaveMapping& map, double rowStep,
                           const std::function<FramesEnd(long n)>& wait, PacketFrame& last)
{
    using namespace packet;
    const auto step = static_cast<long>(TStep);
    // t takes the values 0, step, 2·step and so on, up to and including TMax; TStep is truncated
    // to a long first.
    for (long t = 0; t <= TMax; t += step) {
        // last always holds the most recent frame, so the caller still has it after a stop.
        last = packet.Frame(static_cast<double>(t));
        double x = 5;
        // Frame k = t/step is labelled k + 2 rows down, a row being rowStep text heights; with
        // step 10 and t = 30 the label goes on row 5.
        const double y = (static_cast<double>(t / step) + 2) * s.TextHeight(QStringLiteral("A")) * rowStep;
        PrintSup(s, x, y, QStringLiteral("Time: ") + QString::fromStdString(strTime(static_cast<float>(t))));
        DrawPacketCurve(s, last, map, last.incoming ? IncidentGreen : TransmittedOrange);
        // wait gets the number of frames drawn so far, 1 after the first; any answer other than
        // Done ends the loop and is returned unchanged.
        const FramesEnd end = wait(t / step + 1);
        if (end != FramesEnd::Done)
            return end;
    }
    return FramesEnd::Done;
}

} // namespace qm
