/*
 * Finds the probability of the particle lying in the marked interval and draws one observation
 * that may collapse the packet.
 */
#include "springfilm/observation.h"

#include <cmath>

namespace springfilm {

double WindowProbability(const FrameRow& row)
{
    // The end points weigh half, as the trapezoid rule asks.
    double sum = (row.dens[winStart] + row.dens[winEnd]) / 2;
    for (int j = winStart + 1; j < winEnd; ++j)
        sum += row.dens[j];
    return dx * sum;
}

bool ProbabilityChanged(double P, double lastShownProb) { return std::fabs(P - lastShownProb) > 4e-4; }

bool Observe(PacketState& packet, double P, float r)
{
    if (!(r < static_cast<float>(P)))
        return false;
    packet = {winCenter, CollapsedSqueeze, 0};
    return true;
}

} // namespace springfilm
