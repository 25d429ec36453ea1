#pragma once
// `frmComment`, the comment strip: the main window writes the comment into its
// picture `picCom` through the interface it implements; OK, any key or a click
// on the picture closes the strip.
#include "common/controls.h"
#include "common/form.h"

namespace qm {

// Implemented by a main window that shows comments.
class CommentPainter {
public:
    virtual void PaintComment(Picture& picCom) = 0;

protected:
    ~CommentPainter() = default;
};

class CommentBox : public Form {
public:
    explicit CommentBox(CommentPainter& painter);
    Picture* picCom = nullptr;
    Button* cmdOK = nullptr;

protected:
    void Load() override;
    void KeyDown(int& keyCode, int shift) override;
    void showEvent(QShowEvent* e) override;

private:
    void paintComment();
    CommentPainter& painter_;
    bool shownBefore_ = false;
};

} // namespace qm
