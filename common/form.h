#pragma once
// A window of a program: its own drawing surface under its controls, the Load,
// Paint, key and mouse events, modal showing and unloading.
#include "common/surface.h"

#include <QWidget>

namespace qm {

class Button;

// Twips (1/1440 inch) to logical pixels at 96 dots per inch.
inline int Tw(double twips) { return int(twips >= 0 ? twips / 15.0 + 0.5 : twips / 15.0 - 0.5); }

enum class Border { Sizable, FixedSingle, FixedDialog, None };

class Form : public QWidget {
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    // Window properties; positions and sizes in twips.
    void setClientSize(int widthTw, int heightTw);
    void setBorder(Border b, bool controlBox, bool minButton = false);
    void Move(double leftTw, double topTw);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void CenterOnScreen();
    void setBackColor(Color c);
    Color BackColor() const { return surface_.BackColor; }
    void setFontSpec(const QString& name, double points, bool bold = false, bool italic = false);
    // Keeps the window out of the desktop's task bar (ShowInTaskbar False).
    void setShowInTaskbar(bool show) { showInTaskbar_ = show; }
    // Closing this window by its close box ends the program.
    void setEndsProgram(bool ends) { endsProgram_ = ends; }
    void setDefaultButton(Button* b) { defaultButton_ = b; }
    void setCancelButton(Button* b) { cancelButton_ = b; }

    bool KeyPreview = false;
    Surface& surface() { return surface_; }

    // Shows the form, loading it first; with modal = 1 returns only once it hides
    // or the program ends.
    void Show(int modal = 0);
    void Hide();
    // Raises QueryUnload and Unload, then hides; the owner destroys the form.
    void Unload();
    bool isLoaded() const { return loaded_; }
    // Loads without showing (the old platform's Load statement).
    void LoadForm();

protected:
    virtual void Load() {}
    virtual void Paint() {}
    virtual void KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void KeyPress(int& /*keyAscii*/) {}
    virtual void Click() {}
    virtual void MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void QueryUnload(bool& /*cancel*/) {}
    virtual void Unloading() {}

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void hideEvent(QHideEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void bringToFront();
    bool pressDefaultOrCancel(const QKeyEvent& e);
    bool raiseKeyEvents(const QKeyEvent& e);
    const QKeyEvent* previewed_ = nullptr;
    Surface surface_;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool endsProgram_ = false;
    bool showInTaskbar_ = true;
    bool centreWhenFramed_ = false;   // centred before the window manager added its frame
    bool unloading_ = false;
    bool pressed_ = false;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
};

} // namespace qm
