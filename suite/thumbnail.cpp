/*
 * Turns screenshots into card pictures. FindPicture takes the file from the first folder that
 * holds it, ContentRect trims all-black rows and columns at the edges, and LoadThumbnail scales
 * what remains into a box, keeping its shape.
 */
#include "suite/thumbnail.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace suite {
namespace {

// Screenshots store no transparency; the alpha byte says nothing here.
bool Black(QRgb c) { return (c & 0xffffff) == 0; }

bool RowBlack(const QImage& image, int y, int left, int right)
{
    // Reads the row as QRgb values, which holds only for 32-bit formats; ContentRect converts to
    // RGB32 before calling.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = left; x <= right; ++x)
        if (!Black(line[x]))
            return false;
    return true;
}

bool ColumnBlack(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        if (!Black(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]))
            return false;
    return true;
}

} // namespace

QRect ContentRect(const QImage& source)
{
    if (source.isNull())
        return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    int top = 0, bottom = image.height() - 1, left = 0, right = image.width() - 1;
    while (top <= bottom && RowBlack(image, top, left, right))
        ++top;
    // An all-black picture keeps its whole rectangle. Past this point row `top` holds a non-black
    // pixel, so the loops below each stop at the latest there, and none of them runs out of
    // bounds.
    if (top > bottom)
        return image.rect();
    while (RowBlack(image, bottom, left, right))
        --bottom;
    while (ColumnBlack(image, left, top, bottom))
        ++left;
    while (ColumnBlack(image, right, top, bottom))
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QString FindPicture(const QString& fileName, const QStringList& folders)
{
    if (fileName.isEmpty())
        return {};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QImage LoadThumbnail(const QString& path, QSize box)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull() || box.isEmpty())
        return {};
    // An empty box also gives a null image, like a picture that cannot be read.
    return image.copy(ContentRect(image)).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace suite
