// The drawing surface: text advance, scales, XOR erasing and the pen.
#include "common/controls.h"
#include "tests/support/driver.h"
#include "common/surface.h"

#include <QImage>
#include <gtest/gtest.h>
#include <random>

using namespace qm;

namespace {

class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::FreshRun();
        host.resize(400, 300);
        pic = new Picture(&host, QStringLiteral("pic"));
        pic->setBorder(false);
        pic->resize(400, 300);
        s().BackColor = RGB(255, 255, 255);
        s().Cls();
    }
    Surface& s() { return pic->surface(); }

    QWidget host;
    Picture* pic = nullptr;
};

TEST_F(SurfaceTest, successivePrintsLieSideBySideWithoutAGap)
{
    const QString fonts[] = {QStringLiteral("メイリオ"), QStringLiteral("Times New Roman"),
                             QStringLiteral("Courier New"), QStringLiteral("Symbol")};
    for (const QString& font : fonts) {
        s().FontName = font;
        s().FontSize = 13.3;
        s().CurrentX = 10;
        s().CurrentY = 20;
        s().Print(QStringLiteral("入射"));
        const double afterFirst = s().CurrentX;
        s().Print(QStringLiteral("ab"));
        EXPECT_DOUBLE_EQ(afterFirst, 10 + s().TextWidth(QStringLiteral("入射"))) << font.toStdString();
        EXPECT_NEAR(s().CurrentX, 10 + s().TextWidth(QStringLiteral("入射ab")), 1e-9) << font.toStdString();
        EXPECT_EQ(s().CurrentY, 20) << "Print moves the pen along the line only";
    }
}

TEST_F(SurfaceTest, fontPropertiesReadBackExactlyAsSet)
{
    s().FontName = QStringLiteral("No Such Face");
    s().FontSize = 13.3;
    s().Print(QStringLiteral("x"));
    EXPECT_EQ(s().FontName, QStringLiteral("No Such Face"));
    EXPECT_DOUBLE_EQ(s().FontSize, 13.3);
    ASSERT_FALSE(s().runs().empty());
    EXPECT_EQ(s().runs().back().font, QStringLiteral("No Such Face"));
}

TEST_F(SurfaceTest, symbolFaceWritesGreekForLatinKeys)
{
    s().FontName = QStringLiteral("Symbol");
    s().Print(QStringLiteral("pY") + QChar(214));
    ASSERT_EQ(s().runs().size(), 1u);
    EXPECT_EQ(s().runs().back().text, QStringLiteral("πΨ√"));
}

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
    s().Scale(0, 0, 40, 30);   // ten pixels a unit
    EXPECT_NEAR(s().TextWidth(QStringLiteral("Hello")), wPx / 10, 1e-9);
    EXPECT_NEAR(s().TextHeight(QStringLiteral("A")), hPx / 10, 1e-9);
}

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
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-20, 420);
    for (const Case& c : cases) {
        s().BackColor = c.back;
        s().Cls();
        s().Line(0, 150, 400, 150, RGB(0, 255, 255));
        s().FontName = QStringLiteral("Arial");
        s().CurrentX = 30;
        s().CurrentY = 100;
        s().Print(QStringLiteral("Time: 100"));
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
        EXPECT_NE(s().image(), before);
        draw();
        EXPECT_EQ(s().image(), before) << "pen width " << c.width;
    }
}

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
