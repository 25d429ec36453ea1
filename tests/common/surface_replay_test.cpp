// A picture drawn again at another pixel density (for slides and the projector
// sizes): the same drawing, device pixels proportionally more.
#include "common/projectorsize.h"
#include "common/surface.h"

#include <QImage>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace qm;

namespace {

struct Drawing {
    const char* name;
    std::function<void(Surface&)> draw;
};

void curve(Surface& s, int width, int style, int mode)
{
    s.DrawWidth = width;
    s.DrawStyle = style;
    s.DrawMode = mode;
    s.PSet(5, 60, RGB(200, 0, 0));
    for (int x = 6; x < 190; x += 3)
        s.LineTo(x, 60 + 30 * std::sin(x * 0.05), RGB(200, 0, 0));
    s.DrawMode = DrawCopyPen;
}

const Drawing drawings[] = {
    {"thin curve", [](Surface& s) { curve(s, 1, DrawSolid, DrawCopyPen); }},
    {"wide stamped curve", [](Surface& s) { curve(s, 3, DrawSolid, DrawCopyPen); }},
    {"dashed curve", [](Surface& s) { curve(s, 1, DrawDash, DrawCopyPen); }},
    {"xor curves over a box",
     [](Surface& s) {
         s.Box(20, 20, 120, 80, RGB(0, 90, 0), true);
         curve(s, 1, DrawSolid, DrawXorPen);
         curve(s, 2, DrawSolid, DrawXorPen);
     }},
    {"boxes, points and circles",
     [](Surface& s) {
         s.Box(10, 10, 60, 40, RGB(0, 0, 255));
         s.PSet(100, 20, RGB(0, 0, 0));
         s.FillStyle = 0;
         s.FillColor = RGB(255, 200, 0);
         s.Circle(140, 50, 25, RGB(0, 0, 0));
         s.Circle(60, 70, 20, RGB(0, 128, 0), 0.5);
     }},
    {"text, transparent and opaque",
     [](Surface& s) {
         s.FontName = QStringLiteral("Times New Roman");
         s.FontSize = 12;
         s.CurrentX = 8;
         s.CurrentY = 8;
         s.Print(QStringLiteral("E = k²/2  入射"), true);
         s.FontTransparent = false;
         s.BackColor = RGB(255, 255, 160);
         s.Print(QStringLiteral("T = 0.25"));
     }},
    {"cleared, then drawn",
     [](Surface& s) {
         curve(s, 2, DrawSolid, DrawCopyPen);
         s.BackColor = RGB(40, 40, 60);
         s.Cls();
         curve(s, 1, DrawSolid, DrawCopyPen);
     }},
    {"enlarged after drawing",
     [](Surface& s) {
         curve(s, 1, DrawSolid, DrawCopyPen);
         s.BackColor = RGB(230, 230, 255);
         s.resizePixels(260, 130, s.image().devicePixelRatio());
         s.Line(0, 120, 259, 0, RGB(0, 0, 0));
     }},
};


} // namespace

// The replay is what lets a slide be sharp: it must give exactly the pixels that
// drawing at that density from the start gives.
TEST(SurfaceReplay, drawingAgainAtAnyDensityGivesThePixelsOfDrawingThereFromTheStart)
{
    for (const Drawing& d : drawings) {
        Surface once(nullptr, QStringLiteral("once")), twice(nullptr, QStringLiteral("twice"));
        once.resizePixels(200, 100, 1.0);
        twice.resizePixels(200, 100, 2.0);
        for (Surface* s : {&once, &twice}) {
            s->Cls();
            d.draw(*s);
        }
        EXPECT_TRUE(once.imageAt(1.0) == once.image()) << d.name << " at its own density";
        const QImage dense = once.imageAt(2.0);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0) << d.name;
        EXPECT_TRUE(dense == twice.image()) << d.name << " at twice the density";
    }
}

// A film drawn on for minutes without clearing keeps no endless list of steps:
// its slide is the picture enlarged smoothly, still in the right place.
TEST(SurfaceReplay, aFilmTooLongToReplayIsEnlargedInstead)
{
    Surface s(nullptr, QStringLiteral("film"));
    s.resizePixels(200, 100, 1.0);
    s.Cls();
    s.Box(0, 0, 99, 99, RGB(255, 0, 0), true);
    s.DrawMode = DrawXorPen;
    for (int i = 0; i < 150000; ++i)
        s.PSet(150, 50, RGB(0, 255, 255));
    const QImage dense = s.imageAt(2.0);
    ASSERT_EQ(dense.size(), QSize(400, 200));
    EXPECT_EQ(dense.pixelColor(100, 100), QColor(255, 0, 0));
    EXPECT_EQ(dense.pixelColor(300, 100), QColor(255, 255, 255)) << "an even number of XOR dots leaves no trace";
    s.DrawMode = DrawCopyPen;
    s.Cls();
    s.Line(0, 50, 199, 50, RGB(0, 0, 0));
    const QImage again = s.imageAt(2.0);
    Surface fresh(nullptr, QStringLiteral("fresh"));
    fresh.resizePixels(200, 100, 2.0);
    fresh.Cls();
    fresh.Line(0, 50, 199, 50, RGB(0, 0, 0));
    EXPECT_TRUE(again == fresh.image()) << "a clear starts the replay afresh";
}

// On a projector at 200 % a curve must read from the back of the room: every pen
// is proportionally thicker in device pixels, the fast stamped and XOR ones too.
TEST(SurfaceReplay, penWidthsGrowWithTheDevicePixelRatio)
{
    struct Case { int width; int mode; qreal dpr; int devicePixels; };
    const Case cases[] = {
        {1, DrawCopyPen, 2.0, 2}, {1, DrawXorPen, 2.0, 2}, {2, DrawCopyPen, 2.0, 4},
        {3, DrawCopyPen, 2.0, 6}, {2, DrawXorPen, 2.0, 4}, {1, DrawCopyPen, 1.0, 1},
        {3, DrawCopyPen, 1.5, 5},
    };
    for (const Case& c : cases) {
        Surface s(nullptr, QStringLiteral("pic"));
        s.resizePixels(200, 100, c.dpr);
        s.Cls();
        s.DrawWidth = c.width;
        s.DrawMode = c.mode;
        // Black on white, the XOR pen through white.
        const Color pen = c.mode == DrawXorPen ? RGB(255, 255, 255) : RGB(0, 0, 0);
        s.PSet(10, 50, pen);
        s.LineTo(190, 50, pen);
        const QImage& img = s.image();
        int rows = 0;
        for (int y = 0; y < img.height(); ++y)
            rows += img.pixelColor(int(100 * c.dpr), y) == QColor(0, 0, 0);
        EXPECT_EQ(rows, c.devicePixels) << "width " << c.width << " mode " << c.mode << " at " << c.dpr;
    }
}

TEST(ProjectorSize, onlyTheListedSizesScaleEverythingElseIsTheDesignedSize)
{
    struct Case { const char* value; double scale; };
    const Case cases[] = {{"100", 1.0}, {"150", 1.5}, {"200", 2.0}, {nullptr, 1.0}, {"", 1.0},
                          {"300", 1.0}, {"2", 1.0},   {"200 ", 1.0}, {"-200", 1.0}, {"150%", 1.0}};
    for (const Case& c : cases)
        EXPECT_EQ(ProjectorScale(c.value), c.scale) << (c.value ? c.value : "(none)");
}
