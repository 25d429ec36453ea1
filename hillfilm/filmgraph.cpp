#include "hillfilm/filmgraph.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/surface.h"
#include "hillfilm/filmmodel.h"

#include <cmath>

namespace hillfilm {

namespace {

constexpr qm::Color tickColor = qm::RGB(208, 208, 208);
constexpr qm::Color hillColor = qm::clCyan;
constexpr qm::Color labelColor = qm::clCyan;
constexpr qm::Color energyColor = qm::clRed;
// The potential is drawn at 0.4 graph units per energy unit, so E = 0.5 sits at 0.2 = |yMin|.
constexpr double potentialScale = 0.4;
// A deep well's floor, a little above yMin so that a well of ratio −1 stays inside.
constexpr double wellScale = 0.38;

QString Text(const std::string& s) { return QString::fromStdString(s); }

void DrawTicks(qm::Surface& s, const GraphScale& g)
{
    const long yBase = g.yBase();
    for (long x = long(qm::Int(xMin + 0.01)); x <= long(qm::Int(xMax - 0.01)); ++x) {
        double h = 0.02;
        if (x % 10 == 0) {
            h = 0.04;
            // Labels sit under the zero line, centred on their tick by eye.
            const double labelX = x < 0 ? x - 2.0 : x == 0 ? -1.0 : x - 1.5;
            s.ForeColor = labelColor;
            s.CurrentX = g.px(labelX);
            s.CurrentY = g.py(0.1 * yMin);
            s.Print(Text(qm::Str(x)));
        }
        s.Line(g.px(double(x)), g.py(h), g.px(double(x)), double(yBase), tickColor);
    }
}

void DrawHill(qm::Surface& s, const GraphScale& g, double V0)
{
    const double width = hillWidth * g.xScale();
    const double yBase = double(g.yBase());
    s.Line(g.px(0), g.py(std::abs(yMin)), g.px(0) + width, g.py(std::abs(yMin)), energyColor);
    if (V0 == 0)
        return;
    const double top = V0 > 0 ? yBase - potentialScale * V0 * g.yScale() : g.py(wellScale * V0);
    s.Line(g.px(0), yBase, g.px(0), top, hillColor);
    s.LineTo(g.px(0) + width, top, hillColor);
    s.LineTo(g.px(hillWidth), yBase, hillColor);
}

} // namespace

void DrawStartingGraph(qm::Surface& s, const GraphScale& g, double V0, const std::vector<double>& density)
{
    s.DrawMode = qm::DrawCopyPen;
    s.Cls();
    DrawTicks(s, g);
    DrawHill(s, g, V0);
    s.ForeColor = curveColor;
    s.DrawMode = qm::DrawXorPen;
    s.PSet(double(g.xPix(0)), double(g.yBase()));
    for (long i = 1; i <= nGrid; ++i)
        s.LineTo(double(g.xPix(i)), double(g.yPix(density[i])));
}

// Erasing and drawing take turns along the curve, so the curve is never missing
// as a whole. The ends lie on the zero line, where ψ is held at 0.
void UpdateCurve(qm::Surface& s, const GraphScale& g, const std::vector<double>& previous,
                 const std::vector<double>& newest)
{
    s.ForeColor = curveColor;
    s.DrawMode = qm::DrawXorPen;
    const auto segment = [&s, &g](const std::vector<double>& row, long i) {
        s.Line(double(g.xPix(i)), double(g.yPix(row[i])), double(g.xPix(i + 1)), double(g.yPix(row[i + 1])));
    };
    segment(previous, 0);
    for (long i = 1; i <= nGrid - 1; ++i) {
        segment(previous, i);
        segment(newest, i - 1);
    }
    segment(newest, nGrid - 1);
}

void ShowElapsed(qm::Surface& s, const GraphScale& g, double t)
{
    s.ForeColor = qm::clWhite;
    double x = g.px(xMin + 2);
    qm::PrintArial(s, x, g.py(0.5 * yMax), Text(TimeText(t)));
}

void ShowTransmittance(qm::Surface& s, const GraphScale& g, double transmittance)
{
    qm::FontGuard font(s);
    s.ForeColor = qm::clWhite;
    s.FontSize = 1.5 * s.FontSize;
    double x = g.px(20);
    const double y = g.py(0.7 * yMax);
    qm::PrintText(s, x, y, qm::Tr("hillfilm", "透過率 ＝ "));
    s.FontBold = true;
    qm::PrintCourier(s, x, y, Text(TransmittanceText(transmittance)));
    s.FontBold = false;
    qm::PrintText(s, x, y, QStringLiteral(" %"));
}

} // namespace hillfilm
