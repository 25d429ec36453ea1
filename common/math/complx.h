#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace qm {

struct Complex {
    double re, im;
};

inline Complex CMake(double re, double im) { return {re, im}; }
inline Complex CAdd(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex CSub(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex CMul(Complex a, Complex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline Complex CScale(double r, Complex z) { return {r * z.re, r * z.im}; }
inline double CAbs2(Complex z) { return z.re * z.re + z.im * z.im; }
inline double CRe(Complex z) { return z.re; }
// e^{iθ} = (cos θ, sin θ)
inline Complex CExpI(double theta) { return {std::cos(theta), std::sin(theta)}; }

namespace detail {
// The quotient for divisors whose squared modulus over- or underflows a double.
Complex WideRangeQuotient(Complex a, Complex b);
} // namespace detail

// a / b, exact to rounding over the whole double range; a zero divisor is not checked and gives inf/nan.
inline Complex CDiv(Complex a, Complex b)
{
    const double d = CAbs2(b);
    if (std::isnormal(d)) [[likely]]
        return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
    return detail::WideRangeQuotient(a, b);
}

// r / z, with the range and zero-divisor behaviour of CDiv.
inline Complex CRealDiv(double r, Complex z)
{
    const double d = CAbs2(z);
    if (std::isnormal(d)) [[likely]]
        return {r * z.re / d, -r * z.im / d};
    return detail::WideRangeQuotient({r, 0.0}, z);
}

inline double Cosh(double x) { return std::cosh(x); }
inline double Sinh(double x) { return std::sinh(x); }

// FFT direction 2 is the inverse transform scaled by 1/n; every other value is the forward one.
inline constexpr int kFftForward = 1;
inline constexpr int kFftInverse = 2;

// Resizes table to n/4 + 1 entries sin(2πi/n); throws std::invalid_argument unless n is a power of two ≥ 4.
void MakeSinTable(long n, std::vector<double>& table);

// In-place radix-2 transform of data[0..n) with the table of MakeSinTable(n):
// forward X(k) = Σ x(j) e^{−2πijk/n}, inverse x(j) = (1/n) Σ X(k) e^{+2πijk/n}.
// Throws std::invalid_argument if n is not a power of two ≥ 4, data is shorter than n,
// or table is not the one made for n.
void FFT(long n, std::span<Complex> data, std::span<const double> table, int direction);

} // namespace qm
