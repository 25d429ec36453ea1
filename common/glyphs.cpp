#include "common/glyphs.h"

#include "common/fonts.h"
#include "common/surface.h"

#include <QFontMetricsF>
#include <QImage>

namespace qm {
namespace {

// The current font measured as the surface measures it: on a 96-dots-per-inch image.
QFontMetricsF Metrics(const Surface& s)
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return QFontMetricsF(MakeFont(s.FontName, s.FontSize, s.FontBold, s.FontItalic), &device);
}

} // namespace

double Ascent(Surface& s)
{
    const QFontMetricsF m = Metrics(s);
    return m.ascent() * s.TextHeight(QStringLiteral("A")) / m.height();
}

QRectF InkBox(Surface& s, const QString& text)
{
    const QFontMetricsF m = Metrics(s);
    const QString shown = IsSymbolFont(s.FontName) ? SymbolToUnicode(text) : text;
    const QString zero = QStringLiteral("0");   // the same in every face, the Symbol face included
    const double perPixelX = s.TextWidth(zero) / m.horizontalAdvance(zero);
    const double perPixelY = s.TextHeight(zero) / m.height();
    const QRectF ink = m.tightBoundingRect(shown);
    return {ink.left() * perPixelX, (m.ascent() + ink.top()) * perPixelY, ink.width() * perPixelX,
            ink.height() * perPixelY};
}

} // namespace qm
