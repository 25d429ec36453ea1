#include "trough/welleigenfunction.h"

#include <cmath>

namespace trough {

Eigenfunction EigenfunctionOf(const Root& root)
{
    Eigenfunction psi;
    psi.parity = root.parity;
    psi.k = root.k;
    psi.Kappa = root.Kappa;
    // Inside, ∫ψ² = A²(a ± sin 2ka / 2k); outside, A²·(cos² ka or sin² ka)/κ; the
    // matching condition κ = k tan ka (or −k cot ka) makes the sum A²(a + 1/κ).
    psi.A = std::sqrt(1 / (1 / root.Kappa + HalfWidth));
    const double atWall = root.parity == Parity::Even ? std::cos(root.k * HalfWidth)
                                                      : std::sin(root.k * HalfWidth);
    psi.B = std::exp(root.Kappa * HalfWidth) * psi.A * atWall;
    return psi;
}

double Psi(const Eigenfunction& psi, double x)
{
    const bool even = psi.parity == Parity::Even;
    if (std::fabs(x) < HalfWidth)
        return psi.A * (even ? std::cos(psi.k * x) : std::sin(psi.k * x));
    const double tail = psi.B * std::exp(-psi.Kappa * std::fabs(x));
    return even || x > 0 ? tail : -tail;
}

std::vector<CurvePoint> EigenfunctionCurve(const Root& root)
{
    const Eigenfunction psi = EigenfunctionOf(root);
    const double dx = 2 * XMax / static_cast<double>(CurvePoints - 1);
    std::vector<CurvePoint> curve;
    curve.reserve(CurvePoints);
    for (long i = 0; i < CurvePoints; ++i) {
        const double x = -XMax + static_cast<double>(i) * dx;
        curve.push_back({x, root.E + WaveScale * Psi(psi, x)});
    }
    return curve;
}

} // namespace trough
