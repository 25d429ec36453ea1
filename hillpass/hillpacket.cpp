/*
 * Builds the hill's packet from the stationary coefficients at each component's energy k²/2, then
 * collects its frames.
 */
#include "hillpass/hillpacket.h"

#include "hillpass/hillmodel.h"

namespace hillpass {

HillPacket::HillPacket(double V0)
    : qm::ScatterPacket([V0](double k) {
          const HillCoeff c = EvalCoeff(k * k / 2, V0);
          return qm::Scattering{c.CoefB, c.CoefF};
      })
{
}

std::vector<qm::PacketFrame> PacketFrames(double V0)
{
    HillPacket p(V0);
    return qm::PacketFrames(p);
}

} // namespace hillpass
