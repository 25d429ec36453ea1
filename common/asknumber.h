#pragma once
// One call for each numeric dialog: it sets the dialog's switches, places a fresh
// dialog beside the main window, presets it, shows it modally and reads the
// answer, leaving EnteredText and LastKey as the dialog does. nullopt means the
// question was cancelled (Cancel, Esc, a close by the window system, or End).
#include "common/numdialog.h"
#include "common/numoptdialog.h"

#include <QString>
#include <optional>

namespace qm {

struct NumberQuestion {
    QString text;                      // the answer offered in the box (scroll bar: Format(value, "#0.00") when empty)
    double left = 0, top = 0;          // place: fractions of the main window's size from its corner
    bool allowMinus = false, allowPoint = false, allowComma = false;
    // When set, an answer outside [min, max] is offered again at the nearest limit.
    std::optional<std::pair<double, double>> range;
};

// The scroll bar's units and the numbers at its two ends.
struct SliderRange {
    int min = 0, max = 800, smallChange = 1, largeChange = 10;
    double numMin = -4, numMax = 4;
};

// The scroll-bar dialog; the thumb starts at `value`.
std::optional<double> AskNumber(Form& owner, NumPromptPainter& painter, NumberQuestion question,
                                const SliderRange& slider, double value);
// The wide-prompt dialog; `shift` widens the box as ExecShift does (0: not at all).
std::optional<double> AskNumber(Form& owner, InputPromptPainter& painter, NumberQuestion question,
                                float shift = 0);

// The even/odd dialog: the number and the Parity chosen with it.
struct ParityAnswer {
    double value = 0;
    long parity = 0;
};
std::optional<ParityAnswer> AskNumberWithParity(Form& owner, NumberQuestion question);

} // namespace qm
