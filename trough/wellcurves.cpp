#include "trough/wellcurves.h"

#include <cmath>
#include <numbers>

namespace trough {

namespace {
constexpr double CurveStep = std::numbers::pi / 256;
constexpr long StepsPerInterval = 128;   // π/2 in steps of π/256
} // namespace

double EvenEta(double xi)
{
    return xi * std::tan(xi);
}

double OddEta(double xi)
{
    return -xi / std::tan(xi);
}

double fnF(double Radius, Parity parity, double xi)
{
    // The circle meets the branch where ξ / |cos ξ| (or ξ / |sin ξ|) equals R:
    // written as a difference, with no pole at the ends of the interval.
    const double c = parity == Parity::Even ? std::cos(xi) : std::sin(xi);
    return Radius * std::fabs(c) - xi;
}

std::vector<Branch> Branches(double rmax)
{
    std::vector<Branch> branches;
    for (long j = 0; static_cast<double>(j) * HalfPi <= rmax; ++j) {
        const double x0 = static_cast<double>(j) * HalfPi;
        Branch b;
        b.parity = ParityOf(j);
        // Every branch leaves the axis at its interval's start, where rounding
        // would give η a few 1e-16 off zero.
        b.points.push_back({x0, 0.0});
        double previous = 0.0;
        for (long i = 1; i <= StepsPerInterval; ++i) {
            const double xi = x0 + static_cast<double>(i) * CurveStep;
            const double eta = b.parity == Parity::Even ? EvenEta(xi) : OddEta(xi);
            if (eta < rmax) {
                b.points.push_back({xi, eta});
                previous = eta;
                if (xi > rmax)
                    break;
            } else {
                b.points.push_back({xi - (eta - rmax) * CurveStep / (eta - previous), rmax});
                break;
            }
        }
        branches.push_back(std::move(b));
    }
    return branches;
}

std::vector<XiEta> QuarterCircle(double Radius)
{
    std::vector<XiEta> points;
    for (long i = 0; i <= StepsPerInterval; ++i) {
        const double theta = static_cast<double>(i) * CurveStep;
        points.push_back({Radius * std::sin(theta), Radius * std::cos(theta)});
    }
    return points;
}

} // namespace trough
