#pragma once
// The Gaussian packet of centre energy E hitting the hill (common/math/scatterpacket.h):
// each component is reflected with B and transmitted with F of EvalCoeff. The
// potential vanishes on both sides, so the transmitted components keep their wave
// number; right of the hill the density is that of F e^{ikx}, whose continuation
// also fills 0 ≤ x ≤ b in the drawing.
#include "common/math/scatterpacket.h"

#include <vector>

namespace hillpass {

// The packet picture: −XMax ≤ x ≤ XMax across, YMax ≥ y ≥ YMin down; a potential
// V is drawn at V/3.5 × YMax.
namespace packet {
using qm::packet::N;
using qm::packet::XMax;
inline constexpr float YMin = -0.008f, YMax = 0.011f;
using qm::packet::TStep;
using qm::packet::TMax;
using qm::packet::X0;
using qm::packet::FirstLeft;
} // namespace packet

class HillPacket : public qm::ScatterPacket {
public:
    explicit HillPacket(double V0);
};

// All frames t = 0, TStep, …, TMax of one run.
std::vector<qm::PacketFrame> PacketFrames(double V0);

} // namespace hillpass
