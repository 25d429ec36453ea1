#pragma once
// The Gaussian packet of centre wave number K hitting U0·δ(x)
// (common/math/scatterpacket.h): each component is reflected with r and
// transmitted with t; the potential vanishes on both sides, so the transmitted
// components keep their wave number.
#include "common/math/scatterpacket.h"

#include <vector>

namespace spike {

// The packet picture: −XMax ≤ x ≤ XMax across, YMax ≥ y ≥ YMin down.
namespace packet {
using qm::packet::N;
using qm::packet::XMax;
inline constexpr float YMin = -0.008f, YMax = 0.02f;
using qm::packet::TStep;
using qm::packet::TMax;
using qm::packet::X0;
using qm::packet::FirstLeft;
} // namespace packet

class SpikePacket : public qm::ScatterPacket {
public:
    explicit SpikePacket(double U0);
};

// All frames t = 0, TStep, …, TMax of one run.
std::vector<qm::PacketFrame> PacketFrames(double U0);

} // namespace spike
