/*
 * Maps graph coordinates linearly onto whole pixels for spike's two pictures. y grows upward in
 * the graph and downward on screen, so x = 0 lands at PicW/2 and y = 0 at the height's matching
 * fraction.
 */
#include "spike/spikelayout.h"

#include "common/math/numtext.h"

namespace spike {

long PlaneScale::px1(double x) const
{
    using planewave::XMax, planewave::XMin;
    return qm::CInt((x - XMin) / (static_cast<double>(XMax) - XMin) * PicW);
}

long PlaneScale::py1(double y) const { return qm::CInt((3.5 - y) / 7.0 * PicH); }

long PacketScale::px2(double x) const
{
    return qm::CInt((x + packet::XMax) * 0.5 / packet::XMax * PicW);
}

long PacketScale::py2(double y) const
{
    using packet::YMax, packet::YMin;
    return qm::CInt((static_cast<double>(YMax) - y) / (static_cast<double>(YMax) - YMin) * PicH);
}

} // namespace spike
