#include "common/display.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/form.h"
#include "common/shared.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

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

void KeepOutOfTaskbar(QWidget* w)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE"), skip = atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    const xcb_window_t window = xcb_window_t(w->winId());
    // Before the window is mapped the state is a property, which Qt keeps when it
    // adds its own states; once mapped, the window manager is asked by message.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = state;
    ev.data.data32[0] = 1;   // add
    ev.data.data32[1] = skip;
    ev.data.data32[3] = 1;   // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

void SetTopmost(QWidget* w) { setStaysOnTop(w, true); }
void ClearTopmost(QWidget* w) { setStaysOnTop(w, false); }

} // namespace qm
