#pragma once
// A retained drawing surface with a pen, a current font, colours and a user scale,
// as every picture and form of the programs draws on.
#include "common/math/colors.h"

#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QFontMetricsF;
class QPainter;
class QWidget;

namespace qm {

// One text run as printed, for tests and the `suite.print` log.
struct TextRun {
    QString text;
    double x = 0, y = 0;      // CurrentX, CurrentY in the surface's units
    int px = 0, py = 0;       // top-left in logical pixels
    QRect ink;                // the glyphs' tight box in logical pixels
    QString font;             // the name asked for
    double size = 0;
    bool bold = false, italic = false;
    Color color = 0;
};

enum ScaleModes { ScaleUser = 0, ScaleTwips = 1, ScalePixels = 3 };
enum DrawModes { DrawXorPen = 7, DrawCopyPen = 13 };
enum DrawStyles { DrawSolid = 0, DrawDash = 1, DrawDot = 2, DrawInvisible = 5 };
constexpr Color PenColor = -1;   // "no colour given": use ForeColor

class Surface {
public:
    Surface(QWidget* owner, QString name);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Properties, read back exactly as set.
    QString FontName = QStringLiteral("メイリオ");
    double FontSize = 9.0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontTransparent = true;
    Color ForeColor = 0;
    Color BackColor = 0xFFFFFF;
    Color FillColor = 0;
    int FillStyle = 1;            // 0 filled, 1 transparent
    int DrawWidth = 1;
    int DrawStyle = DrawSolid;
    int DrawMode = DrawCopyPen;
    bool AutoRedraw = false;
    double CurrentX = 0, CurrentY = 0;

    // Scale.
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    void Scale(double x1, double y1, double x2, double y2);
    void setScale(double left, double top, double width, double height);
    double ScaleLeft() { syncSize(); return left_; }
    double ScaleTop() { syncSize(); return top_; }
    double ScaleWidth() { syncSize(); return width_; }
    double ScaleHeight() { syncSize(); return height_; }
    // Converts a width (ScaleX) or height (ScaleY) between pixels and twips.
    static double ScaleX(double v, int from, int to);
    static double ScaleY(double v, int from, int to) { return ScaleX(v, from, to); }

    // Drawing.
    void Cls();
    void Line(double x1, double y1, double x2, double y2, Color c = PenColor);
    void LineTo(double x2, double y2, Color c = PenColor);
    void LineStep(double x1, double y1, double dx, double dy, Color c = PenColor);
    void Box(double x1, double y1, double x2, double y2, Color c = PenColor, bool filled = false);
    void PSet(double x, double y, Color c = PenColor);
    void Circle(double x, double y, double r, Color c = PenColor, double aspect = 1.0);
    Color Point(double x, double y);
    void Print(const QString& text, bool newLine = false);
    double TextWidth(const QString& text);
    double TextHeight(const QString& text);

    // Shows the drawing at once; a surface without AutoRedraw first repaints
    // itself through its Paint handler.
    void Refresh();
    std::function<void()> onPaint;   // the surface's Paint event

    // For the owning widget: the drawing is the widget less `inset` pixels on
    // every side, and follows the widget's size even while it is hidden.
    void setInset(int inset);
    void resizePixels(int width, int height, qreal devicePixelRatio);
    void firePaint();
    // The part of the owning widget, in its logical pixels, that the drawing covers.
    QRect drawingArea() const;
    const QImage& image();
    // Draws the picture at (0, 0); onto a denser device (a picture grabbed for a
    // slide) the drawing is replayed at that density, so lines and text stay sharp.
    void paintOn(QPainter& p);
    // The picture drawn again at `density` device pixels a logical pixel.
    QImage imageAt(qreal density);
    QString name() const { return name_; }

    // What was printed since the last Cls (the newest few thousand runs).
    const std::deque<TextRun>& runs() const { return runs_; }
    void clearRuns() { runs_.clear(); }

private:
    // One drawing step in logical pixels, kept to draw again at another density.
    struct FillOp { QRectF rect; Color color; };
    struct PolylineOp { QPolygon points; Color color; int width, style; };
    struct XorOp { QPoint a, b; Color color; int width; bool dot; };
    struct BoxOp { QRect rect; Color color; int width, style; bool filled; };
    struct DotOp { QPoint at; Color color; int width, style; };
    struct EllipseOp { QPointF centre; double rx, ry; Color color; int width, style; bool filled; Color fill; };
    struct TextOp { QPointF baseline; QString text; QFont font; Color color; bool opaque; QRectF back; Color backColor; };
    using DrawOp = std::variant<FillOp, PolylineOp, XorOp, BoxOp, DotOp, EllipseOp, TextOp>;

    void draw(DrawOp op);
    void paint(const DrawOp& op);
    void fillAll(Color c);

    void syncSize();
    QPointF toPixels(double x, double y) const;
    QPoint toDevice(double x, double y) const;
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;
    QPainter& painter();
    void endPainter();
    void flushPolyline();
    void stampPolyline(const QPolygon& points, QRgb bits, int width);
    void xorSegment(QPoint a, QPoint b, Color c, int width);
    void xorPixel(QPoint p, Color c, int width);
    void segment(double x1, double y1, double x2, double y2, Color c);
    void markDirty();
    const QFont& currentFont();
    const QFontMetricsF& metrics();
    void record(const QString& text, QPointF px);

    QWidget* owner_;
    QString name_;
    QImage image_;
    QSize madeFor_;           // the logical size image_ was made for
    qreal dpr_ = 1.0;
    int inset_ = 0;
    std::unique_ptr<QPainter> painter_;
    int scaleMode_ = ScalePixels;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;

    // Consecutive segments with one pen are drawn as one polyline.
    QPolygon pending_;
    Color pendingColor_ = 0;
    int pendingWidth_ = 1, pendingStyle_ = 0;

    struct FontKey {
        QString name; double size; bool bold, italic;
        bool operator==(const FontKey&) const = default;
    };
    FontKey fontKey_{};
    QFont font_;
    std::unique_ptr<QFontMetricsF> metrics_;
    double ascent_ = 0, lineHeight_ = 0;   // pixels: the designed face's line where known

    bool dirty_ = false;
    std::deque<TextRun> runs_;

    // Every step since the picture was last filled whole; once too long to keep,
    // the picture is scaled instead of replayed.
    std::vector<DrawOp> log_;
    bool logComplete_ = true;
};

// Keeps a surface's font, size, bold and italic as found, whatever a routine changes.
class FontGuard {
public:
    explicit FontGuard(Surface& s)
        : s_(s), name_(s.FontName), size_(s.FontSize), bold_(s.FontBold), italic_(s.FontItalic) {}
    ~FontGuard()
    {
        s_.FontName = name_;
        s_.FontSize = size_;
        s_.FontBold = bold_;
        s_.FontItalic = italic_;
    }
    FontGuard(const FontGuard&) = delete;
    FontGuard& operator=(const FontGuard&) = delete;

private:
    Surface& s_;
    QString name_;
    double size_;
    bool bold_, italic_;
};

// Keeps a surface's pen (colour, width, style, mode) as found.
class PenGuard {
public:
    explicit PenGuard(Surface& s)
        : s_(s), color_(s.ForeColor), width_(s.DrawWidth), style_(s.DrawStyle), mode_(s.DrawMode) {}
    ~PenGuard()
    {
        s_.ForeColor = color_;
        s_.DrawWidth = width_;
        s_.DrawStyle = style_;
        s_.DrawMode = mode_;
    }
    PenGuard(const PenGuard&) = delete;
    PenGuard& operator=(const PenGuard&) = delete;

private:
    Surface& s_;
    Color color_;
    int width_, style_, mode_;
};

} // namespace qm
