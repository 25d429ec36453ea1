#include "spring/completeness.h"

#include <cmath>
#include <numbers>

namespace spring {

double ClampY(double y)
{
    // The dialog's own slack of 1e-7 beyond ±0.9.
    if (std::fabs(y) <= YLimit + 1e-7)
        return y;
    return y < 0 ? -YLimit : YLimit;   // NaN, too, is replaced
}

SChoice CheckS(double s)
{
    if (s >= SRefused)
        return {1, false, true};
    if (!(s >= SLowest))
        return {SLowest, false, false};
    return {s, true, false};
}

namespace {

bool Converges(double s) { return -1 < s && s < 1; }

// 1/√(π(1 − s²)): the height scale of the curve.
double Prefactor(double s) { return 1 / std::sqrt((s + 1) * std::numbers::pi * (1 - s)); }

// Twice Mehler's exponent, [4sxy − (1 + s²)(x² + y²)]/(1 − s²), split into the
// parts even in x + y and in x − y.
double Z(double x, double y, double s)
{
    return s * ((x + y) * (x + y) / (1 + s) - (x - y) * (x - y) / (1 - s)) - x * x - y * y;
}

} // namespace

double RegularisedSum(double x, double y, double s)
{
    if (!Converges(s))
        return 0;
    return Prefactor(s) * std::exp(Z(x, y, s) / 2);
}

double CurveValue(double x, double y, double s)
{
    if (!Converges(s))
        return 0;
    const double z = Z(x, y, s);
    return z < -10 ? 0.0 : Prefactor(s) * std::exp(z / 2);
}

double CurveX(long i)
{
    return -X + static_cast<double>(i) * X / 1000;
}

std::vector<double> CompletenessCurve(double y, double s)
{
    std::vector<double> k(CurvePoints);
    for (long i = 0; i < CurvePoints; ++i)
        k[static_cast<std::size_t>(i)] = CurveValue(CurveX(i), y, s);
    return k;
}

} // namespace spring
