#pragma once
// The energy of one bound state, found as the zero of fnF in the state's interval
// by the secant method, the way the student watches it.
#include "trough/wellmodel.h"

#include <vector>

namespace trough {

struct Probe {
    double xi = 0;
    double f = 0;   // fnF(xi)
};

// One secant step: the correction d and the point it leads to, or the end of the
// search interval when it overshoots.
struct SecantStep {
    double xi = 0;
    double f = 0;
    double d = 0;
};

struct Root {
    long n = 0;
    Parity parity = Parity::Even;
    double k = 0;       // ξₙ / a: from nπ/2 up to, not including, Radius
    double E = 0;       // k², strictly below V0
    double Kappa = 0;   // √(V0 − E) > 0; the crossing is drawn at (ξ, η) = (k, Kappa)
    Probe mid;          // the first secant joins the middle of the interval
    Probe quarter;      // and the better of the two quarter points
    std::vector<SecantStep> steps;   // ending with the first |d| < SecantStop
};

// The correction below which the student's search stops.
inline constexpr double SecantStop = 0.005;

// State n = 0 … well.NTop. The steps are those of the plain secant search; the
// root is then refined within a bracket to full precision. Throws std::out_of_range
// for any other n.
Root FindRoot(const Well& well, long n);

} // namespace trough
