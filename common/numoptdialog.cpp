/*
 * The energy dialog with an even/odd choice. The constructor lays out the prompt label, the box,
 * the buttons and two clickable labels that set Parity. ShowParity redraws both labels from
 * Parity, so it runs after each change and in Load, where the current Parity is first shown.
 * KeyDown flips Parity on Left or Right.
 */
#include "common/numoptdialog.h"

#include "common/keys.h"
#include "common/language.h"
#include "common/shared.h"

#include <algorithm>

namespace qm {

NumOptDialog::NumOptDialog() : NumEntryForm(QStringLiteral("frmNumOpt"), NumVariant::Option)
{
    setClientSize(8895, 795);
    setFontSpec(QStringLiteral("メイリオ"), 12);

    lblNum = new Label(this, Tr("common", "エネルギーの値を指定して下さい."));
    lblNum->setObjectName(QStringLiteral("lblNum"));
    SetForeColor(lblNum, RGB(0, 0, 192));
    PlaceTw(lblNum, 135, 240, 3735, 330);

    SetFontOf(txtNum, QStringLiteral("Courier New"), 14.25, true);
    PlaceTw(txtNum, 4005, 180, 1950, 465);
    PlaceTw(cmdNum[1], 6135, 90, 1290, 330);
    PlaceTw(cmdNum[2], 6135, 435, 1275, 315);

    const QString captions[2] = {Tr("common", "偶関数 →"), Tr("common", "奇関数 ←")};
    const int lefts[2] = {7590, 7575}, tops[2] = {150, 465};
    for (int i = 0; i < 2; ++i) {
        lblEvenOdd[i] = new Label(this, captions[i]);
        lblEvenOdd[i]->setObjectName(QStringLiteral("lblEvenOdd%1").arg(i));
        SetFontOf(lblEvenOdd[i], QStringLiteral("ＭＳ ゴシック"), 12, true);
        PlaceTw(lblEvenOdd[i], lefts[i], tops[i], 1155, 240);
        // The marked label's frame must not push its text down, nor cut it off:
        // the stand-in face is a little taller than the designed one.
        lblEvenOdd[i]->setIndent(0);
        // The label keeps its designed height unless the font's line height plus two needs more;
        // it is never made smaller.
        const int fits = lblEvenOdd[i]->fontMetrics().height() + 2;
        lblEvenOdd[i]->resize(lblEvenOdd[i]->width(), std::max(lblEvenOdd[i]->height(), fits));
        // i is captured by value, so a click on the first label sets Parity 0 and a click on the
        // second sets 1.
        lblEvenOdd[i]->Click = [this, i] {
            Parity = i;
            ShowParity();
        };
    }
}

void NumOptDialog::Load()
{
    NumEntryForm::Load();
    lblNum->setBackColor(FormBackColor);
    for (Label* l : lblEvenOdd)
        l->setBackColor(FormBackColor);
    ShowParity();
}

void NumOptDialog::ShowParity()
{
    for (int i = 0; i < 2; ++i) {
        const bool chosen = Parity == i;
        // The chosen label gets a sunken panel and blue text; the other gets no frame and black
        // text.
        lblEvenOdd[i]->setFrameStyle(chosen ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        SetForeColor(lblEvenOdd[i], chosen ? RGB(0, 0, 255) : RGB(0, 0, 0));
    }
}

void NumOptDialog::KeyDown(int& keyCode, int)
{
    if (keyCode == vbKeyLeft || keyCode == vbKeyRight) {
        // Either arrow toggles 0 and 1, so Left does not always pick the even label.
        Parity = 1 - Parity;
        ShowParity();
    }
}

} // namespace qm
