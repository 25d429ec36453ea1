/*
 * Derives the film's time step from a frame's measured cost and the student's speed factor.
 */
#include "hillfilm/pacemodel.h"

#include <algorithm>
#include <cmath>

namespace hillfilm {

double TimeStepFor(double frameSeconds, double speedFactor)
{
    // Written negated so that a NaN frame cost also lands here.
    if (!(frameSeconds > 0.0))
        return minTimeStep;
    const double factor = std::isnan(speedFactor) ? 1.0 : std::clamp(speedFactor, minSpeedFactor, maxSpeedFactor);
    return std::clamp(simTimePerSecond * factor * frameSeconds, minTimeStep, maxTimeStep);
}

} // namespace hillfilm
