#pragma once
// `frmSpeed`, the dialog that sets a drawing-speed factor from 0.1 to 10 on a
// logarithmic scroll bar. The caller sets lblSpeedValue's caption to the current
// factor, shows it with Show(1) and reads the chosen factor as Val(EnteredText)
// when it closes: always a finite number from 0.1 to 10, the one shown.
#include "common/controls.h"
#include "common/form.h"

namespace qm {

// A label whose caption, set by a program, raises Change.
class ChangeLabel : public Label {
public:
    using Label::Label;
    void setCaption(const QString& caption);
    std::function<void()> Change;
};

class SpeedDialog : public Form {
public:
    SpeedDialog();
    HScrollBar* hsbSpeed = nullptr;
    Label* Label1 = nullptr;   // "速く" at the fast end
    Label* Label2 = nullptr;   // "遅く" at the slow end
    // Setting its caption to a factor puts the thumb there; a caption that is
    // no factor from 0.1 to 10 opens the dialog at 1.
    ChangeLabel* lblSpeedValue = nullptr;

    // The decimal exponents of the factor at the two ends of hsbSpeed (0 and
    // 200), and per step of the thumb.
    static constexpr int ThumbMax = 200;
    static constexpr float SpeedExpMin = -1.0f, SpeedExpMax = 1.0f;
    static constexpr float SpeedExpStep = (SpeedExpMax - SpeedExpMin) / ThumbMax;

protected:
    void Load() override;
    void Paint() override;
    void hideEvent(QHideEvent* e) override;

private:
    void openAt(const QString& caption);
    void thumbMoved();
    void showFactor(double factor);
    double factor_ = 1.0;
    bool placingThumb_ = false;
};

} // namespace qm
