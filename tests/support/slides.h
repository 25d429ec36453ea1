#pragma once
// What the slide keys give, as a test reads it: the picture compared with the
// window, and the save dialog answered as a student answers it.
#include <QImage>
#include <QString>

class QFileDialog;

namespace qmtest {

// The mean difference per colour channel (0 … 255) between `dense`, smoothly
// reduced to `shown`'s size, and `shown`: antialiased edges and text differ a
// little, a wrong or shifted picture a lot.
double MeanDifference(const QImage& dense, const QImage& shown);

// The save dialog open in front, if any.
QFileDialog* SaveDialog();

// Goes to the file's folder, types its name and presses Save.
void SaveAs(QFileDialog* dialog, const QString& file);

} // namespace qmtest
