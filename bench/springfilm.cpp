// The oscillator film's frame as the window draws it: the densities at the 201
// grid points and the XOR update of the curve and the hatching on a graph of the
// program's size. A frame is due every 20 ms; this should take well under 2 ms.
#include "bench/qtbench.h"
#include "common/controls.h"
#include "springfilm/filmcurve.h"
#include "springfilm/filmlayout.h"
#include "springfilm/packetmodel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameDrawn(benchmark::State& state)
{
    qm::Picture pic(nullptr, QStringLiteral("Pic"));
    pic.setBorder(false);
    pic.resize(779, 392);
    pic.surface().AutoRedraw = true;
    qm::Surface& s = pic.surface();
    const springfilm::FilmLayout layout{s.ScaleWidth() / 2, s.ScaleHeight() / 2};
    const springfilm::ColourScheme scheme = springfilm::SchemeOf(false);
    s.BackColor = scheme.background;
    s.Cls();
    springfilm::FilmCurve curve(s, layout, scheme.xorPen());
    springfilm::PacketState packet;
    for (auto _ : state) {
        packet.phaseTime += 1.5 / 1400;
        benchmark::DoNotOptimize(curve.drawFrame(springfilm::ShapeAt(packet)).yPixel.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
