#include "common/math/numerov.h"

#include <cmath>

namespace qm {

double EvenQuartic::operator()(double x) const
{
    const double x2 = x * x;
    return a0 + x2 * (a2 + x2 * a4);
}

namespace {

// Far beyond what a step of 1/128 needs (three terms), but it ends the sum when an
// absurd energy makes the terms overflow instead of falling below the cut.
constexpr int MaxSeriesTerms = 100;

} // namespace

// ψ = Σ c_j x^j over even j; ψ'' = f·ψ gives
// (j + 2)(j + 1)·c_(j+2) = a0·c_j + a2·c_(j−2) + a4·c_(j−4), with c₀ = 1.
double EvenStart(const EvenQuartic& f, double h)
{
    double cMinus4 = 0, cMinus2 = 0, c = 1;
    double hPower = 1, sum = 1;
    for (int term = 1, j = 0; term < MaxSeriesTerms; ++term, j += 2) {
        const double next = (f.a0 * c + f.a2 * cMinus2 + f.a4 * cMinus4) / ((j + 2.0) * (j + 1.0));
        cMinus4 = cMinus2;
        cMinus2 = c;
        c = next;
        hPower *= h * h;
        const double added = c * hPower;
        sum += added;
        if (std::fabs(added) < 1e-6)
            break;
    }
    return sum;
}

NumerovTrial NumerovMarch(const EvenQuartic& f, Symmetry start, long lastStep, double limit, double h)
{
    NumerovTrial t;
    t.h = h;
    const double c1 = h * h / 12;
    const double c2 = 5 * h * h / 6;

    // Written so that a NaN is a runaway too.
    const auto runsAway = [limit](double psi) { return !(std::fabs(psi) <= limit); };

    double psi0 = start == Symmetry::Even ? 1.0 : 0.0;
    double psi1 = start == Symmetry::Even ? EvenStart(f, h) : 2 * h;
    t.psi = {psi0};
    t.stopX = h;
    if (runsAway(psi1)) {
        t.ranAway = true;
        lastStep = 0;
    } else {
        t.psi.push_back(psi1);
    }
    double f0 = f(0), f1 = f(h);
    for (long k = 2; k <= lastStep; ++k) {
        const double x = static_cast<double>(k) * h;
        const double f2 = f(x);
        const double psi2 = ((f1 * c2 + 2) * psi1 - (1 - c1 * f0) * psi0) / (1 - c1 * f2);
        t.stopX = x;
        if (runsAway(psi2)) {
            t.ranAway = true;
            psi1 = psi2;
            break;
        }
        t.psi.push_back(psi2);
        f0 = f1;
        f1 = f2;
        psi0 = psi1;
        psi1 = psi2;
    }
    t.sign = psi1 > 0 ? 1 : psi1 < 0 ? -1 : 0;
    return t;
}

} // namespace qm
