// Menu item 1: the student types trial energies with an even/odd choice, and each
// one is integrated outward from x = 0 and drawn over the parabola until it dies
// away (an eigenvalue) or runs off the picture.
#include "spring/mainwindow.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/trialloop.h"
#include "spring/harmonictrial.h"
#include "spring/oscillatortext.h"

namespace spring {

namespace {

constexpr qm::Color ShadeGrey = qm::RGB(192, 192, 192);
constexpr qm::Color AxisNavy = qm::RGB(0, 0, 64);
constexpr qm::Color LevelMagenta = qm::RGB(200, 0, 200);
constexpr qm::Color TitleBlue = qm::RGB(0, 0, 192);
constexpr double CurveSeconds = 2;   // every trial takes about this long to draw

// The graph draws the point (x, E) at (x, −E), so that energies grow upwards.
// Horizontal lines shade the classically forbidden region right of the parabola.
void DrawPotential(qm::Surface& g, double xmax, double ymax)
{
    // The parabola is walked in 1024 steps across 0..xmax; the 0.001 below absorbs rounding in i·d
    // at the right edge.
    const double d = xmax / 1024;
    // The grey pass shades first and the blue parabola is drawn over it. Each pass starts from the
    // vertex at the origin.
    for (const qm::Color c : {ShadeGrey, qm::clBlue}) {
        g.PSet(0, 0, c);
        double px = 0, pv = 0;
        for (long i = 1; i * d <= xmax + 0.001; ++i) {
            const double x = i * d, v = x * x / 2;
            // The walk stops where v = x²/2 passes the top of the energy range, so neither the
            // shading nor the curve leaves the picture.
            if (v > ymax)
                break;
            // In the grey pass each step adds a horizontal line from the parabola to the right
            // edge. In the blue pass it joins the previous point to this one.
            if (c == ShadeGrey)
                g.Line(x, -v, xmax, -v, c);
            else
                g.Line(px, -pv, x, -v, c);
            px = x;
            pv = v;
        }
    }
}

void DrawXAxis(qm::Surface& g, double xmax, double ymax)
{
    g.ForeColor = AxisNavy;
    const double e = ymax / 8;   // one energy unit below zero
    g.Line(0, e, xmax, e);
    // One tick per integer x, reaching 0.03·ymax below the axis line at e.
    for (int x = 0; x <= xmax; ++x)
        g.Line(x, e, x, e + 0.03 * ymax);
    {
        qm::FontGuard font(g);
        g.FontSize *= 0.8;
        for (int x = 0; x <= xmax + 0.001; ++x) {
            // Half the width of "0" centres a one-digit label under its tick.
            double at = x - g.TextWidth(QStringLiteral("0")) / 2;
            qm::PrintText(g, at, e + 0.04 * ymax, QString::fromStdString(qm::NumStr(x)));
        }
    }
    double at = xmax + 0.2;
    qm::PrintVar(g, at, e - 0.1, QStringLiteral("x"));
}

void DrawEAxis(qm::Surface& g, double ymax)
{
    // With m = ω = ħ = 1, as the introduction states, these magenta marks sit at the eigenvalues n
    // + 1/2: 0.5, 1.5, 2.5 and so on.
    for (double level = 0.5; level <= ymax; level += 1)
        g.Line(0, -level, 0.1, -level, LevelMagenta);
    g.ForeColor = AxisNavy;
    g.Line(0, 0, 0, -ymax);
    {
        qm::FontGuard font(g);
        g.FontSize *= 0.8;
        // Integer energies get a tick to the left of the axis and a label at x = −0.3.
        for (int e = 0; e <= ymax; ++e) {
            g.Line(0, -e, -0.1, -e);
            double at = -0.3;
            qm::PrintText(g, at, -e - 0.3, QString::fromStdString(qm::Str(e)));
        }
    }
    double at = 0.2;
    qm::PrintVar(g, at, -1.05 * ymax, QStringLiteral("E"));
}

void DrawTrialCurve(qm::Picture& p, double E, qm::Symmetry parity)
{
    qm::Surface& g = p.surface();
    const TrialCurve c = ShootCurve(E, parity);
    {
        qm::PenGuard pen(g);
        g.DrawWidth = 1;
        g.DrawStyle = qm::DrawDot;
        // A dotted line at the curve's level c.B runs from the turning point of E to the right
        // edge.
        g.Line(TurningPoint(E), -c.B, XMAX, -c.B, qm::CurColor);
    }
    qm::TrialDrawing d;
    // The same flip as the potential, so positive values of the curve point upwards.
    d.place = [](double x, double v) { return QPointF(x, -v); };
    d.level = c.B;
    d.scale = PSI_SCALE;
    d.color = qm::CurColor;
    d.firstPointColor = g.ForeColor;
    d.seconds = CurveSeconds;
    d.xEnd = c.xEnd;
    d.shown = &p;
    qm::DrawTrial(g, c.shot, d);
}

} // namespace

void MainWindow::TrialMode()
{
    // Commas are allowed and minus signs are not, matching the question's own flags: trial
    // energies are never negative.
    qm::AllowComma = 1;
    qm::AllowMinus = 0;
    qm::TrialDialog dialog;
    ShowTrialIntro(*pic[1]);
    // The introduction waits for a key. If the program ended there, the graph is never set up.
    HitAnyKey();
    if (qm::Ended())
        return;

    qm::Picture& p = *pic[1];
    qm::Surface& g = p.surface();
    g.BackColor = BackColor();
    p.setBorder(true);
    g.Cls();
    const double W = surface().ScaleWidth(), H = surface().ScaleHeight();
    // The graph is inset 10 pixels at each side and 60 from the top, and is 110 pixels shorter
    // than the window.
    PlacePx(&p, 10, 60, W - 20, H - 110);
    // Corners (−2, −9.6) and (5.5, 2): with energies drawn at −E, the top of the picture is E =
    // 9.6 and the space below 0 holds the x axis.
    g.Scale(-2, -9.6, 5.5, 2);
    // Each pass clears and redraws one graph; the loop stops when a pass returns false.
    while (TrialGraphCycle(g, dialog)) {
    }
    UnloadPictures();
}

bool MainWindow::TrialGraphCycle(qm::Surface& g, qm::TrialDialog& dialog)
{
    // Clearing removes every trial curve and label of the previous graph.
    g.Cls();
    g.DrawWidth = 1;
    DrawPotential(g, XMAX, EMAX);
    DrawXAxis(g, XMAX, EMAX);
    DrawEAxis(g, EMAX);
    g.ForeColor = TitleBlue;
    double x = g.ScaleLeft() + 0.1;
    qm::PrintText(g, x, g.ScaleTop() + 0.1, qm::Tr("spring", "固有関数と固有値を試行計算により求めましょう。"));
    surface().Refresh();
    qm::CurColor = qm::clBlack;
    // Counts the drawn trials. It sets each label's row, and from the sixth question on (tries >
    // 4) it turns on the last argument of Ask.
    long tries = 0;
    for (;;) {
        // The last energy E is offered again as the answer's starting text.
        const qm::NumberQuestion question{.text = QString::fromStdString(qm::Str(E)), .left = 0, .top = 0.9,
                                          .allowMinus = false, .allowPoint = true, .allowComma = true,
                                          .range = {}};
        const qm::TrialEnergy answer = dialog.Ask(*this, question, cmdCls, tries > 4);
        if (answer.outcome == qm::TrialEnergy::Cancelled)
            return false;
        if (answer.outcome == qm::TrialEnergy::Cleared)
            return true;
        // An energy off the picture is offered again at the nearest limit, undrawn.
        E = ClampTrialEnergy(answer.E);
        // A clamped energy is not drawn or counted. The loop asks again with the clamped value as
        // its text.
        if (E != answer.E)
            continue;
        ++tries;
        qm::CurColor = qm::NextColor({});
        // Labels step down half a unit per trial: the first at ScaleTop + 1.0, the second at +1.5,
        // below the title at +0.1.
        qm::PrintTrialLabel(g, g.ScaleLeft(), g.ScaleTop() + 0.5 * double(tries + 1), qm::CurColor,
                            QStringLiteral(": "), E);
        // Parity 0 shoots an even curve; any other value shoots an odd one.
        DrawTrialCurve(*pic[1], E, answer.parity == 0 ? qm::Symmetry::Even : qm::Symmetry::Odd);
        // Drawing takes about CurveSeconds, and the program can end meanwhile.
        if (qm::Ended())
            return false;
    }
}

void MainWindow::ShowTrialIntro(qm::Picture& p)
{
    qm::Surface& s = p.surface();
    s.BackColor = BackColor();
    s.ForeColor = qm::clBlack;
    p.setBorder(false);
    const double W = surface().ScaleWidth(), H = surface().ScaleHeight();
    PlacePx(&p, 20, 80, W - 40, H - 80);
    // The text is laid out in pixels, and the line height is 1.2 text heights of "A".
    s.setScaleMode(qm::ScalePixels);
    s.FontSize = 13.5;
    s.Cls();
    p.show();
    const double A = s.TextWidth(QStringLiteral("A")), LH = 1.2 * s.TextHeight(QStringLiteral("A"));

    double y = 0, x = 0;
    qm::PrintText(s, x, y, qm::Tr("spring", "　よく知られているように，調和振動子の "));
    qm::PrintVar(s, x, y, QStringLiteral("n"));
    qm::PrintText(s, x, y, qm::Tr("spring", " 番目のエネルギー固有値は"));

    y = 1.5 * LH;
    s.FontSize = 14.5;
    s.ForeColor = qm::clBlue;
    x = 8 * A;
    qm::PrintVar(s, x, y, QStringLiteral("E"));
    qm::PrintSub(s, x, y, QStringLiteral("n"));
    qm::PrintText(s, x, y, QStringLiteral("  ＝ （ "));
    qm::PrintVar(s, x, y, QStringLiteral("n"));
    qm::PrintText(s, x, y, QStringLiteral(" ＋ "));
    qm::PrintHalf(s, x, y);
    x += 0.3 * A;
    qm::PrintText(s, x, y, QStringLiteral(")"));
    x += 0.5 * A;
    qm::PrintHbar(s, x, y);
    x += 0.4 * A;
    qm::PrintOmega(s, x, y);

    y = 3.2 * LH;
    s.FontSize = 13.5;
    s.ForeColor = qm::clBlack;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("spring", "で与えられ，固有関数 "));
    PrintUn(s, x, y, QStringLiteral("x"));
    x += 0.5 * A;
    qm::PrintText(s, x, y, qm::Tr("spring", "は エルミート多項式"));
    x += 0.6 * A;
    qm::PrintVar(s, x, y, QStringLiteral("H"));
    qm::PrintSub(s, x, y, QStringLiteral("n"));
    x += 0.2 * A;
    qm::PrintText(s, x, y, QStringLiteral("(ξ)"));
    x += 0.6 * A;
    qm::PrintText(s, x, y, qm::Tr("spring", "を用いて表されます｡"));
    // On the first run only, each paragraph waits for a key. If the program ends at a wait,
    // FirstTime stays 1.
    if (qm::FirstTime == 1) {
        HitAnyKey();
        if (qm::Ended())
            return;
    }

    y += LH;
    qm::PrintLine(s, y, qm::Tr("spring", "  このプログラムでは，シュレディンガー方程式を数値計算により直接に解き，"));
    y += LH;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("spring", "「波動関数が"));
    x += A;
    qm::PrintVar(s, x, y, QStringLiteral("x "));
    x += 0.2 * A;
    qm::PrintText(s, x, y, QStringLiteral("→"));
    x += 0.4 * A;
    qm::PrintText(s, x, y, qm::Tr("spring", "±∞ の極限で 0 になる」という境界条件を満たすように，"));
    y += LH;
    qm::PrintLine(s, y, qm::Tr("spring", "試行錯誤 (trial and error) により固有値と固有関数を求めます。"));
    if (qm::FirstTime == 1) {
        HitAnyKey();
        if (qm::Ended())
            return;
        // Cleared after the second wait, so later runs print the whole introduction at once.
        qm::FirstTime = 0;
    }

    y += LH;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("spring", "　入力パラメタは，エネルギー"));
    x += A;
    qm::PrintVar(s, x, y, QStringLiteral("E"));
    x += A;
    qm::PrintText(s, x, y, qm::Tr("spring", "だけです。"));
    y += LH;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("spring", "　簡単のため，"));
    // The italic letters sit 0.05 of a line height lower than the text around them.
    qm::PrintVar(s, x, y + 0.05 * LH, QStringLiteral("m"));
    qm::PrintText(s, x, y, qm::Tr("spring", "＝1，"));
    qm::PrintOmega(s, x, y + 0.05 * LH);
    qm::PrintText(s, x, y, qm::Tr("spring", "＝1，"));
    qm::PrintHbar(s, x, y + 0.05 * LH);
    qm::PrintText(s, x, y, qm::Tr("spring", "＝1 とします。"));
    y += LH;
    // The key wait after this line comes from TrialMode after the return.
    qm::PrintLine(s, y, qm::Tr("spring", "どれかのキーを押せば，実行を開始します。"));
}

} // namespace spring
