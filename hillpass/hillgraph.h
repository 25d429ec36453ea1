#pragma once
// The transmission rate of the rectangular hill in closed form, against one
// dimensionless variable u for a fixed dimensionless strength p (ħ = m = 1, hill
// width b): item 3 draws T against u = E/V0 with p = P = V0·b², item 4 against
// u = V0/E with p = P′ = E·b². With ε = E/V0 and s = √(2p|u − 1|), which is qb or κb:
//   1/T − 1 = sinh²(s) / (4ε(1 − ε))  for ε < 1,
//           = p/2                     for ε = 1,
//           = sin²(s) / (4ε(ε − 1))   for ε > 1.
#include <vector>

namespace hillpass {

enum class GraphItem { AgainstEnergy = 3, AgainstHeight = 4 };

// The largest u drawn.
inline constexpr double UMax = 4;
// The strengths offered, from quantum (0.1) to nearly classical (10).
inline constexpr double GraphStrengths[] = {0.1, 1.0, 4.5, 10};

// T (0..1) at u > 0.
double GraphTrans(GraphItem item, double p, double u);

struct GraphPoint {
    double u, T;
};
// The curve as drawn: the start (u = 0, where T is 0 for item 3 and 1 for item 4),
// then u = 1/128, 2/128, …, UMax.
std::vector<GraphPoint> GraphCurve(GraphItem item, double p);

} // namespace hillpass
