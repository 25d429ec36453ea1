/*
 * Form runs a program window on top of a Surface that does its drawing in twips. The paint, resize
 * and show events keep the surface sized to the widget and hand painting to it. LoadForm runs Load
 * only once, and Show loads the form before showing it. Unload and closeEvent both ask
 * QueryUnload, which may cancel, before running Unloading. An application-wide event filter sees
 * each key bound for a widget in this window before that widget does, and previewed_ stops the
 * same event from being raised again if it reaches the form.
 */
#include "common/form.h"

#include "common/controls.h"
#include "common/display.h"
#include "common/fonts.h"
#include "common/keys.h"
#include "common/runtime.h"
#include "common/slidekeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qm {

// The filter is installed on the whole application so keys aimed at child controls can be
// previewed; the destructor removes it.
Form::Form(const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window), surface_(this, name)
{
    setObjectName(name);
    // Qt does not clear the background before a paint; paintEvent draws the form itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setScaleMode(ScaleTwips);
    surface_.onPaint = [this] { Paint(); };
    surface_.BackColor = RGB(240, 240, 240);
    setFontSpec(QStringLiteral("メイリオ"), 9);
    qApp->installEventFilter(this);
}

Form::~Form() { qApp->removeEventFilter(this); }

// Tw rounds to the nearest pixel, so 3525 by 330 twips becomes 235 by 22 pixels.
void Form::setClientSize(int widthTw, int heightTw) { setFixedSize(Tw(widthTw), Tw(heightTw)); }

void Form::setBorder(Border b, bool controlBox, bool minButton)
{
    // The flags are rebuilt from nothing on each call, and CustomizeWindowHint shows only the
    // buttons added here.
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
    if (b != Border::None)
        f |= Qt::WindowTitleHint;
    else
        f |= Qt::FramelessWindowHint;
    if (controlBox)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minButton)
        f |= Qt::WindowMinimizeButtonHint;
    if (b == Border::FixedDialog)
        f |= Qt::Dialog;
    setWindowFlags(f);
}

void Form::Move(double leftTw, double topTw) { move(Tw(leftTw), Tw(topTw)); }
// Each pixel counts as 15 twips, and the frame includes the title bar, so a 240-pixel frame is
// 3600 twips.
double Form::Left() const { return frameGeometry().x() * 15.0; }
double Form::Top() const { return frameGeometry().y() * 15.0; }
double Form::Width() const { return frameGeometry().width() * 15.0; }
double Form::Height() const { return frameGeometry().height() * 15.0; }

void Form::CenterOnScreen()
{
    const QSize screen = ScreenSizePx();
    const QRect frame = frameGeometry();
    move((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
    // Before the window manager has framed the window its frame is unknown, and
    // the title bar would push the window off centre: centre again once it is.
    const bool framed = !(windowFlags() & Qt::FramelessWindowHint);
    // The flag is set only while the frame still equals the client size, which means the window
    // manager has not framed the window yet.
    centreWhenFramed_ = framed && frame.size() == size();
}

void Form::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // After framing, CenterOnScreen runs again; the frame now differs from the size, so the flag
    // clears and the form is centred only once more.
    if (centreWhenFramed_ && isVisible() && frameGeometry().size() != size())
        CenterOnScreen();
}

void Form::setBackColor(Color c)
{
    surface_.BackColor = c;
    // Cls clears the surface to the new colour, and update schedules the repaint.
    surface_.Cls();
    update();
}

void Form::setFontSpec(const QString& name, double points, bool bold, bool italic)
{
    setFont(MakeFont(name, points, bold, italic));
    // The widget font is used for Qt drawing, while these fields give the font the surface prints
    // with.
    surface_.FontName = name;
    surface_.FontSize = points;
    surface_.FontBold = bold;
    surface_.FontItalic = italic;
}

void Form::LoadForm()
{
    if (loaded_)
        return;
    // The flag is set before Load runs, so a Load that calls Show or LoadForm does not load the
    // form twice.
    loaded_ = true;
    surface_.resizePixels(width(), height(), devicePixelRatioF());
    Load();
}

void Form::Show(int modal)
{
    if (Ended())
        return;
    LoadForm();
    // Load may end the program or unload the form, so both are checked again.
    if (Ended() || !loaded_)
        return;
    if (modal) {
        setWindowModality(Qt::ApplicationModal);
        bringToFront();
        // The loop ends when the form is no longer visible; hideEvent wakes it to check again.
        RunModalLoop([this] { return !isVisible(); });
    } else {
        bringToFront();
    }
}

void Form::bringToFront()
{
    show();
    // The headless platform of the tests has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void Form::Hide() { hide(); }

void Form::Unload()
{
    // unloading_ stops a QueryUnload or Unloading handler that calls Unload from running the
    // sequence twice; a cancel leaves the form loaded and shown.
    if (!loaded_ || unloading_)
        return;
    unloading_ = true;
    bool cancel = false;
    QueryUnload(cancel);
    if (!cancel) {
        Unloading();
        loaded_ = false;
        hide();
    }
    unloading_ = false;
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    surface_.paintOn(p);
}

void Form::resizeEvent(QResizeEvent*)
{
    surface_.resizePixels(width(), height(), devicePixelRatioF());
}

void Form::showEvent(QShowEvent*)
{
    if (!showInTaskbar_)
        KeepOutOfTaskbar(this);
    surface_.resizePixels(width(), height(), devicePixelRatioF());
    // Paint is fired only on the first show.
    if (!shownOnce_) {
        shownOnce_ = true;
        surface_.firePaint();
    }
}

void Form::hideEvent(QHideEvent*) { WakeModalLoops(); }

// Once the program has ended, the window closes without asking QueryUnload; an ignored event keeps
// it open.
void Form::closeEvent(QCloseEvent* e)
{
    if (Ended()) {
        e->accept();
        return;
    }
    bool cancel = false;
    QueryUnload(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    Unloading();
    loaded_ = false;
    e->accept();
    if (endsProgram_)
        End();
}

bool Form::pressDefaultOrCancel(const QKeyEvent& e)
{
    const int code = KeyCodeOf(e);
    Button* b = code == vbKeyReturn ? defaultButton_ : code == vbKeyEscape ? cancelButton_ : nullptr;
    // A disabled or hidden button does not take Enter or Esc.
    if (!b || !b->isEnabled() || !b->isVisible())
        return false;
    b->press();
    return true;
}

// Runs KeyDown and KeyPress; true when the key is used up. A key without a
// code (Home, "=") is used up only by its character.
bool Form::raiseKeyEvents(const QKeyEvent& e)
{
    const int code = KeyCodeOf(e);
    int keyCode = code;
    // A handler consumes the key by setting keyCode to 0: for example, Left (37) set to 0 makes
    // the result true.
    KeyDown(keyCode, ShiftOf(e));
    if (Ended() || !isVisible())
        return true;
    int ascii = KeyAsciiOf(e);
    if (ascii != 0) {
        KeyPress(ascii);
        if (ascii == 0 || Ended() || !isVisible())
            return true;
    }
    return code != 0 && keyCode == 0;
}

// KeyPreview: the form sees every key before the control that has the focus;
// Enter and Esc press the default and cancel buttons before anything else.
bool Form::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    if (watched == this) {
        // Keys sent straight to the form pass on to keyPressEvent, and the marker is cleared.
        previewed_ = nullptr;
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (TakeSlideKey(*key, w))
        return true;
    if (pressDefaultOrCancel(*key))
        return true;
    if (!KeyPreview)
        return false;
    // The event is remembered so that keyPressEvent skips it if the control does not use it and it
    // reaches the form.
    previewed_ = key;
    return raiseKeyEvents(*key);
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // A key a control did not use comes on to the form; it has been seen already.
    if (e == previewed_) {
        previewed_ = nullptr;
        return;
    }
    if (TakeSlideKey(*e, this))
        return;
    if (!pressDefaultOrCancel(*e))
        raiseKeyEvents(*e);
}

void Form::mousePressEvent(QMouseEvent* e)
{
    pressed_ = true;
    const QPointF p = e->position();
    // For example, at 240 pixels wide with ScaleLeft 0 and ScaleWidth 3600, a click at 120 gives
    // 1800. max guards against a zero size.
    const double x = surface_.ScaleLeft() + p.x() * surface_.ScaleWidth() / std::max(1, width());
    const double y = surface_.ScaleTop() + p.y() * surface_.ScaleHeight() / std::max(1, height());
    // Buttons are 1 for left, 2 for right and 4 for middle; shift counts only Shift and Ctrl.
    const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::MiddleButton ? 4 : 1;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    MouseDown(button, shift, x, y);
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    // Click fires only when the press began on the form and the release lands inside it.
    if (pressed_ && rect().contains(e->position().toPoint()) && !Ended())
        Click();
    pressed_ = false;
}

} // namespace qm
