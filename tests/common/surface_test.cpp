// The drawing surface: text advance, scales, XOR erasing and the pen.
#include "common/controls.h"
#include "tests/support/driver.h"
#include "common/surface.h"

#include <QImage>
#include <gtest/gtest.h>
#include <random>

using namespace qm;

namespace {

// Each test gets a fresh run and a borderless Picture sized 400×300 inside its host widget,
// cleared to white. Several tests work out pixel rows and columns from those 400×300 figures and
// read white as "not drawn on".
class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::FreshRun();
        host.resize(400, 300);
        pic = new Picture(&host, QStringLiteral("pic"));
        pic->setBorder(false);
        pic->resize(400, 300);
        // BackColor is set before Cls so that the first clear fills the whole picture with white
        // instead of an earlier background.
        s().BackColor = RGB(255, 255, 255);
        s().Cls();
    }
    Surface& s() { return pic->surface(); }

    QWidget host;
    Picture* pic = nullptr;
};

// Printing must move CurrentX by exactly the TextWidth of the text printed. The check covers a CJK
// face, two Latin faces and Symbol.
TEST_F(SurfaceTest, successivePrintsLieSideBySideWithoutAGap)
{
    const QString fonts[] = {QStringLiteral("メイリオ"), QStringLiteral("Times New Roman"),
                             QStringLiteral("Courier New"), QStringLiteral("Symbol")};
    for (const QString& font : fonts) {
        s().FontName = font;
        // A fractional point size, so an advance rounded to whole pixels or points would show.
        s().FontSize = 13.3;
        s().CurrentX = 10;
        s().CurrentY = 20;
        s().Print(QStringLiteral("入射"));
        const double afterFirst = s().CurrentX;
        s().Print(QStringLiteral("ab"));
        EXPECT_DOUBLE_EQ(afterFirst, 10 + s().TextWidth(QStringLiteral("入射"))) << font.toStdString();
        // Two prints in a row must end where printing the joined text at once would end, so
        // nothing is lost or added at the seam. The 1e-9 allows for the summed doubles.
        EXPECT_NEAR(s().CurrentX, 10 + s().TextWidth(QStringLiteral("入射ab")), 1e-9) << font.toStdString();
        EXPECT_EQ(s().CurrentY, 20) << "Print moves the pen along the line only";
    }
}

// A face that does not exist must still read back as it was set, both on the property and in the
// recorded text run.
TEST_F(SurfaceTest, fontPropertiesReadBackExactlyAsSet)
{
    s().FontName = QStringLiteral("No Such Face");
    s().FontSize = 13.3;
    s().Print(QStringLiteral("x"));
    EXPECT_EQ(s().FontName, QStringLiteral("No Such Face"));
    EXPECT_DOUBLE_EQ(s().FontSize, 13.3);
    // ASSERT stops the test here, so back() is never called on an empty runs().
    ASSERT_FALSE(s().runs().empty());
    EXPECT_EQ(s().runs().back().font, QStringLiteral("No Such Face"));
}

// Under the Symbol face, one Print of "pY" followed by char 214 is recorded as a single run
// holding π, Ψ and √.
TEST_F(SurfaceTest, symbolFaceWritesGreekForLatinKeys)
{
    s().FontName = QStringLiteral("Symbol");
    s().Print(QStringLiteral("pY") + QChar(214));
    ASSERT_EQ(s().runs().size(), 1u);
    EXPECT_EQ(s().runs().back().text, QStringLiteral("πΨ√"));
}

// Scale(0, 10, 10, 0) gives 40 pixels per unit across 400 pixels and 30 per unit upward over 300
// pixels. LineStep from (5, 2) with step (0, 3) ends at y = 5. Pixel column 200 is x = 5 and row
// 200 is y = 3.33, which lies on the segment. Row 120 is y = 6, above its end, so it stays white.
TEST_F(SurfaceTest, stepGoesUpwardsWhenTheScaleGrowsUpwards)
{
    s().Scale(0, 10, 10, 0);
    s().LineStep(5, 2, 0, 3, RGB(255, 0, 0));
    EXPECT_DOUBLE_EQ(s().CurrentY, 5.0);
    const QImage img = s().image();
    const int x = 200;
    // y = 2 is low on the picture, y = 5 higher up: the segment lies between.
    EXPECT_EQ(img.pixelColor(x, 300 - 2 * 30 - 40), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(x, 300 - 6 * 30), QColor(255, 255, 255));
}

TEST_F(SurfaceTest, textExtentsAreInTheSurfaceUnits)
{
    const double wPx = s().TextWidth(QStringLiteral("Hello"));
    const double hPx = s().TextHeight(QStringLiteral("A"));
    // With 10 pixels per unit, extents measured under the default scale must come out ten times
    // smaller.
    s().Scale(0, 0, 40, 30);   // ten pixels a unit
    EXPECT_NEAR(s().TextWidth(QStringLiteral("Hello")), wPx / 10, 1e-9);
    EXPECT_NEAR(s().TextHeight(QStringLiteral("A")), hPx / 10, 1e-9);
}

// Cls must fill with the current BackColor, put the pen back at (0, 0) and drop every recorded
// text run.
TEST_F(SurfaceTest, clsFillsWithTheBackColourAndPutsThePenAtTheOrigin)
{
    s().Line(0, 0, 100, 100);
    s().BackColor = RGB(10, 20, 30);
    s().Cls();
    EXPECT_EQ(s().CurrentX, 0);
    EXPECT_EQ(s().CurrentY, 0);
    EXPECT_EQ(s().Point(50, 50), RGB(10, 20, 30));
    EXPECT_TRUE(s().runs().empty());
}

TEST_F(SurfaceTest, filledBoxAndPointAgree)
{
    s().Box(10, 10, 20, 20, RGB(0, 128, 0), true);
    EXPECT_EQ(s().Point(15, 15), RGB(0, 128, 0));
    EXPECT_EQ(s().Point(25, 15), RGB(255, 255, 255));
}

// PSet places the pen, and each LineTo starts from the pen and leaves it at its own end point, so
// the two segments form an L.
TEST_F(SurfaceTest, lineToContinuesFromThePen)
{
    s().PSet(10, 10, RGB(0, 0, 255));
    s().LineTo(50, 10, RGB(0, 0, 255));
    s().LineTo(50, 40, RGB(0, 0, 255));
    EXPECT_EQ(s().Point(30, 10), RGB(0, 0, 255));
    EXPECT_EQ(s().Point(50, 25), RGB(0, 0, 255));
    EXPECT_EQ(s().CurrentX, 50);
    EXPECT_EQ(s().CurrentY, 40);
}

// A curve drawn twice with the XOR pen leaves the picture exactly as it was,
// whatever the pen width, the background or the shape of the curve.
TEST_F(SurfaceTest, drawingACurveTwiceWithTheXorPenRestoresEveryPixel)
{
    struct Case { int width; Color back; };
    const Case cases[] = {{1, RGB(255, 255, 255)}, {2, RGB(64, 64, 96)}, {3, RGB(0, 0, 0)}};
    // A fixed seed makes the jitter and the stray last point the same on every run, so a failure
    // can be reproduced.
    std::mt19937 rng(7);
    // The range reaches past the 400×300 picture on every side, so the last point may lie off the
    // picture and its segment is clipped.
    std::uniform_real_distribution<double> coord(-20, 420);
    for (const Case& c : cases) {
        s().BackColor = c.back;
        s().Cls();
        // The line and the text put non-background pixels under the curve, so XOR is tested over
        // mixed content and not only over the plain background.
        s().Line(0, 150, 400, 150, RGB(0, 255, 255));
        s().FontName = QStringLiteral("Arial");
        s().CurrentX = 30;
        s().CurrentY = 100;
        s().Print(QStringLiteral("Time: 100"));
        // copy() takes a deep copy, so drawing afterwards cannot change the snapshot.
        const QImage before = s().image().copy();
        std::vector<QPointF> pts;
        for (int i = 0; i < 300; ++i)
            pts.emplace_back(i * 1.4, 150 + 100 * std::sin(i * 0.07) + coord(rng) * 0.02);
        pts.emplace_back(coord(rng), coord(rng));
        const auto draw = [&] {
            s().DrawMode = DrawXorPen;
            s().DrawWidth = c.width;
            s().PSet(pts[0].x(), pts[0].y(), RGB(191, 191, 96));
            for (std::size_t i = 1; i < pts.size(); ++i)
                s().LineTo(pts[i].x(), pts[i].y(), RGB(191, 191, 96));
        };
        draw();
        // The first pass must change something, otherwise the restore check below would pass
        // trivially.
        EXPECT_NE(s().image(), before);
        draw();
        EXPECT_EQ(s().image(), before) << "pen width " << c.width;
    }
}

// Consecutive segments share their end pixel. If both segments drew it under XOR, it would flip
// back and leave a hole. x % 7 makes jumps of up to 6 rows between columns.
TEST_F(SurfaceTest, xorCurveOfOnePixelHasNoHolesWhereSegmentsMeet)
{
    s().BackColor = RGB(64, 64, 96);
    s().Cls();
    s().DrawMode = DrawXorPen;
    s().PSet(10, 100, RGB(191, 191, 96));
    for (int x = 11; x <= 300; ++x)
        s().LineTo(x, 100 + (x % 7), RGB(191, 191, 96));
    // Every column the curve passes through shows it in yellow.
    const QImage img = s().image();
    for (int x = 11; x < 300; ++x) {
        bool seen = false;
        for (int y = 95; y < 110; ++y)
            seen = seen || img.pixelColor(x, y) == QColor(255, 255, 0);
        EXPECT_TRUE(seen) << "column " << x;
    }
}

// A wide solid curve is the square pen set down at every point of each
// segment's line, end points included, cut off at the picture's edges: the same
// pixels whether the segment lies inside the picture or runs off it, at every
// screen scale, with points on half pixels rounded away from zero.
TEST_F(SurfaceTest, wideCurveIsTheSquarePenSetDownAlongEachSegment)
{
    // The reference works independently of the surface. The pen covers w = max(1,
    // round(width·dpr)) device pixels and lead = (w − 1) / 2. For example, width 2 at dpr 1.5
    // gives w = 3 and lead 1, so the square covers x−1..x+1; width 2 at dpr 1 gives w = 2 and lead
    // 0, so it covers x..x+1. Pixels outside the image are skipped one by one, so segments that
    // run off an edge still paint their in-picture part.
    const auto reference = [](QImage& img, const std::vector<QPoint>& pts, int width, double dpr, QRgb bits) {
        const int w = std::max(1, int(std::lround(width * dpr))), lead = (w - 1) / 2;
        const auto stamp = [&](int x, int y) {
            for (int yy = y - lead; yy < y - lead + w; ++yy)
                for (int xx = x - lead; xx < x - lead + w; ++xx)
                    if (img.rect().contains(xx, yy))
                        img.setPixel(xx, yy, bits);
        };
        for (std::size_t i = 1; i < pts.size(); ++i) {
            // The unit points were already rounded half away from zero (−10.5 becomes −11, 2.5
            // becomes 3). Here int() then truncates the product with dpr, for example 3 × 1.5 =
            // 4.5 becomes 4.
            const QPoint a(int(pts[i - 1].x() * dpr), int(pts[i - 1].y() * dpr));
            const QPoint b(int(pts[i].x() * dpr), int(pts[i].y() * dpr));
            // Bresenham takes n steps from a to b. The 2n+1 bound is only a cap; the break on
            // reaching b is what ends the loop.
            const int n = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
            // Bresenham's line through its own error term, kept apart from the surface's.
            int x = a.x(), y = a.y();
            const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
            // dy is negative. A step moves x when 2·err ≥ dy and moves y when 2·err ≤ dx, and
            // moves both for a diagonal step.
            int err = dx + dy;
            for (int k = 0; k <= 2 * n + 1; ++k) {
                stamp(x, y);
                if (x == b.x() && y == b.y())
                    break;
                const int e2 = 2 * err;
                if (e2 >= dy) { err += dy; x += a.x() < b.x() ? 1 : -1; }
                if (e2 <= dx) { err += dx; y += a.y() < b.y() ? 1 : -1; }
            }
        }
    };
    struct Case { int width; double dpr; };
    const Case cases[] = {{2, 1.0}, {3, 1.0}, {4, 1.0}, {2, 1.5}, {2, 2.0}, {3, 2.0}};
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> wander(-30, 30);
    for (const Case& c : cases) {
        // ScalePixels is set, so the reference can map unit coordinates to device pixels by
        // multiplying by dpr.
        s().resizePixels(400, 300, c.dpr);
        s().setScaleMode(ScalePixels);
        s().Cls();
        // Steep and shallow stretches, a run off every edge, and points on half pixels.
        std::vector<QPointF> pts{{-10.5, 150.5}, {2.5, -2.5}};
        for (int i = 0; i < 400; ++i)
            pts.emplace_back(i - 5 + (i % 3) * 0.5, 150 + 160 * std::sin(i * 0.09) + wander(rng));
        // (399.5, 299.5) rounds to (400, 300), just outside the picture, and (380, 310) lies below
        // it.
        pts.emplace_back(399.5, 299.5);
        pts.emplace_back(380, 310);
        std::vector<QPoint> device;
        for (QPointF p : pts)
            device.emplace_back(int(std::lround(p.x())), int(std::lround(p.y())));
        QImage expected = s().image().copy();
        // Only the RGB bits are compared, here and below, so the alpha of the image format plays
        // no part.
        reference(expected, device, c.width, c.dpr, qRgb(0, 0, 255) & 0xFFFFFF);
        s().DrawWidth = c.width;
        // The first point lies off the picture, so the dot set there draws nothing.
        s().PSet(pts[0].x(), pts[0].y(), RGB(0, 0, 255));
        for (std::size_t i = 1; i < pts.size(); ++i)
            s().LineTo(pts[i].x(), pts[i].y(), RGB(0, 0, 255));
        s().DrawWidth = 1;
        const QImage drawn = s().image();
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += (drawn.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differing, 0) << "pen width " << c.width << " at scale " << c.dpr;
    }
}

// FontGuard must restore name, size, bold and italic, and PenGuard must restore ForeColor,
// DrawWidth and DrawMode when the block ends. C++ destroys them in reverse order, PenGuard first.
TEST_F(SurfaceTest, guardsPutTheFontAndPenBack)
{
    s().FontName = QStringLiteral("Arial");
    s().FontSize = 12;
    s().ForeColor = RGB(1, 2, 3);
    {
        FontGuard f(s());
        PenGuard p(s());
        s().FontName = QStringLiteral("Symbol");
        s().FontSize = 30;
        s().FontBold = s().FontItalic = true;
        s().ForeColor = RGB(9, 9, 9);
        s().DrawWidth = 4;
        s().DrawMode = DrawXorPen;
    }
    EXPECT_EQ(s().FontName, QStringLiteral("Arial"));
    EXPECT_EQ(s().FontSize, 12);
    EXPECT_FALSE(s().FontBold);
    EXPECT_FALSE(s().FontItalic);
    EXPECT_EQ(s().ForeColor, RGB(1, 2, 3));
    EXPECT_EQ(s().DrawWidth, 1);
    EXPECT_EQ(s().DrawMode, DrawCopyPen);
}

// Under Scale(0, 1, 1, 0) these coordinates map far beyond any pixel range. The test has no
// expectation other than reaching SUCCEED.
TEST_F(SurfaceTest, farOffCoordinatesAreDrawnWithoutHarm)
{
    s().Scale(0, 1, 1, 0);
    s().Line(-1e300, 1e300, 1e300, -1e300);
    s().PSet(1e308, -1e308);
    s().CurrentX = 1e200;
    s().Print(QStringLiteral("x"));
    SUCCEED();
}

} // namespace
