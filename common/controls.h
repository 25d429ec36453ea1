#pragma once
// The standard controls of a form, with the events and properties the programs
// use; positions and sizes in twips, relative to the container.
#include "common/math/colors.h"
#include "common/surface.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace qm {

// Everything that takes the common grey of InitDisplay.
class Recolorable {
public:
    virtual ~Recolorable() = default;
    virtual void setBackColor(Color c) = 0;
};

// Places a widget in twips: a width or height below 0 keeps the widget's own.
void PlaceTw(QWidget* w, double leftTw, double topTw, double widthTw = -1, double heightTw = -1);
void SetForeColor(QWidget* w, Color c);
void SetFontOf(QWidget* w, const QString& name, double points, bool bold = false, bool italic = false);

class Label : public QLabel, public Recolorable {
public:
    Label(QWidget* parent, const QString& caption);
    void setCaption(const QString& caption);
    QString Caption() const { return text(); }
    // A transparent label shows the drawing of the form behind it.
    void setTransparent(bool transparent);
    void setAutoSize(bool autoSize);
    void setBackColor(Color c) override;
    std::function<void()> Click;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool autoSize_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
};

class Button : public QPushButton, public Recolorable {
public:
    Button(QWidget* parent, const QString& caption);
    void setCaption(const QString& caption) { setText(caption); }
    QString Caption() const { return text(); }
    void setBackColor(Color c) override;
    // Disabling the focused button hands the focus to its window, not to the next
    // control: a Space or Enter meant for this button must not press another one.
    void setEnabled(bool enabled);
    // A press from the keyboard or a program, as a click.
    void press();
    std::function<void()> Click;
};

class Picture : public QWidget, public Recolorable {
public:
    Picture(QWidget* parent, const QString& name);
    Surface& surface() { return surface_; }
    void setBorder(bool border);
    void setBackColor(Color c) override;
    // Sets the outer size in pixels (the old platform sized pictures so by code).
    void setHeightPx(int h);
    std::function<void()> Click;
    std::function<void(int button, int shift, double x, double y)> MouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int frame() const { return border_ ? 2 : 0; }
    Surface surface_;
    bool border_ = true;
    bool shownOnce_ = false;
    bool pressed_ = false;
};

class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget* parent);
    QString Text() const { return text(); }
    void setTextValue(const QString& t) { setText(t); }
    int SelStart() const { return cursorPosition(); }
    void setSelStart(int p) { setCursorPosition(p); }
    // KeyDown may set the code to 0 to drop the key; KeyPress may set the
    // character to 0 to drop it or change it to another.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class HScrollBar : public QScrollBar {
public:
    explicit HScrollBar(QWidget* parent);
    void setRange(int min, int max, int smallChange, int largeChange);
    int Value() const { return value(); }
    void setValueTo(int v) { setValue(v); }
    // Change follows every change of the value except while the thumb is
    // dragged, which raises Scroll.
    std::function<void()> Change;
    std::function<void()> Scroll;
};

class OptionButton : public QRadioButton, public Recolorable {
public:
    OptionButton(QWidget* parent, const QString& caption);
    bool Value() const { return isChecked(); }
    void setValueTo(bool v) { setChecked(v); }
    void setBackColor(Color c) override;
    std::function<void()> Click;
};

class Frame : public QGroupBox, public Recolorable {
public:
    Frame(QWidget* parent, const QString& caption);
    void setBackColor(Color c) override;
};

// A timer control: Interval in milliseconds, through the suite's clock.
class TimerControl : public QObject {
public:
    explicit TimerControl(QObject* parent, int intervalMs = 0);
    void setInterval(int ms);
    void setEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    std::function<void()> Timer;

private:
    void restart();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace qm
