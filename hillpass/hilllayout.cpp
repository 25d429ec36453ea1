/*
 * Maps model coordinates to pixel positions for the plane-wave and packet pictures; each scale
 * uses the picture width and height stored in it before any call.
 */
#include "hillpass/hilllayout.h"

#include "common/math/numtext.h"

namespace hillpass {

long PlaneScale::px1(double x) const
{
    using planewave::XMax, planewave::XMin;
    return qm::CInt((x - XMin) / (XMax - XMin) * PicW);
}

long PlaneScale::py1(double y) const { return qm::CInt((3.5 - y) / 7.0 * PicH); }

long PlaneScale::HillY(double V0) const
{
    long yV = py1(V0);
    if (yV < 1)
        yV = 1;
    // py1 puts y = 3.5 at row 0, so a height of 4 maps above the picture and is clamped to row 1,
    // and V0 = −4 is clamped to PicH − 2.
    if (yV >= PicH - 1)
        yV = qm::CInt(PicH - 2);
    return yV;
}

long PacketScale::px2(double x) const
{
    return qm::CInt((x + packet::XMax) * 0.5 / packet::XMax * PicW);
}

long PacketScale::py2(double y) const
{
    using packet::YMax, packet::YMin;
    return qm::CInt((static_cast<double>(YMax) - y) / (static_cast<double>(YMax) - YMin) * PicH);
}

long PacketScale::PotentialY(double V) const { return py2(V / 3.5 * static_cast<double>(packet::YMax)); }

} // namespace hillpass
