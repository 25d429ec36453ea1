#include "common/speed.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/shared.h"

#include <cmath>

namespace qm {
namespace {

constexpr double MinFactor = 0.1, MaxFactor = 10.0;

// The factor to two decimals, as the dialog shows it and hands it back.
QString FactorText(double factor)
{
    std::string text = NumStr(CInt(factor * 100) * 0.01);
    if (text.starts_with('.'))
        text = "0" + text;
    return QString::fromStdString(text);
}

} // namespace

void ChangeLabel::setCaption(const QString& caption)
{
    Label::setCaption(caption);
    if (Change)
        Change();
}

SpeedDialog::SpeedDialog() : Form(QStringLiteral("frmSpeed"))
{
    setBorder(Border::FixedDialog, true);
    setCaption(Tr("common", "　描画スピードの調整"));
    setClientSize(5640, 3240);
    setFontSpec(QStringLiteral("メイリオ"), 12);
    surface().BackColor = RGB(216, 216, 216);

    hsbSpeed = new HScrollBar(this);
    hsbSpeed->setObjectName(QStringLiteral("hsbSpeed"));
    PlaceTw(hsbSpeed, 915, 2550, 3810, 300);
    hsbSpeed->setRange(0, ThumbMax, 1, 10);
    hsbSpeed->Change = [this] { thumbMoved(); };
    hsbSpeed->Scroll = [this] { thumbMoved(); };

    Label2 = new Label(this, Tr("common", "遅く"));
    Label1 = new Label(this, Tr("common", "速く"));
    for (Label* l : {Label2, Label1}) {
        SetForeColor(l, RGB(0, 0, 192));
        l->setAutoSize(true);
    }
    PlaceTw(Label2, 870, 2190);
    PlaceTw(Label1, 4455, 2220);

    lblSpeedValue = new ChangeLabel(this, QString());
    lblSpeedValue->setObjectName(QStringLiteral("lblSpeedValue"));
    SetFontOf(lblSpeedValue, QStringLiteral("Courier New"), 14.25, true);
    lblSpeedValue->setAlignment(Qt::AlignCenter);
    PlaceTw(lblSpeedValue, 2580, 2190, 735, 330);
    lblSpeedValue->Change = [this] { openAt(lblSpeedValue->Caption()); };
    lblSpeedValue->setCaption(QStringLiteral("1.0"));
}

void SpeedDialog::Load()
{
    setBackColor(surface().BackColor);
    for (Label* l : {Label1, Label2, static_cast<Label*>(lblSpeedValue)})
        l->setBackColor(surface().BackColor);
}

void SpeedDialog::Paint()
{
    Surface& s = surface();
    s.Scale(-1, 0.5, 30, 9);
    const QString lines[] = {
        Tr("common", "このプログラムは，機種の性能に合わせて"),
        Tr("common", "描画速度を自動調節しています。"),
        Tr("common", "それでも速すぎたり遅すぎたりする場合には"),
        Tr("common", "下のスクロールバーによりスピードを調整して"),
        Tr("common", "ください。"),
    };
    for (int i = 0; i < 5; ++i) {
        double x = 0;
        PrintText(s, x, i + 1, lines[i]);
    }
}

// A caption set by the caller: the thumb goes to its factor. Anything but a
// finite factor from 0.1 to 10 (0, a negative number, no number) opens at 1,
// so that no logarithm of it is taken and the caller never gets it back.
void SpeedDialog::openAt(const QString& caption)
{
    if (placingThumb_)
        return;
    double factor = Val(caption.toStdString());
    if (!(std::isfinite(factor) && factor >= MinFactor && factor <= MaxFactor))
        factor = 1.0;
    const double place = (std::log10(factor) - SpeedExpMin) / SpeedExpStep;
    placingThumb_ = true;
    hsbSpeed->setValueTo(int(std::clamp(CInt(place), 0L, long(ThumbMax))));
    placingThumb_ = false;
    showFactor(factor);
}

void SpeedDialog::thumbMoved()
{
    if (placingThumb_)
        return;
    const double e = (hsbSpeed->Value() - hsbSpeed->minimum()) * double(SpeedExpStep) + SpeedExpMin;
    showFactor(std::pow(10.0, e));
    EnteredText = FactorText(factor_);
}

// The factor is kept to two decimals, as shown and handed back.
void SpeedDialog::showFactor(double factor)
{
    factor_ = std::clamp(CInt(factor * 100) * 0.01, MinFactor, MaxFactor);
    placingThumb_ = true;
    lblSpeedValue->setCaption(FactorText(factor_));
    placingThumb_ = false;
}

// Whatever closes the dialog, the caller gets the factor it shows.
void SpeedDialog::hideEvent(QHideEvent* e)
{
    EnteredText = FactorText(factor_);
    Form::hideEvent(e);
}

} // namespace qm
