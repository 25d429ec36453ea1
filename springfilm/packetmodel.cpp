#include "springfilm/packetmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace springfilm {

// A packet at rest with squared width s0² evolves in the oscillator into
// σ² = s0²·cos²ωt + sin²ωt/s0²: at a quarter period the narrow position spread has
// turned into the wide one that the narrow packet's momentum spread implies.
PacketShape ShapeAt(const PacketState& packet)
{
    const double phi = omega * packet.phaseTime;
    const double c = std::cos(phi), s = std::sin(phi);
    PacketShape shape;
    shape.sigma = std::sqrt((1 - c * c) / packet.squeeze + packet.squeeze * c * c);
    shape.centre = packet.amplitude * c;
    shape.pc = packet.amplitude * s;
    shape.norm = 1 / (std::sqrt(std::numbers::pi) * shape.sigma);
    return shape;
}

double Density(const PacketShape& shape, double x)
{
    const double u = (x - shape.centre) / shape.sigma;
    return shape.norm * std::exp(-u * u);
}

double SampleCountFor(double framesInASecond) { return 28 * framesInASecond; }

double TimeInterval(double sampleCount, double speedFactor)
{
    return 1.5 / std::max(sampleCount, 1.0) * speedFactor;
}

} // namespace springfilm
