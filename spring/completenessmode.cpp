// Menu item 2: the regularised sum K_s(x, y) of eigenfunction products drawn
// against x for one y and a sequence of s, narrowing towards δ(x − y) as s → 1.
#include "spring/mainwindow.h"

#include "common/asknumber.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/sound.h"
#include "spring/completeness.h"
#include "spring/oscillatortext.h"

#include <cmath>

namespace spring {

namespace {

constexpr qm::Color AxisNavy = qm::RGB(0, 0, 64);
// The whole curve takes about this long: 4 seconds over CurvePoints − 1 = 2000 segments is 2 ms
// per segment.
constexpr double CurveSeconds = 4;
// After row 7, the next s opens a second legend column.
constexpr long LegendRows = 7;   // s rows in a column of the legend

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// Runs menu item 2 to completion. It places picture 1 for the graph, picture 2 for the
// introduction and picture 3 for the legend, then shows the introduction and waits for a key. Next
// it asks for y once and for s repeatedly, drawing one curve per accepted s. An empty answer hides
// the pictures and returns; an ended program returns at once.
void MainWindow::CompletenessMode()
{
    const double H = surface().ScaleHeight();
    qm::Surface& g = pic[1]->surface();
    qm::Surface& legend = pic[3]->surface();
    PlacePx(pic[1], 390, 60, 400, 460);
    pic[1]->setBorder(true);
    g.BackColor = qm::ShadeColor;
    PlacePx(pic[2], 0, 60, 380, 0.4 * H);
    pic[2]->setBorder(false);
    pic[2]->surface().BackColor = BackColor();
    PlacePx(pic[3], 40, 0.5 * H, 300, 0.4 * H);
    pic[3]->setBorder(false);
    legend.BackColor = BackColor();
    legend.ForeColor = qm::clBlack;

    ShowCompletenessIntro(*pic[2]);
    HitAnyKey();
    // Escape at the key prompt ends the program, so nothing further is laid out or asked.
    if (qm::Ended())
        return;
    for (int i = 1; i <= 3; ++i)
        pic[i]->show();

    // Values are plotted as −K in a y range of −23.1 to 2, so a larger K rises on screen and the
    // band from 0 to 2 holds the x labels.
    g.Scale(-1.1, -23.1, 1.15, 2);
    long j = 0;
    // Legend rows are y units: row 0 holds y, and rows 1 to 7 hold the s values.
    legend.Scale(-0.5, -1, 10, 8);
    g.Cls();
    legend.Cls();
    DrawCompletenessAxes(g);
    qm::CurColor = qm::clBlack;

    for (;;) {
        // y is asked again until ClampY leaves it unchanged. Typing 1.2 offers 0.9 and asks again,
        // and accepting 0.9 leaves the loop.
        const QString text = AskValue(1, y);
        if (text.trimmed().isEmpty()) {
            UnloadPictures();
            return;
        }
        const double typed = qm::Val(text.toStdString());
        y = ClampY(typed);
        if (y == typed)
            break;
    }

    double x = 0;
    qm::PrintVar(legend, x, 0, QStringLiteral(" y "));
    qm::PrintText(legend, x, 0, qm::Tr("spring", " の値： "));
    if (y < 0)
        qm::PrintCourier(legend, x, 0, QStringLiteral("-"));
    qm::PrintText(legend, x, 0, Text(qm::FixNumStr(qm::NumStr(std::abs(y)))));
    // j is the legend row for the next s value.
    j = 1;

    for (;;) {
        const QString text = AskValue(2, s);
        if (text.trimmed().isEmpty()) {
            UnloadPictures();
            return;
        }
        // Typing 0.3 is not drawn and offers 0.5 next, and 0.99 is drawn. Typing 0.99999 is also
        // drawn, while 1 plays the tada sound and offers 1 again.
        const SChoice choice = CheckS(qm::Val(text.toStdString()));
        // s takes the offered value even when nothing is drawn, so the next question shows it.
        s = choice.s;
        if (choice.tada)
            qm::PlayTada();
        if (!choice.drawn)
            continue;

        x = 1;
        qm::PrintVar(legend, x, double(j), QStringLiteral("s"));
        x += 0.1;
        qm::PrintText(legend, x, double(j), QStringLiteral("＝ "));
        // The number is lowered by 0.1 row to line up with the proportional text before it.
        qm::PrintArial(legend, x, j + 0.1, Text(qm::FixNumStr(qm::NumStr(s))));
        // A typed ",n" picks palette colour n; Val has read the number before it.
        qm::CurColor = qm::NextColor(text.toStdString());
        qm::PrintArrow(legend, x, double(j), qm::CurColor);
        ++j;
        // Rows 8 on go into a second column in the right half, and wrap there.
        if (j == LegendRows + 1) {
            j = 1;
            // The new scale has the same 10.5-unit width shifted by 5 units, so x = 1 now falls
            // about half the width further right. Later rows reuse rows 1 to 7 of this column and
            // draw over them.
            legend.Scale(-5.5, -1, 5, 8.1);
            legend.CurrentX = 0;
        }
        // A false result means the program ended or the pacer stopped the curve. The method
        // returns without hiding the pictures.
        if (!DrawCompletenessCurve(g))
            return;
    }
}

void MainWindow::DrawCompletenessAxes(qm::Surface& g)
{
    g.ForeColor = AxisNavy;
    double x = 1.05 * X;
    qm::PrintVar(g, x, -0.7, QStringLiteral("x"));
    // Ticks run every 0.1 from −0.9 to 0.9 upward from the baseline, with longer ones at ±0.5; the
    // labelled ends ±1 lie on the frame.
    for (int i = -9; i <= 9; ++i)
        g.Line(0.1 * i, std::abs(i) == 5 ? -0.8 : -0.5, 0.1 * i, 0);
    g.FontSize = 10;
    const double labelY = 0.4;
    x = -1.05;
    qm::PrintCourier(g, x, labelY, QStringLiteral("-"));
    qm::PrintText(g, x, labelY, QStringLiteral("1"));
    x = -0.61;
    qm::PrintCourier(g, x, labelY, QStringLiteral("-"));
    qm::PrintText(g, x, labelY, QStringLiteral("0.5"));
    for (const auto& [at, label] : {std::pair(-0.025, "0"), std::pair(0.44, "0.5"), std::pair(0.96, "1")}) {
        x = at;
        qm::PrintText(g, x, labelY, QString::fromLatin1(label));
    }
    // The frame spans −X to X across and values from 0 to YMAX, drawn upward because values are
    // negated.
    g.Box(-X, -YMAX, X, 0);
    g.Line(0, 0, 0, -YMAX);
    // Value ticks at 5, 10, 15 and 20 stick out 0.05 to the right of x = 0. Each label ends 0.04
    // to the left of that axis.
    for (int v = 5; v <= 20; v += 5) {
        g.Line(0.05 * X, -v, 0, -v);
        const QString label = Text(qm::Trim(qm::Str(v)));
        x = -g.TextWidth(label) - 0.04;
        qm::PrintText(g, x, -v - 0.5, label);
    }
}

bool MainWindow::DrawCompletenessCurve(qm::Surface& g)
{
    // The 2001 values are recomputed for the current y and s on every call.
    const std::vector<double> K = CompletenessCurve(y, s);
    qm::PenGuard pen(g);
    g.DrawWidth = 2;
    qm::Pacer pacer = qm::Pacer::Yielding(CurveSeconds / double(CurvePoints - 1), qm::SlowDraw == 1);
    // The first point is plotted alone so the polyline has a visible start before any segment is
    // drawn.
    g.PSet(CurveX(0), -K[0], qm::CurColor);
    for (long i = 1; i < CurvePoints; ++i) {
        g.Line(CurveX(i - 1), -K[std::size_t(i - 1)], CurveX(i), -K[std::size_t(i)], qm::CurColor);
        // The growing polyline does not ask for a repaint by itself.
        pic[1]->update();
        // When the pacer reports End, the curve is abandoned partway and the caller returns at
        // once.
        if (pacer.waitFor(i) == qm::Pace::End)
            return false;
    }
    return !qm::Ended();
}

QString MainWindow::AskValue(long which, double value)
{
    // AskWhich is stored before the dialog opens so that PaintInput draws the matching prompt.
    AskWhich = which;
    // Only y may be negative. Only s accepts a comma, for the ",n" colour suffix read by the
    // caller.
    qm::NumberQuestion question{.text = {}, .left = 0, .top = 0.92, .allowMinus = which == 1, .allowPoint = true,
                                .allowComma = which == 2, .range = {}};
    // A zero value leaves the field empty instead of offering 0.
    if (value != 0) {
        question.text = Text(qm::NumStr(value));
        // −0.2 is offered as -0.2, not -.2.
        if (question.text.startsWith(QStringLiteral("-.")))
            question.text = QStringLiteral("-0") + question.text.mid(1);
    }
    const std::optional<double> answer = qm::AskNumber(*this, *this, question, which == 2 ? 0.06f : 0.0f);
    // The raw text is returned, not the number, so the caller can read the colour suffix and can
    // tell an empty answer apart.
    return answer ? qm::EnteredText : QString();
}

void MainWindow::PaintInput(qm::Picture& picNum)
{
    qm::Surface& p = picNum.surface();
    p.Cls();
    p.setScaleMode(qm::ScalePixels);
    double x = 0;
    if (AskWhich == 1) {
        p.FontSize = 14;
        x = 20;
        // The prompt for y is drawn around the italic variable substituted into the translated
        // text.
        PrintAroundVar(p, x, 4, qm::Tr("spring", "%1の値を指定して下さい"), QStringLiteral("y"), 5);
    } else if (AskWhich == 2) {
        p.FontSize = 12;
        x = 10;
        qm::PrintText(p, x, 4, qm::Tr("spring", "収束のための因子 "));
        qm::PrintVar(p, x, 4, QStringLiteral("s"));
        x += 4;
        // The bound is drawn in pieces so that each s can be set in the variable face.
        qm::PrintText(p, x, 4, QStringLiteral("(0.5 < "));
        x += 3;
        qm::PrintVar(p, x, 4, QStringLiteral("s"));
        x += 3;
        qm::PrintText(p, x, 4, QStringLiteral("< 1)"));
    }
}

void MainWindow::ShowCompletenessIntro(qm::Picture& p)
{
    qm::Surface& s = p.surface();
    s.FontSize = 13.5;
    s.setScaleMode(qm::ScalePixels);
    // A letter width and 1.2 letter heights are the units for every indent and line step of the
    // seven lines below.
    const double A = s.TextWidth(QStringLiteral("A")), LH = 1.2 * s.TextHeight(QStringLiteral("A"));
    const double x0 = 1.5 * A;
    p.show();
    s.ForeColor = qm::clBlack;
    s.Cls();

    double y = 0.2 * LH, x = x0;
    qm::PrintText(s, x, y, qm::Tr("spring", "　１次元調和振動子の固有関数 "));
    PrintUn(s, x, y, QStringLiteral("x"));
    qm::PrintText(s, x, y, qm::Tr("spring", " は"));

    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("spring", "完全系を成します。すなわち "));
    PrintUn(s, x, y, QStringLiteral("x"));
    x += 0.5 * A;
    PrintUn(s, x, y, QStringLiteral("y"));

    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("spring", "を "));
    qm::PrintVar(s, x, y, QStringLiteral("n"));
    qm::PrintText(s, x, y, qm::Tr("spring", "＝0 から ∞ まで加えると，その結果は"));

    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("spring", "デルタ関数"));
    x += A;
    qm::PrintText(s, x, y, QStringLiteral("δ"));
    x += 0.2 * A;
    qm::PrintText(s, x, y, QStringLiteral("("));
    x += 0.2 * A;
    qm::PrintVar(s, x, y, QStringLiteral("x"));
    qm::PrintText(s, x, y, QStringLiteral("－"));
    qm::PrintVar(s, x, y, QStringLiteral("y"));
    x += 0.2 * A;
    qm::PrintText(s, x, y, qm::Tr("spring", ") になります (8.15)｡"));

    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("spring", "　収束のために 1 未満の因子 "));
    qm::PrintVar(s, x, y, QStringLiteral("s"));
    x += 0.2 * A;
    // The exponent n is set at 0.8 of the size and raised by a tenth of a line; the size is then
    // restored for the rest of the line.
    s.FontSize = 10.8;
    qm::PrintVar(s, x, y - 0.1 * LH, QStringLiteral("n"));
    s.FontSize = 13.5;
    qm::PrintText(s, x, y, qm::Tr("spring", " を掛けて"));

    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("spring", "この無限級数を計算し，"));
    qm::PrintVar(s, x, y, QStringLiteral("s"));
    x += 0.3 * A;
    qm::PrintText(s, x, y, QStringLiteral("→"));
    x += 0.2 * A;
    qm::PrintText(s, x, y, qm::Tr("spring", "1 の極限で"));

    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("spring", "デルタ関数に近づく様子を観察しましょう。"));
}

} // namespace spring
