#pragma once
// The main of the benchmarks that draw: headless unless a display is asked for,
// with the application object the windows need.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

inline int RunQtBenchmarks(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
