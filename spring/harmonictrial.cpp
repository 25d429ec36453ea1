#include "spring/harmonictrial.h"

#include "common/math/minmax.h"
#include "common/math/numtext.h"

#include <algorithm>
#include <cmath>

namespace spring {

double ClampTrialEnergy(double E)
{
    if (E > EMAX)
        return EMAX;
    // Written so that a NaN is refused too.
    if (!(E >= LowestTrialEnergy))
        return LowestTrialEnergy;
    return E;
}

double Baseline(double E)
{
    return static_cast<double>(qm::CInt(E + 0.5)) - 0.5;
}

double TurningPoint(double E)
{
    return E > 0 ? std::sqrt(2 * E) : 0.0;
}

TrialCurve ShootCurve(double E, qm::Symmetry parity)
{
    TrialCurve c;
    c.B = Baseline(E);
    c.xEnd = qm::MinOf(4 * TurningPoint(E), 1.1 * XMAX);
    // The march goes on while the last point is at or before xEnd, so it ends on
    // the first grid point beyond it, and always takes one step.
    const long lastStep = std::max(2L, static_cast<long>(std::floor(c.xEnd / qm::NumerovStep)) + 1);
    c.shot = qm::NumerovMarch({-2 * E, 1, 0}, parity, lastStep, 2 * EMAX / PSI_SCALE);
    return c;
}

} // namespace spring
