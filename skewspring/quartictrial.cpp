#include "skewspring/quartictrial.h"

#include "common/math/minmax.h"
#include "common/math/numtext.h"
#include "skewspring/turnpoint.h"

#include <algorithm>
#include <cmath>

namespace skewspring {

double Baseline(double E)
{
    return qm::Int(E + 0.49999999) + 0.5;
}

TrialCurve ShootCurve(double A, double E, qm::Symmetry parity)
{
    A = ClampQuarticA(A);
    TrialCurve c;
    c.B = Baseline(E);
    c.xEnd = qm::MinOf(4 * TurnPoint(A, E), 1.1 * XRange);
    // The march goes on while the last point lies before xEnd, so it ends on the
    // first grid point at or beyond it.
    const long lastStep = std::max(1L, static_cast<long>(std::ceil(c.xEnd / qm::NumerovStep)));
    c.shot = qm::NumerovMarch({-2 * E, 1, 2 * A}, parity, lastStep, 2 * ERange / WaveScale);
    return c;
}

} // namespace skewspring
