/*
 * Runs the packet experiment on the host's drawing picture. SetUp marks a first run and clears the
 * picture. Run asks the host for the strength and calls Draw unless AskParameter returns false.
 * Draw sizes scale_ from the host's start picture and draws the axis and the potential bar. It
 * then hands a SpikePacket built on that strength to the shared frame drawer, with a pacer. From
 * the last frame it takes the reflection and transmission rates, stores them and prints them.
 */
#include "spike/spikecollision.h"

#include "common/controls.h"
#include "common/language.h"
#include "common/pacer.h"
#include "common/scattering/scattercolors.h"
#include "common/scattering/wavedrawing.h"
#include "common/shared.h"
#include "common/surface.h"
#include "spike/spikepacket.h"
#include "spike/spikewindow.h"

namespace spike {

namespace {

// The axis, its ticks every 50 and the time column.
constexpr qm::Color AxisCyan = qm::RGB(0, 255, 255);

} // namespace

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
    // scale_ has to be set here, before drawAxisAndBar and the frame mapping read it.
    scale_ = {.PicW = width, .PicH = height};
    qm::Surface& s = host_.DrawingPicture().surface();
    drawAxisAndBar();

    SpikePacket packet(host_.Parameter());
    s.ForeColor = qm::FrameGrey;
    // One frame a second when paced; keys are kept but stop nothing.
    qm::Pacer pacer = qm::Pacer::Yielding(packet::TStep * 0.02, qm::SlowDraw == 1);
    // Only the pacer's End turns into Ended, which stops the frames; every other pace lets them go
    // on.
    const auto wait = [&pacer](long n) {
        return pacer.waitFor(n) == qm::Pace::End ? qm::FramesEnd::Ended : qm::FramesEnd::Done;
    };
    const qm::WaveMapping map{.px = [this](double x) { return scale_.px2(x); },
                              .py = [this](double y) { return scale_.py2(y); }};
    qm::PacketFrame last;
    // A frame run that does not finish normally means the program ended.
    if (qm::DrawPacketFrames(s, packet, map, 0.75, wait, last) != qm::FramesEnd::Done)
        return false;
    const qm::PacketRates rates = qm::RatesOf(last);
    Refl = rates.Refl;
    Trans = rates.Trans;
    // Both rates go on one row at 90 % of the height, reflection from 10 % of the width and
    // transmission from 70 %, as percentages: a rate of 0.5 prints as 50.
    qm::PrintRates(s, 0.9 * scale_.PicH,
                   {.x = 0.1 * scale_.PicW, .color = qm::TransmittedOrange, .label = qm::Tr("spike", "反射率: "),
                    .percent = Refl * 100},
                   {.x = 0.7 * scale_.PicW, .color = qm::TransmittedOrange, .label = qm::Tr("spike", "透過率: "),
                    .percent = Trans * 100});
    return true;
}

// Ticks every 50 and the axis; the potential as a three-pixel bar from the axis
// to the picture's edge, upwards when repulsive.
void PacketExperiment::drawAxisAndBar()
{
    qm::Surface& s = host_.DrawingPicture().surface();
    s.ForeColor = AxisCyan;
    const long y0 = scale_.py2(0);
    // Ticks stand in pairs at ±d, rising 6 pixels above the axis; d = 0 draws the centre tick
    // twice.
    for (long d = 0; d <= packet::TMax; d += 50) {
        s.Line(scale_.px2(-d), y0, scale_.px2(-d), y0 - 6, AxisCyan);
        s.Line(scale_.px2(d), y0, scale_.px2(d), y0 - 6, AxisCyan);
    }
    s.Line(0, y0, scale_.PicW - 1, y0, AxisCyan);
    const double U0 = host_.Parameter();
    // Without a potential there is no bar.
    if (U0 == 0)
        return;
    const long xc = scale_.px2(0);
    // The bar is filled, three pixels wide around x = 0, and runs from the axis to YMax when U0 >
    // 0 or to YMin when U0 < 0.
    const double edge = U0 > 0 ? static_cast<double>(packet::YMax) : static_cast<double>(packet::YMin);
    s.Box(xc - 1, y0, xc + 1, scale_.py2(edge), qm::clBlue, true);
}

// The shared instruction page, with the flag set for this experiment.
void PacketExperiment::PaintInstructions(qm::Surface& form) { spike::PaintInstructions(form, true); }

} // namespace spike
