#include "ledge/stepplanewave.h"

#include "common/pacer.h"

#include "common/clock.h"
#include "common/comment.h"
#include "ledge/stepwindow.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"

#include <cmath>

namespace ledge {

void PlaneWaveExperiment::SetUp()
{
    qm::FirstTime = 1;
    CommentMask = -1;
    w_.Invis();
    w_.pic->show();
    DX = 14.13 / N;
}

void PlaneWaveExperiment::Run()
{
    if (!w_.AskV0OrLeave())
        return;
    if (Draw())
        offerComment();
}

bool PlaneWaveExperiment::Draw()
{
    const auto [width, height] = w_.StartPicture();
    scale_ = {.PicW = width, .PicH = height};
    qm::Surface& s = w_.pic->surface();

    const double middle = scale_.PicH / 2;
    const long yV = scale_.StepY(w_.V0);
    s.Line(0, middle, scale_.PicW / 2, middle, qm::clBlue);
    s.Line(scale_.PicW / 2, middle, scale_.PicW / 2, yV, qm::clBlue);
    s.Line(scale_.PicW / 2, yV, scale_.PicW, yV, qm::clBlue);

    waves_ = SamplePlaneWaves(E, w_.V0, N, DX);
    Trans = waves_.Trans;
    if (!drawIncident() || !drawReflectedAndTransmitted())
        return false;
    printRates();
    return true;
}

// The incident wave grows from the left edge to the step in five seconds.
bool PlaneWaveExperiment::drawIncident()
{
    qm::Surface& s = w_.pic->surface();
    qm::Pacer pacer = qm::Pacer::Showing(5.0 / N, w_.pic, qm::SlowDraw == 1);
    double x = scale_.px1(-N * DX), y = scale_.py1(waves_.WaveIn[N]);
    for (long j = N - 1; j >= 0; --j) {
        const double nx = scale_.px1(-j * DX), ny = scale_.py1(waves_.WaveIn[j]);
        s.Line(x, y, nx, ny, IncidentGreen);
        x = nx;
        y = ny;
        if (j == 3 * N / 4)
            dspWaveName(1);
        if (pacer.waitFor(N - j) == qm::Pace::End)
            return false;
    }
    return true;
}

// The reflected and transmitted waves leave the step together and reach the
// picture's edges five seconds later.
bool PlaneWaveExperiment::drawReflectedAndTransmitted()
{
    qm::Surface& s = w_.pic->surface();
    qm::Pacer pacer = qm::Pacer::Showing(5.0 / N, w_.pic, qm::SlowDraw == 1);
    double rx = scale_.px1(0), ry = scale_.py1(waves_.WaveRefl[0]);
    double tx = scale_.px1(0), ty = scale_.py1(waves_.WaveTrans[0]);
    for (long j = 1; j <= N; ++j) {
        const double nrx = scale_.px1(-j * DX), nry = scale_.py1(waves_.WaveRefl[j]);
        s.Line(rx, ry, nrx, nry, ReflectedPurple);
        rx = nrx;
        ry = nry;
        if (j == N / 4)
            dspWaveName(2);
        const double ntx = scale_.px1(j * DX), nty = scale_.py1(waves_.WaveTrans[j]);
        s.Line(tx, ty, ntx, nty, TransmittedOrange);
        tx = ntx;
        ty = nty;
        if (j == 3 * N / 4)
            dspWaveName(3);
        if (pacer.waitFor(j - 1) == qm::Pace::End)
            return false;
    }
    return true;
}

void PlaneWaveExperiment::printRates()
{
    qm::Surface& s = w_.pic->surface();
    s.DrawWidth = 1;
    s.FontName = w_.surface().FontName;
    const double y = 0.85 * s.ScaleHeight();
    s.ForeColor = ReflectedPurple;
    double x = 0;
    qm::PrintText(s, x, y, QStringLiteral("  反射率: "));
    qm::PrintCourier(s, x, y, QString::fromStdString(qm::Format((1 - Trans) * 100, "##0.0")));
    qm::PrintText(s, x, y, QStringLiteral(" %"));
    s.ForeColor = TransmittedOrange;
    x = 0.7 * s.ScaleWidth();
    qm::PrintText(s, x, y, QStringLiteral("透過率: "));
    qm::PrintCourier(s, x, y, QString::fromStdString(qm::Format(Trans * 100, "##0.0")));
    qm::PrintText(s, x, y, QStringLiteral(" %"));
    s.Refresh();
}

void PlaneWaveExperiment::dspWaveName(int which)
{
    qm::Surface& s = w_.pic->surface();
    const double V0 = w_.V0;
    if (which == 2 && !(std::abs(V0) > 0.0099))
        return;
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

void PlaneWaveExperiment::SetComment(long which)
{
    struct Comment { long bit; const char16_t* lines[3]; };
    static const Comment comments[] = {
        {1, {u"これは，ポテンシャルが全く無い場合です。", u"このとき，波は 反射せずに全部透過します。 ", u""}},
        {2, {u"これは，斥力のポテンシャル階段がとても高い場合です。",
             u"波動関数は，ポテンシャル階段の中に ほとんど滲入できず，完全に",
             u"反射されます。これは，古典力学での粒子の反射運動によく似ています。"}},
        {4, {u"これは，入射粒子のエネルギーに比べて　ポテンシャルの壁が 僅かに高い場合です｡",
             u"波動関数は，ポテンシャル壁の中にかなり深く滲入しますが，結局は", u"完全に反射されます。"}},
        {8, {u"これは，入射粒子のエネルギーに比べてポテンシャルの壁が僅かに低い場合です。",
             u"透過波の波長が長い理由を考えて下さい。", u""}},
        {16, {u"これは，ポテンシャルの壁が低い場合です。", u"波は 楽に透過でき，透過率は大きな値を取ります。",
              u"透過波の波長の大きさにも注目してください。"}},
        {32, {u"これは，下り階段のポテンシャルの場合です。", u"", u""}},
        {64, {u"これは，負の大きな階段ポテンシャルの場合です。", u"透過波の波長が短い理由を考えて下さい。", u""}},
    };
    for (const Comment& c : comments) {
        if (c.bit != which)
            continue;
        for (int i = 0; i < 3; ++i)
            CommentLines[i + 1] = QString::fromUtf16(c.lines[i]);
        return;
    }
}

void PlaneWaveExperiment::PaintComment(qm::Surface& s)
{
    for (int i = 1; i <= 3; ++i) {
        double x = 0.3 * s.TextWidth(QStringLiteral("A"));
        qm::PrintText(s, x, (i - 0.1) * 0.9 * s.TextHeight(QStringLiteral("A")), CommentLines[i]);
    }
}

// Most runs whose height falls in a band get that band's comment, each at most
// once until the experiment is chosen anew.
void PlaneWaveExperiment::offerComment()
{
    if (!(qm::Rnd() > 0.1))
        return;
    const long c = CommentBit(w_.V0);
    if (c == 0 || (CommentMask & c) == 0)
        return;
    CommentMask &= ~c;
    SetComment(c);
    qm::CommentBox box(w_);
    box.Move(w_.Left(), w_.Top() + 0.74 * w_.Height());
    box.Show(1);
}

void PlaneWaveExperiment::PaintInstructions(qm::Surface& s)
{
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = w;
    double y = 2 * h;
    qm::PrintText(s, x, y, QStringLiteral(" 入射粒子のエネルギーは，"));
    qm::PrintVar(s, x, y + 0.1 * h, QStringLiteral(" E"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QStringLiteral("＝"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QString::fromStdString(qm::Format(E, "0.0")));
    qm::PrintText(s, x, y, QStringLiteral(" に固定されています。"));
    x = w;
    y = 3 * h;
    qm::PrintText(s, x, y, QStringLiteral("  階段ポテンシャルの高さ "));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral(" をいろいろに変えて, 平面波が ぶつかる様子を観察して下さい｡"));
}

} // namespace ledge
