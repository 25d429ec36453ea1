/*
 * Draws the left-hand picture, with energy plotted at −E. DrawPotential clears it and draws the
 * axes and walls once per well. For each state the label, the dashed level and the eigenfunction
 * follow. The last two are paced through a Pacer and return false when the program has ended, so
 * the caller can stop.
 */
#include "trough/wellpicture.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/printing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "trough/wellcolors.h"
#include "trough/welleigenfunction.h"

namespace trough {

namespace {

constexpr double DashPace = 0.1;    // seconds a dash
constexpr double PointPace = 0.01;  // seconds a point of the eigenfunction

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

void ScaleWellPicture(qm::Surface& s)
{
    // With V0Max = 36 the y bounds run from −46.8 to 3.6, showing E from 46.8 down to −3.6.
    s.Scale(-XMax, -1.3 * V0Max, XMax, 0.1 * V0Max);
}

void DrawPotential(qm::Surface& s, double V0)
{
    s.Cls();
    s.ForeColor = AxisColor;
    s.Line(-1.2 * XMax, 0, 1.2 * XMax, 0, GridGrey);
    s.Line(0, -1.05 * V0Max, 0, 0, GridGrey);
    // Filled walls run from the left edge to −a and from a to the right edge, between E = 0 and E
    // = V0.
    s.Box(s.ScaleLeft(), 0, -HalfWidth, -V0, WallColor, true);
    s.Box(HalfWidth, 0, s.ScaleLeft() + s.ScaleWidth(), -V0, WallColor, true);
    // A short tick on the energy axis at V0, with the V0 label set just beside and above it.
    s.Line(-0.08 * HalfWidth, -V0, 0.08 * HalfWidth, -V0, HeightMarkCyan);
    double x = 0.07 * XMax;
    qm::PrintV0(s, x, s.CurrentY - 0.04 * V0Max);
}

void PrintEigenvalueLabel(qm::Surface& s, const Well& well, const Root& root)
{
    s.ForeColor = LabelBlue;
    double x = -0.95 * XMax;
    // Rows sit 5% of the height apart, with the highest state in the first row. For NTop = 2,
    // state 2 is at row 0.2 and state 0 at row 2.2.
    const double y = (static_cast<double>(well.NTop - root.n) + 0.2) * 0.05 * s.ScaleHeight() + s.ScaleTop();
    qm::PrintText(s, x, y, qm::Tr("trough", "エネルギー固有値("));
    qm::PrintText(s, x, y, Text(qm::Format(root.n + 1, "#")));
    qm::PrintText(s, x, y, QStringLiteral(") "));
    if (root.E < 10)
        x += s.TextWidth(QStringLiteral("1"));
    qm::PrintText(s, x, y, Text(qm::Format(root.E, " 0.##0")));
}

bool DrawDashedLevel(qm::Surface& s, QWidget* shown, const Root& root, const std::function<void()>& halfway)
{
    // Dashes of 1.8 units with gaps of 1.2, from the left edge to just short of the right.
    const double u = XMax / (LevelDashes * 1.5);
    qm::Pacer pacer = qm::Pacer::Showing(DashPace, shown, qm::SlowDraw == 1);
    for (long i = 0; i < LevelDashes; ++i) {
        s.LineStep(-XMax + 3 * u * static_cast<double>(i), -root.E, 1.8 * u, 0, StateColor(root.parity));
        // Runs after the 36th dash is drawn and before its wait, and only if a function was given.
        if (i == HalfwayDash && halfway)
            halfway();
        if (pacer.waitFor(i) == qm::Pace::End)
            return false;
    }
    return true;
}

bool DrawEigenfunction(qm::Surface& s, QWidget* shown, const Root& root)
{
    const std::vector<CurvePoint> curve = EigenfunctionCurve(root);
    qm::Pacer pacer = qm::Pacer::Showing(PointPace, shown, qm::SlowDraw == 1);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // The first point only places the pen, so the curve does not join the dashed line.
        if (i == 0)
            s.PSet(curve[i].x, -curve[i].y);
        else
            s.LineTo(curve[i].x, -curve[i].y, StateColor(root.parity));
        if (pacer.waitFor(static_cast<long>(i) + 1) == qm::Pace::End)
            return false;
    }
    return true;
}

} // namespace trough
