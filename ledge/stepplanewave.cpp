/*
 * Runs the plane-wave experiment. SetUp reopens every comment and sets the grid spacing, and each
 * Run asks for a height. Draw draws the step, samples the three waves with SamplePlaneWaves and
 * hands them to the shared drawing routine, which calls back dspWaveName to label each wave; Draw
 * then prints the rates. Only a drawing that completes may be followed by a comment. CommentMask,
 * kept across runs, records which comments are still to be shown.
 */
#include "ledge/stepplanewave.h"

#include "common/scattering/wavedrawing.h"
#include "common/surface.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/language.h"
#include "common/clock.h"
#include "common/comment.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"

#include <cmath>

namespace ledge {

namespace {

// A comment line in the current language; an empty line stays empty.
QString Line(const char* text) { return *text ? qm::Tr("ledge", text) : QString(); }

} // namespace

void PlaneWaveExperiment::SetUp()
{
    qm::FirstTime = 1;
    // All bits set, so every comment can be shown again.
    CommentMask = -1;
    // N intervals of 14.13/1024 ≈ 0.0138 span the half-width XMax on each side of the step.
    DX = 14.13 / N;
}

void PlaneWaveExperiment::Run()
{
    if (!host_.AskParameter())
        return;
    // A drawing broken off by the end of the program gets no comment.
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

    // PicH/2 is where py1(0) lands: the zero-potential line left of the step.
    const double middle = scale_.PicH / 2;
    const long yV = scale_.StepY(V0);
    s.Line(0, middle, scale_.PicW / 2, middle, qm::clBlue);
    s.Line(scale_.PicW / 2, middle, scale_.PicW / 2, yV, qm::clBlue);
    s.Line(scale_.PicW / 2, yV, scale_.PicW, yV, qm::clBlue);

    // Sampled after StartPicture, so a V0 equal to E has already been moved to E − 0.0001.
    waves_ = SamplePlaneWaves(E, V0, N, DX);
    Trans = waves_.Trans;
    const qm::WaveMapping map{.px = [this](double x) { return scale_.px1(x); },
                              .py = [this](double y) { return scale_.py1(y); }};
    const qm::WaveSamples samples{waves_.WaveIn, waves_.WaveRefl, waves_.WaveTrans, N, DX};
    if (!qm::DrawPlaneWaves(s, &pic, map, samples, [this](int which) { dspWaveName(which); }))
        return false;
    s.DrawWidth = 1;
    s.FontName = host_.HostWindow().surface().FontName;
    // The reflection rate shown is 1 − Trans rather than a value computed from r.
    qm::PrintRates(s, 0.85 * s.ScaleHeight(),
                   {.x = 0, .color = ReflectedPurple, .label = qm::Tr("ledge", "  反射率: "), .percent = (1 - Trans) * 100},
                   {.x = 0.7 * s.ScaleWidth(), .color = TransmittedOrange, .label = qm::Tr("ledge", "透過率: "),
                    .percent = Trans * 100});
    return true;
}

void PlaneWaveExperiment::dspWaveName(int which)
{
    qm::Surface& s = host_.DrawingPicture().surface();
    const double V0 = host_.Parameter();
    // No reflected label while |V0| ≤ 0.0099, where the reflected wave is nearly nil; at V0 = 0, r
    // = 2V0/(q + k)² is exactly 0.
    if (which == 2 && !(std::abs(V0) > 0.0099))
        return;
    // Both guards put the font and the pen back on return, undoing the size, bold and italic
    // changes made below.
    qm::FontGuard font(s);
    qm::PenGuard pen(s);
    const double fs = s.FontSize;
    s.FontSize = 1.2 * fs;
    s.FontBold = true;
    const double ew = s.TextWidth(QStringLiteral("e"));
    const double eh = s.TextHeight(QStringLiteral("e"));

    double x = 0, y = 0;
    // "e" on the line, then the exponent at the plain size, raised.
    const auto exponent = [&](auto&& printIt) {
        qm::PrintCourier(s, x, y, QStringLiteral("e"));
        qm::FontGuard big(s);
        s.FontSize = fs;
        printIt(y - 0.3 * eh);
    };
    const auto ikx = [&](double ye) { qm::PrintIkx(s, x, ye); };

    switch (which) {
    case 1:
        s.ForeColor = IncidentGreen;
        x = 0.2 * scale_.PicW;
        y = 0.2 * scale_.PicH;
        qm::PrintVar(s, x, y, QStringLiteral("A"));
        x += 0.8 * ew;
        exponent(ikx);
        break;
    case 2:
        s.ForeColor = ReflectedPurple;
        x = 0.25 * scale_.PicW;
        y = 0.7 * scale_.PicH;
        qm::PrintVar(s, x, y + 0.05 * eh, QStringLiteral("B "));
        exponent([&](double ye) {
            qm::PrintText(s, x, ye, QStringLiteral("-"));
            x += 0.1 * ew;
            qm::PrintIkx(s, x, ye);
        });
        break;
    default:
        s.ForeColor = TransmittedOrange;
        x = 0.6 * scale_.PicW;
        y = 0.7 * scale_.PicH;
        // V0 = 0 means there is no step: t = 2k/(k + q) = 1, so the transmitted wave carries the
        // incident wave's name A.
        if (V0 == 0) {
            qm::PrintVar(s, x, y - 0.02 * eh, QStringLiteral("A "));
            exponent(ikx);
        } else if (V0 < E) {
            qm::PrintVar(s, x, y - 0.02 * eh, QStringLiteral("C "));
            exponent([&](double ye) {
                qm::PrintVar(s, x, ye, QStringLiteral("i"));
                x += 0.3 * s.TextWidth(QStringLiteral("i"));
                s.FontItalic = true;
                qm::PrintSymbol(s, x, ye, QStringLiteral("a"));
                s.FontItalic = false;
                x += 3;
                qm::PrintVar(s, x, ye, QStringLiteral("x"));
            });
        } else {
            qm::PrintVar(s, x, y - 0.02 * eh, QStringLiteral("C "));
            exponent([&](double ye) {
                qm::PrintText(s, x, ye + 1, QStringLiteral("-"));
                s.FontItalic = true;
                qm::PrintSymbol(s, x, ye, QStringLiteral("b"));
                s.FontItalic = false;
                x += 4;
                qm::PrintVar(s, x, ye, QStringLiteral("x"));
            });
        }
        break;
    }
}

// Most runs whose height falls in a band get that band's comment, each at most
// once until the experiment is chosen anew.
void PlaneWaveExperiment::offerComment()
{
    // Passes only when Rnd() > 0.1, which is about nine runs in ten if Rnd is uniform on [0, 1).
    if (!(qm::Rnd() > 0.1))
        return;
    const long c = CommentBit(host_.Parameter());
    // Either no band holds this height, or its comment has already been shown since the last
    // SetUp.
    if (c == 0 || (CommentMask & c) == 0)
        return;
    struct Comment { long bit; const char* lines[3]; };
    static const Comment comments[] = {
        {1,
         {QT_TRANSLATE_NOOP("ledge", "これは，ポテンシャルが全く無い場合です。"),
          QT_TRANSLATE_NOOP("ledge", "このとき，波は 反射せずに全部透過します。 "), ""}},
        {2,
         {QT_TRANSLATE_NOOP("ledge", "これは，斥力のポテンシャル階段がとても高い場合です。"),
          QT_TRANSLATE_NOOP("ledge", "波動関数は，ポテンシャル階段の中に ほとんど滲入できず，完全に"),
          QT_TRANSLATE_NOOP("ledge", "反射されます。これは，古典力学での粒子の反射運動によく似ています。")}},
        {4,
         {QT_TRANSLATE_NOOP("ledge", "これは，入射粒子のエネルギーに比べて　ポテンシャルの壁が 僅かに高い場合です｡"),
          QT_TRANSLATE_NOOP("ledge", "波動関数は，ポテンシャル壁の中にかなり深く滲入しますが，結局は"),
          QT_TRANSLATE_NOOP("ledge", "完全に反射されます。")}},
        {8,
         {QT_TRANSLATE_NOOP("ledge", "これは，入射粒子のエネルギーに比べてポテンシャルの壁が僅かに低い場合です。"),
          QT_TRANSLATE_NOOP("ledge", "透過波の波長が長い理由を考えて下さい。"), ""}},
        {16,
         {QT_TRANSLATE_NOOP("ledge", "これは，ポテンシャルの壁が低い場合です。"),
          QT_TRANSLATE_NOOP("ledge", "波は 楽に透過でき，透過率は大きな値を取ります。"),
          QT_TRANSLATE_NOOP("ledge", "透過波の波長の大きさにも注目してください。")}},
        {32, {QT_TRANSLATE_NOOP("ledge", "これは，下り階段のポテンシャルの場合です。"), "", ""}},
        {64,
         {QT_TRANSLATE_NOOP("ledge", "これは，負の大きな階段ポテンシャルの場合です。"),
          QT_TRANSLATE_NOOP("ledge", "透過波の波長が短い理由を考えて下さい。"), ""}},
    };
    // Looks up the entry for the band's bit; each bit appears once in the table.
    for (const Comment& text : comments) {
        if (text.bit != c)
            continue;
        // Clearing the bit shows each comment at most once. E.g. V0 = 0.45 gives bit 8, and a
        // later run at 0.45 stays silent until SetUp.
        CommentMask &= ~c;
        host_.ShowComment({Line(text.lines[0]), Line(text.lines[1]), Line(text.lines[2])});
        return;
    }
}

void PlaneWaveExperiment::PaintInstructions(qm::Surface& s)
{
    // Same layout as the packet experiment's instructions, but without the subscript 0 and the
    // bold value.
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = w;
    double y = 2 * h;
    qm::PrintText(s, x, y, qm::Tr("ledge", " 入射粒子のエネルギーは，"));
    qm::PrintVar(s, x, y + 0.1 * h, QStringLiteral(" E"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QStringLiteral("＝"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QString::fromStdString(qm::Format(E, "0.0")));
    qm::PrintText(s, x, y, qm::Tr("ledge", " に固定されています。"));
    x = w;
    y = 3 * h;
    qm::PrintText(s, x, y, qm::Tr("ledge", "  階段ポテンシャルの高さ "));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, qm::Tr("ledge", " をいろいろに変えて, 平面波が ぶつかる様子を観察して下さい｡"));
}

} // namespace ledge
