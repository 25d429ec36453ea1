/*
 * Builds the "press any key" prompt as a small fixed form with a single label and no control box.
 * Because KeyPreview is on, any key reaches KeyDown; a modifier pressed alone is ignored. Any
 * other key, or a click on the form or its label, stores a code in LastKey and hides the form,
 * which ends a modal Show.
 */
#include "common/hitkey.h"

#include "common/keys.h"
#include "common/language.h"

#include "common/shared.h"

namespace qm {

HitKeyDialog::HitKeyDialog() : Form(QStringLiteral("frmHitKey"))
{
    setBorder(Border::FixedSingle, false);
    KeyPreview = true;
    setClientSize(3525, 330);
    setFontSpec(QStringLiteral("メイリオ"), 14.25);

    lblHitKey = new Label(this, Tr("common", "  どれかのキーを押してください"));
    lblHitKey->setObjectName(QStringLiteral("lblHitKey"));
    SetFontOf(lblHitKey, QStringLiteral("メイリオ"), 12);
    SetForeColor(lblHitKey, RGB(0, 0, 160));
    lblHitKey->setTransparent(true);
    lblHitKey->setAutoSize(true);
    PlaceTw(lblHitKey, -75, 0);
    lblHitKey->Click = [this] { Click(); };
}

void HitKeyDialog::Load()
{
    // FormBackColor is set by InitDisplay.
    setBackColor(FormBackColor);
    lblHitKey->setBackColor(FormBackColor);
}

void HitKeyDialog::KeyDown(int& keyCode, int)
{
    if (IsModifierKey(keyCode))
        return;
    LastKey = keyCode;
    Hide();
}

void HitKeyDialog::Click()
{
    LastKey = 13;
    Hide();
}

} // namespace qm
