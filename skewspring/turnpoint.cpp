#include "skewspring/turnpoint.h"

#include "common/math/minmax.h"

#include <cmath>

namespace skewspring {

double ClampQuarticA(double A)
{
    if (A > QuarticAMax)
        return QuarticAMax;
    // Written so that a NaN is refused too.
    if (!(A >= QuarticAMin))
        return QuarticAMin;
    return A;
}

double Potential(double A, double x)
{
    return A * x * x * x * x + x * x / 2;
}

namespace {

// Newton's steps fall quadratically onto the root from above; this only ends
// the loop if rounding should ever keep a step at 1e-4.
constexpr int MaxNewtonSteps = 100;

} // namespace

// A negative A would let the slope 4A·x³ + x vanish (a division by zero) and,
// above the potential's crest, leave no root at all: the clamp rules it out.
double TurnPoint(double A, double E)
{
    if (!(E > 0))
        return 0;
    A = ClampQuarticA(A);
    double x = std::sqrt(2 * E);
    if (A == 0 || std::isinf(x))
        return x;
    // (E/A)^¼ lies above the root as well and keeps A·x⁴ from overflowing for a
    // huge E.
    x = qm::MinOf(x, std::sqrt(std::sqrt(E / A)));
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        const double g = Potential(A, x) - E;
        const double dx = g / (4 * A * x * x * x + x);
        x -= dx;
        if (std::fabs(dx) < 0.0001)
            break;
    }
    return x;
}

} // namespace skewspring
