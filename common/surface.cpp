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

Q_LOGGING_CATEGORY(lcPrint, "suite.print", QtWarningMsg)

namespace qm {
namespace {

constexpr int DotsPerMeter96 = 3780;   // 96 dots per inch: 15 twips a pixel
constexpr std::size_t KeptRuns = 4096;

QColor toQColor(Color c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QRgb toRgb(Color c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
}

Qt::PenStyle penStyle(int drawStyle)
{
    switch (drawStyle) {
    case DrawDash: return Qt::DashLine;
    case DrawDot: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case DrawInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

} // namespace

Surface::Surface(QWidget* owner, QString name)
    : owner_(owner), name_(std::move(name))
{
    resizePixels(1, 1, 1.0);
}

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
    const int w = std::max(1, owner_->width() - 2 * inset_), h = std::max(1, owner_->height() - 2 * inset_);
    // Every point drawn asks; the answer is nearly always the size the image was made for.
    if (QSize(w, h) == madeFor_)
        return;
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
    const auto perUnit = [](int mode) { return mode == ScaleTwips ? 15.0 : 1.0; };
    return v * perUnit(to) / perUnit(from);
}

double Surface::unitsPerPixelX() const { return width_ / (image_.width() / dpr_); }
double Surface::unitsPerPixelY() const { return height_ / (image_.height() / dpr_); }

QPointF Surface::toPixels(double x, double y) const
{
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
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void Surface::endPainter()
{
    flushPolyline();
    painter_.reset();
}

void Surface::applyPen(QPainter& p, Color c) const
{
    QPen pen(toQColor(c));
    pen.setWidth(std::max(1, DrawWidth));
    pen.setStyle(penStyle(DrawStyle));
    pen.setCapStyle(DrawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

void Surface::flushPolyline()
{
    if (pending_.size() < 2) {
        pending_.clear();
        return;
    }
    QPolygon points;
    points.swap(pending_);
    if (pendingWidth_ > 1 && pendingStyle_ == DrawSolid) {
        // Wide solid curves are what animations redraw in full every frame. Qt
        // would stroke each segment as a polygon; stamping the square pen along
        // each segment straight into the picture gives the same square-capped
        // pixels many times faster.
        painter_.reset();
        stampPolyline(points, toRgb(pendingColor_), pendingWidth_);
    } else {
        QPainter& p = painter();
        QPen pen(toQColor(pendingColor_));
        pen.setWidth(std::max(1, pendingWidth_));
        pen.setStyle(penStyle(pendingStyle_));
        pen.setCapStyle(pendingWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(points);
    }
    markDirty();
}

void Surface::markDirty()
{
    // Drawing hands back to model code here.
    ClearUpperVectorState();
    if (!dirty_ && owner_) {
        dirty_ = true;
        owner_->update(drawingArea());
    }
}

void Surface::segment(double x1, double y1, double x2, double y2, Color c)
{
    syncSize();
    if (c == PenColor)
        c = ForeColor;
    const QPoint a = toDevice(x1, y1), b = toDevice(x2, y2);
    CurrentX = x2;
    CurrentY = y2;
    if (DrawMode == DrawXorPen) {
        endPainter();
        xorSegment(a, b, c);
        markDirty();
        return;
    }
    const bool samePen = pendingColor_ == c && pendingWidth_ == DrawWidth && pendingStyle_ == DrawStyle;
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
    QRect r = QRect(a, b).normalized();
    QPainter& p = painter();
    if (filled) {
        p.fillRect(r, toQColor(c));
    } else {
        applyPen(p, c);
        p.drawRect(r);
    }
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
    if (DrawMode == DrawXorPen) {
        endPainter();
        xorPixel(a, c);
    } else {
        flushPolyline();
        QPainter& p = painter();
        applyPen(p, c);
        p.drawPoint(a);
    }
    markDirty();
}

void Surface::Circle(double x, double y, double r, Color c, double aspect)
{
    syncSize();
    if (c == PenColor)
        c = ForeColor;
    flushPolyline();
    double rx = std::abs(r / unitsPerPixelX()), ry = rx;
    if (aspect < 1.0)
        ry = rx * aspect;
    else if (aspect > 1.0)
        rx = ry / aspect;
    QPainter& p = painter();
    applyPen(p, c);
    if (FillStyle == 0)
        p.setBrush(toQColor(FillColor));
    p.drawEllipse(QPointF(toDevice(x, y)), rx, ry);
    p.setBrush(Qt::NoBrush);
    CurrentX = x;
    CurrentY = y;
    markDirty();
}

Color Surface::Point(double x, double y)
{
    syncSize();
    endPainter();
    const QPoint a = toDevice(x, y);
    const QPoint d(int(a.x() * dpr_), int(a.y() * dpr_));
    if (!image_.rect().contains(d))
        return -1;
    const QRgb v = image_.pixel(d);
    return RGB(qRed(v), qGreen(v), qBlue(v));
}

void Surface::xorPixel(QPoint p, Color c)
{
    const int w = std::max(1, int(std::lround(DrawWidth * dpr_)));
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
    const int lead = (w - 1) / 2;
    for (qsizetype i = 1; i < points.size(); ++i) {
        int x0 = int(points[i - 1].x() * dpr_), y0 = int(points[i - 1].y() * dpr_);
        const int x1 = int(points[i].x() * dpr_), y1 = int(points[i].y() * dpr_);
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        const bool inside = std::min(x0, x1) - lead >= 0 && std::max(x0, x1) - lead + w <= W
                            && std::min(y0, y1) - lead >= 0 && std::max(y0, y1) - lead + w <= H;
        if (inside) {
            QRgb* corner = rows + (y0 - lead) * stride + (x0 - lead);
            const qsizetype down = sy * stride;
            for (;;) {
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
void Surface::xorSegment(QPoint a, QPoint b, Color c)
{
    const int w = std::max(1, int(std::lround(DrawWidth * dpr_)));
    int x0 = int(a.x() * dpr_), y0 = int(a.y() * dpr_);
    const int x1 = int(b.x() * dpr_), y1 = int(b.y() * dpr_);
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    const QRgb bits = toRgb(c);
    const QRect bounds = image_.rect();
    std::vector<QPoint> stamped;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (w == 1) {
            if (bounds.contains(x0, y0))
                reinterpret_cast<QRgb*>(image_.scanLine(y0))[x0] ^= bits;
        } else {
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
        std::sort(stamped.begin(), stamped.end(), less);
        stamped.erase(std::unique(stamped.begin(), stamped.end()), stamped.end());
        for (QPoint p : stamped)
            reinterpret_cast<QRgb*>(image_.scanLine(p.y()))[p.x()] ^= bits;
    }
}

const QFont& Surface::currentFont()
{
    FontKey key{FontName, FontSize, FontBold, FontItalic};
    if (!metrics_ || !(key == fontKey_)) {
        fontKey_ = key;
        font_ = MakeFont(FontName, FontSize, FontBold, FontItalic);
        metrics_ = std::make_unique<QFontMetricsF>(font_, &image_);
        // The designed face's line, at the pixel size of this font's em.
        if (const auto designed = DesignedLineMetrics(FontName)) {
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
    const QPointF at = toPixels(CurrentX, CurrentY);
    const double advance = metrics_->horizontalAdvance(shown);
    if (std::abs(at.x()) < 1e6 && std::abs(at.y()) < 1e6) {
        QPainter& p = painter();
        if (!FontTransparent)
            p.fillRect(QRectF(at.x(), at.y(), advance, lineHeight_), toQColor(BackColor));
        p.setFont(font);
        p.setPen(toQColor(ForeColor));
        p.drawText(QPointF(at.x(), at.y() + ascent_), shown);
    }
    record(shown, at);
    if (newLine) {
        CurrentX = left_;
        CurrentY += lineHeight_ * unitsPerPixelY();
    } else {
        CurrentX += advance * unitsPerPixelX();
    }
    markDirty();
}

void Surface::record(const QString& text, QPointF px)
{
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
    if (runs_.size() > KeptRuns)
        runs_.pop_front();
}

void Surface::Cls()
{
    syncSize();
    pending_.clear();
    QPainter& p = painter();
    p.fillRect(QRectF(0, 0, image_.width() / dpr_, image_.height() / dpr_), toQColor(BackColor));
    CurrentX = CurrentY = 0;
    runs_.clear();
    markDirty();
}

void Surface::Refresh()
{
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
    if (!AutoRedraw) {
        flushPolyline();
        painter().fillRect(QRectF(0, 0, image_.width() / dpr_, image_.height() / dpr_), toQColor(BackColor));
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
    if (!image_.isNull() && image_.size() == device && dpr_ == devicePixelRatio) {
        madeFor_ = QSize(width, height);
        return;
    }
    QImage next(device, QImage::Format_RGB32);
    next.setDotsPerMeterX(DotsPerMeter96);
    next.setDotsPerMeterY(DotsPerMeter96);
    next.setDevicePixelRatio(devicePixelRatio);
    next.fill(toQColor(BackColor));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    madeFor_ = QSize(width, height);
    dpr_ = devicePixelRatio;
    metrics_.reset();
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
    p.drawImage(0, 0, image_);
    dirty_ = false;
}

} // namespace qm
