#pragma once
// The anharmonic oscillator V(x) = x²/2 + A·x⁴ with m = ω = ħ = 1, for the
// coefficients A the program admits: 0 ≤ A ≤ 2.
namespace skewspring {

inline constexpr double QuarticAMin = 0;
inline constexpr double QuarticAMax = 2;

// The A the coefficient dialog offers next: outside [QuarticAMin, QuarticAMax]
// (a pasted negative one, too) the nearest limit, and A is asked again;
// otherwise A itself, which is taken.
double ClampQuarticA(double A);

double Potential(double A, double x);

// The classical turning point x > 0 with Potential(A, x) = E, by Newton's method
// from √(2E) to a step below 1e-4. A is first brought into the admitted range,
// where every step falls monotonically onto the root; E ≤ 0 gives 0.
double TurnPoint(double A, double E);

} // namespace skewspring
