#include "common/math/tridiag.h"

#include <cmath>
#include <stdexcept>

namespace qm {

namespace {

bool IsFinite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

} // namespace

// Thomas elimination: A = L U with L unit lower and U upper bidiagonal, the
// pivots on U's diagonal. Storing U's rows already divided by their pivot leaves
// each solve one multiplication per row on either sweep's chain of dependence.
TridiagonalLU FactorTridiagonal(std::span<const Complex> sub, std::span<const Complex> diag,
                                std::span<const Complex> super)
{
    const std::size_t n = diag.size();
    if (sub.size() != n || super.size() != n)
        throw std::invalid_argument("tridiagonal: the three diagonals must have one length");
    TridiagonalLU lu;
    lu.lower.resize(n);
    lu.invPivot.resize(n);
    lu.scaledUpper.resize(n);
    Complex previousUpper{0.0, 0.0};
    Complex previousInvPivot{0.0, 0.0};
    for (std::size_t i = 0; i < n; ++i) {
        const Complex l = i == 0 ? Complex{0.0, 0.0} : CMul(sub[i], previousInvPivot);
        const Complex pivot = CSub(diag[i], CMul(l, previousUpper));
        const Complex inv = CRealDiv(1.0, pivot);
        if (!IsFinite(pivot) || !IsFinite(inv))
            throw std::domain_error("tridiagonal: zero or non-finite pivot");
        const Complex upper = i + 1 < n ? super[i] : Complex{0.0, 0.0};
        lu.lower[i] = l;
        lu.invPivot[i] = inv;
        lu.scaledUpper[i] = CMul(upper, inv);
        previousUpper = upper;
        previousInvPivot = inv;
    }
    return lu;
}

void SolveTridiagonal(const TridiagonalLU& lu, std::span<Complex> d)
{
    const std::size_t n = lu.invPivot.size();
    if (d.size() != n)
        throw std::invalid_argument("tridiagonal: right-hand side of the wrong length");
    if (n == 0)
        return;
    const Complex* lower = lu.lower.data();
    const Complex* invPivot = lu.invPivot.data();
    const Complex* scaledUpper = lu.scaledUpper.data();
    // L y = d; d keeps y divided by the pivot, off the chain that carries y on.
    Complex y = d[0];
    d[0] = CMul(invPivot[0], y);
    for (std::size_t i = 1; i < n; ++i) {
        y = CSub(d[i], CMul(lower[i], y));
        d[i] = CMul(invPivot[i], y);
    }
    // U x = y, from the last row up.
    Complex x = d[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) {
        x = CSub(d[i], CMul(scaledUpper[i], x));
        d[i] = x;
    }
}

} // namespace qm
