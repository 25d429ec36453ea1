#include "hillpass/hillgraph.h"

#include <cmath>

namespace hillpass {

double GraphTrans(GraphItem item, double p, double u)
{
    const double eps = item == GraphItem::AgainstEnergy ? u : 1 / u;
    const double s = std::sqrt(2 * p * std::fabs(u - 1));
    double excess = p / 2;   // 1/T − 1
    if (eps < 1)
        excess = std::pow(std::sinh(s), 2) / (4 * eps * (1 - eps));
    else if (eps > 1)
        excess = std::pow(std::sin(s), 2) / (4 * eps * (eps - 1));
    return 1 / (1 + excess);
}

std::vector<GraphPoint> GraphCurve(GraphItem item, double p)
{
    constexpr double du = 1.0 / 128;
    std::vector<GraphPoint> curve{{0, item == GraphItem::AgainstEnergy ? 0.0 : 1.0}};
    // Steps of 1/128 add up exactly, so u meets 1 and UMax on the dot.
    for (double u = du; u <= UMax; u += du)
        curve.push_back({u, GraphTrans(item, p, u)});
    return curve;
}

} // namespace hillpass
