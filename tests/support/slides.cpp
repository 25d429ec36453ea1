/*
 * Helpers for slide tests: comparing a densely drawn image with the shown one, and finding and
 * filling in the visible save dialog.
 */
#include "tests/support/slides.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <cmath>
#include <cstdlib>

namespace qmtest {

double MeanDifference(const QImage& dense, const QImage& shown)
{
    // The dense image is scaled to the shown size first, so the two are compared pixel for pixel.
    const QImage a = dense.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage b = shown.convertToFormat(QImage::Format_RGB32);
    // A size mismatch or an empty shown image gives 255, the largest mean there is.
    if (a.size() != b.size() || b.isNull())
        return 255.0;
    double sum = 0;
    for (int y = 0; y < b.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            sum += std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x]))
                 + std::abs(qBlue(ra[x]) - qBlue(rb[x]));
    }
    // Mean absolute difference per channel, from 0 for equal images to 255; one of four pixels off
    // by 30 in red only gives 30 / 12 = 2.5.
    return sum / (3.0 * b.width() * b.height());
}

QFileDialog* SaveDialog()
{
    // Returns the first visible file dialog among the top-level windows, or null when none is
    // shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

void SaveAs(QFileDialog* dialog, const QString& file)
{
    const QFileInfo info(file);
    dialog->setDirectory(info.absolutePath());
    // The name box has the focus, and selectFile leaves a focused box alone.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name)
        name->setText(info.fileName());
    static_cast<QDialog*>(dialog)->accept();
}

} // namespace qmtest
