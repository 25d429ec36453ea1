// The tridiagonal solve against Gaussian elimination with partial pivoting on
// the same matrix written out in full.
#include "common/math/tridiag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qm {
namespace {

using cplx = std::complex<double>;

// The three diagonals of an n × n matrix, each n long: row i has sub[i] left of the diagonal and
// super[i] right of it, so sub[0] and super[n − 1] lie outside the matrix and only fill the
// vectors.
struct Diagonals {
    std::vector<Complex> sub, diag, super;
};

// Random diagonals; with dominant false the diagonal is no larger than the
// off-diagonals, so the solve has to cope without the comfort of dominance.
Diagonals RandomDiagonals(std::size_t n, unsigned seed, bool dominant)
{
    // A fixed seed gives the same diagonals on every run; the draws go sub, super, diag for each
    // row whether or not dominant is set.
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    auto random = [&] { return Complex{uniform(engine), uniform(engine)}; };
    Diagonals d{std::vector<Complex>(n), std::vector<Complex>(n), std::vector<Complex>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        d.sub[i] = random();
        d.super[i] = random();
        // The shift puts the diagonal's real part in [2, 4), while each off-diagonal has a modulus
        // below √2.
        d.diag[i] = dominant ? CAdd(random(), {3.0, 0.0}) : random();
    }
    return d;
}

// Uses its own engine, so the right-hand side does not depend on the draws made for the diagonals.
std::vector<Complex> RandomVector(std::size_t n, unsigned seed)
{
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<Complex> v(n);
    for (Complex& z : v)
        z = {uniform(engine), uniform(engine)};
    return v;
}

// Gaussian elimination with row pivoting on the full n × n matrix.
std::vector<cplx> DenseSolve(const Diagonals& d, const std::vector<Complex>& rhs)
{
    const std::size_t n = rhs.size();
    // The augmented matrix: column n holds the right-hand side, so row exchanges and elimination
    // carry it along with the coefficients.
    std::vector<std::vector<cplx>> a(n, std::vector<cplx>(n + 1, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        // The corners sub[0] and super[n − 1] are skipped here, as the rows they would belong to
        // do not exist.
        if (i > 0)
            a[i][i - 1] = {d.sub[i].re, d.sub[i].im};
        a[i][i] = {d.diag[i].re, d.diag[i].im};
        if (i + 1 < n)
            a[i][i + 1] = {d.super[i].re, d.super[i].im};
        a[i][n] = {rhs[i].re, rhs[i].im};
    }
    for (std::size_t col = 0; col < n; ++col) {
        // Partial pivoting picks the row at or below col whose entry in col has the largest
        // modulus, so the multipliers below have modulus at most 1.
        std::size_t best = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r][col]) > std::abs(a[best][col]))
                best = r;
        // Swapping two std::vector rows exchanges their buffers rather than copying elements.
        std::swap(a[col], a[best]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const cplx m = a[r][col] / a[col][col];
            // Starting at col is enough, because every column left of col is already zero in both
            // rows.
            for (std::size_t c = col; c <= n; ++c)
                a[r][c] -= m * a[col][c];
        }
    }
    std::vector<cplx> x(n);
    // Back substitution from the last row up; the i-- > 0 test runs i from n − 1 down to 0 without
    // unsigned wrap-around, and does nothing when n is 0.
    for (std::size_t i = n; i-- > 0;) {
        cplx s = a[i][n];
        for (std::size_t c = i + 1; c < n; ++c)
            s -= a[i][c] * x[c];
        x[i] = s / a[i][i];
    }
    return x;
}

// Largest modulus of the difference over all entries; it walks expected's length, so actual has to
// be at least that long.
double MaxDeviation(const std::vector<Complex>& actual, const std::vector<cplx>& expected)
{
    double deviation = 0.0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        deviation = std::max(deviation, std::abs(cplx(actual[i].re, actual[i].im) - expected[i]));
    return deviation;
}

TEST(TridiagonalSolve, AgreesWithDenseEliminationForManyRightHandSidesOfOneFactorisation)
{
    struct Case { std::size_t n; bool dominant; };
    // Sizes 1 and 2 have no row with both neighbours, and 40 without dominance leans hardest on
    // the pivots.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{9, true}, Case{9, false}, Case{40, false}}) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << (c.dominant ? ", dominant" : ", not dominant"));
        // The seed is n, so the two n = 9 cases draw identical numbers and differ only by the 3
        // added to the diagonal.
        const Diagonals d = RandomDiagonals(c.n, static_cast<unsigned>(c.n), c.dominant);
        const TridiagonalLU lu = FactorTridiagonal(d.sub, d.diag, d.super);
        // One factorisation serves three right-hand sides, seeds 100 to 102.
        for (unsigned seed = 0; seed < 3; ++seed) {
            const std::vector<Complex> rhs = RandomVector(c.n, 100 + seed);
            // The solve works in place: x goes in as the right-hand side and comes out as the
            // solution.
            std::vector<Complex> x = rhs;
            SolveTridiagonal(lu, x);
            EXPECT_LT(MaxDeviation(x, DenseSolve(d, rhs)), 1e-11);
        }
    }
}

// A NaN read from either corner would spread through the solution, and since NaN never equals
// anything the exact comparisons below would fail.
TEST(TridiagonalSolve, NeverReadsTheCornersOutsideTheMatrix)
{
    Diagonals d = RandomDiagonals(6, 3, true);
    const std::vector<Complex> rhs = RandomVector(6, 4);
    std::vector<Complex> expected = rhs;
    SolveTridiagonal(FactorTridiagonal(d.sub, d.diag, d.super), expected);

    d.sub[0] = {NAN, NAN};
    d.super[5] = {NAN, NAN};
    std::vector<Complex> x = rhs;
    SolveTridiagonal(FactorTridiagonal(d.sub, d.diag, d.super), x);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].re, expected[i].re);
        EXPECT_EQ(x[i].im, expected[i].im);
    }
}

// Factor and solve must accept size 0; x stays empty.
TEST(TridiagonalSolve, OfTheEmptySystemLeavesNothingToDo)
{
    const std::vector<Complex> none;
    const TridiagonalLU lu = FactorTridiagonal(none, none, none);
    std::vector<Complex> x;
    EXPECT_NO_THROW(SolveTridiagonal(lu, x));
}

TEST(TridiagonalFactor, RefusesAZeroPivotInsteadOfDividingByIt)
{
    // [[1, 1], [1, 1]] is singular: the second pivot is 1 − 1·1 = 0.
    const std::vector<Complex> ones(2, Complex{1.0, 0.0});
    EXPECT_THROW(FactorTridiagonal(ones, ones, ones), std::domain_error);
    // A zero first pivot needs row exchanges, which this factorisation does not make.
    const std::vector<Complex> zeroFirst{{0.0, 0.0}, {1.0, 0.0}};
    EXPECT_THROW(FactorTridiagonal(ones, zeroFirst, ones), std::domain_error);
    // With an infinite first pivot the multiplier 1/∞ is 0 and the second pivot comes out as 1, so
    // the throw can only come from refusing the first pivot for not being finite.
    const std::vector<Complex> infinite{{INFINITY, 0.0}, {1.0, 0.0}};
    EXPECT_THROW(FactorTridiagonal(ones, infinite, ones), std::domain_error);
}

TEST(TridiagonalFactor, RefusesDiagonalsOfDifferentLengthsAndSolveARightHandSideOfTheWrongOne)
{
    const std::vector<Complex> ones(3, Complex{1.0, 0.0}), fours(3, Complex{4.0, 0.0}), two(2, Complex{1.0, 0.0});
    // The sub-diagonal is 2 long against a diagonal of 3; the next line does the same with the
    // super-diagonal.
    EXPECT_THROW(FactorTridiagonal(two, fours, ones), std::invalid_argument);
    EXPECT_THROW(FactorTridiagonal(ones, fours, two), std::invalid_argument);

    const TridiagonalLU lu = FactorTridiagonal(ones, fours, ones);
    std::vector<Complex> shortRhs(2);
    // The factorisation is 3 rows long, so a right-hand side of 2 must be refused.
    EXPECT_THROW(SolveTridiagonal(lu, shortRhs), std::invalid_argument);
}

} // namespace
} // namespace qm
