#pragma once
// A trial energy for an oscillator, integrated outward from x = 0 by Numerov's
// three-point scheme. With ħ = m = ω = 1 the Schrödinger equation of the even
// potential V(x) = x²/2 + A·x⁴ is ψ'' = f(x)·ψ with f = 2(V − E), an even
// polynomial. Only x ≥ 0 is integrated: the parity stands for the other half.
#include <vector>

namespace qm {

// f(x) = a0 + a2·x² + a4·x⁴.
struct EvenQuartic {
    double a0 = 0, a2 = 0, a4 = 0;
    double operator()(double x) const;
};

// Numbered as the even/odd dialog's Parity: 0 even, 1 odd.
enum class Symmetry { Even = 0, Odd = 1 };

// The grid step h of every trial.
inline constexpr double NumerovStep = 1.0 / 128;

// ψ(h) of the even solution with ψ(0) = 1, from its power series; summing stops
// once a term is below 1e-6 (or after a bounded number of terms).
double EvenStart(const EvenQuartic& f, double h);

struct NumerovTrial {
    double h = NumerovStep;
    std::vector<double> psi;   // ψ(k·h) for k = 0, 1, …: every point the curve joins
    bool ranAway = false;      // stopped early: |ψ| passed the limit or stopped being a number
    double stopX = 0;          // the runaway point (not in psi), else the last point
    int sign = 0;              // sign of ψ at stopX: where the tail is heading; 0 for zero or NaN
};

// Starts with ψ(0) = 1, ψ(h) = EvenStart (even) or ψ(0) = 0, ψ(h) = 2h (odd) and
// marches k = 2 … lastStep, stopping at the first point with |ψ| > limit.
NumerovTrial NumerovMarch(const EvenQuartic& f, Symmetry start, long lastStep, double limit,
                          double h = NumerovStep);

} // namespace qm
