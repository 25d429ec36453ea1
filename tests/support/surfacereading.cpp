/*
 * Reads a drawn surface back for tests: its run texts, the image pixel under a user-scale point,
 * and where and how often a colour appears, comparing red, green and blue with alpha masked off.
 */
#include "tests/support/surfacereading.h"

#include <cmath>

namespace qmtest {

namespace {

// Red is taken from the lowest byte of a qm::Color and blue from the third.
QRgb RgbOf(qm::Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF; }

} // namespace

QStringList Texts(const qm::Surface& s)
{
    QStringList texts;
    for (const qm::TextRun& r : s.runs())
        texts << r.text;
    return texts;
}

QPoint PixelOf(qm::Surface& s, double x, double y)
{
    const QImage& img = s.image();
    const double w = img.width() / img.devicePixelRatio(), h = img.height() / img.devicePixelRatio();
    // floor sends points left of or above the scale to negative pixels instead of rounding them
    // toward zero.
    return {static_cast<int>(std::floor((x - s.ScaleLeft()) / s.ScaleWidth() * w)),
            static_cast<int>(std::floor((y - s.ScaleTop()) / s.ScaleHeight() * h))};
}

bool ColourNear(const QImage& img, QPoint p, qm::Color c, int reach)
{
    const QRgb want = RgbOf(c);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.rect().contains(q) && (img.pixel(q) & 0xFFFFFF) == want)
                return true;
        }
    return false;
}

int CountColour(const QImage& img, qm::Color c)
{
    const QRgb want = RgbOf(c);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == want;
    return n;
}

} // namespace qmtest
