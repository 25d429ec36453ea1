#pragma once
// Completeness of the oscillator eigenfunctions u_n (m = ω = ħ = 1): the sum
// Σ u_n(x)·u_n(y) is δ(x − y). With a factor s^n, 0 ≤ s < 1, it converges to
// K_s(x, y) = Σ s^n·u_n(x)·u_n(y), given in closed form by Mehler's formula, a
// Gaussian in x that narrows and rises around x = y as s → 1.
#include <vector>

namespace spring {

inline constexpr double X = 1;       // the curve runs over −X ≤ x ≤ X
inline constexpr double YMAX = 22;   // top of the value axis
inline constexpr long CurvePoints = 2001;
inline constexpr double YLimit = 0.9;
inline constexpr double SLowest = 0.5;
// s at or above this is refused; 0.99999 is still drawn.
inline constexpr double SRefused = 0.9999900001;

// The y the dialog offers next: beyond ±YLimit the nearest limit, and y is asked
// again; otherwise y itself, which is taken.
double ClampY(double y);

// A typed s: below SLowest the dialog offers SLowest and asks again; from
// SRefused on it plays the tada sound and offers 1 (which is refused the same way
// if taken back); otherwise s is drawn.
struct SChoice {
    double s = 0;        // the value offered next
    bool drawn = false;
    bool tada = false;
};
SChoice CheckS(double s);

// K_s(x, y) by Mehler's formula; for s outside −1 < s < 1, where the sum
// diverges, 0, so that a picture never receives a non-number.
double RegularisedSum(double x, double y, double s);

// The value drawn at x: RegularisedSum, cut to 0 where it is below e^−5 of
// the prefactor 1/√(π(1 − s²)) (less than a pixel).
double CurveValue(double x, double y, double s);

// The x of curve point i = 0 … CurvePoints − 1: from −X in steps of X/1000.
double CurveX(long i);

// CurveValue at every CurveX, for one y and s.
std::vector<double> CompletenessCurve(double y, double s);

} // namespace spring
