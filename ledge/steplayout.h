#pragma once
// Where the two experiments draw: world-to-pixel mappings of the plane-wave and the
// packet pictures, the step line's place and the packet's time labels.
#include "common/scattering/scattercolors.h"

#include <string>

namespace ledge {

using qm::IncidentGreen;
using qm::ReflectedPurple;
using qm::TransmittedOrange;

// The plane-wave picture: −14.13 ≤ x ≤ 14.13 across, 3.5 ≥ y ≥ −3.5 down, the
// step at the centre; wave values and V0 share the vertical scale.
struct PlaneScale {
    static constexpr double XMin = -14.13, XMax = 14.13;
    double PicW = 0, PicH = 0;
    long px1(double x) const;
    long py1(double y) const;
    // The step's top line, kept inside the picture (1 .. PicH − 3).
    long StepY(double V0) const;
};

// The packet picture: −XMax ≤ x ≤ XMax across, YMax ≥ y ≥ YMin down; a potential
// V is drawn at V/3.5 × YMax.
struct PacketScale {
    double PicW = 0, PicH = 0;
    long px2(double x) const;
    long py2(double y) const;
    // The step's top line: a high step may leave the picture upwards, a deep
    // one is kept two pixels above the bottom.
    long StepY(double V0) const;
    // The energy mark's height for the energy e.
    long EnergyY(double e) const;
};

// A time as number text with 2 × (3 − its length) leading blanks, so that the
// times 0, 50 and 100 … 500 line up in a column.
std::string strTime(float t);

} // namespace ledge
