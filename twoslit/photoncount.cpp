#include "twoslit/photoncount.h"

#include "common/math/numtext.h"

#include <cmath>

namespace twoslit {

PhotonCountEntry ReadPhotonCount(std::string_view text)
{
    // Val stays finite however long the text, and the clamp comes before any
    // conversion to a whole number, so a long run of digits cannot overflow.
    const double n = std::round(qm::Val(text));
    if (!(n >= MinPhotons))
        return {MinPhotons, true};
    if (n > MaxPhotons)
        return {MaxPhotons, true};
    return {static_cast<long>(n), false};
}

} // namespace twoslit
