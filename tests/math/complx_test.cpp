/*
 * Tests the complex FFT, its quarter-period sine table and complex division. The FFT is checked by
 * a forward-then-inverse round trip, by known transform pairs, against a long-double direct sum,
 * by Parseval's relation, on an array longer than n, and on rejected calls that must leave the
 * data unchanged. Every transform goes through Transformed, which builds a fresh table for that n.
 * The direct sum fixes the convention: forward uses e^{−2πijk/n} unscaled, and inverse uses
 * e^{+2πijk/n} scaled by 1/n.
 */
#include "common/math/complx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm {
namespace {

// A fixed seed makes each test see the same data on every run; each test uses its own seed. Both
// parts are uniform in [−1, 1).
std::vector<Complex> RandomSignal(long n, unsigned seed)
{
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<Complex> signal(static_cast<std::size_t>(n));
    for (Complex& z : signal)
        z = {uniform(engine), uniform(engine)};
    return signal;
}

// MakeSinTable fills the vector passed to it.
std::vector<double> SinTable(long n)
{
    std::vector<double> table;
    MakeSinTable(n, table);
    return table;
}

// data is taken by value, so the in-place transform never changes the caller's vector. The table
// is built for the same n, which FFT requires.
std::vector<Complex> Transformed(std::vector<Complex> data, int direction)
{
    const long n = static_cast<long>(data.size());
    FFT(n, data, SinTable(n), direction);
    return data;
}

// Largest deviation relative to the largest expected modulus.
double RelativeError(const std::vector<Complex>& actual, const std::vector<Complex>& expected)
{
    // The largest deviation is divided by the largest expected modulus, so entries that are near
    // zero do not inflate the error. expected needs at least one nonzero entry, and actual must be
    // at least as long as expected.
    double deviation = 0.0;
    double scale = 0.0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        deviation = std::max(deviation, std::sqrt(CAbs2(CSub(actual[i], expected[i]))));
        scale = std::max(scale, std::sqrt(CAbs2(expected[i])));
    }
    return deviation / scale;
}

// The defining sum in long double, the angle reduced to jk mod n so the twiddles stay accurate.
std::vector<Complex> DirectSum(const std::vector<Complex>& data, int direction)
{
    const std::size_t n = data.size();
    // Only kFftInverse gets the plus sign and the 1/n factor; any other direction, 0 included, is
    // summed as forward.
    const long double sign = direction == kFftInverse ? 1.0L : -1.0L;
    std::vector<long double> cosines(n), sines(n);
    for (std::size_t i = 0; i < n; ++i) {
        const long double angle = 2.0L * std::numbers::pi_v<long double> * static_cast<long double>(i) / static_cast<long double>(n);
        cosines[i] = std::cos(angle);
        sines[i] = sign * std::sin(angle);
    }
    const long double factor = direction == kFftInverse ? 1.0L / static_cast<long double>(n) : 1.0L;
    std::vector<Complex> result(n);
    for (std::size_t k = 0; k < n; ++k) {
        long double re = 0.0L, im = 0.0L;
        for (std::size_t j = 0; j < n; ++j) {
            // Reducing jk mod n keeps the angle in [0, 2π) and reuses the precomputed tables. For
            // n = 4, j = 3, k = 2 this gives t = 6 mod 4 = 2, which is angle π.
            const std::size_t t = j * k % n;
            re += data[j].re * cosines[t] - data[j].im * sines[t];
            im += data[j].re * sines[t] + data[j].im * cosines[t];
        }
        // The sum stays in long double and is rounded to double only here.
        result[k] = {static_cast<double>(factor * re), static_cast<double>(factor * im)};
    }
    return result;
}

std::string DirectionName(int direction)
{
    if (direction == kFftInverse)
        return "Inverse";
    // The name records how FFT treats a direction that is neither constant: 0 becomes
    // "Direction0IsForward".
    return direction == kFftForward ? "Forward" : "Direction" + std::to_string(direction) + "IsForward";
}

// --- sine table -------------------------------------------------------------------------

struct TableEntry {
    long n;
    std::size_t index;
    double value;
};

class SinTableHoldsQuarterPeriod : public testing::TestWithParam<TableEntry> {};

// The table holds sin(2πi/n) for i = 0..n/4, which is n/4 + 1 entries. For n = 1024 that is 257
// entries: entry 128 is sin(π/4) = √2/2 and entry 256 is sin(π/2) = 1.
TEST_P(SinTableHoldsQuarterPeriod, WithOneEntryPastTheQuarter)
{
    const TableEntry entry = GetParam();
    const std::vector<double> table = SinTable(entry.n);
    ASSERT_EQ(table.size(), static_cast<std::size_t>(entry.n / 4 + 1));
    EXPECT_DOUBLE_EQ(table[entry.index], entry.value);
}

INSTANTIATE_TEST_SUITE_P(Entries, SinTableHoldsQuarterPeriod,
                         testing::Values(TableEntry{4, 0, 0.0}, TableEntry{4, 1, 1.0},
                                         TableEntry{1024, 0, 0.0}, TableEntry{1024, 128, std::numbers::sqrt2 / 2},
                                         TableEntry{1024, 256, 1.0}, TableEntry{4096, 1, std::sin(2 * std::numbers::pi / 4096)}),
                         [](const auto& info) {
                             return "n" + std::to_string(info.param.n) + "_entry" + std::to_string(info.param.index);
                         });

TEST(SinTable, EndsAtExactlyZeroAndOne)
{
    const std::vector<double> table = SinTable(1024);
    // Exact equality is required here, not EXPECT_DOUBLE_EQ, so the end points must be exactly 0
    // and 1 and not rounded sine values.
    EXPECT_EQ(table.front(), 0.0);
    EXPECT_EQ(table.back(), 1.0);
}

// --- transform --------------------------------------------------------------------------

class FftRoundTrip : public testing::TestWithParam<long> {};

TEST_P(FftRoundTrip, ForwardThenInverseRestoresTheData)
{
    const std::vector<Complex> original = RandomSignal(GetParam(), 1);
    const std::vector<Complex> restored = Transformed(Transformed(original, kFftForward), kFftInverse);
    // A round trip must come back within 1e-14 of the largest input modulus.
    EXPECT_LT(RelativeError(restored, original), 1e-14);
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftRoundTrip,
                         testing::Values(4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

struct TransformPair {
    std::string name;
    long n;
    int direction;
    // Input and expected value are functions of n and index, so one definition serves both n = 4
    // and n = 1024.
    std::function<Complex(long n, long index)> input;
    std::function<Complex(long n, long index)> expected;
};

// gtest prints the parameter through this overload instead of dumping the struct's bytes.
void PrintTo(const TransformPair& pair, std::ostream* os) { *os << pair.name << " at n = " << pair.n; }

Complex Delta(long index, long at) { return index == at ? Complex{1.0, 0.0} : Complex{0.0, 0.0}; }

// This gives e^{i·sign·2π·index/n}. With sign −1 it is the forward transform of a delta at index
// 1, X_k = e^{−2πik/n}.
Complex PhaseRamp(long n, long index, double sign)
{
    return CExpI(sign * 2 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(n));
}

std::vector<TransformPair> KnownPairs()
{
    std::vector<TransformPair> pairs;
    for (long n : {4L, 1024L}) {
        const double dn = static_cast<double>(n);
        // The inverse scales by 1/n and the forward does not, so a delta at 0 gives 1/n everywhere
        // one way and 1 everywhere the other.
        pairs.push_back({"InverseOfDeltaIsOneOverNEverywhere", n, kFftInverse,
                         [](long, long i) { return Delta(i, 0); },
                         [dn](long, long) { return Complex{1.0 / dn, 0.0}; }});
        pairs.push_back({"ForwardOfDeltaIsOneEverywhere", n, kFftForward,
                         [](long, long i) { return Delta(i, 0); },
                         [](long, long) { return Complex{1.0, 0.0}; }});
        // A constant 1 transformed forward gives n at index 0 and zero elsewhere.
        pairs.push_back({"ForwardOfConstantIsNTimesDelta", n, kFftForward,
                         [](long, long) { return Complex{1.0, 0.0}; },
                         [dn](long, long i) { return CScale(dn, Delta(i, 0)); }});
        pairs.push_back({"InverseOfConstantIsDelta", n, kFftInverse,
                         [](long, long) { return Complex{1.0, 0.0}; },
                         [](long, long i) { return Delta(i, 0); }});
        pairs.push_back({"ForwardOfShiftedDeltaTurnsClockwise", n, kFftForward,
                         [](long, long i) { return Delta(i, 1); },
                         [](long n, long k) { return PhaseRamp(n, k, -1.0); }});
        pairs.push_back({"InverseOfShiftedDeltaTurnsAnticlockwise", n, kFftInverse,
                         [](long, long i) { return Delta(i, 1); },
                         [dn](long n, long j) { return CScale(1.0 / dn, PhaseRamp(n, j, 1.0)); }});
    }
    return pairs;
}

class FftKnownPair : public testing::TestWithParam<TransformPair> {};

TEST_P(FftKnownPair, Holds)
{
    const TransformPair& pair = GetParam();
    std::vector<Complex> input, expected;
    for (long i = 0; i < pair.n; ++i) {
        input.push_back(pair.input(pair.n, i));
        expected.push_back(pair.expected(pair.n, i));
    }
    EXPECT_LT(RelativeError(Transformed(input, pair.direction), expected), 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Transforms, FftKnownPair, testing::ValuesIn(KnownPairs()),
                         [](const auto& info) { return info.param.name + "_n" + std::to_string(info.param.n); });

struct SizeAndDirection {
    long n;
    int direction;
};

std::string CaseName(const testing::TestParamInfo<SizeAndDirection>& info)
{
    return DirectionName(info.param.direction) + "_n" + std::to_string(info.param.n);
}

class FftAgreesWithDirectSum : public testing::TestWithParam<SizeAndDirection> {};

TEST_P(FftAgreesWithDirectSum, ForRandomData)
{
    const auto [n, direction] = GetParam();
    const std::vector<Complex> data = RandomSignal(n, 2);
    // Seed 2 is used. The direction-0 case is compared with DirectSum's forward treatment. The
    // 1e-12 tolerance is looser than the round trip's because the errors of a single transform are
    // not cancelled by its inverse.
    EXPECT_LT(RelativeError(Transformed(data, direction), DirectSum(data, direction)), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FftAgreesWithDirectSum,
                         testing::Values(SizeAndDirection{4, kFftForward}, SizeAndDirection{4, kFftInverse},
                                         SizeAndDirection{64, kFftForward}, SizeAndDirection{64, kFftInverse},
                                         SizeAndDirection{1024, kFftForward}, SizeAndDirection{1024, kFftInverse},
                                         SizeAndDirection{1024, 0}),
                         CaseName);

class FftKeepsEnergy : public testing::TestWithParam<long> {};

TEST_P(FftKeepsEnergy, AsParsevalSays)
{
    const std::vector<Complex> signal = RandomSignal(GetParam(), 3);
    const std::vector<Complex> spectrum = Transformed(signal, kFftForward);
    double signalEnergy = 0.0, spectrumEnergy = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signalEnergy += CAbs2(signal[i]);
        spectrumEnergy += CAbs2(spectrum[i]);
    }
    // Because the forward transform is unscaled, Σ|X|² = n·Σ|x|², so the spectrum's energy is
    // divided by n before comparing, within a relative 1e-13.
    EXPECT_NEAR(spectrumEnergy / static_cast<double>(GetParam()), signalEnergy, 1e-13 * signalEnergy);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FftKeepsEnergy, testing::Values(4, 256, 4096),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

TEST(Fft, LeavesElementsPastNUntouched)
{
    // The programs keep n + 1 elements per array.
    const long n = 1024;
    std::vector<Complex> data = RandomSignal(n, 4);
    const std::vector<Complex> exact = Transformed(data, kFftInverse);
    // An extra 1025th element is added, and the call with n = 1024 must leave it alone. The first
    // 1024 results must match the plain call bit for bit, an error of exactly 0.
    data.push_back({7.0, -7.0});
    FFT(n, data, SinTable(n), kFftInverse);
    EXPECT_EQ(data.back().re, 7.0);
    EXPECT_EQ(data.back().im, -7.0);
    data.pop_back();
    EXPECT_EQ(RelativeError(data, exact), 0.0);
}

// --- rejected calls ---------------------------------------------------------------------

struct BadCall {
    std::string name;
    long n;
    std::size_t dataSize;
    long tableMadeFor;
};

void PrintTo(const BadCall& call, std::ostream* os) { *os << call.name; }

class FftRejects : public testing::TestWithParam<BadCall> {};

TEST_P(FftRejects, BeforeTouchingTheData)
{
    const BadCall& call = GetParam();
    std::vector<Complex> data(call.dataSize, Complex{1.0, 2.0});
    const std::vector<Complex> before = data;
    // A tableMadeFor of 0 stands for an empty table. Otherwise the table is valid, but for the n
    // given in tableMadeFor and not the one passed to FFT.
    const std::vector<double> table = call.tableMadeFor > 0 ? SinTable(call.tableMadeFor) : std::vector<double>{};
    // Each bad call must throw std::invalid_argument, and every element must still equal its value
    // from before the call.
    EXPECT_THROW(FFT(call.n, data, table, kFftInverse), std::invalid_argument);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), before.begin(),
                           [](Complex a, Complex b) { return a.re == b.re && a.im == b.im; }));
}

INSTANTIATE_TEST_SUITE_P(Calls, FftRejects,
                         testing::Values(BadCall{"SizeZero", 0, 8, 4}, BadCall{"SizeTwo", 2, 8, 4},
                                         BadCall{"NegativeSize", -4, 8, 4},
                                         BadCall{"SizeNotPowerOfTwo", 1000, 1024, 1024},
                                         BadCall{"DataShorterThanN", 1024, 1023, 1024},
                                         BadCall{"TableOfSmallerN", 1024, 1024, 512},
                                         BadCall{"TableOfLargerN", 1024, 1024, 2048},
                                         BadCall{"EmptyTable", 1024, 1024, 0}),
                         [](const auto& info) { return info.param.name; });

class SinTableRejects : public testing::TestWithParam<long> {};

TEST_P(SinTableRejects, SizeThatIsNoPowerOfTwoOfAtLeastFour)
{
    std::vector<double> table;
    // 4 is the smallest size accepted, as the n = 4 cases elsewhere show; negatives, 0 to 3, 6 and
    // 1000 must throw.
    EXPECT_THROW(MakeSinTable(GetParam(), table), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SinTableRejects, testing::Values(-8, 0, 1, 2, 3, 6, 1000),
                         [](const auto& info) {
                             // gtest test names allow only letters, digits and underscores, so a
                             // minus sign is spelled out.
                             return (info.param < 0 ? "minus" : "n") + std::to_string(std::labs(info.param));
                         });

// --- arithmetic -------------------------------------------------------------------------

struct NamedComplex {
    std::string name;
    Complex value;
};

void PrintTo(const NamedComplex& z, std::ostream* os) { *os << '(' << z.value.re << ", " << z.value.im << ')'; }

class ComplexDividedByItself : public testing::TestWithParam<NamedComplex> {};

TEST_P(ComplexDividedByItself, IsExactlyOne)
{
    const Complex a = GetParam().value;
    // The result must be exactly 1 + 0i even where re² + im² of the operand would overflow (1e200,
    // DBL_MAX) or underflow (1e-200, the smallest subnormal) in double.
    const Complex q = CDiv(a, a);
    EXPECT_EQ(q.re, 1.0);
    EXPECT_EQ(q.im, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Values, ComplexDividedByItself,
                         testing::Values(NamedComplex{"Ordinary", {3, 4}}, NamedComplex{"NegativeReal", {-2, 0.5}},
                                         NamedComplex{"SmallImaginary", {0, -1e-3}}, NamedComplex{"SmallReal", {1e-3, 0}},
                                         NamedComplex{"SquareOverflows", {1e200, -1e200}},
                                         NamedComplex{"SquareUnderflows", {1e-200, 3e-200}},
                                         NamedComplex{"Largest", {DBL_MAX, DBL_MAX}},
                                         NamedComplex{"SmallestSubnormal", {DBL_TRUE_MIN, 0}}),
                         [](const auto& info) { return info.param.name; });

struct Quotient {
    std::string name;
    Complex result;
    Complex expected;
};

void PrintTo(const Quotient& q, std::ostream* os) { *os << q.name; }

class ComplexQuotient : public testing::TestWithParam<Quotient> {};

TEST_P(ComplexQuotient, IsExactToRounding)
{
    const Quotient& q = GetParam();
    // EXPECT_DOUBLE_EQ allows 4 ulps. For example (1 + 2i)/(3 + 4i) = (1 + 2i)(3 − 4i)/25 = (11 +
    // 2i)/25.
    EXPECT_DOUBLE_EQ(q.result.re, q.expected.re);
    EXPECT_DOUBLE_EQ(q.result.im, q.expected.im);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ComplexQuotient,
    testing::Values(Quotient{"OnePlus2iOver3Plus4i", CDiv({1, 2}, {3, 4}), {11.0 / 25, 2.0 / 25}},
                    Quotient{"ReflectionBelowStep", CDiv({1, -1}, {1, 1}), {0, -1}},
                    Quotient{"HugeOverHuge", CDiv({1e300, 0}, {1e200, 1e200}), {5e99, -5e99}},
                    Quotient{"TinyOverTiny", CDiv({1e-300, 0}, {0, 1e-160}), {0, -1e-140}},
                    Quotient{"TwoOverI", CRealDiv(2, {0, 1}), {0, -2}},
                    Quotient{"OneOver3Plus4i", CRealDiv(1, {3, 4}), {3.0 / 25, -4.0 / 25}},
                    Quotient{"OneOverTiny", CRealDiv(1, {1e-200, 0}), {1e200, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(ComplexQuotient, ByZeroIsNotFinite)
{
    // Dividing by zero does not throw; at least one part of the result must be infinite or NaN.
    const Complex q = CDiv({1, 1}, {0, 0});
    EXPECT_FALSE(std::isfinite(q.re) && std::isfinite(q.im));
    const Complex r = CRealDiv(1, {0, 0});
    EXPECT_FALSE(std::isfinite(r.re) && std::isfinite(r.im));
}

} // namespace
} // namespace qm
