#include "common/trialloop.h"

#include "common/keys.h"
#include "common/math/numtext.h"
#include "common/pacer.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/sound.h"

#include <algorithm>

namespace qm {

namespace {

constexpr long ClearKey = 1;   // what the clear button leaves in LastKey

bool Outside(const NumberQuestion& q, double& E)
{
    if (!q.range || (E >= q.range->first && E <= q.range->second))
        return false;
    E = std::clamp(E, q.range->first, q.range->second);
    return true;
}

} // namespace

TrialDialog::TrialDialog() : dialog_(std::make_unique<NumOptDialog>()) {}

TrialDialog::~TrialDialog() = default;

void TrialDialog::Clear()
{
    LastKey = ClearKey;
    WakeModalLoops();
}

TrialEnergy TrialDialog::Ask(Form& owner, NumberQuestion q, Button* clear, bool showClear)
{
    for (;;) {
        AllowMinus = q.allowMinus ? 1 : 0;
        AllowPoint = q.allowPoint ? 1 : 0;
        AllowComma = q.allowComma ? 1 : 0;
        dialog_->Move(owner.Left() + q.left * owner.Width(), owner.Top() + q.top * owner.Height());
        dialog_->txtNum->setTextValue(q.text);
        dialog_->txtNum->setSelStart(int(q.text.size()));
        LastKey = 0;
        dialog_->Show(0);
        // Shown again for the next trial, the dialog must take the typed energy
        // into its box, wherever the focus was left.
        dialog_->txtNum->setFocus();
        if (clear && showClear)
            clear->show();
        // The dialog is modeless, so the main window's clear button stays within
        // reach; a dialog closed by the window system counts as cancelled.
        RunModalLoop([this] { return LastKey != 0 || !dialog_->isVisible(); });
        if (clear)
            clear->hide();
        if (Ended())
            return {};
        if (LastKey == ClearKey)
            return {TrialEnergy::Cleared};
        if (LastKey != vbKeyReturn)
            return {};
        double E = Val(EnteredText.toStdString());
        if (!Outside(q, E))
            return {TrialEnergy::Tried, E, Parity};
        q.text = QString::fromStdString(Str(E));
    }
}

TrialEnergy AskTrialEnergy(Form& owner, const NumberQuestion& question)
{
    const std::optional<ParityAnswer> answer = AskNumberWithParity(owner, question);
    if (!answer)
        return {};
    return {TrialEnergy::Tried, answer->value, answer->parity};
}

void PrintTrialLabel(Surface& s, double x, double y, Color color, const QString& separator, double E)
{
    PrintArrow(s, x, y, color);
    PrintVar(s, x, y, QStringLiteral("E"));
    PrintText(s, x, y, separator + QString::fromStdString(FixNumStr(NumStr(E))));
}

bool DrawTrial(Surface& s, const NumerovTrial& shot, const TrialDrawing& d)
{
    if (shot.psi.empty())
        return !Ended();
    PenGuard pen(s);
    const auto at = [&](std::size_t k) { return d.place(double(k) * shot.h, d.level + d.scale * shot.psi[k]); };
    QPointF from = at(0);
    s.DrawWidth = d.firstSegmentWidth;
    s.PSet(from.x(), from.y(), d.firstPointColor);
    const double interval = d.xEnd > 0 ? d.seconds * shot.h / d.xEnd : 0;
    const bool paced = SlowDraw == 1;
    Pacer pacer = d.yielding ? Pacer::Yielding(interval, paced) : Pacer::Showing(interval, d.shown, paced);
    for (std::size_t k = 1; k < shot.psi.size(); ++k) {
        const QPointF to = at(k);
        s.Line(from.x(), from.y(), to.x(), to.y(), d.color);
        s.DrawWidth = 2;
        from = to;
        // A curve that grows by one polyline is not marked for repainting by
        // itself; a yielding pace must ask for it, or the curve shows only once
        // something else is drawn.
        if (d.yielding && d.shown)
            d.shown->update();
        if (pacer.waitFor(long(k)) == Pace::End)
            return false;
    }
    if (shot.ranAway)
        PlayDing();
    return !Ended();
}

} // namespace qm
