#include "common/display.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/form.h"
#include "common/shared.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace qm {
namespace {

QSize& screenOverride()
{
    static QSize size;
    return size;
}

} // namespace

QSize ScreenSizePx()
{
    if (!screenOverride().isEmpty())
        return screenOverride();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {1024, 768};
}

void SetScreenSizeForTests(QSize size) { screenOverride() = size; }

void InitDisplay(Form& form)
{
    BookmanFlag = FontExists(QStringLiteral("Bookman Old Style")) ? 1 : -1;

    const QSize screen = ScreenSizePx();
    ScreenWidthPx = screen.width();
    ScreenHeightPx = screen.height();
    ScreenWidthTw = std::lround(Surface::ScaleX(ScreenWidthPx, ScalePixels, ScaleTwips));
    ScreenHeightTw = std::lround(Surface::ScaleY(ScreenHeightPx, ScalePixels, ScaleTwips));

    InitPalette();

    FormBackColor = 0xF0F0F0;
    ShadeColor = 0xDCDCDC;
    form.setBackColor(FormBackColor);
    // Every control takes the form's grey, except scroll bars, timers and text
    // boxes, which keep their own.
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (auto* r = dynamic_cast<Recolorable*>(w))
            r->setBackColor(FormBackColor);
    }

    PI = 4.0 * std::atan(1.0);
    LN10 = std::log(10.0);
    SupRaise = 0.25f;
    SupScale = 0.75f;
    SubDrop = 0.3f;
    SubScale = 0.85f;
    ExpDrop = 0.35f;
    SlowDraw = 1;
    FirstTime = 1;
}

namespace {

// Changing a window flag hides the window; show it again only if it was shown.
void setStaysOnTop(QWidget* w, bool on)
{
    const bool shown = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        w->show();
}

} // namespace

void SetTopmost(QWidget* w) { setStaysOnTop(w, true); }
void ClearTopmost(QWidget* w) { setStaysOnTop(w, false); }

} // namespace qm
