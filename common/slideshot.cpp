/*
 * Paints one window, and the program's Form windows that overlap it, into a single image at the
 * given density. The main window is rendered first over its palette's window colour. Each other
 * visible Form is then drawn at its offset from the main window's top-left, and the active modal
 * widget, when it is a Form, is drawn last.
 */
#include "common/slideshot.h"

#include "common/form.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace qm {

QImage SlideShot(QWidget* window, qreal density)
{
    const QSize size = window->size();
    // Sizes are rounded up: a width of 301 at density 2.5 needs 753 device pixels.
    QImage shot(int(std::ceil(size.width() * density)), int(std::ceil(size.height() * density)),
                QImage::Format_RGB32);
    shot.setDevicePixelRatio(density);
    shot.fill(window->palette().window().color());
    QPainter p(&shot);
    window->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The window in front last: an open modal dialog covers the others.
    QWidget* front = QApplication::activeModalWidget();
    std::vector<QWidget*> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w != front && w->isVisible() && dynamic_cast<Form*>(w))
            others.push_back(w);
    if (front && front != window && front->isVisible() && dynamic_cast<Form*>(front))
        others.push_back(front);
    const QPoint origin = window->mapToGlobal(QPoint());
    for (QWidget* w : others) {
        const QPoint at = w->mapToGlobal(QPoint()) - origin;
        // Windows lying wholly outside the main window's rectangle are skipped.
        if (!QRect(at, w->size()).intersects(window->rect()))
            continue;
        p.save();
        p.translate(at);
        w->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        p.restore();
    }
    return shot;
}

} // namespace qm
