#pragma once
// Comparing a picture taken for a slide with what the window shows.
#include <QImage>

namespace qmtest {

// The mean difference per colour channel (0 … 255) between `dense`, smoothly
// reduced to `shown`'s size, and `shown`: antialiased edges and text differ a
// little, a wrong or shifted picture a lot.
double MeanDifference(const QImage& dense, const QImage& shown);

} // namespace qmtest
