/*
 * Helpers for the beatpair tests. They drive the program through its states with scripted clicks,
 * compute the expected row of each wave and of their sum, record each new frame in a timeline, and
 * read curves back out of rendered pictures. RowsOf turns a picture into a list of curve-coloured
 * rows for each column. OnCurve checks those rows against an expected row function, while Midline
 * and Envelope turn them into profiles and BestShift finds how far a profile moved between two
 * moments.
 */
#include "tests/beatpair/beatpair_fixture.h"

#include "common/clock.h"
#include "beatpair/waves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QPointF>

// Each press of the continue button advances one state. The first press comes at once and later
// ones 0.1 simulated seconds apart, and a last 0.1 s wait lets the final state draw before the
// caller's next step. A state below 1 adds no steps.
void Beatpair::StepTo(qmtest::Script& s, int state)
{
    if (state < 1)
        return;
    s.then([this] { qmtest::Click(win->btnCont); });
    for (int st = 2; st <= state; ++st)
        s.when(SimulatedLater(0.1), [this] { qmtest::Click(win->btnCont); });
    s.when(SimulatedLater(0.1), [] {});
}

double Beatpair::WaveRow(int i, double x, double t) const
{
    return beatpair::Wave{double(win->AxisY), win->Amp, win->K[i], win->Omega[i]}.row(x, t);
}

double Beatpair::SumRow(double x, double t) const
{
    const double h3 = win->pic[3]->surface().ScaleHeight();
    // The sum is drawn in pic 3, placed h3 / 2 - H lower than the two waves added together.
    return h3 / 2 - win->H + WaveRow(1, x, t) + WaveRow(2, x, t);
}

Timeline::Timeline(const MainWindow& w)
{
    // An interval of 0 fires on every pass of the event loop. A sample is kept only when
    // FrameCount has moved, so each frame is recorded once, and frame 0 never. The window is held
    // by reference and must outlive the Timeline.
    QObject::connect(&timer_, &QTimer::timeout, [this, &w] {
        if (w.FrameCount == 0 || (!frames_.empty() && frames_.back().frame == w.FrameCount))
            return;
        frames_.push_back({w.FrameCount, w.Phase, qm::clock().now(), w.SimTime, w.lblTime->Caption(),
                           w.lblQu->isVisible()});
    });
    timer_.start(0);
}

std::vector<FrameSample> Timeline::ofPhase(int phase) const
{
    std::vector<FrameSample> out;
    for (const FrameSample& f : frames_)
        if (f.phase == phase)
            out.push_back(f);
    return out;
}

std::vector<std::vector<int>> RowsOf(const QImage& img, qm::Color c)
{
    // qm::Color holds red in its low byte and blue in its third, so it is reordered into a QRgb.
    // Example: 0x0000FF becomes qRgb(255, 0, 0). Alpha is masked off on both sides of the
    // comparison.
    const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    // One list per column. Its rows come out in ascending order because y runs outward.
    std::vector<std::vector<int>> rows(std::size_t(img.width()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == want)
                rows[std::size_t(x)].push_back(y);
    return rows;
}

namespace {

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a, ap = p - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // u is p's projection onto ab, clamped to the segment. A zero-length segment measures to a.
    const double u = len2 > 0 ? std::clamp(QPointF::dotProduct(ap, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = ap - u * ab;
    return std::sqrt(QPointF::dotProduct(d, d));
}

} // namespace

::testing::AssertionResult OnCurve(const QImage& img, qm::Color c, const std::function<double(int)>& row,
                                   int columns)
{
    // Half the two-pixel pen, half a pixel of rounding the points, and the pixel's own half diagonal.
    constexpr double Reach = 1.0 + 0.5 + 0.71;
    // Each column's own point is drawn through, so it has a pixel this near.
    constexpr double Through = 1.5;
    const auto rows = RowsOf(img, c);
    // The curve may run on beyond a narrower picture.
    const int shown = std::min(columns, img.width());
    for (int x = 0; x < shown; ++x) {
        const std::vector<int>& at = rows[std::size_t(x)];
        const double y = row(x);
        if (at.empty())
            return ::testing::AssertionFailure() << "no curve pixel in column " << x << " (expected row " << y << ")";
        bool through = false;
        for (int r : at) {
            double nearest = std::abs(r - y);
            // The distance is the least to any expected-curve segment from x - 3 up to x + 3. On a
            // steep stretch, where one column holds many pixels, these pixels still count as on
            // the curve.
            for (int u = std::max(0, x - 3); u < std::min(columns - 1, x + 3); ++u)
                nearest = std::min(nearest, DistanceToSegment(QPointF(x, r), QPointF(u, row(u)), QPointF(u + 1, row(u + 1))));
            if (nearest > Reach)
                return ::testing::AssertionFailure() << "column " << x << ": a curve pixel at row " << r << " lies "
                                                     << nearest << " px off the curve";
            // Besides lying near the curve, each column needs one pixel within 1.5 rows of its own
            // expected row.
            through = through || std::abs(r - y) <= Through;
        }
        if (!through)
            return ::testing::AssertionFailure() << "column " << x << " has no pixel near row " << y;
    }
    return ::testing::AssertionSuccess();
}

bool Blank(const QImage& img)
{
    // Blank means every pixel equals the top-left one, whatever that colour is.
    const QRgb bg = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != bg)
                return false;
    return true;
}

std::vector<double> Envelope(const std::vector<std::vector<int>>& rows, double centre, int halfWindow)
{
    const int n = int(rows.size());
    // reach holds each column's farthest curve pixel from centre, and a column with no curve pixel
    // keeps 0.
    std::vector<double> reach(rows.size(), 0.0), env(rows.size(), 0.0);
    for (int x = 0; x < n; ++x)
        for (int r : rows[std::size_t(x)])
            reach[std::size_t(x)] = std::max(reach[std::size_t(x)], std::abs(r - centre));
    // Each column takes the largest reach over 2 * halfWindow + 1 columns, cut short at the edges.
    // Example: halfWindow 3 covers x - 3 to x + 3.
    for (int x = 0; x < n; ++x)
        for (int u = std::max(0, x - halfWindow); u <= std::min(n - 1, x + halfWindow); ++u)
            env[std::size_t(x)] = std::max(env[std::size_t(x)], reach[std::size_t(u)]);
    return env;
}

std::vector<double> Midline(const std::vector<std::vector<int>>& rows, double centre)
{
    std::vector<double> mid(rows.size(), 0.0);
    for (std::size_t x = 0; x < rows.size(); ++x) {
        if (rows[x].empty())
            continue;
        const auto [lo, hi] = std::minmax_element(rows[x].begin(), rows[x].end());
        // The midpoint between the highest and lowest curve pixel, measured from centre. Columns
        // without pixels stay 0.
        mid[x] = (*lo + *hi) / 2.0 - centre;
    }
    return mid;
}

double BestShift(const std::vector<double>& a, const std::vector<double>& b, int maxShift)
{
    const int n = int(std::min(a.size(), b.size()));
    const auto misfit = [&](int s) {
        double sum = 0;
        int count = 0;
        // Compares b[x] with a[x - s] over their overlap, so a positive s means b is a moved
        // toward higher x. Example: with n = 10 and s = 2, x runs from 2 to 9, giving 8 pairs.
        for (int x = std::max(0, s); x < std::min(n, n + s); ++x) {
            const double d = b[std::size_t(x)] - a[std::size_t(x - s)];
            sum += d * d;
            ++count;
        }
        // A shift with no overlap gets the largest double, so it never wins.
        return count ? sum / count : std::numeric_limits<double>::max();
    };
    int best = -maxShift;
    for (int s = -maxShift; s <= maxShift; ++s)
        if (misfit(s) < misfit(best))
            best = s;
    // At either end of the range one neighbour is missing, so the whole shift is returned.
    if (best == -maxShift || best == maxShift)
        return best;
    // A parabola through the misfits around the best whole shift finds its fraction.
    const double m0 = misfit(best - 1), m1 = misfit(best), m2 = misfit(best + 1);
    const double curvature = m0 - 2 * m1 + m2;
    // Example: misfits 4, 1 and 2 give a curvature of 4 and best + 0.5 * 2 / 4, that is best +
    // 0.25. A flat or hollow fit keeps the whole shift.
    return curvature > 0 ? best + 0.5 * (m0 - m2) / curvature : best;
}
