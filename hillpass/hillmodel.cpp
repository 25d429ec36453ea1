#include "hillpass/hillmodel.h"

#include <cmath>

namespace hillpass {

using qm::Complex;

namespace {

constexpr double b = HillWidth;

// Wave numbers in and over the hill, the two sides joined at x = 0 and x = b.
HillCoeff Travelling(double k, double q, double V0)
{
    HillCoeff c;
    c.inside = Inside::Travelling;
    c.Q = q;
    const Complex Den = qm::CMake((q * q + k * k) * std::sin(q * b), 2 * k * q * std::cos(q * b));
    c.CoefB = qm::CRealDiv(2 * V0 * std::sin(q * b), Den);
    c.CoefF = qm::CDiv(qm::CMul(qm::CMake(0, 2 * k * q), qm::CExpI(-k * b)), Den);
    c.CoefC = qm::CDiv(qm::CMul(qm::CMake(0, k * (k + q)), qm::CExpI(-q * b)), Den);
    c.CoefD = qm::CDiv(qm::CMul(qm::CMake(0, k * (q - k)), qm::CExpI(q * b)), Den);
    return c;
}

// Numerators and denominator are taken times e^{−κb}, so that a tall or wide hill
// gives a vanishing F instead of ∞/∞.
HillCoeff Decaying(double k, double kappa, double V0)
{
    HillCoeff c;
    c.inside = Inside::Decaying;
    c.Q = kappa;
    const double fall = std::exp(-2 * kappa * b);      // e^{−2κb}
    const double sinhScaled = (1 - fall) / 2;          // sinh(κb) e^{−κb}
    const double coshScaled = (1 + fall) / 2;          // cosh(κb) e^{−κb}
    const Complex Den = qm::CMake((k * k - kappa * kappa) * sinhScaled, 2 * k * kappa * coshScaled);
    c.CoefB = qm::CRealDiv(2 * V0 * sinhScaled, Den);
    c.CoefF = qm::CDiv(qm::CScale(std::exp(-kappa * b), qm::CMul(qm::CMake(0, 2 * k * kappa), qm::CExpI(-k * b))), Den);
    c.CoefC = qm::CDiv(qm::CScale(k, qm::CMake(k, kappa)), Den);
    c.CoefD = qm::CDiv(qm::CScale(k * fall, qm::CMake(-k, kappa)), Den);
    return c;
}

// E = V0: no curvature inside, ψ = C + D·x. The limits of both formulas above as
// q or κ → 0, with k² = 2V0.
HillCoeff Linear(double k)
{
    HillCoeff c;
    c.inside = Inside::Linear;
    const Complex Den = qm::CMake(k * b, 2);
    c.CoefB = qm::CRealDiv(k * b, Den);
    c.CoefF = qm::CDiv(qm::CMul(qm::CMake(0, 2), qm::CExpI(-k * b)), Den);
    c.CoefC = qm::CAdd(qm::CMake(1, 0), c.CoefB);
    c.CoefD = qm::CMul(qm::CMake(0, k), qm::CSub(qm::CMake(1, 0), c.CoefB));
    return c;
}

// ψ inside, carried back from the far edge, where ψ(b) = F e^{ikb} and ψ' = ikψ:
// ψ(x) = ψ(b)·(c(y) − ik·s(y)) with y = b − x and c, s the even and odd solutions
// (cos qy, sin qy / q; 1, y; cosh κy, sinh κy / κ). Equal to the C, D form, but free
// of its cancellation near E = V0, where C and D grow large and opposite.
Complex Inner(const HillCoeff& c, double x)
{
    const double y = b - x;
    double even = 1, odd = y;
    if (c.inside == Inside::Travelling) {
        even = std::cos(c.Q * y);
        odd = std::sin(c.Q * y) / c.Q;
    } else if (c.inside == Inside::Decaying) {
        even = std::cosh(c.Q * y);
        odd = std::sinh(c.Q * y) / c.Q;
    }
    const Complex atEdge = qm::CMul(c.CoefF, qm::CExpI(c.K * b));
    return qm::CMul(atEdge, qm::CMake(even, -c.K * odd));
}

} // namespace

HillCoeff EvalCoeff(double E, double V0)
{
    const double k = std::sqrt(2 * E);
    const double d = 2 * E - 2 * V0;
    HillCoeff c = d > 0 ? Travelling(k, std::sqrt(d), V0) : d < 0 ? Decaying(k, std::sqrt(-d), V0) : Linear(k);
    c.K = k;
    c.Trans = qm::CAbs2(c.CoefF);
    return c;
}

Complex Psi(const HillCoeff& c, double x)
{
    if (x < 0)
        return qm::CAdd(qm::CExpI(c.K * x), qm::CMul(c.CoefB, qm::CExpI(-c.K * x)));
    if (x <= b)
        return Inner(c, x);
    return qm::CMul(c.CoefF, qm::CExpI(c.K * x));
}

PlaneWaves SamplePlaneWaves(double energy, double V0, long n, double dx)
{
    const HillCoeff c = EvalCoeff(energy, V0);
    PlaneWaves w;
    const auto size = static_cast<std::size_t>(n + 1);
    w.WaveIn.resize(size);
    w.WaveRefl.resize(size);
    w.WaveTrans.resize(size);
    w.Trans = c.Trans;
    for (std::size_t j = 0; j < size; ++j) {
        const double s = static_cast<double>(j) * dx;
        w.WaveIn[j] = std::cos(c.K * s);
        // B e^{−ikx} at x = −s.
        w.WaveRefl[j] = qm::CMul(c.CoefB, qm::CExpI(c.K * s)).re;
        w.WaveTrans[j] = Psi(c, s).re;
    }
    return w;
}

long CommentBit(double V0)
{
    struct Band { long bit; double low, high; };
    static constexpr Band bands[] = {
        {1, 1.5, 4.0}, {2, 0.809, 1.5}, {4, 0.29, 0.411}, {8, 0.0, 0.0}, {16, -1.2, -0.29}, {32, -4.0, -3.0},
    };
    for (const Band& band : bands)
        if (band.low <= V0 && V0 <= band.high)
            return band.bit;
    return 0;
}

} // namespace hillpass
