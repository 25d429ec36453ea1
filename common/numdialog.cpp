/*
 * Builds the two forms of the one-number dialog on top of NumEntryForm. Each constructor sizes the
 * window, adds a picture whose paint handler calls back into the main window's painter, and places
 * the shared number box and buttons. Load runs the base Load, then gives the picture the form's
 * background. The scroll-bar form turns the thumb position into number text in txtNum; the
 * wide-prompt form can, once, move width from its prompt picture to the box.
 */
#include "common/numdialog.h"

#include "common/math/numtext.h"
#include "common/shared.h"

#include <cmath>

namespace qm {
namespace {

constexpr Color DialogTextColor = RGB(0, 0, 192);

} // namespace

NumDialog::NumDialog(NumPromptPainter& painter) : NumEntryForm(QStringLiteral("frmNum"), NumVariant::ScrollBar)
{
    setClientSize(3480, 1320);
    setFontSpec(QStringLiteral("メイリオ"), 11.25, true);
    surface().setScaleMode(ScalePixels);
    surface().ForeColor = DialogTextColor;

    pic = new Picture(this, QStringLiteral("pic"));
    pic->setBorder(false);
    PlaceTw(pic, 0, 0, 3495, 405);
    pic->surface().FontSize = 12;
    pic->surface().ForeColor = DialogTextColor;
    // The painter is held by reference inside the handler, so it has to outlive every paint of
    // this dialog.
    pic->surface().onPaint = [this, &painter] { painter.PaintNum(*pic); };

    hsbNum = new HScrollBar(this);
    hsbNum->setObjectName(QStringLiteral("hsbNum"));
    PlaceTw(hsbNum, 1440, 525, 1920, 255);
    // Both events redo the text, so every kind of thumb move updates the box.
    hsbNum->Change = [this] { showThumbValue(); };
    hsbNum->Scroll = [this] { showThumbValue(); };

    SetFontOf(txtNum, QStringLiteral("Courier New"), 14.25, true);
    PlaceTw(txtNum, 315, 405, 960, 465);
    SetFontOf(cmdNum[1], QStringLiteral("Courier New"), 14.25, true);
    PlaceTw(cmdNum[1], 300, 945, 1170, 330);
    SetFontOf(cmdNum[2], QStringLiteral("メイリオ"), 9.75, true);
    PlaceTw(cmdNum[2], 1950, 945, 1170, 330);
}

void NumDialog::Load()
{
    NumEntryForm::Load();
    pic->setBackColor(FormBackColor);
}

void NumDialog::showThumbValue()
{
    const int span = hsbNum->maximum() - hsbNum->minimum();
    // The step is worked out again from the current range on each move; an empty range gives step
    // 0, so every position reads NumMin and nothing is divided by zero. Example: range 0..100,
    // NumMin 0, NumMax 5 gives step 0.05, and thumb value 37 gives 1.85.
    NumStep = span != 0 ? (NumMax - NumMin) / float(span) : 0.0f;
    const double v = (hsbNum->Value() - hsbNum->minimum()) * double(NumStep) + NumMin;
    // To two decimals, halves to the even neighbour.
    std::string text = NumStr(std::nearbyint(v * 100) / 100.0);
    // NumStr writes a value below one with a bare leading point, so 0.45 comes back as ".45" and
    // becomes "0.45".
    if (text.starts_with('.'))
        text = "0" + text;
    txtNum->setText(QString::fromStdString(text));
}

NumInputDialog::NumInputDialog(InputPromptPainter& painter)
    : NumEntryForm(QStringLiteral("frmNum"), NumVariant::WidePrompt)
{
    setClientSize(8085, 510);
    setFontSpec(QStringLiteral("メイリオ"), 12);
    surface().ForeColor = DialogTextColor;

    picNum = new Picture(this, QStringLiteral("picNum"));
    PlaceTw(picNum, 30, 15, 4710, 495);
    picNum->surface().FontSize = 12;
    picNum->surface().ForeColor = DialogTextColor;
    picNum->surface().onPaint = [this, &painter] { painter.PaintInput(*picNum); };

    SetFontOf(txtNum, QStringLiteral("Courier New"), 14.25, true);
    PlaceTw(txtNum, 4815, 30, 855, 465);
    PlaceTw(cmdNum[1], 5775, 90, 840, 375);
    PlaceTw(cmdNum[2], 6735, 90, 1275, 360);
}

void NumInputDialog::Load()
{
    NumEntryForm::Load();
    picNum->setBackColor(FormBackColor);
}

void NumInputDialog::ExecShift(float fraction)
{
    if (shifted_)
        return;
    shifted_ = true;
    // The picture loses d in width while the box moves left by d and grows by d, so the box's
    // right edge stays where it was.
    const int d = Tw(Width() * fraction);
    picNum->resize(picNum->width() - d, picNum->height());
    txtNum->setGeometry(txtNum->x() - d, txtNum->y(), txtNum->width() + d, txtNum->height());
}

} // namespace qm
