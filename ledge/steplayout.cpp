/*
 * Maps world coordinates to pixels for the two pictures and pads the packet's time labels. Each
 * experiment refills its scale from the picture size before drawing, and every mapping rounds
 * through CInt.
 */
#include "ledge/steplayout.h"

#include "common/math/numtext.h"
#include "ledge/stepmodel.h"

namespace ledge {

long PlaneScale::px1(double x) const { return qm::CInt((x - XMin) / (XMax - XMin) * PicW); }

// y = 3.5 maps to row 0 and y = −3.5 to PicH, so y = 0 lands at PicH/2.
long PlaneScale::py1(double y) const { return qm::CInt((3.5 - y) / 7.0 * PicH); }

long PlaneScale::StepY(double V0) const
{
    long yV = py1(V0);
    if (yV < 1)
        yV = 1;
    // E.g. PicH = 300 and V0 = 4 give py1 = −21, raised to 1; a large negative V0 is held at PicH
    // − 3.
    if (yV >= PicH - 2)
        yV = qm::CInt(PicH - 3);
    return yV;
}

long PacketScale::px2(double x) const
{
    return qm::CInt((x + packet::XMax) * 0.5 / packet::XMax * PicW);
}

long PacketScale::py2(double y) const
{
    return qm::CInt((packet::YMax - y) / (packet::YMax - packet::YMin) * PicH);
}

long PacketScale::StepY(double V0) const
{
    if (V0 == 0.0)
        return py2(0.0);
    long yV = py2(V0 / 3.5 * packet::YMax);
    if (V0 < 0.0 && yV > PicH)
        yV = qm::CInt(PicH - 2);
    return yV;
}

long PacketScale::EnergyY(double e) const { return py2(e / 3.5 * packet::YMax); }

std::string strTime(float t)
{
    const std::string text = qm::NumStr(t);
    const long pad = 2 * (3 - static_cast<long>(text.size()));
    return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + text;
}

} // namespace ledge
