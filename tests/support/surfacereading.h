#pragma once
// Reading what a picture shows: the texts printed on it, the pixel of a point in
// its user scale, and its colours.
#include "common/math/colors.h"
#include "common/surface.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

namespace qmtest {

// The texts of the runs printed since the surface was last cleared.
QStringList Texts(const qm::Surface& s);
// The pixel of a point in the surface's user scale.
QPoint PixelOf(qm::Surface& s, double x, double y);
// True when a pixel of colour c lies within `reach` pixels of p.
bool ColourNear(const QImage& img, QPoint p, qm::Color c, int reach = 2);
// Pixels of colour c in the image.
int CountColour(const QImage& img, qm::Color c);

} // namespace qmtest
