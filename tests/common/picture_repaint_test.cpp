// A framed picture on screen: what an animation's drawing repaints, and that the
// window then shows the frame and the drawing exactly.
#include "common/controls.h"
#include "tests/support/driver.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace qm;

namespace {

// Notes the rectangle of every paint event a widget receives.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* w) { w->installEventFilter(this); }
    std::vector<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
};

class PictureRepaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::FreshRun();
        host.resize(300, 200);
        pic = new Picture(&host, QStringLiteral("pic"));
        pic->setGeometry(20, 30, 240, 120);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        s().BackColor = RGB(255, 255, 255);
        s().Cls();
        settle();
    }
    Surface& s() { return pic->surface(); }

    // Showing a widget posts a chain of events (show, update request, paint);
    // a few rounds let all of them run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // One frame of an animation: the picture cleared and a wave drawn across it.
    void drawFrame(double phase)
    {
        s().Cls();
        s().Line(0, 58, 235, 58, RGB(0, 255, 255));
        s().DrawWidth = 2;
        s().PSet(0, 58 + 50 * std::sin(phase));
        for (int x = 1; x < 236; ++x)
            s().LineTo(x, 58 + 50 * std::sin(0.2 * x + phase), RGB(0, 0, 255));
        s().DrawWidth = 1;
    }

    // The picture as the window shows it: what was last sent to the screen.
    QImage onScreen()
    {
        const QPixmap shot = host.screen()->grabWindow(host.winId());
        return shot.toImage().copy(pic->geometry()).convertToFormat(QImage::Format_RGB32);
    }

    // The frame's colours: dark lines top and left, white bottom and right, grey between.
    static QRgb frameColour(int x, int y, int w, int h)
    {
        if (y == h - 1 || x == w - 1)
            return qRgb(255, 255, 255);
        if (x == 0 || y == 0)
            return qRgb(105, 105, 105);
        return qRgb(160, 160, 160);
    }

    void expectShownExactly(const char* when)
    {
        const QImage shown = onScreen();
        const QImage drawing = s().image().convertToFormat(QImage::Format_RGB32);
        const int w = pic->width(), h = pic->height();
        int wrongFrame = 0, wrongDrawing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb px = shown.pixel(x, y) | 0xFF000000;
                if (x >= 2 && y >= 2 && x < w - 2 && y < h - 2)
                    wrongDrawing += px != (drawing.pixel(x - 2, y - 2) | 0xFF000000);
                else
                    wrongFrame += px != frameColour(x, y, w, h);
            }
        EXPECT_EQ(wrongFrame, 0) << when;
        EXPECT_EQ(wrongDrawing, 0) << when;
    }

    QWidget host;
    Picture* pic = nullptr;
};

TEST_F(PictureRepaint, animationFramesRepaintTheDrawingAndLeaveTheFrameAsPainted)
{
    expectShownExactly("as first shown");
    PaintLog log(pic);
    for (int n = 0; n < 3; ++n) {
        drawFrame(0.3 * n);
        settle();
        expectShownExactly("after a frame");
    }
    ASSERT_FALSE(log.rects.empty());
    for (const QRect& r : log.rects)
        EXPECT_TRUE(pic->rect().adjusted(2, 2, -2, -2).contains(r)) << "a frame's repaint reached the border";
}

TEST_F(PictureRepaint, refreshShowsTheDrawingAtOnceWithinTheFrame)
{
    PaintLog log(pic);
    drawFrame(1.0);
    s().Refresh();
    ASSERT_FALSE(log.rects.empty()) << "Refresh repaints before returning";
    expectShownExactly("after Refresh");
}

TEST_F(PictureRepaint, exposingThePictureAgainPaintsItsFrame)
{
    drawFrame(0.5);
    settle();
    pic->hide();
    settle();
    pic->show();
    settle();
    expectShownExactly("shown again");
}

} // namespace
