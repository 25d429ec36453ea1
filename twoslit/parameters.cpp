/*
 * Scales each parameter into the unit its label prints: L in m, d in mm, λ in μm and 2Y in cm.
 */
#include "twoslit/parameters.h"

#include "common/math/numtext.h"
#include "twoslit/intensity.h"

namespace twoslit {

ParameterNumbers ParameterText()
{
    return {
        qm::Format(SlitScreenDist, "##.00 "),
        qm::Format(SlitSize * 1000, "#0.00 "),
        qm::Format(WaveLength * 1e6, "0.###"),
        qm::Format(2 * HalfHeight * 100, "##.# "),
    };
}

} // namespace twoslit
