#include "hillfilm/filmmodel.h"

#include "common/math/numtext.h"

#include <cmath>

namespace hillfilm {

double GridX(long i) { return xMin + static_cast<double>(i) * dx; }

double HillPotential(double x, double V0) { return 0.0 <= x && x <= hillWidth ? V0 : 0.0; }

RatioAnswer CheckRatio(double entered)
{
    // An answer without a number counts as 0, as the question reads its text.
    if (std::isnan(entered))
        return {0.0, 0};
    if (entered > ratioMax)
        return {ratioMax, +1};
    if (entered < ratioMin)
        return {ratioMin, -1};
    return {entered, 0};
}

std::string TimeText(double t) { return "Time = " + qm::Format(t, "##0.00"); }

std::string TransmittanceText(double transmittance) { return qm::Format(100.0 * transmittance, "##0.0"); }

} // namespace hillfilm
