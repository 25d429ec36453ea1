#pragma once
// A complex tridiagonal system A x = d, factorised once and solved for many
// right-hand sides: the factorisation costs one complex division per row, each
// solve only multiplications.
#include "common/math/complx.h"

#include <span>
#include <vector>

namespace qm {

// The LU factors of A without pivoting, row i = 0..n−1. Built only by
// FactorTridiagonal; an empty factorisation solves the empty system.
struct TridiagonalLU {
    std::vector<Complex> lower;        // A(i, i−1)/pivot(i−1); lower[0] = 0
    std::vector<Complex> invPivot;     // 1/pivot(i)
    std::vector<Complex> scaledUpper;  // A(i, i+1)/pivot(i); the last is 0
    long size() const { return static_cast<long>(invPivot.size()); }
};

// A given by its three diagonals, all of length n: sub[i] = A(i, i−1) (sub[0] is
// not read), diag[i] = A(i, i), super[i] = A(i, i+1) (super[n−1] is not read).
// Throws std::invalid_argument when the lengths differ, std::domain_error when a
// pivot is zero or not finite (A singular, or in need of pivoting).
TridiagonalLU FactorTridiagonal(std::span<const Complex> sub, std::span<const Complex> diag,
                                std::span<const Complex> super);

// Overwrites d with the solution x of A x = d. Throws std::invalid_argument
// unless d has the factorisation's size.
void SolveTridiagonal(const TridiagonalLU& lu, std::span<Complex> d);

} // namespace qm
