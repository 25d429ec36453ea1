// Printing one formula of twenty runs as the programs chain them: variables,
// scripts, Greek letters and ħ, on an 800 × 600 picture.
#include "bench/qtbench.h"
#include "common/fonts.h"
#include "common/markup.h"
#include "common/printing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/surface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

namespace {

using namespace qm;

// E_n = ħ²k²/2m − V₀，Ψ(x) = e^{-ik}: twenty runs and the bar of ħ.
void Formula(Surface& s)
{
    // y is const, so every run shares one baseline; x is left non-const so the Print calls can
    // move along the line.
    double x = 10;
    const double y = 100;
    PrintVar(s, x, y, QStringLiteral("E"));
    PrintSub(s, x, y, QStringLiteral("n"));
    PrintText(s, x, y, QStringLiteral(" ＝ "));
    PrintHbar(s, x, y, 0.27);
    PrintSup(s, x, y, QStringLiteral("2"));
    PrintVar(s, x, y, QStringLiteral("k"));
    PrintSup(s, x, y, QStringLiteral("2"));
    PrintText(s, x, y, QStringLiteral("／2"));
    PrintVar(s, x, y, QStringLiteral("m"));
    PrintText(s, x, y, QStringLiteral(" − "));
    PrintVar(s, x, y, QStringLiteral("V"));
    PrintSub(s, x, y, QStringLiteral("0"));
    PrintText(s, x, y, QStringLiteral("，"));
    PrintSymbol(s, x, y, QStringLiteral("y"));
    PrintText(s, x, y, QStringLiteral("("));
    PrintVar(s, x, y, QStringLiteral("x"));
    PrintText(s, x, y, QStringLiteral(") ＝ e"));
    PrintSup(s, x, y, QStringLiteral("-ik"));
}

// Prepares one white 800 × 600 pixel surface and sets the global BookmanFlag before the timed
// loop, so each variant times only the printing of the formula under its font choice.
void Chain(benchmark::State& state, long bookman)
{
    Surface s(nullptr, QStringLiteral("bench"));
    s.resizePixels(800, 600, 1.0);
    s.setScaleMode(ScalePixels);
    s.BackColor = RGB(255, 255, 255);
    s.Cls();
    s.FontSize = 12;
    BookmanFlag = bookman;
    std::size_t runs = 0;
    for (auto _ : state) {
        // Cleared at the start of every iteration so the list holds one formula's runs instead of
        // growing across iterations.
        s.clearRuns();
        Formula(s);
        runs = s.runs().size();
    }
    // Reports the run count left by the last formula, so any change in how the calls split into
    // runs shows beside the timing.
    state.counters["runs"] = double(runs);
}

void BM_Formula20RunsBookman(benchmark::State& state) { Chain(state, 1); }
void BM_Formula20RunsTimes(benchmark::State& state) { Chain(state, -1); }
BENCHMARK(BM_Formula20RunsBookman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Formula20RunsTimes)->Unit(benchmark::kMicrosecond);

} // namespace

// RunQtBenchmarks switches to the offscreen platform unless QT_QPA_PLATFORM is already set, and
// creates the QApplication before any benchmark runs.
int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
