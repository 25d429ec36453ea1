/*
 * Runs the plane-wave experiment. Run asks the host window for the strength, and Draw uses the
 * window's picture to mark the potential, sample the incident, reflected and transmitted waves and
 * pass them to the shared drawer. The drawer calls back into dspWaveName to label each wave, and
 * Draw then prints the two rates. If Draw returns false, offerComment is skipped. Otherwise
 * offerComment may show a remark picked by the sign of U0. CommentMask tracks which remarks are
 * still unseen: SetUp sets every bit, and each shown remark clears its own bit.
 */
#include "spike/spikewave.h"

#include "common/clock.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/scattering/scattercolors.h"
#include "common/scattering/wavedrawing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/surface.h"
#include "spike/spikewindow.h"

#include <cmath>

namespace spike {

using planewave::DX;
using planewave::N;

void PlaneWaveExperiment::SetUp()
{
    // Makes the next AskStrength start again from the strength −1 instead of the last one used.
    qm::FirstTime = 1;
    CommentMask = -1;
}

void PlaneWaveExperiment::Run()
{
    // A cancelled or empty strength dialog ends the run before anything is drawn; the window has
    // already restored the menu.
    if (!host_.AskParameter())
        return;
    if (Draw())
        offerComment();
}

bool PlaneWaveExperiment::Draw()
{
    const auto [width, height] = host_.StartPicture();
    // The scale is rebuilt from the picture's pixel size on every draw, so px1 and py1 follow a
    // resized picture.
    scale_ = {.PicW = width, .PicH = height};
    qm::Picture& pic = host_.DrawingPicture();
    qm::Surface& s = pic.surface();
    const double U0 = host_.Parameter();

    // Pixel row of the value 0, shared by the grey axis line and the foot of the potential bar.
    const long y0 = scale_.py1(0);
    s.Line(0, y0, scale_.PicW - 1, y0, qm::RGB(192, 192, 192));
    // The bar marks the potential's place and sign; its height is not |U0|.
    if (U0 != 0)
        s.Box(scale_.px1(-0.01), y0, scale_.px1(0.01), scale_.py1(U0 > 0 ? 2 : -2), qm::clBlue, true);

    waves_ = SamplePlaneWaves(K, U0, N, DX);
    // Kept in a public field so the rates below, and any caller, read the transmission of the
    // latest draw.
    Trans = waves_.Trans;
    const qm::WaveMapping map{.px = [this](double x) { return scale_.px1(x); },
                              .py = [this](double y) { return scale_.py1(y); }};
    const qm::WaveSamples samples{waves_.WaveIn, waves_.WaveRefl, waves_.WaveTrans, N, DX};
    // A false result from the drawer skips the rates and tells Run not to offer a comment.
    if (!qm::DrawPlaneWaves(s, &pic, map, samples, [this](int which) { dspWaveName(which); }))
        return false;
    s.DrawWidth = 1;
    // The two rates add to 100: Trans = 0.8 prints 20 for reflection on the left and 80 for
    // transmission at 0.7 of the width.
    qm::PrintRates(s, 0.85 * scale_.PicH,
                   {.x = 0, .color = qm::ReflectedPurple, .label = qm::Tr("spike", "  反射率: "),
                    .percent = (1 - Trans) * 100},
                   {.x = 0.7 * scale_.PicW, .color = qm::TransmittedOrange, .label = qm::Tr("spike", "透過率: "),
                    .percent = Trans * 100});
    return true;
}

void PlaneWaveExperiment::dspWaveName(int which)
{
    qm::Surface& s = host_.DrawingPicture().surface();
    const double U0 = host_.Parameter();
    // The reflected label is left out unless |U0| exceeds 0.0099. This covers U0 = 0, where
    // nothing is reflected, and strengths such as 0.005. The negated test also leaves it out for a
    // NaN strength.
    if (which == 2 && !(std::abs(U0) > 0.0099))
        return;
    // Both guards restore the surface's font and pen when the label is done, so Draw's later
    // printing is unaffected.
    qm::FontGuard font(s);
    qm::PenGuard pen(s);
    const double fs = s.FontSize;
    s.FontBold = true;
    // Letter sizes are measured at the bold base size, before the 1.2× enlargement, and serve as
    // units for every offset below.
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    s.FontSize = 1.2 * fs;

    double x = 0, y = 0;
    // "e" on the line, then the exponent at the plain size, raised.
    const auto exponent = [&](bool minus) {
        qm::PrintCourier(s, x, y, QStringLiteral("e"));
        // This inner guard brings back the 1.2× size when the lambda returns, after the exponent
        // has been printed at the base size.
        qm::FontGuard plain(s);
        s.FontSize = fs;
        if (minus) {
            qm::PrintText(s, x, y - 0.3 * h, QStringLiteral("-"));
            // The minus sign pushes the "ikx" right by 0.2 letter widths so they do not overlap.
            x += 0.2 * w;
        }
        qm::PrintIkx(s, x, y - 0.3 * h);
    };
    switch (which) {
    case 1:
        s.ForeColor = qm::IncidentGreen;
        x = 0.2 * scale_.PicW;
        y = 0.2 * scale_.PicH;
        qm::PrintVar(s, x, y, QStringLiteral("A "));
        x += 0.1 * w;
        exponent(false);
        break;
    case 2:
        s.ForeColor = qm::ReflectedPurple;
        x = 0.25 * scale_.PicW;
        y = 0.7 * scale_.PicH;
        qm::PrintVar(s, x, y, QStringLiteral("B"));
        x += 0.5 * w;
        exponent(true);
        break;
    default:
        s.ForeColor = qm::TransmittedOrange;
        x = 0.8 * scale_.PicW;
        y = 0.7 * scale_.PicH;
        // With no potential, the transmitted wave is the incident one unchanged, so it keeps the
        // name A instead of C.
        qm::PrintVar(s, x, y, U0 != 0 ? QStringLiteral("C ") : QStringLiteral("A "));
        x += 0.1 * w;
        exponent(false);
        break;
    }
}

// Two runs in three, about, comment on the sign of the potential, each sign once
// until the experiment is chosen anew.
void PlaneWaveExperiment::offerComment()
{
    // A remark is considered only when Rnd returns more than 0.33; the negated test also returns
    // on NaN.
    if (!(0.33 < qm::Rnd()))
        return;
    // The switch below reads bit 1 as the repulsive case, bit 2 as no potential and any other bit
    // as the attractive case.
    const long c = CommentBit(host_.Parameter());
    if ((CommentMask & c) == 0)
        return;
    // Clearing the bit stops this sign's remark from being offered again until CommentMask is set
    // anew.
    CommentMask &= ~c;
    switch (c) {
    case 1:
        host_.ShowComment({qm::Tr("spike", "これは，斥力ポテンシャルの場合です。"),
                           qm::Tr("spike", "引力の場合と比べると，どこが違っているでしょうか。"), QString()});
        break;
    case 2:
        host_.ShowComment({qm::Tr("spike", "これは，ポテンシャルが全く無い場合です。"),
                           qm::Tr("spike", "このとき，波は，反射せずに全部透過します。"), QString()});
        break;
    default:
        host_.ShowComment({qm::Tr("spike", "これは，引力ポテンシャルの場合です。"),
                           qm::Tr("spike", "波動関数の位相のずれかたに注目して，観察して下さい。"), QString()});
        break;
    }
}

// Passing false makes the shared painter say "plane wave" and print k without the subscript 0.
void PlaneWaveExperiment::PaintInstructions(qm::Surface& form) { spike::PaintInstructions(form, false); }

} // namespace spike
