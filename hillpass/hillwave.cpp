/*
 * Runs the plane-wave experiment. Each run asks the host for the height, then draws the axis, the
 * filled hill and the three sampled waves through the shared wave drawing, and then prints the
 * reflection and transmission rates. The wave drawing calls back into dspWaveName to label each
 * wave as it appears. Only after a complete drawing may offerComment show one comment for the
 * height's band. SetUp makes every comment available again by resetting CommentMask.
 */
#include "hillpass/hillwave.h"

#include "common/clock.h"
#include "common/controls.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/scattering/scattercolors.h"
#include "common/scattering/wavedrawing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/surface.h"
#include "hillpass/hillwindow.h"

#include <cmath>

namespace hillpass {

using planewave::DX;
using planewave::N;

namespace {

// A comment line in the current language; an empty line stays empty.
QString Line(const char* text) { return *text ? qm::Tr("hillpass", text) : QString(); }

} // namespace

void PlaneWaveExperiment::SetUp()
{
    // FirstTime = 1 makes the next height dialog restart from 0.3, and the all-ones mask makes
    // every comment available again.
    qm::FirstTime = 1;
    CommentMask = -1;
    host_.DrawingPicture().surface().Cls();
}

void PlaneWaveExperiment::Run()
{
    // A cancelled dialog ends the run without drawing or a comment.
    if (!host_.AskParameter())
        return;
    if (Draw())
        offerComment();
}

bool PlaneWaveExperiment::Draw()
{
    const auto [width, height] = host_.StartPicture();
    scale_ = {.PicW = width, .PicH = height};
    qm::Picture& pic = host_.DrawingPicture();
    qm::Surface& s = pic.surface();
    const double V0 = host_.Parameter();

    // The mid-height line is V = 0; the box spans px1(0) to px1(b) between that line and HillY, so
    // a well (V0 < 0) is filled below the line, and zero height draws no box.
    const double middle = scale_.PicH / 2;
    s.Line(0, middle, scale_.PicW - 1, middle, qm::clBlue);
    // The waves are drawn over the hill.
    if (V0 != 0)
        s.Box(scale_.px1(0), middle, scale_.px1(HillWidth), scale_.HillY(V0), qm::clBlue, true);

    // N + 1 samples spaced DX cover 0 .. 17.13, the picture's right edge; the incident and
    // reflected samples are laid out the same distance leftwards.
    waves_ = SamplePlaneWaves(E, V0, N, DX);
    Trans = waves_.Trans;
    const qm::WaveMapping map{.px = [this](double x) { return scale_.px1(x); },
                              .py = [this](double y) { return scale_.py1(y); }};
    const qm::WaveSamples samples{waves_.WaveIn, waves_.WaveRefl, waves_.WaveTrans, N, DX};
    // A false return means the program ended during the drawing, so the rates and any comment are
    // skipped.
    if (!qm::DrawPlaneWaves(s, &pic, map, samples, [this](int which) { dspWaveName(which); }))
        return false;
    s.DrawWidth = 1;
    // Reflection is printed as 1 − Trans, so the two percentages always add up to 100; for
    // example, Trans = 0.25 prints 75 and 25.
    qm::PrintRates(s, 0.82 * s.ScaleHeight(),
                   {.x = 0.2 * s.ScaleWidth(), .color = qm::ReflectedPurple, .label = qm::Tr("hillpass", "  反射率: "),
                    .percent = (1 - Trans) * 100},
                   {.x = 0.7 * s.ScaleWidth(), .color = qm::TransmittedOrange, .label = qm::Tr("hillpass", "透過率: "),
                    .percent = Trans * 100});
    return true;
}

void PlaneWaveExperiment::dspWaveName(int which)
{
    qm::Surface& s = host_.DrawingPicture().surface();
    const double V0 = host_.Parameter();
    // The reflected label is skipped for heights within about 0.01 of zero, where B, proportional
    // to V0, nearly vanishes.
    if (which == 2 && !(std::abs(V0) > 0.0099))
        return;
    qm::FontGuard font(s);
    qm::PenGuard pen(s);
    const double fs = s.FontSize;
    s.FontBold = true;
    // w10 and h10 are tenths of a letter measured at the original size, before the 1.2
    // enlargement, so the offsets below stay tied to the plain font.
    const double w10 = s.TextWidth(QStringLiteral("A")) / 10;
    const double h10 = s.TextHeight(QStringLiteral("A")) / 10;
    s.FontSize = 1.2 * fs;

    double x = 0, y = 0;
    // The exponent at the plain size, raised.
    const auto exponent = [&](bool minus) {
        qm::FontGuard plain(s);
        s.FontSize = fs;
        // The exponent is raised two tenths of a letter height and printed at the plain size; the
        // minus variant pads the sign by one tenth before it and two after it.
        const double ye = y - 2 * h10;
        if (minus) {
            x += w10;
            qm::PrintText(s, x, ye, QStringLiteral("-"));
            x += 2 * w10;
        }
        qm::PrintIkx(s, x, ye);
    };
    switch (which) {
    case 1:
        s.ForeColor = qm::IncidentGreen;
        x = 0.2 * scale_.PicW;
        y = 0.2 * scale_.PicH;
        qm::PrintVar(s, x, y, QStringLiteral("A"));
        x += 6 * w10;
        qm::PrintCourier(s, x, y, QStringLiteral("e"));
        x += 2 * w10;
        exponent(false);
        break;
    case 2:
        s.ForeColor = qm::ReflectedPurple;
        x = 0.25 * scale_.PicW;
        y = 0.7 * scale_.PicH;
        qm::PrintVar(s, x, y, QStringLiteral("B"));
        x += 5 * w10;
        qm::PrintCourier(s, x, y, QStringLiteral("e"));
        exponent(true);
        break;
    default:
        s.ForeColor = qm::TransmittedOrange;
        x = 0.8 * scale_.PicW;
        y = 0.7 * scale_.PicH;
        // At |V0| ≥ 0.01 the transmitted amplitude is labelled C; with almost no hill it is
        // labelled A, as the incident wave is.
        qm::PrintVar(s, x, y, std::abs(V0) >= 0.01 ? QStringLiteral("C") : QStringLiteral("A"));
        x += 4 * w10;
        qm::PrintCourier(s, x, y, QStringLiteral("e"));
        exponent(false);
        break;
    }
}

// Most runs whose height falls in a band get that band's comment, each at most
// once until the experiment is chosen anew.
void PlaneWaveExperiment::offerComment()
{
    // When Rnd gives 0.1 or less, this run offers nothing and the bit stays set.
    if (!(qm::Rnd() > 0.1))
        return;
    const long c = CommentBit(host_.Parameter());
    // For example, V0 = 2 falls in the band 1.5 .. 4 and gives bit 1; after that comment is shown,
    // a later run at 2.5 gets nothing until SetUp restores the mask.
    if (c == 0 || (CommentMask & c) == 0)
        return;
    struct Comment { long bit; const char* lines[3]; };
    static const Comment comments[] = {
        {1,
         {QT_TRANSLATE_NOOP("hillpass", "これは，斥力ポテンシャルが非常に強い場合です｡"),
          QT_TRANSLATE_NOOP("hillpass", "波動関数は，ポテンシャルの山の中で減衰して ほとんど全く透過しません。"), ""}},
        {2,
         {QT_TRANSLATE_NOOP("hillpass", "これは，斥力ポテンシャルが強い場合です。"),
          QT_TRANSLATE_NOOP("hillpass", "波動関数は，ポテンシャルの山の中で減衰して 少しだけ透過します。"), ""}},
        {4,
         {QT_TRANSLATE_NOOP("hillpass", "左側の入射波と右側の透過波の位相を比べましょう。"),
          QT_TRANSLATE_NOOP("hillpass", "透過波の位相が遅れている (透過波が右に押し出されている) ことが分かりますか？"),
          QT_TRANSLATE_NOOP("hillpass", "引力ポテンシャルの場合も調べてみましょう。")}},
        {8,
         {QT_TRANSLATE_NOOP("hillpass", "これは，ポテンシャルが全く無い場合です。"),
          QT_TRANSLATE_NOOP("hillpass", "このとき，波は 反射せずに 全部透過します。 "), ""}},
        {16,
         {QT_TRANSLATE_NOOP("hillpass", "これは，引力ポテンシャルの場合です。"),
          QT_TRANSLATE_NOOP("hillpass", "左側の入射波と右側の透過波を比べて下さい。"),
          QT_TRANSLATE_NOOP("hillpass", "透過波の位相が進んでいる (波が左に引き込まれている) ことが分かりますか？")}},
        {32,
         {QT_TRANSLATE_NOOP("hillpass", "これは，引力ポテンシャルが 非常に強い場合です。"),
          QT_TRANSLATE_NOOP("hillpass", "このとき，ポテンシャルの谷の中で 波動関数が細かく振動します。"),
          QT_TRANSLATE_NOOP("hillpass", "谷の中では 粒子の運動エネルギーが 大きいからです。")}},
    };
    for (const Comment& text : comments) {
        if (text.bit != c)
            continue;
        // The bit is cleared only when a matching entry is found, so the mask records comments
        // actually shown.
        CommentMask &= ~c;
        host_.ShowComment({Line(text.lines[0]), Line(text.lines[1]), Line(text.lines[2])});
        return;
    }
}

// Passing packet = false prints the plain E without subscript and names the plane wave.
void PlaneWaveExperiment::PaintInstructions(qm::Surface& form) { hillpass::PaintInstructions(form, false); }

} // namespace hillpass
