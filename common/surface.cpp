/*
 * Keeps each picture's drawing as an image in logical pixels at the widget's device pixel ratio,
 * plus a log of the drawing steps since the last fill of the whole picture. Every drawing call
 * maps user-scale coordinates to whole logical pixels, builds a step, paints it and logs it
 * through draw(); consecutive segments with one pen are held in pending_ and painted as one
 * polyline when anything else draws or the image is read. markDirty schedules one widget update
 * until paintOn clears dirty_. When the picture is shown on a denser device, imageAt replays the
 * log at that density, or scales the pixels when the log was dropped.
 */
#include "common/surface.h"

#include "common/math/vectorstate.h"

#include "common/fonts.h"

#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

// The last argument makes warnings the default minimum, so the qCInfo lines in record stay silent
// unless the category is enabled.
Q_LOGGING_CATEGORY(lcPrint, "suite.print", QtWarningMsg)

namespace qm {
namespace {

constexpr int DotsPerMeter96 = 3780;   // 96 dots per inch: 15 twips a pixel
constexpr std::size_t KeptRuns = 4096;
// About ten megabytes of drawing steps: every picture that is cleared between
// frames stays far below it; a film drawn on without clearing may pass it.
constexpr std::size_t LoggedSteps = 1u << 17;

QColor toQColor(Color c)
{
    // Color holds red in its low byte, then green, then blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QRgb toRgb(Color c)
{
    // The alpha byte is masked off so that XOR with these bits leaves each pixel's alpha as it
    // was.
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
}

Qt::PenStyle penStyle(int drawStyle)
{
    switch (drawStyle) {
    case DrawDash: return Qt::DashLine;
    case DrawDot: return Qt::DotLine;
    // The numeric styles 3 and 4 have no named constant; any style not listed draws solid.
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case DrawInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

void setPen(QPainter& p, Color c, int width, int style)
{
    QPen pen(toQColor(c));
    pen.setWidth(std::max(1, width));
    pen.setStyle(penStyle(style));
    // One-pixel pens get square caps and wider ones round caps; widths below 1 are drawn as 1.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

QImage blankImage(QSize device, qreal devicePixelRatio, Color back)
{
    QImage img(device, QImage::Format_RGB32);
    // The dots-per-meter setting fixes the image's logical DPI, which currentFont uses to turn a
    // point size into pixels.
    img.setDotsPerMeterX(DotsPerMeter96);
    img.setDotsPerMeterY(DotsPerMeter96);
    img.setDevicePixelRatio(devicePixelRatio);
    img.fill(toQColor(back));
    return img;
}

} // namespace

Surface::Surface(QWidget* owner, QString name)
    : owner_(owner), name_(std::move(name))
{
    // A 1×1 image from the start means image_ is never null, so every size and scale getter
    // divides by a nonzero width; the first syncSize replaces it with the widget's size.
    resizePixels(1, 1, 1.0);
}

// The painter must end before image_ is destroyed; ending it also paints a pending polyline.
Surface::~Surface() { endPainter(); }

void Surface::setInset(int inset)
{
    inset_ = inset;
    syncSize();
}

// Qt holds back the resize events of a hidden widget; the programs read a
// picture's size before its window is shown, so the drawing follows the widget.
void Surface::syncSize()
{
    if (!owner_)
        return;
    // The drawing never drops below 1×1, even for a widget narrower than twice the inset.
    const int w = std::max(1, owner_->width() - 2 * inset_), h = std::max(1, owner_->height() - 2 * inset_);
    // Every point drawn asks; the answer is nearly always the size the image was made for.
    if (QSize(w, h) == madeFor_)
        return;
    // A change in logical size that leaves the device pixel size the same does not resize the
    // image.
    if (int(std::ceil(w * dpr_)) != image_.width() || int(std::ceil(h * dpr_)) != image_.height())
        resizePixels(w, h, dpr_);
}

// Only the drawing changes when it is drawn on: a frame around it stays as it
// was painted, and is not painted again each time an animation redraws.
QRect Surface::drawingArea() const
{
    return owner_ ? owner_->rect().adjusted(inset_, inset_, -inset_, -inset_) : QRect();
}

void Surface::setScaleMode(int mode)
{
    syncSize();
    scaleMode_ = mode;
    const double w = image_.width() / dpr_, h = image_.height() / dpr_;
    // Twips give 15 units a pixel; for example, a picture 400 pixels wide reads back a ScaleWidth
    // of 6000 in twips and 400 in pixels. Any other mode keeps the current scale.
    const double k = mode == ScaleTwips ? 15.0 : 1.0;
    if (mode == ScaleTwips || mode == ScalePixels) {
        left_ = top_ = 0;
        width_ = w * k;
        height_ = h * k;
    }
}

void Surface::Scale(double x1, double y1, double x2, double y2)
{
    syncSize();
    // A reversed range flips an axis: Scale(0, 10, 10, 0) sets top 10 and height -10, so y = 10
    // maps to the top edge and y = 0 to the bottom.
    setScale(x1, y1, x2 - x1, y2 - y1);
}

void Surface::setScale(double left, double top, double width, double height)
{
    scaleMode_ = ScaleUser;
    left_ = left;
    top_ = top;
    // A zero extent would divide by zero in every mapping; the old platform
    // refused it, so keep the previous extent instead.
    if (width != 0)
        width_ = width;
    if (height != 0)
        height_ = height;
}

double Surface::ScaleX(double v, int from, int to)
{
    // Only twips differ from one unit per pixel, so converting between any other two modes returns
    // v unchanged.
    const auto perUnit = [](int mode) { return mode == ScaleTwips ? 15.0 : 1.0; };
    return v * perUnit(to) / perUnit(from);
}

// Negative for a flipped scale, which mirrors the mapping in toPixels.
double Surface::unitsPerPixelX() const { return width_ / (image_.width() / dpr_); }
double Surface::unitsPerPixelY() const { return height_ / (image_.height() / dpr_); }

QPointF Surface::toPixels(double x, double y) const
{
    // The result is in logical pixels and is not rounded; Print uses it to place text at
    // fractional positions.
    return {(x - left_) / unitsPerPixelX(), (y - top_) / unitsPerPixelY()};
}

namespace {

// std::lround (halves away from zero) for |v| <= 1e6, without the library call
// that a curve of a thousand points a frame would pay twice a point: the
// fraction left by truncation is exact at this size.
int roundHalfAway(double v)
{
    int i = int(v);
    const double fraction = v - i;
    // For example, 2.5 truncates to 2 with fraction 0.5 and becomes 3; -2.5 truncates to -2 with
    // fraction -0.5 and becomes -3.
    if (fraction >= 0.5)
        ++i;
    else if (fraction <= -0.5)
        --i;
    return i;
}

} // namespace

QPoint Surface::toDevice(double x, double y) const
{
    const QPointF p = toPixels(x, y);
    // Far-off and undefined points land far outside the picture, so that the
    // conversion to whole pixels stays defined.
    const auto round = [](double v) { return std::isfinite(v) ? roundHalfAway(std::clamp(v, -1e6, 1e6)) : -1000000; };
    return {round(p.x()), round(p.y())};
}

QPainter& Surface::painter()
{
    if (!painter_) {
        // Made on first use and bound to image_; anything that resizes, reads or replaces the
        // image ends it first.
        painter_ = std::make_unique<QPainter>(&image_);
        // Shapes are drawn without antialiasing so their pixels match the stamped and XORed pixels
        // exactly; only text is smoothed.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void Surface::endPainter()
{
    // The pending curve is painted before the painter ends, so every caller that reads image_
    // through endPainter sees the curve.
    flushPolyline();
    painter_.reset();
}

void Surface::flushPolyline()
{
    // A single point is no line and is dropped.
    if (pending_.size() < 2) {
        pending_.clear();
        return;
    }
    QPolygon points;
    // The swap leaves pending_ empty for the next curve.
    points.swap(pending_);
    draw(PolylineOp{std::move(points), pendingColor_, pendingWidth_, pendingStyle_});
    markDirty();
}

void Surface::draw(DrawOp op)
{
    paint(op);
    // The whole picture in logical pixels; the FillOp from fillAll always covers it, so Cls resets
    // the log to that one fill.
    const QRectF whole(0, 0, image_.width() / dpr_, image_.height() / dpr_);
    const auto* fill = std::get_if<FillOp>(&op);
    const auto* box = std::get_if<BoxOp>(&op);
    if ((fill && fill->rect.contains(whole)) || (box && box->filled && QRectF(box->rect).contains(whole))) {
        log_.clear();
        logComplete_ = true;
    }
    if (!logComplete_)
        return;
    // Once dropped, the log stays incomplete until the next fill of the whole picture, and imageAt
    // then scales the pixels instead.
    if (log_.size() >= LoggedSteps) {
        log_ = {};
        logComplete_ = false;
        return;
    }
    log_.push_back(std::move(op));
}

// The pixels of one step on the current image at its density.
void Surface::paint(const DrawOp& op)
{
    if (const auto* f = std::get_if<FillOp>(&op)) {
        painter().fillRect(f->rect, toQColor(f->color));
    } else if (const auto* l = std::get_if<PolylineOp>(&op)) {
        if (l->width > 1 && l->style == DrawSolid) {
            // Wide solid curves are what animations redraw in full every frame.
            // Qt would stroke each segment as a polygon; stamping the square pen
            // along each segment straight into the picture gives the same
            // square-capped pixels many times faster.
            painter_.reset();
            stampPolyline(l->points, toRgb(l->color), l->width);
        } else {
            QPainter& p = painter();
            setPen(p, l->color, l->width, l->style);
            p.drawPolyline(l->points);
        }
    } else if (const auto* x = std::get_if<XorOp>(&op)) {
        // XOR needs the pixels as they are, so painting through a QPainter ends before the bits
        // are toggled.
        painter_.reset();
        if (x->dot)
            xorPixel(x->a, x->color, x->width);
        else
            xorSegment(x->a, x->b, x->color, x->width);
    } else if (const auto* b = std::get_if<BoxOp>(&op)) {
        QPainter& p = painter();
        if (b->filled) {
            p.fillRect(b->rect, toQColor(b->color));
        } else {
            setPen(p, b->color, b->width, b->style);
            p.drawRect(b->rect);
        }
    } else if (const auto* d = std::get_if<DotOp>(&op)) {
        QPainter& p = painter();
        setPen(p, d->color, d->width, d->style);
        p.drawPoint(d->at);
    } else if (const auto* e = std::get_if<EllipseOp>(&op)) {
        QPainter& p = painter();
        setPen(p, e->color, e->width, e->style);
        if (e->filled)
            p.setBrush(toQColor(e->fill));
        // The brush is set only for this ellipse and reset straight after, so later shapes stay
        // unfilled.
        p.drawEllipse(e->centre, e->rx, e->ry);
        p.setBrush(Qt::NoBrush);
    } else if (const auto* t = std::get_if<TextOp>(&op)) {
        QPainter& p = painter();
        // An opaque run first fills its advance × line-height box with BackColor.
        if (t->opaque)
            p.fillRect(t->back, toQColor(t->backColor));
        p.setFont(t->font);
        p.setPen(toQColor(t->color));
        p.drawText(t->baseline, t->text);
    }
}

void Surface::fillAll(Color c)
{
    // Covering the whole picture is what makes draw() start the log afresh.
    draw(FillOp{QRectF(0, 0, image_.width() / dpr_, image_.height() / dpr_), c});
}

void Surface::markDirty()
{
    // Drawing hands back to model code here.
    ClearUpperVectorState();
    // Only the first step after a repaint asks for an update; paintOn clears dirty_.
    if (!dirty_ && owner_) {
        dirty_ = true;
        owner_->update(drawingArea());
    }
}

void Surface::segment(double x1, double y1, double x2, double y2, Color c)
{
    syncSize();
    // PenColor (-1) means no colour was given, so ForeColor is used.
    if (c == PenColor)
        c = ForeColor;
    const QPoint a = toDevice(x1, y1), b = toDevice(x2, y2);
    // The current point moves to the end before any drawing, on the XOR path too.
    CurrentX = x2;
    CurrentY = y2;
    if (DrawMode == DrawXorPen) {
        // An XOR step toggles the pixels as they are now, so the pending curve must be painted
        // first.
        endPainter();
        draw(XorOp{a, b, c, DrawWidth, false});
        markDirty();
        return;
    }
    const bool samePen = pendingColor_ == c && pendingWidth_ == DrawWidth && pendingStyle_ == DrawStyle;
    // A segment extends the curve when the pen is unchanged and it starts where the curve ends:
    // Line(0,0)-(10,0) and then LineTo(10,10) make one three-point polyline.
    if (!pending_.isEmpty() && samePen && pending_.last() == a) {
        pending_.append(b);
    } else {
        flushPolyline();
        pendingColor_ = c;
        pendingWidth_ = DrawWidth;
        pendingStyle_ = DrawStyle;
        pending_ << a << b;
    }
    // A curve still growing shows at the next repaint, which draws it first.
    markDirty();
}

void Surface::Line(double x1, double y1, double x2, double y2, Color c) { segment(x1, y1, x2, y2, c); }
void Surface::LineTo(double x2, double y2, Color c) { segment(CurrentX, CurrentY, x2, y2, c); }
void Surface::LineStep(double x1, double y1, double dx, double dy, Color c)
{
    segment(x1, y1, x1 + dx, y1 + dy, c);
}

void Surface::Box(double x1, double y1, double x2, double y2, Color c, bool filled)
{
    syncSize();
    if (c == PenColor)
        c = ForeColor;
    flushPolyline();
    const QPoint a = toDevice(x1, y1), b = toDevice(x2, y2);
    // Both corners are rounded to whole pixels first, and normalized() lets either corner come
    // first.
    draw(BoxOp{QRect(a, b).normalized(), c, DrawWidth, DrawStyle, filled});
    CurrentX = x2;
    CurrentY = y2;
    markDirty();
}

void Surface::PSet(double x, double y, Color c)
{
    syncSize();
    if (c == PenColor)
        c = ForeColor;
    const QPoint a = toDevice(x, y);
    CurrentX = x;
    CurrentY = y;
    // An XOR dot toggles a square of DrawWidth pixels through xorPixel; xorSegment would toggle
    // nothing, since a segment's end point is left out.
    if (DrawMode == DrawXorPen) {
        endPainter();
        draw(XorOp{a, a, c, DrawWidth, true});
    } else {
        flushPolyline();
        draw(DotOp{a, c, DrawWidth, DrawStyle});
    }
    markDirty();
}

void Surface::Circle(double x, double y, double r, Color c, double aspect)
{
    syncSize();
    if (c == PenColor)
        c = ForeColor;
    flushPolyline();
    // The radius is measured on the X scale only. With an aspect below 1 the vertical radius
    // shrinks, above 1 the horizontal one: r = 100 units at 10 units a pixel with aspect 0.5 gives
    // rx 10 and ry 5.
    double rx = std::abs(r / unitsPerPixelX()), ry = rx;
    if (aspect < 1.0)
        ry = rx * aspect;
    else if (aspect > 1.0)
        rx = ry / aspect;
    // The ellipse is filled with FillColor only when FillStyle is 0; its centre is rounded to a
    // whole pixel.
    draw(EllipseOp{QPointF(toDevice(x, y)), rx, ry, c, DrawWidth, DrawStyle, FillStyle == 0, FillColor});
    CurrentX = x;
    CurrentY = y;
    markDirty();
}

Color Surface::Point(double x, double y)
{
    syncSize();
    // Ending the painter paints the pending curve, so a point just drawn can be read back.
    endPainter();
    const QPoint a = toDevice(x, y);
    // The logical pixel is scaled to the image's device pixels by truncation.
    const QPoint d(int(a.x() * dpr_), int(a.y() * dpr_));
    if (!image_.rect().contains(d))
        return -1;
    const QRgb v = image_.pixel(d);
    return RGB(qRed(v), qGreen(v), qBlue(v));
}

void Surface::xorPixel(QPoint p, Color c, int width)
{
    const int w = std::max(1, int(std::lround(width * dpr_)));
    // The square of w device pixels is centred on the point, with the extra pixel of an even width
    // on the right and below; it is clipped to the image.
    const int x0 = int(p.x() * dpr_) - (w - 1) / 2, y0 = int(p.y() * dpr_) - (w - 1) / 2;
    const QRgb bits = toRgb(c);
    for (int y = std::max(0, y0); y < std::min(image_.height(), y0 + w); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = std::max(0, x0); x < std::min(image_.width(), x0 + w); ++x)
            row[x] ^= bits;
    }
}

// The square pen's corner walks each segment's Bresenham line, end points
// included. The setup is the polyline's, not each segment's: a curve of a
// thousand points is drawn many times a second.
void Surface::stampPolyline(const QPolygon& points, QRgb bits, int width)
{
    const int w = std::max(1, int(std::lround(width * dpr_)));
    const int W = image_.width(), H = image_.height();
    auto* const rows = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    // lead centres the square on the line: w = 3 gives lead 1 and stamps x0-1 to x0+1.
    const int lead = (w - 1) / 2;
    for (qsizetype i = 1; i < points.size(); ++i) {
        int x0 = int(points[i - 1].x() * dpr_), y0 = int(points[i - 1].y() * dpr_);
        const int x1 = int(points[i].x() * dpr_), y1 = int(points[i].y() * dpr_);
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        // Bresenham's error term, with dy kept negative so both steps compare against e2 alike.
        int err = dx + dy;
        // When every stamp of the segment lies inside the image, the walk below moves a raw
        // pointer with no per-pixel bounds checks.
        const bool inside = std::min(x0, x1) - lead >= 0 && std::max(x0, x1) - lead + w <= W
                            && std::min(y0, y1) - lead >= 0 && std::max(y0, y1) - lead + w <= H;
        if (inside) {
            QRgb* corner = rows + (y0 - lead) * stride + (x0 - lead);
            const qsizetype down = sy * stride;
            for (;;) {
                // The common two-pixel pen is written out without the inner loops.
                if (w == 2) {
                    corner[0] = corner[1] = bits;
                    corner[stride] = corner[stride + 1] = bits;
                } else {
                    for (int r = 0; r < w; ++r)
                        std::fill_n(corner + r * stride, w, bits);
                }
                if (x0 == x1 && y0 == y1)
                    break;
                const int e2 = 2 * err;
                if (e2 >= dy) { err += dy; x0 += sx; corner += sx; }
                if (e2 <= dx) { err += dx; y0 += sy; corner += down; }
            }
            // The clipped walk below runs only for segments that reach beyond an edge.
            continue;
        }
        for (;;) {
            for (int yy = std::max(0, y0 - lead); yy < std::min(H, y0 - lead + w); ++yy)
                for (int xx = std::max(0, x0 - lead); xx < std::min(W, x0 - lead + w); ++xx)
                    rows[yy * stride + xx] = bits;
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
    }
}

// The segment's pixels are toggled once each, and its end point is left out, so
// that a curve drawn segment by segment has no holes where segments meet and
// drawing it a second time restores every pixel.
void Surface::xorSegment(QPoint a, QPoint b, Color c, int width)
{
    const int w = std::max(1, int(std::lround(width * dpr_)));
    int x0 = int(a.x() * dpr_), y0 = int(a.y() * dpr_);
    const int x1 = int(b.x() * dpr_), y1 = int(b.y() * dpr_);
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    const QRgb bits = toRgb(c);
    const QRect bounds = image_.rect();
    std::vector<QPoint> stamped;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        // A one-pixel pen never overlaps itself along the line, so its pixels are toggled at once.
        if (w == 1) {
            if (bounds.contains(x0, y0))
                reinterpret_cast<QRgb*>(image_.scanLine(y0))[x0] ^= bits;
        } else {
            // Wider squares overlap from one step to the next, so their pixels are collected and
            // each is toggled only once after sorting.
            for (int yy = y0 - (w - 1) / 2; yy < y0 - (w - 1) / 2 + w; ++yy)
                for (int xx = x0 - (w - 1) / 2; xx < x0 - (w - 1) / 2 + w; ++xx)
                    if (bounds.contains(xx, yy))
                        stamped.emplace_back(xx, yy);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    if (!stamped.empty()) {
        const auto less = [](QPoint p, QPoint q) { return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x(); };
        // Sorting by row then column puts duplicates side by side for unique().
        std::sort(stamped.begin(), stamped.end(), less);
        stamped.erase(std::unique(stamped.begin(), stamped.end()), stamped.end());
        for (QPoint p : stamped)
            reinterpret_cast<QRgb*>(image_.scanLine(p.y()))[p.x()] ^= bits;
    }
}

const QFont& Surface::currentFont()
{
    FontKey key{FontName, FontSize, FontBold, FontItalic};
    // The font and its metrics are rebuilt only when the font properties change or resizePixels
    // dropped the metrics.
    if (!metrics_ || !(key == fontKey_)) {
        fontKey_ = key;
        font_ = MakeFont(FontName, FontSize, FontBold, FontItalic);
        metrics_ = std::make_unique<QFontMetricsF>(font_, &image_);
        // The designed face's line, at the pixel size of this font's em.
        if (const auto designed = DesignedLineMetrics(FontName)) {
            // Points to pixels at the image's DPI: at 96 DPI a 9-point font has an em of 12
            // pixels.
            const double em = font_.pointSizeF() * image_.logicalDpiY() / 72.0;
            ascent_ = designed->ascent * em;
            lineHeight_ = (designed->ascent + designed->descent) * em;
        } else {
            ascent_ = metrics_->ascent();
            lineHeight_ = metrics_->height();
        }
    }
    return font_;
}

const QFontMetricsF& Surface::metrics()
{
    currentFont();
    return *metrics_;
}

double Surface::TextWidth(const QString& text)
{
    syncSize();
    const QString shown = IsSymbolFont(FontName) ? SymbolToUnicode(text) : text;
    return metrics().horizontalAdvance(shown) * unitsPerPixelX();
}

// The text is not used: every string's height is one line of the current font.
double Surface::TextHeight(const QString&)
{
    syncSize();
    currentFont();
    return lineHeight_ * unitsPerPixelY();
}

void Surface::Print(const QString& text, bool newLine)
{
    syncSize();
    flushPolyline();
    const QString shown = IsSymbolFont(FontName) ? SymbolToUnicode(text) : text;
    const QFont& font = currentFont();
    // The text's top-left is the current point; the baseline is ascent_ below it.
    const QPointF at = toPixels(CurrentX, CurrentY);
    const double advance = metrics_->horizontalAdvance(shown);
    // Text more than a million pixels off is not drawn, though it is still recorded and still
    // moves the current point.
    if (std::abs(at.x()) < 1e6 && std::abs(at.y()) < 1e6)
        draw(TextOp{QPointF(at.x(), at.y() + ascent_), shown, font, ForeColor, !FontTransparent,
                    QRectF(at.x(), at.y(), advance, lineHeight_), BackColor});
    record(shown, at);
    if (newLine) {
        // A new line returns to the scale's left edge and moves down one line height in scale
        // units.
        CurrentX = left_;
        CurrentY += lineHeight_ * unitsPerPixelY();
    } else {
        CurrentX += advance * unitsPerPixelX();
    }
    markDirty();
}

void Surface::record(const QString& text, QPointF px)
{
    // Non-finite positions become -1000000, which also marks a run whose ink box is not measured.
    const auto whole = [](double v) { return std::isfinite(v) ? int(std::lround(std::clamp(v, -1e6, 1e6))) : -1000000; };
    TextRun run{text, CurrentX, CurrentY, whole(px.x()), whole(px.y()), QRect(),
                FontName, FontSize, FontBold, FontItalic, ForeColor};
    if (run.px > -1000000 && run.py > -1000000)
        run.ink = metrics().tightBoundingRect(text).translated(px.x(), px.y() + ascent_).toAlignedRect();
    qCInfo(lcPrint).noquote() << "surface=" + name_ << "x=" + QString::number(run.px)
                              << "y=" + QString::number(run.py) << "font=" + run.font
                              << "size=" + QString::number(run.size) << "bold=" + QString::number(run.bold)
                              << "italic=" + QString::number(run.italic) << "text=" + text;
    runs_.push_back(std::move(run));
    // Only the newest KeptRuns runs are kept, the oldest going first.
    if (runs_.size() > KeptRuns)
        runs_.pop_front();
}

void Surface::Cls()
{
    syncSize();
    // A curve still pending is discarded, not drawn, since the fill would cover it anyway.
    pending_.clear();
    fillAll(BackColor);
    CurrentX = CurrentY = 0;
    runs_.clear();
    markDirty();
}

void Surface::Refresh()
{
    // Without AutoRedraw the picture is cleared and redrawn through onPaint before it is shown.
    if (!AutoRedraw && onPaint)
        firePaint();
    endPainter();
    if (owner_)
        owner_->repaint(drawingArea());
}

void Surface::firePaint()
{
    syncSize();
    if (!onPaint)
        return;
    // With AutoRedraw the Paint handler draws over the picture as it stands.
    if (!AutoRedraw) {
        flushPolyline();
        fillAll(BackColor);
    }
    onPaint();
}

void Surface::resizePixels(int width, int height, qreal devicePixelRatio)
{
    width = std::max(1, width);
    height = std::max(1, height);
    devicePixelRatio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    endPainter();
    const QSize device(int(std::ceil(width * devicePixelRatio)), int(std::ceil(height * devicePixelRatio)));
    // Same device size and ratio: the pixels and the log stay, and only the recorded logical size
    // changes.
    if (!image_.isNull() && image_.size() == device && dpr_ == devicePixelRatio) {
        madeFor_ = QSize(width, height);
        return;
    }
    QImage next = blankImage(device, devicePixelRatio, BackColor);
    const QSizeF kept = image_.isNull() ? QSizeF() : QSizeF(image_.width() / dpr_, image_.height() / dpr_);
    if (!image_.isNull()) {
        QPainter p(&next);
        // The old drawing is copied into the top-left of the new image; the rest keeps the
        // background.
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    madeFor_ = QSize(width, height);
    // What lies beyond the drawing kept is the background, in a replay too.
    const QSizeF now(device.width() / devicePixelRatio, device.height() / devicePixelRatio);
    if (kept.isEmpty()) {
        log_ = {FillOp{QRectF(QPointF(), now), BackColor}};
        logComplete_ = true;
    } else if (logComplete_) {
        // Two fills cover the strips right of and below the old drawing; growing from 100×50 to
        // 150×80 fills from x = 100 and from y = 50 over the full size, clipped to the image.
        log_.push_back(FillOp{QRectF(kept.width(), 0, now.width(), now.height()), BackColor});
        log_.push_back(FillOp{QRectF(0, kept.height(), now.width(), now.height()), BackColor});
    }
    dpr_ = devicePixelRatio;
    // The image's DPI may have changed, so the font metrics are measured again.
    metrics_.reset();
    // Twips and pixel scales follow the new size; a user scale keeps its extents, so its units
    // stretch with the picture.
    if (scaleMode_ != ScaleUser)
        setScaleMode(scaleMode_);
    markDirty();
}

const QImage& Surface::image()
{
    syncSize();
    endPainter();
    return image_;
}

void Surface::paintOn(QPainter& p)
{
    syncSize();
    endPainter();
    // The device transform's horizontal scale is the target's device pixels a logical pixel.
    const qreal density = p.deviceTransform().m11();
    // The small margin keeps rounding noise from replaying onto a device of the same density.
    if (density > dpr_ * 1.001)
        p.drawImage(0, 0, imageAt(density));
    else
        p.drawImage(0, 0, image_);
    dirty_ = false;
}

QImage Surface::imageAt(qreal density)
{
    syncSize();
    endPainter();
    const QSizeF logical(image_.width() / dpr_, image_.height() / dpr_);
    const QSize device(int(std::ceil(logical.width() * density)), int(std::ceil(logical.height() * density)));
    if (!logComplete_) {
        // Without a complete log the pixels can only be scaled, so lines and text come out soft.
        QImage scaled = image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(density);
        return scaled;
    }
    // The steps draw on image_ at dpr_: lend them the new image for the replay.
    QImage replay = blankImage(device, density, BackColor);
    // Swapping lets paint() draw into the new image at the new density without another code path;
    // swapping back restores both.
    std::swap(image_, replay);
    std::swap(dpr_, density);
    for (const DrawOp& op : log_)
        paint(op);
    // The painter made during the replay is bound to the borrowed image and must end before the
    // swap back.
    painter_.reset();
    std::swap(image_, replay);
    std::swap(dpr_, density);
    return replay;
}

} // namespace qm
