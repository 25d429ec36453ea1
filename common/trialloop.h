#pragma once
// The window side of the oscillators' trial-and-error loop: the energy asked with
// the even/odd dialog, the label of each try, and one Numerov trial drawn as a
// paced curve over its level, stopped with the ding where it runs away.
#include "common/asknumber.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/math/colors.h"
#include "common/math/numerov.h"

#include <functional>
#include <memory>

namespace qm {

struct TrialEnergy {
    enum Outcome { Tried, Cleared, Cancelled };
    Outcome outcome = Cancelled;
    double E = 0;
    long parity = 0;
};

// The even/odd dialog of a trial loop that keeps its picture while the dialog
// waits, so that the student may press a clear button on the main window. One
// dialog serves every trial of a visit.
class TrialDialog {
public:
    TrialDialog();
    ~TrialDialog();
    TrialDialog(const TrialDialog&) = delete;
    TrialDialog& operator=(const TrialDialog&) = delete;

    // Offers `question.text`, waits yielding until OK, Cancel, a close of the
    // dialog, `clear` (whose Click must call Clear) or End. An energy outside
    // question.range is offered again at the nearest limit. `clear` may be null;
    // it is shown only while the dialog waits and `showClear` holds.
    TrialEnergy Ask(Form& owner, NumberQuestion question, Button* clear, bool showClear);
    // The clear button's answer: ends the wait as Cleared.
    static void Clear();

private:
    std::unique_ptr<NumOptDialog> dialog_;
};

// A modal even/odd question, for a loop without a clear button.
TrialEnergy AskTrialEnergy(Form& owner, const NumberQuestion& question);

// The label of a try at (x, y): the colour key, an italic E, then `separator`
// followed by the energy as FixNumStr(NumStr(E)), in the surface's ForeColor.
void PrintTrialLabel(Surface& s, double x, double y, Color color, const QString& separator, double E);

// How a trial is drawn on its picture.
struct TrialDrawing {
    // The picture's place of the point at x with the drawn value v = level + scale·ψ.
    std::function<QPointF(double x, double v)> place;
    double level = 0;           // the baseline B
    double scale = 4;           // ψ is drawn magnified by this
    Color color = 0;            // CurColor
    Color firstPointColor = 0;  // the point at x = 0
    int firstSegmentWidth = 2;  // the pen from x = 0 to x = h; 2 from there on
    double seconds = 2;         // the whole march, from x = 0 to xEnd
    double xEnd = 1;
    bool yielding = true;       // whether the student's events run during the pace
    QWidget* shown = nullptr;   // the picture, repainted as the curve grows
};

// Draws the marched points joined by lines, each due at seconds·x/xEnd after the
// start, and plays the ding when the march stopped on a runaway point. False once
// the program has ended.
bool DrawTrial(Surface& s, const NumerovTrial& shot, const TrialDrawing& d);

} // namespace qm
