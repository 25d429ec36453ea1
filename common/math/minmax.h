#pragma once

#include <utility>

namespace qm {

// The larger of the two; a when they are equal.
inline double MaxOf(double a, double b) { return b > a ? b : a; }

// The smaller of the two; a when they are equal.
inline double MinOf(double a, double b) { return b < a ? b : a; }

inline void SwapValues(double& a, double& b) { std::swap(a, b); }

} // namespace qm
