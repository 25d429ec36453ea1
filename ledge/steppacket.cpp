#include "ledge/steppacket.h"

#include "common/pacer.h"

#include "common/clock.h"
#include "common/keys.h"
#include "ledge/stepwindow.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "ledge/stepmodel.h"

namespace ledge {

using namespace packet;

namespace {

constexpr qm::Color FrameGrey = qm::RGB(96, 96, 96);

} // namespace

void PacketExperiment::SetUp()
{
    qm::FirstTime = 1;
    w_.Invis();
    w_.pic->show();
    w_.V0 = 0.45;
    w_.pic->surface().Cls();
}

void PacketExperiment::Run()
{
    w_.pic->surface().FontTransparent = true;
    if (!w_.AskV0OrLeave())
        return;
    Draw();
}

bool PacketExperiment::Draw()
{
    const auto [width, height] = w_.StartPicture();
    scale_ = {.PicW = width, .PicH = height};
    qm::Surface& s = w_.pic->surface();
    drawAxisAndStep();

    StepPacket packet(w_.V0);
    s.ForeColor = FrameGrey;
    // One frame a second when paced; Esc ends the run, even at full speed.
    qm::Pacer pacer = qm::Pacer::Yielding(TStep * 0.02, qm::SlowDraw == 1,
                                          [] { return qm::LastKey == qm::vbKeyEscape; });
    PacketFrame f;
    for (long t = 0; t <= TMax; t += static_cast<long>(TStep)) {
        f = packet.Frame(static_cast<double>(t));
        double x = 5;
        const double y = (t / TStep + 2) * s.TextHeight(QStringLiteral("A")) * 0.8;
        qm::PrintSup(s, x, y, QStringLiteral("Time: ") + QString::fromStdString(strTime(static_cast<float>(t))));
        drawFrame(f);
        switch (pacer.waitFor(t / static_cast<long>(TStep) + 1)) {
        case qm::Pace::End:
            return false;
        case qm::Pace::Stop:
            qm::LastKey = 0;
            return false;
        case qm::Pace::Go:
            break;
        }
    }
    const PacketRates rates = RatesOf(f);
    Refl = rates.Refl;
    Trans = rates.Trans;
    printRates();
    return true;
}

// Ticks every 50 along the axis, the step on the density scale (3.5 energy units
// to YMax) and a red mark at the centre energy.
void PacketExperiment::drawAxisAndStep()
{
    qm::Surface& s = w_.pic->surface();
    for (long d = 0; d <= N / 2; d += 50) {
        s.Line(scale_.px2(-d), scale_.py2(0), scale_.px2(-d), scale_.py2(-0.0003), qm::clBlack);
        s.Line(scale_.px2(d), scale_.py2(0), scale_.px2(d), scale_.py2(-0.0003), qm::clBlack);
    }
    const long xc = qm::CInt(scale_.PicW) / 2;
    const long y0 = scale_.py2(0);
    const long yV = scale_.StepY(w_.V0);
    s.Line(0, y0, xc, y0, qm::clBlue);
    s.Line(xc, y0, xc, yV, qm::clBlue);
    s.Line(xc, yV, scale_.PicW, yV, qm::clBlue);
    const long yE = scale_.EnergyY(E);
    s.Line(scale_.px2(0), yE, scale_.px2(10), yE, qm::clRed);
}

// Left of the step the left-hand solution, right of it the transmitted one.
void PacketExperiment::drawFrame(const PacketFrame& f)
{
    qm::Surface& s = w_.pic->surface();
    const qm::Color c = f.incoming ? IncidentGreen : TransmittedOrange;
    s.PSet(scale_.px2(FirstLeft - N), scale_.py2(f.DensL[FirstLeft]), c);
    for (long n = FirstLeft + 1; n < N; ++n)
        s.LineTo(scale_.px2(n - N), scale_.py2(f.DensL[n]), c);
    s.LineTo(scale_.px2(0), scale_.py2(f.DensL[0]), c);
    for (long n = 0; n < XMax; ++n)
        s.LineTo(scale_.px2(n), scale_.py2(f.DensR[n]), c);
    s.Refresh();
}

void PacketExperiment::printRates()
{
    qm::Surface& s = w_.pic->surface();
    const double y = 0.9 * s.ScaleHeight();
    double x = 0.2 * s.ScaleWidth();
    s.ForeColor = ReflectedPurple;
    qm::PrintText(s, x, y, QStringLiteral("反射率: "));
    qm::PrintCourier(s, x, y, QString::fromStdString(qm::Format(Refl * 100, "##0.0")));
    qm::PrintText(s, x, y, QStringLiteral(" %"));
    s.ForeColor = TransmittedOrange;
    x = 0.7 * s.ScaleWidth();
    qm::PrintText(s, x, y, QStringLiteral("透過率: "));
    qm::PrintCourier(s, x, y, QString::fromStdString(qm::Format(Trans * 100, "##0.0")));
    qm::PrintText(s, x, y, QStringLiteral(" %"));
    s.Refresh();
}

void PacketExperiment::PaintInstructions(qm::Surface& s)
{
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = w;
    double y = 2 * h;
    qm::PrintText(s, x, y, QStringLiteral("入射粒子の「中心エネルギー」は，"));
    qm::PrintVar(s, x, y + 0.1 * h, QStringLiteral(" E"));
    qm::PrintSub(s, x, y + 0.1 * h, QStringLiteral("0"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QStringLiteral("＝"));
    x += 0.2 * w;
    {
        qm::FontGuard bold(s);
        s.FontBold = true;
        qm::PrintText(s, x, y, QString::fromStdString(qm::Format(E, "0.0")));
    }
    qm::PrintText(s, x, y, QStringLiteral(" に固定されています。"));
    x = w;
    y = 3 * h;
    qm::PrintText(s, x, y, QStringLiteral("階段ポテンシャルの高さ "));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral(" をいろいろに変えて，波束がぶつかる様子を観察して下さい。"));
}

} // namespace ledge
