#include "trough/wellmodel.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace trough {

Parity ParityOf(long n)
{
    return n % 2 == 0 ? Parity::Even : Parity::Odd;
}

bool IsWellHeight(double V0)
{
    return V0 >= V0Min && V0 < V0Max;
}

double HeightToOffer(double rejected)
{
    if (rejected >= V0Max)
        return V0Max - 1;
    if (!(rejected >= V0Min))
        return V0Min;
    return rejected;
}

Well MakeWell(double V0)
{
    if (!IsWellHeight(V0))
        throw std::invalid_argument("well height outside [1, 36): " + std::to_string(V0));
    Well w;
    w.V0 = V0;
    w.Radius = std::sqrt(V0);
    // Compared directly rather than through Int(R/(π/2)), so that the count agrees
    // with the root search, which needs fnF(nπ/2) = R − nπ/2 > 0.
    while (static_cast<double>(w.NTop + 1) * HalfPi < w.Radius)
        ++w.NTop;
    return w;
}

} // namespace trough
