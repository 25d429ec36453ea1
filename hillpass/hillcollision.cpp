/*
 * Runs the hill-passage packet experiment on the host's picture. Run asks for the hill height.
 * Draw then lays out the axis and hill, lets the shared frame drawer step a HillPacket with the
 * pacer between frames, and prints the reflection and transmission rates read from the last frame.
 * Esc among the frames clears the key and returns to the menu; the end of the program just returns
 * false.
 */
#include "hillpass/hillcollision.h"

#include "common/controls.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/pacer.h"
#include "common/runtime.h"
#include "common/scattering/scattercolors.h"
#include "common/scattering/wavedrawing.h"
#include "common/shared.h"
#include "common/surface.h"
#include "hillpass/hillpacket.h"
#include "hillpass/hillwindow.h"

namespace hillpass {

void PacketExperiment::SetUp()
{
    qm::FirstTime = 1;
    host_.DrawingPicture().surface().Cls();
}

void PacketExperiment::Run()
{
    host_.DrawingPicture().surface().FontTransparent = true;
    if (!host_.AskParameter())
        return;
    Draw();
}

bool PacketExperiment::Draw()
{
    const auto [width, height] = host_.StartPicture();
    // The scale is rebuilt on each run from the size StartPicture returns, before any drawing uses
    // it.
    scale_ = {.PicW = width, .PicH = height};
    qm::Surface& s = host_.DrawingPicture().surface();
    drawAxisAndHill();

    HillPacket packet(host_.Parameter());
    s.ForeColor = qm::FrameGrey;
    // One frame a second when paced; Esc leaves for the menu, even at full speed.
    qm::Pacer pacer = qm::Pacer::Yielding(packet::TStep * 0.02, qm::SlowDraw == 1,
                                          [] { return qm::LastKey == qm::vbKeyEscape; });
    // Maps the pacer's verdict for frame n onto the drawer's outcomes: End ends the program, Stop
    // is Esc, and Go lets the next frame follow.
    const auto wait = [&pacer](long n) {
        switch (pacer.waitFor(n)) {
        case qm::Pace::End:
            return qm::FramesEnd::Ended;
        case qm::Pace::Stop:
            return qm::FramesEnd::Stopped;
        case qm::Pace::Go:
            break;
        }
        return qm::FramesEnd::Done;
    };
    const qm::WaveMapping map{.px = [this](double x) { return scale_.px2(x); },
                              .py = [this](double y) { return scale_.py2(y); }};
    qm::PacketFrame last;
    // last receives the final frame drawn, and the rates are taken from it.
    switch (qm::DrawPacketFrames(s, packet, map, 0.8, wait, last)) {
    case qm::FramesEnd::Ended:
        return false;
    case qm::FramesEnd::Stopped:
        // The Esc is consumed so that a later check of qm::LastKey does not see it again.
        qm::LastKey = 0;
        host_.BackToMenu();
        return false;
    case qm::FramesEnd::Done:
        break;
    }
    const qm::PacketRates rates = qm::RatesOf(last);
    Refl = rates.Refl;
    Trans = rates.Trans;
    // Both rates are printed in the transmitted colour on one line at 85 % of the height,
    // reflection from 10 % of the width and transmission from 70 %.
    qm::PrintRates(s, 0.85 * s.ScaleHeight(),
                   {.x = 0.1 * s.ScaleWidth(), .color = qm::TransmittedOrange, .label = qm::Tr("hillpass", "反射率: "),
                    .percent = Refl * 100},
                   {.x = 0.7 * s.ScaleWidth(), .color = qm::TransmittedOrange, .label = qm::Tr("hillpass", "透過率: "),
                    .percent = Trans * 100});
    return true;
}

// Ticks every 50, the filled hill on the density scale (3.5 energy units to YMax;
// a high hill leaves the picture), the axis over it, and a red mark of the centre
// energy across the hill.
void PacketExperiment::drawAxisAndHill()
{
    qm::Surface& s = host_.DrawingPicture().surface();
    const long y0 = scale_.py2(0);
    // Ticks are drawn in mirrored pairs at ±d for d = 0, 50, … up to packet::TMax.
    for (long d = 0; d <= packet::TMax; d += 50) {
        s.Line(scale_.px2(-d), y0, scale_.px2(-d), y0 - 6, qm::clBlue);
        s.Line(scale_.px2(d), y0, scale_.px2(d), y0 - 6, qm::clBlue);
    }
    const double V0 = host_.Parameter();
    // A zero height has no box to fill, so only the axis and the energy mark appear.
    if (V0 != 0)
        s.Box(scale_.px2(0), y0, scale_.px2(HillWidth), scale_.PotentialY(V0), qm::clBlue, true);
    s.Line(0, y0, scale_.PicW, y0, qm::clBlue);
    const long yE = scale_.PotentialY(E);
    // The red mark runs one pixel past px2(HillWidth).
    s.Line(scale_.px2(0), yE, scale_.px2(HillWidth) + 1, yE, qm::clRed);
}

void PacketExperiment::PaintInstructions(qm::Surface& form) { hillpass::PaintInstructions(form, true); }

} // namespace hillpass
