/*
 * Draws the ξ–η diagram on the right-hand picture, with every point (ξ, η) plotted at (ξ, −η).
 * DrawInitRight clears the picture and lays down everything that depends only on rmax: the grid,
 * the dotted interval ends, the letters, the equations and the branches. The circle, the height
 * line, the state count and the rings come from one well and its roots, so they must be drawn
 * after the clear. The functions share the surface's ForeColor, FontSize, DrawStyle, DrawWidth and
 * CurrentX/CurrentY, and put back the font size, style and width they change.
 */
#include "trough/welldiagram.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/printing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "trough/wellcolors.h"
#include "trough/wellcurves.h"

#include <cmath>
#include <numbers>

namespace trough {

namespace {

constexpr double RingRadius = 0.14;
constexpr long RingDegrees = 400;     // a little over a full turn, so the ring closes
constexpr double RingPace = 1.0 / 180;   // seconds a degree

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Each PrintText moves x past its piece, so the pieces follow one another. The function name gets
// a gap of 0.02·rmax on each side. Starting at −0.3 puts the text just left of the η axis.
void PrintEquation(qm::Surface& s, double rmax, double y, const QString& name, const QString& equals,
                   const QString& function, const QString& number)
{
    double x = -0.3;
    qm::PrintText(s, x, y, name);
    qm::PrintText(s, x, y, QStringLiteral("η"));
    qm::PrintText(s, x, y, equals);
    qm::PrintText(s, x, y, QStringLiteral("ξ"));
    x += 0.02 * rmax;
    qm::PrintCourier(s, x, y, function);
    x += 0.02 * rmax;
    qm::PrintText(s, x, y, QStringLiteral("ξ"));
    qm::PrintText(s, x, y, number);
}

// Plots the first point with PSet so the line does not join whatever the pen drew last. LineTo
// carries it on through the rest, negating η so that η grows upwards. An empty list draws nothing.
void DrawPolyline(qm::Surface& s, const std::vector<XiEta>& points, qm::Color c)
{
    if (points.empty())
        return;
    s.PSet(points.front().xi, -points.front().eta, c);
    for (std::size_t i = 1; i < points.size(); ++i)
        s.LineTo(points[i].xi, -points[i].eta, c);
}

} // namespace

void ScaleDiagram(qm::Surface& s, double rmax)
{
    // The y bounds are negated η. With rmax = 6 the call is Scale(−0.9, −7.65, 6.9, 2.1), which
    // shows η from 7.65 at the top down to −2.1.
    s.Scale(-0.15 * rmax, -1.275 * rmax, 1.15 * rmax, 0.35 * rmax);
}

void DrawInitRight(qm::Surface& s, double rmax)
{
    // Kept so that the full size can be put back after the smaller grid numbers.
    const double fontSize = s.FontSize;
    s.Cls();
    s.ForeColor = AxisColor;
    s.FontSize = 0.8 * fontSize;

    // Horizontal lines at η = 0 … ⌊rmax⌋. Each label is moved left by 0.1 per character plus 0.3,
    // so longer numbers still end near the axis.
    for (long i = 0; i <= static_cast<long>(rmax); ++i) {
        const double y = static_cast<double>(i);
        s.Line(rmax, -y, 0, -y, GridGrey);
        const QString label = Text(qm::NumStr(y));
        double x = -0.1 * label.size() - 0.3;
        qm::PrintText(s, x, s.CurrentY - 0.3, label);
    }
    // Vertical lines at ξ = 0 … ⌊rmax⌋, each numbered at the pen's position, shifted left by 0.1
    // per character.
    for (long i = 0; i <= static_cast<long>(rmax); ++i) {
        const double x = static_cast<double>(i);
        s.Line(x, -rmax, x, 0, GridGrey);
        const QString label = Text(qm::Trim(qm::Str(x)));
        double lx = s.CurrentX - 0.1 * label.size();
        qm::PrintText(s, lx, s.CurrentY, label);
    }
    // The ends of the intervals in which each state's root is sought.
    s.DrawStyle = qm::DrawDot;
    // With rmax = 6 this draws j = 1, 2, 3 (up to 3π/2 ≈ 4.71); 4·π/2 ≈ 6.28 lies outside.
    for (long j = 1; static_cast<double>(j) * HalfPi <= rmax; ++j)
        s.Line(static_cast<double>(j) * HalfPi, -rmax, static_cast<double>(j) * HalfPi, 0);
    // Restored at once, or the branches drawn later would also come out dotted.
    s.DrawStyle = qm::DrawSolid;
    s.FontSize = fontSize;

    s.ForeColor = AxisLetterBlue;
    double x = rmax + 0.3;
    qm::PrintText(s, x, 0.04 * rmax, QStringLiteral("ξ"));
    x = -0.12 * rmax;
    // With rmax = 6, n = 6, so η is printed at y = −3 − 1.9 = −4.9, about halfway up the axis.
    const long n = qm::CInt(rmax);
    qm::PrintText(s, x, -static_cast<double>(n / 2) - 1.9, QStringLiteral("η"));

    s.ForeColor = EvenColor;
    // Both equations go below the ξ axis, each in its parity's colour. The odd one's "＝－" carries
    // the sign of −ξ cot ξ.
    PrintEquation(s, rmax, 0.12 * rmax, qm::Tr("trough", "偶関数の解： "), QStringLiteral("＝　"),
                  QStringLiteral("tan"), QStringLiteral("　　(7.40)"));
    s.ForeColor = OddColor;
    PrintEquation(s, rmax, 0.2 * rmax, qm::Tr("trough", "奇関数の解： "), QStringLiteral("＝－"),
                  QStringLiteral("cot"), QStringLiteral("　　(7.41)"));

    for (const Branch& b : Branches(rmax))
        DrawPolyline(s, b.points, StateColor(b.parity));
}

void PrintHeightLine(qm::Surface& s, double V0)
{
    s.ForeColor = LabelBlue;
    double x = 0;
    // Two per cent of the picture's height below its top edge. x runs on through the label, the V0
    // sign and the number.
    const double y = s.ScaleTop() + 0.02 * s.ScaleHeight();
    qm::PrintText(s, x, y, qm::Tr("trough", "ポテンシャルの高さ "));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral(" ＝") + Text(qm::Str(V0)));
}

void DrawCircle(qm::Surface& s, const Well& well)
{
    // Radius is √V0, so this traces ξ² + η² = V0.
    DrawPolyline(s, QuarterCircle(well.Radius), CircleColor);
}

void PrintStateCount(qm::Surface& s, const Well& well)
{
    // The count and the sentence print as two runs. English words the count with
    // its noun ("There are 3 bound states") and leaves the sentence its full stop.
    static const char* const counts[] = {QT_TRANSLATE_NOOP("trough", " １"), QT_TRANSLATE_NOOP("trough", " ２"),
                                         QT_TRANSLATE_NOOP("trough", " ３"), QT_TRANSLATE_NOOP("trough", " ４")};
    s.CurrentX = 0;
    s.CurrentY = s.ScaleTop() + 0.08 * s.ScaleHeight();
    // counts[NTop] words NTop + 1 states, so NTop = 2 prints "３". The guard keeps the index inside
    // the four entries; outside it only the sentence prints.
    if (well.NTop >= 0 && well.NTop < 4)
        s.Print(qm::Tr("trough", counts[well.NTop]));
    s.Print(qm::Tr("trough", "個の束縛状態があります."));
}

bool RingRoot(qm::Surface& s, QWidget* shown, const Root& root)
{
    // ξ = ka. The centre is (ξ, κ), drawn at (ξ, −κ).
    const double xi = root.k * HalfWidth;
    // Starts at θ = 180°, the ring's leftmost point.
    s.PSet(xi - RingRadius, -root.Kappa, RingRed);
    qm::Pacer pacer = qm::Pacer::Showing(RingPace, shown, qm::SlowDraw == 1);
    // 401 steps of one degree, θ going from 180° down to −220°. At 1/180 s per degree that is
    // about 2.2 s.
    for (long d = 0; d <= RingDegrees; ++d) {
        const double theta = static_cast<double>(180 - d) * std::numbers::pi / 180;
        // The ring alone is drawn two pixels wide. Width 1 is put back after every step, so
        // anything drawn after the ring is unaffected.
        s.DrawWidth = 2;
        s.LineTo(xi + RingRadius * std::cos(theta), RingRadius * std::sin(theta) - root.Kappa, RingRed);
        s.DrawWidth = 1;
        // Stops at once, with the ring part drawn, when the pacer reports the end.
        if (pacer.waitFor(d) == qm::Pace::End)
            return false;
    }
    return true;
}

} // namespace trough
