/*
 * Wraps each numeric dialog in a retry loop. Each pass sets the shared Allow switches, builds a
 * fresh dialog placed relative to the owner, presets it and shows it modally. An answer is read
 * only if the dialog closed with Enter. An answer outside the question's range is clamped, and a
 * new dialog offers the clamped value. The loop ends only on an answer within range or a
 * cancellation.
 */
#include "common/asknumber.h"

#include "common/keys.h"
#include "common/math/numtext.h"
#include "common/runtime.h"
#include "common/shared.h"

#include <algorithm>

namespace qm {
namespace {

void SetSwitches(const NumberQuestion& q)
{
    // These are shared globals, so they are written again before every dialog.
    AllowMinus = q.allowMinus ? 1 : 0;
    AllowPoint = q.allowPoint ? 1 : 0;
    AllowComma = q.allowComma ? 1 : 0;
}

void Place(NumEntryForm& dialog, const Form& owner, const NumberQuestion& q)
{
    // The offset is a fraction of the owner's size: with left = 0.5 and an owner 800 pixels wide,
    // the dialog sits 400 pixels right of the owner's left edge.
    dialog.Move(owner.Left() + q.left * owner.Width(), owner.Top() + q.top * owner.Height());
}

// Shows the dialog and reads its answer. Only OK or Enter leave 13; a dialog
// closed any other way, even by the window system, is cancelled rather than read
// with a stale answer.
std::optional<double> ShowAndRead(NumEntryForm& dialog)
{
    // Cleared first, so a Return pressed before the dialog opened cannot count as its answer.
    LastKey = 0;
    dialog.Show(1);
    if (Ended() || LastKey != vbKeyReturn)
        return std::nullopt;
    return Val(EnteredText.toStdString());
}

// True when v lies in the question's range; otherwise moves v to the nearest limit.
bool InRange(const NumberQuestion& q, double& v)
{
    if (!q.range)
        return true;
    const auto [lo, hi] = *q.range;
    if (v >= lo && v <= hi)
        return true;
    // With range [0, 10], an answer of 12 becomes 10 and the call returns false, so the caller
    // offers 10 again.
    v = std::clamp(v, lo, hi);
    return false;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

std::optional<double> AskNumber(Form& owner, NumPromptPainter& painter, NumberQuestion q,
                                const SliderRange& slider, double value)
{
    for (;;) {
        SetSwitches(q);
        NumDialog dialog(painter);
        Place(dialog, owner, q);
        dialog.hsbNum->setRange(slider.min, slider.max, slider.smallChange, slider.largeChange);
        NumMin = float(slider.numMin);
        NumMax = float(slider.numMax);
        // With the default slider, 8 units over 800 steps gives a NumStep of 0.01, so a value of
        // 1.5 puts the thumb at (1.5 + 4)/0.01 = 550.
        NumStep = (NumMax - NumMin) / float(slider.max - slider.min);
        // Clamped before the thumb is placed, so a preset outside the range starts at its nearest
        // limit.
        if (q.range)
            value = std::clamp(value, q.range->first, q.range->second);
        dialog.hsbNum->setValueTo(int(CInt((value - NumMin) / NumStep)));
        dialog.txtNum->setTextValue(q.text.isEmpty() ? Text(Format(value, "#0.00")) : q.text);
        std::optional<double> answer = ShowAndRead(dialog);
        if (!answer || InRange(q, *answer))
            return answer;
        // The retry shows the clamped value. Clearing the text makes the box show it as
        // Format(value, "#0.00") rather than the old text.
        value = *answer;
        q.text.clear();
    }
}

std::optional<double> AskNumber(Form& owner, InputPromptPainter& painter, NumberQuestion q, float shift)
{
    for (;;) {
        SetSwitches(q);
        NumInputDialog dialog(painter);
        Place(dialog, owner, q);
        dialog.txtNum->setTextValue(q.text);
        if (shift != 0)
            dialog.ExecShift(shift);
        std::optional<double> answer = ShowAndRead(dialog);
        if (!answer || InRange(q, *answer))
            return answer;
        // This dialog has no thumb, so the clamped number is offered as text in the box.
        q.text = Text(FixNumStr(NumStr(*answer)));
    }
}

std::optional<ParityAnswer> AskNumberWithParity(Form& owner, NumberQuestion q)
{
    for (;;) {
        SetSwitches(q);
        NumOptDialog dialog;
        Place(dialog, owner, q);
        dialog.txtNum->setTextValue(q.text);
        std::optional<double> answer = ShowAndRead(dialog);
        if (!answer)
            return std::nullopt;
        // Parity is a shared value read right after the dialog closes, paired with the answer.
        if (InRange(q, *answer))
            return ParityAnswer{*answer, Parity};
        q.text = Text(FixNumStr(NumStr(*answer)));
    }
}

} // namespace qm
