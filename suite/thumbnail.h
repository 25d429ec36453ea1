#pragma once
// The pictures on the cards: screenshots cut to the window they show and made small.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace suite {

// The part of a screenshot that shows its window: rows and columns at the edges
// that are all black, the empty screen around the window, are left out. A
// picture that is black throughout keeps its whole rectangle.
QRect ContentRect(const QImage& image);

// The first of `folders` that holds `fileName`, as a path; empty when none does.
QString FindPicture(const QString& fileName, const QStringList& folders);

// The picture at `path` cut to its content and scaled to fit inside `box`,
// keeping its shape; a null image when it cannot be read.
QImage LoadThumbnail(const QString& path, QSize box);

} // namespace suite
