// One graph of the anharmonic potential and the student's trials on it: each
// energy typed with its parity is integrated outward from x = 0 and drawn over
// its level until it dies away or runs off the picture.
#include "skewspring/mainwindow.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/trialloop.h"
#include "skewspring/quartictrial.h"
#include "skewspring/turnpoint.h"

#include <algorithm>

namespace skewspring {

namespace {

constexpr qm::Color AxisBlue = qm::RGB(0, 0, 224);
constexpr qm::Color ShadeGrey = qm::RGB(176, 176, 176);
constexpr qm::Color HeaderBlue = qm::RGB(0, 0, 200);
constexpr double CurveSeconds = 5;   // every trial takes about this long to draw

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// Clears the picture, then prints the header with A and draws the potential and both axes. It then
// asks for trial energies until an answer is not a plain trial. It returns −1 once the program has
// ended, whether during a question or while a curve is drawn; otherwise it returns the number of
// trials. SkewMain draws another graph while that number is positive, and returns to the
// introduction on 0.
long MainWindow::GraphCycle()
{
    qm::Surface& g = pic->surface();
    g.AutoRedraw = false;
    g.FontBold = false;
    g.Cls();
    g.ForeColor = HeaderBlue;
    // In graph units; with XRange 4 and ERange 8, px(2.4) = round(4.4/6.2·PicW) ≈ 0.71·PicW, and
    // py(9.44) = round(0.16/11.6·PicH), about 1.4 % of the height from the top.
    double x = map.px(0.6 * XRange);
    const double headerY = map.py(1.18 * ERange);
    qm::PrintText(g, x, headerY, qm::Tr("skewspring", "４次の項の係数 "));
    qm::PrintVar(g, x, headerY, QStringLiteral("A"));
    qm::PrintText(g, x, headerY, QStringLiteral(" ＝ "));
    qm::PrintText(g, x, headerY, Text(qm::Format(QuarticA, "0.00")));
    drawPot(g);
    drawX(g);
    drawE(g);
    x = 5;
    qm::PrintText(g, x, 5, qm::Tr("skewspring", "　固有関数と固有値を試行計算により求めましょう。"));

    // Each trial replaces this colour with the one NextColor picks from the typed text.
    qm::CurColor = qm::clBlack;
    long tries = 0;
    for (;;) {
        g.DrawWidth = 1;
        // The last energy is offered as the default. The comma is allowed so that the ",n" colour
        // suffix can be typed.
        const qm::NumberQuestion question{.text = Text(qm::Str(E)), .left = 0, .top = 0.86, .allowMinus = false,
                                          .allowPoint = true, .allowComma = true, .range = {}};
        const qm::TrialEnergy answer = qm::AskTrialEnergy(*this, question);
        // Checked before the outcome, so ending the program reports −1 and not the trials so far.
        if (qm::Ended())
            return -1;
        if (answer.outcome != qm::TrialEnergy::Tried)
            return tries;
        E = answer.E;
        // A typed ",n" picks palette colour n.
        qm::CurColor = qm::NextColor(qm::EnteredText.toStdString());
        ++tries;
        g.ForeColor = qm::clBlack;
        // Trial k is listed k text heights below the top, so the list grows down the left side.
        qm::PrintTrialLabel(g, 10, g.ScaleTop() + double(tries) * g.TextHeight(QStringLiteral("A")), qm::CurColor,
                            QStringLiteral(" ＝ "), E);
        // An energy above the picture is listed, and offered at the top next.
        if (E > ERange) {
            // The trial is still counted and listed, but not drawn; the next question offers 8.
            E = ERange;
            continue;
        }
        // Listed but not drawn: for E = 0, TurnPoint gives 0, so there would be no range to draw
        // over.
        if (E == 0)
            continue;
        // Parity 0 picks the even solution; any other value picks the odd one.
        const TrialCurve c = ShootCurve(QuarticA, E, answer.parity == 0 ? qm::Symmetry::Even : qm::Symmetry::Odd);
        {
            // The guard's scope ends with the baseline, so the dotted style does not carry over to
            // the curve.
            qm::PenGuard pen(g);
            g.DrawStyle = qm::DrawDot;
            // For E = 0.51 the dotted level is B = 1.5. It runs from x = 0 to the picture's right
            // edge.
            g.Line(map.px(0), map.py(c.B), map.PicW, map.py(c.B), qm::CurColor);
        }
        qm::TrialDrawing d;
        // Maps the curve's graph coordinates to pixels through the same map as the axes.
        d.place = [this](double px, double v) { return QPointF(map.px(px), map.py(v)); };
        d.level = c.B;
        d.scale = WaveScale;
        d.color = qm::CurColor;
        d.firstPointColor = qm::CurColor;
        d.firstSegmentWidth = 1;
        d.seconds = CurveSeconds;
        d.xEnd = c.xEnd;
        d.yielding = false;
        d.shown = pic;
        // A false result means the program ended while drawing.
        if (!qm::DrawTrial(g, c.shot, d))
            return -1;
    }
}

// Vertical lines shade the area under the potential, cut at the top of the graph.
void MainWindow::drawPot(qm::Surface& g)
{
    // 1024 grey verticals, d = 4/1024 apart. The 0.001 tolerance keeps the last one, at x =
    // XRange, in spite of rounding.
    const double d = XRange / 1024;
    g.PSet(map.px(0), map.py(0), qm::clCyan);
    for (long i = 1; i * d <= XRange + 0.001; ++i) {
        const double x = i * d;
        g.Line(map.px(x), map.py(0), map.px(x), map.py(std::min(Potential(QuarticA, x), ERange)), ShadeGrey);
    }
    // The blue outline starts again at the origin. Its 128 segments stop at the first point above
    // ERange.
    g.PSet(map.px(0), map.py(0), qm::clBlue);
    const double step = XRange / 128;
    for (long i = 1; i * step <= XRange + 0.001; ++i) {
        const double x = i * step, v = Potential(QuarticA, x);
        if (v > ERange)
            break;
        g.LineTo(map.px(x), map.py(v), qm::clBlue);
    }
}

void MainWindow::drawX(qm::Surface& g)
{
    g.ForeColor = qm::clBlue;
    // The x axis sits at e = −1 for ERange 8, below the zero of energy. Its ticks rise 0.24 and
    // sit at x = 0 … 4.
    const double e = -ERange / 8;
    g.Line(map.px(0), map.py(e), map.px(XRange), map.py(e), AxisBlue);
    for (int x = 0; x <= XRange; ++x)
        g.Line(map.px(x), map.py(e), map.px(x), map.py(e + 0.03 * ERange), AxisBlue);
    {
        qm::FontGuard font(g);
        g.FontSize *= 0.8;
        for (int x = 0; x <= XRange + 0.001; ++x) {
            // Shifted left by 0.1 so that each number sits under its tick.
            double at = map.px(x - 0.1);
            qm::PrintText(g, at, map.py(e - 0.1), Text(qm::Str(x)));
        }
    }
    double at = map.px(XRange + 0.2);
    qm::PrintVar(g, at, map.py(e + 0.4), QStringLiteral("x"));
}

void MainWindow::drawE(qm::Surface& g)
{
    // The energy axis runs up x = 0 from 0 to ERange. The ticks point left, and the numbers 0 … 8
    // stand to the left of them.
    g.Line(map.px(0), map.py(0), map.px(0), map.py(ERange), AxisBlue);
    {
        qm::FontGuard font(g);
        g.FontSize *= 0.8;
        for (int y = 0; y <= ERange; ++y) {
            g.Line(map.px(0), map.py(y), map.px(-0.05), map.py(y), AxisBlue);
            double at = map.px(-0.25);
            qm::PrintText(g, at, map.py(y + 0.28), Text(qm::Str(y)));
        }
    }
    double at = map.px(0.1);
    qm::PrintVar(g, at, map.py(1.05 * ERange), QStringLiteral("E"));
    // Marks at the harmonic levels n + ½, for comparison.
    for (double level = 0.5; level <= ERange; level += 1)
        g.Line(map.px(0), map.py(level), map.px(0.1), map.py(level), AxisBlue);
}

} // namespace skewspring
