// The oscillator film's physics for one frame: the packet's shape, its density
// and picture row at the 201 grid points, and the probability in the interval.
#include "springfilm/filmgrid.h"
#include "springfilm/observation.h"
#include "springfilm/packetmodel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameDensity(benchmark::State& state)
{
    const springfilm::FilmLayout layout{389.5, 196};
    springfilm::PacketState packet;
    springfilm::FrameRow row;
    for (auto _ : state) {
        packet.phaseTime += 0.0009;
        springfilm::SampleFrame(springfilm::ShapeAt(packet), layout, row);
        benchmark::DoNotOptimize(springfilm::WindowProbability(row));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameDensity)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
