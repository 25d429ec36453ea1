#pragma once
// A particle of mass m = 1/2 in the well V(x) = 0 for |x| < a, V0 for |x| ≥ a, with
// ħ = 1, so that ħ²/2m = 1 and energies share the unit of V0: inside k = √E,
// outside κ = √(V0 − E). The width is L = 2, so a = 1 and ξ = ka = k, η = κa = κ
// lie on the circle ξ² + η² = V0. State n has its ξ in (nπ/2, (n+1)π/2); it is
// even (η = ξ tan ξ) for even n and odd (η = −ξ cot ξ) for odd n.
#include <numbers>

namespace trough {

inline constexpr double HalfWidth = 1.0;   // a
inline constexpr double XMax = 2.5;        // the left picture shows |x| ≤ XMax
inline constexpr double V0Max = 36;        // heights stay below it; the energy axis is scaled by it
inline constexpr double V0Min = 1;         // the shallowest well accepted
inline constexpr double RMax = 6.0;        // √V0Max: the ξ–η diagram's scale
inline constexpr double HalfPi = std::numbers::pi / 2;   // the length of each state's ξ interval

enum class Parity { Even = 0, Odd = 1 };
Parity ParityOf(long n);

// V0Min ≤ V0 < V0Max. Zero is no well and a negative height a barrier, neither
// holding a state; below 1 the ground state's tails reach far beyond the picture,
// and 1 is also the lowest height the digit-only dialog can give besides 0.
bool IsWellHeight(double V0);

// The height the dialog offers after a rejected one: V0Max − 1 for a height too
// high, V0Min for one too low (or NaN).
double HeightToOffer(double rejected);

struct Well {
    double V0 = 0;
    double Radius = 0;   // √V0, the circle's radius
    long NTop = 0;       // the highest bound state's n; there are NTop + 1
};

// The largest n with nπ/2 < Radius: at exactly (nπ/2)² state n would sit at E = V0
// with κ = 0, unbound, so it is not counted. Throws std::invalid_argument unless
// IsWellHeight(V0).
Well MakeWell(double V0);

} // namespace trough
