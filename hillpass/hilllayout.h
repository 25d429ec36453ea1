#pragma once
// Where hillpass's experiments draw: the plane-wave picture with the hill a little
// right of the centre, and the packet picture on the density scale.
#include "hillpass/hillmodel.h"
#include "hillpass/hillpacket.h"

namespace hillpass {

// −14.13 ≤ x ≤ 17.13 across, 3.5 ≥ y ≥ −3.5 down.
struct PlaneScale {
    double PicW = 0, PicH = 0;
    long px1(double x) const;
    long py1(double y) const;
    // The hill's top, kept inside the picture (1 .. PicH − 2).
    long HillY(double V0) const;
};

// −XMax ≤ x ≤ XMax across, YMax ≥ y ≥ YMin down; a potential V is drawn at
// V/3.5 × YMax.
struct PacketScale {
    double PicW = 0, PicH = 0;
    long px2(double x) const;
    long py2(double y) const;
    long PotentialY(double V) const;
};

} // namespace hillpass
