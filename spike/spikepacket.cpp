/*
 * Wires the delta-potential reflection and transmission coefficients from EvalCoeff into the
 * shared packet scatterer, then builds every frame of one run for strength U0.
 */
#include "spike/spikepacket.h"

#include "spike/spikemodel.h"

namespace spike {

SpikePacket::SpikePacket(double U0)
    : qm::ScatterPacket([U0](double k) {
          const SpikeCoeff c = EvalCoeff(k, U0);
          return qm::Scattering{c.r, c.t};
      })
{
}

std::vector<qm::PacketFrame> PacketFrames(double U0)
{
    SpikePacket p(U0);
    return qm::PacketFrames(p);
}

} // namespace spike
