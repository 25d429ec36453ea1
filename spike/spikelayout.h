#pragma once
// Where spike's two experiments draw: the plane-wave picture with the potential at
// its centre, and the packet picture on the density scale.
#include "spike/spikemodel.h"
#include "spike/spikepacket.h"

namespace spike {

// −14.13 ≤ x ≤ 14.13 across, 3.5 ≥ y ≥ −3.5 down.
struct PlaneScale {
    double PicW = 0, PicH = 0;
    long px1(double x) const;
    long py1(double y) const;
};

// −XMax ≤ x ≤ XMax across, YMax ≥ y ≥ YMin down.
struct PacketScale {
    double PicW = 0, PicH = 0;
    long px2(double x) const;
    long py2(double y) const;
};

} // namespace spike
