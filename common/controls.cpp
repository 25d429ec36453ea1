/*
 * Implements the form controls on Qt widgets. Each control forwards a Qt signal or event to a
 * public std::function slot, such as Click, Change or KeyDown, and never calls it once the program
 * has Ended. Colours arrive as packed Color values and become palette entries. Pictures draw a
 * Surface inset by their two-pixel frame, and mouse positions are mapped into that surface's
 * scale. TimerControl runs its interval through the suite's clock.
 */
#include "common/controls.h"

#include "common/clock.h"
#include "common/fonts.h"
#include "common/form.h"
#include "common/keys.h"
#include "common/runtime.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace qm {
namespace {

// Red is read from the lowest byte, then green, then blue: 0x0000FF gives pure red.
QColor toQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void fillBackground(QWidget* w, Color c)
{
    // Both roles are set, so the one colour fills labels and frames (Window) as well as buttons
    // (Button).
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    pal.setColor(QPalette::Button, toQColor(c));
    w->setPalette(pal);
    // Without auto-fill, the Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
}

} // namespace

void PlaceTw(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw)
{
    w->move(Tw(leftTw), Tw(topTw));
    // When both sizes are negative the widget keeps its size; when only one is given, the other
    // comes from sizeHint.
    if (widthTw >= 0 || heightTw >= 0) {
        const QSize hint = w->sizeHint();
        w->resize(widthTw >= 0 ? Tw(widthTw) : hint.width(), heightTw >= 0 ? Tw(heightTw) : hint.height());
    }
}

void SetForeColor(QWidget* w, Color c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, toQColor(c));
    pal.setColor(QPalette::ButtonText, toQColor(c));
    pal.setColor(QPalette::Text, toQColor(c));
    w->setPalette(pal);
}

void SetFontOf(QWidget* w, const QString& name, double points, bool bold, bool italic)
{
    w->setFont(MakeFont(name, points, bold, italic));
    // A label is resized to fit its text in the new font.
    if (auto* l = dynamic_cast<QLabel*>(w))
        l->adjustSize();
}

// Label

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent)
{
    // Plain text, so a caption containing "<" is shown as written rather than read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    show();
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    setAutoFillBackground(!transparent);
    // The label neither fills its background nor paints it, so the form's drawing shows through.
    setAttribute(Qt::WA_TranslucentBackground, transparent);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize)
        adjustSize();
}

void Label::setBackColor(Color c)
{
    // A transparent label ignores colours, so InitDisplay's grey cannot cover the drawing behind
    // it.
    if (transparent_)
        return;
    fillBackground(this, c);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    // Click needs a left-button press on the label and a release still inside it; dragging off
    // cancels the click.
    const bool inside = rect().contains(e->position().toPoint());
    if (pressed_ && inside && Click && !Ended())
        Click();
    pressed_ = false;
}

// Button

Button::Button(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    // Without auto-default, Enter in a dialog does not press the first button.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click && !Ended())
            Click();
    });
    show();
}

void Button::setBackColor(Color c) { fillBackground(this, c); }

void Button::setEnabled(bool enabled)
{
    // Focus moves to the window before disabling, since Qt would otherwise pass it to the next
    // control.
    if (!enabled && window()->focusWidget() == this)
        window()->setFocus(Qt::OtherFocusReason);
    QPushButton::setEnabled(enabled);
}

void Button::press()
{
    if (isEnabled())
        click();
}

// Picture

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent), surface_(this, name)
{
    setObjectName(name);
    // Opaque painting is declared because the frame and the surface together cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setInset(frame());
    surface_.setScaleMode(ScalePixels);
    surface_.BackColor = RGB(255, 255, 255);
    show();
}

void Picture::setBorder(bool border)
{
    border_ = border;
    surface_.setInset(frame());
    update();
}

void Picture::setBackColor(Color c)
{
    surface_.BackColor = c;
    surface_.Cls();
}

void Picture::setHeightPx(int h) { resize(width(), h); }

void Picture::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // A repaint of the drawing alone, as every drawing on the surface asks for,
    // leaves the frame as it was painted.
    if (border_ && !surface_.drawingArea().contains(e->rect())) {
        // A sunken frame of two pixels around the drawing, as pictures had.
        p.fillRect(rect(), QColor(160, 160, 160));
        // Dark top and left edges with white bottom and right edges give the sunken look.
        p.setPen(QColor(105, 105, 105));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
    // The surface draws in inner coordinates, shifted past the frame.
    p.translate(frame(), frame());
    surface_.paintOn(p);
}

void Picture::resizeEvent(QResizeEvent*)
{
    // The surface gets the inner size and the device pixel ratio, so drawings stay sharp on
    // high-density screens.
    surface_.resizePixels(width() - 2 * frame(), height() - 2 * frame(), devicePixelRatioF());
}

void Picture::showEvent(QShowEvent*)
{
    // Only the first show runs the paint handler; later shows display the surface as it was left.
    if (!shownOnce_) {
        shownOnce_ = true;
        surface_.firePaint();
    }
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    if (MouseDown && !Ended()) {
        Surface& s = surface_;
        const QPointF p = e->position() - QPointF(frame(), frame());
        // Pixels map into the surface's scale. For example, with an inner width of 200, ScaleLeft
        // 0 and ScaleWidth 200, a press at pixel 100 gives x = 100. The max(1, …) guards against
        // dividing by zero on a collapsed picture.
        const double x = s.ScaleLeft() + p.x() * s.ScaleWidth() / std::max(1, width() - 2 * frame());
        const double y = s.ScaleTop() + p.y() * s.ScaleHeight() / std::max(1, height() - 2 * frame());
        // Button codes are 1 for left, 2 for right and 4 for middle.
        const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::MiddleButton ? 4 : 1;
        MouseDown(button, (e->modifiers() & Qt::ShiftModifier) ? 1 : 0, x, y);
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    if (pressed_ && rect().contains(e->position().toPoint()) && Click && !Ended())
        Click();
    pressed_ = false;
}

// TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { show(); }

void TextBox::keyPressEvent(QKeyEvent* e)
{
    // A key without a code (Home, "=") is dropped only through its character.
    const int code = KeyCodeOf(*e);
    int keyCode = code;
    if (KeyDown) {
        KeyDown(keyCode, (e->modifiers() & Qt::ShiftModifier) ? 1 : 0);
        // A key with code 0 cannot be dropped here, because setting 0 leaves it unchanged; only
        // its character can be dropped.
        if ((code != 0 && keyCode == 0) || Ended())
            return;
    }
    int ascii = KeyAsciiOf(*e);
    if (ascii != 0 && KeyPress) {
        const int typed = ascii;
        KeyPress(ascii);
        if (ascii == 0 || Ended())
            return;
        // A replaced character is inserted by hand: 8 erases one character, and other control
        // characters below 32 are dropped.
        if (ascii != typed) {
            if (ascii == 8)
                backspace();
            else if (ascii >= 32)
                insert(QString(QChar(char16_t(ascii))));
            return;
        }
    }
    // Keys left as typed get the line edit's own handling.
    QLineEdit::keyPressEvent(e);
}

// HScrollBar

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (Ended())
            return;
        // Dragging raises only Scroll; the release raises Change once through sliderReleased.
        if (isSliderDown()) {
            if (Scroll)
                Scroll();
        } else if (Change) {
            Change();
        }
    });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (Change && !Ended())
            Change();
    });
    show();
}

void HScrollBar::setRange(int min, int max, int smallChange, int largeChange)
{
    setMinimum(min);
    setMaximum(max);
    setSingleStep(smallChange);
    setPageStep(largeChange);
}

// OptionButton

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent)
{
    // Click follows a change of selection, by the user or by a program, and not
    // a second click on the option already chosen.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        // toggled fires both for the option turning on and for the one turning off; only the
        // checked one raises Click.
        if (checked && Click && !Ended())
            Click();
    });
    show();
}

void OptionButton::setBackColor(Color c) { fillBackground(this, c); }

// Frame

Frame::Frame(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) { show(); }

void Frame::setBackColor(Color c) { fillBackground(this, c); }

// TimerControl

TimerControl::TimerControl(QObject* parent, int intervalMs) : QObject(parent), interval_(intervalMs)
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (Timer && !Ended())
            Timer();
    });
    // With the default interval of 0, the timer stays stopped until setInterval gives it one.
    restart();
}

void TimerControl::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void TimerControl::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void TimerControl::restart()
{
    timer_.stop();
    // A disabled timer or an interval of 0 stays stopped, and the clock may turn the interval into
    // another one.
    if (enabled_ && interval_ > 0)
        timer_.start(clock().timerInterval(interval_));
}

} // namespace qm
