/*
 * Runs the packet experiment. SetUp resets the height to 0.45, and each Run asks for a height; if
 * one is given, Draw lays out the picture, draws the axis and the step, and lets the shared engine
 * draw every frame of a StepPacket at the pacer's speed. It then prints the rates of the last
 * frame. Draw refills scale_ from the picture size before drawAxisAndStep reads it.
 */
#include "ledge/steppacket.h"

#include "common/pacer.h"

#include "common/clock.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/scattering/scattercolors.h"
#include "common/scattering/wavedrawing.h"
#include "common/controls.h"
#include "common/surface.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "ledge/stepmodel.h"

namespace ledge {

using namespace packet;

void PacketExperiment::SetUp()
{
    // Makes the next EnterV0 start from 0.45 again.
    qm::FirstTime = 1;
    host_.SetParameter(0.45);
    host_.DrawingPicture().surface().Cls();
}

void PacketExperiment::Run()
{
    // Transparent text, so that printed labels do not paint over the drawing beneath them.
    host_.DrawingPicture().surface().FontTransparent = true;
    if (!host_.AskParameter())
        return;
    Draw();
}

bool PacketExperiment::Draw()
{
    // StartPicture clears the picture, prints V0, moves V0 off E when the two are equal and
    // switches to pixels. scale_ must be set here before drawAxisAndStep uses it.
    const auto [width, height] = host_.StartPicture();
    scale_ = {.PicW = width, .PicH = height};
    qm::Surface& s = host_.DrawingPicture().surface();
    drawAxisAndStep();

    StepPacket packet(host_.Parameter());
    s.ForeColor = qm::FrameGrey;
    // One frame a second when paced; Esc ends the run, even at full speed.
    qm::Pacer pacer = qm::Pacer::Yielding(TStep * 0.02, qm::SlowDraw == 1,
                                          [] { return qm::LastKey == qm::vbKeyEscape; });
    // Turns the pacer's verdict into the engine's. Stop also clears LastKey, so the Esc that
    // stopped the run is not read a second time.
    const auto wait = [&pacer](long n) {
        switch (pacer.waitFor(n)) {
        case qm::Pace::End:
            return qm::FramesEnd::Ended;
        case qm::Pace::Stop:
            qm::LastKey = 0;
            return qm::FramesEnd::Stopped;
        case qm::Pace::Go:
            break;
        }
        return qm::FramesEnd::Done;
    };
    const qm::WaveMapping map{.px = [this](double x) { return scale_.px2(x); },
                              .py = [this](double y) { return scale_.py2(y); }};
    PacketFrame last;
    // last receives the final frame drawn; a stopped or ended run prints no rates.
    if (qm::DrawPacketFrames(s, packet, map, 0.8, wait, last) != qm::FramesEnd::Done)
        return false;
    const PacketRates rates = RatesOf(last);
    Refl = rates.Refl;
    Trans = rates.Trans;
    qm::PrintRates(s, 0.9 * s.ScaleHeight(),
                   {.x = 0.2 * s.ScaleWidth(), .color = ReflectedPurple, .label = qm::Tr("ledge", "反射率: "),
                    .percent = Refl * 100},
                   {.x = 0.7 * s.ScaleWidth(), .color = TransmittedOrange, .label = qm::Tr("ledge", "透過率: "),
                    .percent = Trans * 100});
    return true;
}

// Ticks every 50 along the axis, the step on the density scale (3.5 energy units
// to YMax) and a red mark at the centre energy.
void PacketExperiment::drawAxisAndStep()
{
    qm::Surface& s = host_.DrawingPicture().surface();
    // The tick at d = 0 is drawn twice; each tick hangs 0.0003 density units below the axis.
    for (long d = 0; d <= N / 2; d += 50) {
        s.Line(scale_.px2(-d), scale_.py2(0), scale_.px2(-d), scale_.py2(-0.0003), qm::clBlack);
        s.Line(scale_.px2(d), scale_.py2(0), scale_.px2(d), scale_.py2(-0.0003), qm::clBlack);
    }
    // PicW/2 is also where px2(0) lands, at the step.
    const long xc = qm::CInt(scale_.PicW) / 2;
    const long y0 = scale_.py2(0);
    const long yV = scale_.StepY(host_.Parameter());
    s.Line(0, y0, xc, y0, qm::clBlue);
    s.Line(xc, y0, xc, yV, qm::clBlue);
    s.Line(xc, yV, scale_.PicW, yV, qm::clBlue);
    // E = 0.5 is drawn at py2(0.5/3.5 × YMax), about 0.00143 on the density scale, spanning x = 0
    // … 10.
    const long yE = scale_.EnergyY(E);
    s.Line(scale_.px2(0), yE, scale_.px2(10), yE, qm::clRed);
}

void PacketExperiment::PaintInstructions(qm::Surface& s)
{
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = w;
    double y = 2 * h;
    qm::PrintText(s, x, y, qm::Tr("ledge", "入射粒子の「中心エネルギー」は，"));
    qm::PrintVar(s, x, y + 0.1 * h, QStringLiteral(" E"));
    qm::PrintSub(s, x, y + 0.1 * h, QStringLiteral("0"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QStringLiteral("＝"));
    x += 0.2 * w;
    {
        // The guard restores the font when the block ends, so only the number is bold.
        qm::FontGuard bold(s);
        s.FontBold = true;
        qm::PrintText(s, x, y, QString::fromStdString(qm::Format(E, "0.0")));
    }
    qm::PrintText(s, x, y, qm::Tr("ledge", " に固定されています。"));
    x = w;
    y = 3 * h;
    qm::PrintText(s, x, y, qm::Tr("ledge", "階段ポテンシャルの高さ "));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, qm::Tr("ledge", " をいろいろに変えて，波束がぶつかる様子を観察して下さい。"));
}

} // namespace ledge
