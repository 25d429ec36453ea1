// The step packet's computation side by side: with the vector unit clean, as in
// a process that has not painted; right after raw raster painting; and after
// painting through the drawing surface, which hands the vector unit back clean.
// The ratio of the last to the first is what a program's model code pays for the
// painting of its frames.
#include "bench/qtbench.h"
#include "common/math/vectorstate.h"
#include "common/surface.h"
#include "ledge/stepmodel.h"

#include <QImage>
#include <QWidget>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void PacketRun(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<ledge::PacketFrame> frames = ledge::PacketFrames(0.45);
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
}

// What a frame paints: a cleared picture, text and a curve.
void RawPainting()
{
    static QImage image(794, 400, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);
    p.drawText(QPointF(10, 20), QStringLiteral("Time: 250"));
    for (int x = 1; x < 794; ++x)
        p.drawLine(x - 1, 200 + (x * 37) % 50, x, 200 + ((x + 1) * 37) % 50);
}

void SurfacePainting()
{
    static QWidget owner;
    static qm::Surface s(&owner, QStringLiteral("pic"));
    owner.resize(794, 400);
    s.Cls();
    s.CurrentX = 10;
    s.CurrentY = 20;
    s.Print(QStringLiteral("Time: 250"));
    s.PSet(0, 200);
    for (int x = 1; x < 794; ++x)
        s.LineTo(x, 200 + (x * 37) % 50);
    s.Refresh();
}

// A process that has not painted: its vector unit is clean. (Starting the
// application already dirties it, so the state is cleared first.)
void BM_PacketCleanState(benchmark::State& state)
{
    qm::ClearUpperVectorState();
    PacketRun(state);
}
BENCHMARK(BM_PacketCleanState)->Unit(benchmark::kMillisecond);

// Raster painting that hands back with nothing cleared.
void BM_PacketAfterRawPainting(benchmark::State& state)
{
    RawPainting();
    PacketRun(state);
}
BENCHMARK(BM_PacketAfterRawPainting)->Unit(benchmark::kMillisecond);

// The programs paint through the surface, which clears the state after each
// drawing operation.
void BM_PacketAfterSurfacePainting(benchmark::State& state)
{
    SurfacePainting();
    PacketRun(state);
}
BENCHMARK(BM_PacketAfterSurfacePainting)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
