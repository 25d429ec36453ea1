#include "common/math/complx.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

bool IsTransformSize(long n) { return n >= 4 && std::has_single_bit(static_cast<unsigned long>(n)); }

void RequireTransformSize(long n)
{
    if (!IsTransformSize(n))
        throw std::invalid_argument("transform size must be a power of two of at least 4");
}

int StageCount(long n)
{
    // 0.693 instead of ln 2 is harmless: rounding absorbs the difference for every n a long holds.
    const int m = static_cast<int>(std::lround(std::log(static_cast<double>(n)) / 0.693));
    assert(m == std::countr_zero(static_cast<unsigned long>(n)));
    return m;
}

// Exchanges data[i] and data[r] for every i < r, r being i with its m lowest bits reversed.
// Written as bit fields (a, c, b), with a and b of h = m/2 bits and c the middle bit when m
// is odd, i reverses to r = (rev b, c, rev a), so i < r exactly when a < rev b. Enumerating
// just those pairs avoids the unpredictable i < r branch of a plain sweep over i.
void BitReverse(Complex* data, int m)
{
    const int h = m / 2;
    const long halfRange = 1L << h;
    std::vector<long> reversed(halfRange);
    for (long x = 1; x < halfRange; ++x)
        reversed[x] = (reversed[x >> 1] >> 1) | ((x & 1) << (h - 1));
    const int highShift = m - h;
    const long middles = 1L << (m - 2 * h);
    for (long b = 0; b < halfRange; ++b) {
        const long rb = reversed[b];
        for (long a = 0; a < rb; ++a)
            for (long c = 0; c < middles; ++c)
                std::swap(data[(a << highShift) | (c << h) | b], data[(rb << highShift) | (c << h) | reversed[a]]);
    }
}

// Both inputs are read before either output is written: the compiler cannot prove that
// low and high never alias and would otherwise load *low twice.
void Butterfly(Complex* low, Complex* high)
{
    const Complex a = *low;
    const Complex t = *high;
    *high = CSub(a, t);
    *low = CAdd(a, t);
}

void Butterfly(Complex* low, Complex* high, Complex w)
{
    const Complex a = *low;
    const Complex t = CMul(*high, w);
    *high = CSub(a, t);
    *low = CAdd(a, t);
}

// e^{∓2πif/n} for 0 < f < n/2 from the quarter-period table: cos x = sin(π/2 − x) and,
// past the quarter, sin x = sin(π − x).
Complex Twiddle(long f, long n, const double* table, double sinSign)
{
    const long half = n / 2;
    const long quarter = n / 4;
    if (f <= quarter)
        return {table[quarter - f], sinSign * table[f]};
    return {-table[f - quarter], sinSign * table[half - f]};
}

// Decimation-in-time stages on bit-reversed data. Each stage first collects its twiddle
// factors, so the butterflies can then walk every block front to back: with n·16 bytes
// beyond the first-level cache, sweeping one factor across all blocks would keep
// evicting the lines the next factor needs.
void Stages(Complex* data, long n, int stages, const double* table, double sinSign)
{
    std::vector<Complex> twiddles(n / 2);
    long span = 1;
    long blocks = n / 2;
    for (int stage = 0; stage < stages; ++stage) {
        for (long g = 1; g < span; ++g)
            twiddles[g] = Twiddle(g * blocks, n, table, sinSign);
        const Complex* w = twiddles.data();
        for (Complex* low = data; low < data + n; low += 2 * span) {
            Complex* high = low + span;
            Butterfly(low, high);
            for (long g = 1; g < span; ++g)
                Butterfly(low + g, high + g, w[g]);
        }
        span *= 2;
        blocks /= 2;
    }
}

int BinaryExponent(Complex z)
{
    const double largest = std::max(std::fabs(z.re), std::fabs(z.im));
    return largest > 0.0 && std::isfinite(largest) ? std::ilogb(largest) : 0;
}

Complex ScaledByPowerOfTwo(Complex z, int exponent)
{
    return {std::scalbn(z.re, exponent), std::scalbn(z.im, exponent)};
}

Complex PlainQuotient(Complex a, Complex b)
{
    const double d = CAbs2(b);
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

} // namespace

Complex detail::WideRangeQuotient(Complex a, Complex b)
{
    const double largest = std::max(std::fabs(b.re), std::fabs(b.im));
    if (!(largest > 0.0) || !std::isfinite(largest))
        return PlainQuotient(a, b);
    // Scaling by powers of two is exact, so a / a still comes out as exactly 1.
    const int ea = BinaryExponent(a);
    const int eb = std::ilogb(largest);
    const Complex q = PlainQuotient(ScaledByPowerOfTwo(a, -ea), ScaledByPowerOfTwo(b, -eb));
    return ScaledByPowerOfTwo(q, ea - eb);
}

void MakeSinTable(long n, std::vector<double>& table)
{
    RequireTransformSize(n);
    const long quarter = n / 4;
    table.resize(quarter + 1);
    for (long i = 0; i <= quarter; ++i)
        table[i] = std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
}

void FFT(long n, std::span<Complex> data, std::span<const double> table, int direction)
{
    RequireTransformSize(n);
    const auto size = static_cast<std::size_t>(n);
    if (data.size() < size)
        throw std::invalid_argument("transform data holds fewer than n elements");
    // A table made for a larger n is long enough but has sin(π/2) at another index.
    if (table.size() < size / 4 + 1 || table[size / 4] != 1.0)
        throw std::invalid_argument("sine table was not made for this transform size");

    const bool inverse = direction == kFftInverse;
    const int stages = StageCount(n);
    BitReverse(data.data(), stages);
    Stages(data.data(), n, stages, table.data(), inverse ? 1.0 : -1.0);
    if (inverse) {
        const double scale = 1.0 / static_cast<double>(n);
        for (std::size_t i = 0; i < size; ++i)
            data[i] = CScale(scale, data[i]);
    }
}

} // namespace qm
