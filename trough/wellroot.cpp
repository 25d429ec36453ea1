#include "trough/wellroot.h"

#include "common/math/minmax.h"
#include "trough/wellcurves.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace trough {

namespace {

// Keeps the first probes off the ends of the interval, where a branch starts on
// the axis or runs off to infinity.
constexpr double EndMargin = 0.0001;
// Bounds on the two phases, far above what any accepted height needs: a run of
// NaN or of overshoots must not hang the window.
constexpr int MaxSecantSteps = 50;
constexpr int MaxRefineSteps = 200;

// Where the root can still be: fnF(below) ≥ 0 > fnF(above), narrowed by every
// probe; fnF decreases through the interval, so the sign tells the side.
struct Bracket {
    double below, above;

    void Narrow(double xi, double f)
    {
        if (f >= 0 && xi > below)
            below = xi;
        else if (f < 0 && xi < above)
            above = xi;
    }
};

double SecantPoint(double x0, double f0, double x1, double f1)
{
    return x1 - f1 * (x1 - x0) / (f1 - f0);
}

} // namespace

Root FindRoot(const Well& well, long n)
{
    if (n < 0 || n > well.NTop)
        throw std::out_of_range("no bound state " + std::to_string(n) + " below V0 = " +
                                std::to_string(well.V0));
    Root root;
    root.n = n;
    root.parity = ParityOf(n);
    const auto f = [&](double xi) { return fnF(well.Radius, root.parity, xi); };

    const double start = static_cast<double>(n) * HalfPi;
    const double end = static_cast<double>(n + 1) * HalfPi;
    double lo = start + EndMargin;
    double hi = end - EndMargin;
    // Just above the height where a state appears its root lies within the margin
    // of the interval's start; the interval must still hold it.
    if (!(f(lo) > 0))
        lo = start;
    if (!(f(hi) < 0))
        hi = end;
    Bracket bracket{lo, hi};

    double mid = (lo + hi) / 2;
    double Fm = f(mid);
    double xa = (lo + mid) / 2;
    double Fa = f(xa);
    double xb = (hi + mid) / 2;
    double Fb = f(xb);
    if (std::fabs(Fb) < std::fabs(Fa)) {
        qm::SwapValues(xa, xb);
        qm::SwapValues(Fa, Fb);
    }
    bracket.Narrow(mid, Fm);
    bracket.Narrow(xa, Fa);
    bracket.Narrow(xb, Fb);
    root.mid = {mid, Fm};
    root.quarter = {xa, Fa};

    // The student's search: each new point replaces the worse of the two.
    for (int i = 0; i < MaxSecantSteps; ++i) {
        const double d = (mid - xa) * Fa / (Fm - Fa);
        const double next = xa - d;
        if (std::isnan(next))
            break;
        double xi = next;
        double Fx = 0;
        if (next > hi || next < lo) {
            xi = next > hi ? hi : lo;
            xa = xi;
            Fa = Fx = f(xi);
        } else if (std::fabs(Fa) < std::fabs(Fm)) {
            mid = next;
            Fm = Fx = f(next);
        } else {
            xa = next;
            Fa = Fx = f(next);
        }
        bracket.Narrow(xi, Fx);
        root.steps.push_back({xi, Fx, d});
        if (std::fabs(d) < SecantStop)
            break;
    }

    // The refinement: secant steps from the latest two points while they fall
    // inside the bracket and halve it at least every third step, bisection
    // otherwise.
    const double tolerance = 4 * std::numeric_limits<double>::epsilon() * bracket.above;
    double width = bracket.above - bracket.below;
    for (int i = 0; i < MaxRefineSteps && bracket.above - bracket.below > tolerance; ++i) {
        double xi = SecantPoint(xa, Fa, mid, Fm);
        const bool slow = i % 3 == 2 && bracket.above - bracket.below > width / 2;
        if (slow || !(xi > bracket.below && xi < bracket.above))
            xi = bracket.below + (bracket.above - bracket.below) / 2;
        if (i % 3 == 2)
            width = bracket.above - bracket.below;
        const double Fx = f(xi);
        bracket.Narrow(xi, Fx);
        xa = mid;
        Fa = Fm;
        mid = xi;
        Fm = Fx;
        if (Fx == 0)
            break;
    }

    // fnF(below) ≥ 0 puts the root at or below the radius; staying a double or
    // two below it keeps E below V0 and κ real even where rounding cannot tell
    // the state from the top of the well.
    double xi = qm::MinOf(bracket.below, std::nextafter(well.Radius, 0.0));
    while (!(xi * xi < well.V0))
        xi = std::nextafter(xi, 0.0);
    root.k = xi / HalfWidth;
    root.E = root.k * root.k;
    root.Kappa = std::sqrt(well.V0 - root.E);
    return root;
}

} // namespace trough
