#include "common/comment.h"

#include "common/keys.h"

#include "common/shared.h"

namespace qm {

CommentBox::CommentBox(CommentPainter& painter) : Form(QStringLiteral("frmComment")), painter_(painter)
{
    setBorder(Border::FixedSingle, false);
    setShowInTaskbar(false);
    KeyPreview = true;
    surface().AutoRedraw = true;
    setClientSize(11145, 1590);
    setFontSpec(QStringLiteral("メイリオ"), 14.25);

    picCom = new Picture(this, QStringLiteral("picCom"));
    PlaceTw(picCom, 75, 45, 10050, 1500);
    picCom->surface().FontSize = 12;
    picCom->surface().setScale(-0.5, 0.6, 209.2497, 291.6751);
    picCom->surface().onPaint = [this] { paintComment(); };
    picCom->Click = [this] { Unload(); };

    cmdOK = new Button(this, QStringLiteral("OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    SetFontOf(cmdOK, QStringLiteral("メイリオ"), 12, true);
    PlaceTw(cmdOK, 10305, 585, 720, 405);
    cmdOK->Click = [this] { Unload(); };
}

// The comment is written afresh each time: a box that is shown again after
// closing may carry a new comment.
void CommentBox::paintComment()
{
    picCom->surface().Cls();
    painter_.PaintComment(*picCom);
}

void CommentBox::Load()
{
    setBackColor(FormBackColor);
    picCom->setBackColor(FormBackColor);
    cmdOK->setBackColor(FormBackColor);
    paintComment();
}

void CommentBox::KeyDown(int& keyCode, int)
{
    if (!IsModifierKey(keyCode))
        Unload();
}

// The picture paints itself when first shown; a box shown again after closing
// repaints it here.
void CommentBox::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    if (shownBefore_)
        paintComment();
    shownBefore_ = true;
}

} // namespace qm
