#pragma once
// The trough main window: the introduction page, then the run that asks for the
// well's height and walks through its bound states one by one, finding each
// energy on the ξ–η diagram (right) and drawing it and its eigenfunction over
// the well (left), with captions and key prompts to pace the student.
#include "common/comment.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/numdialog.h"
#include "trough/wellroot.h"

#include <array>
#include <optional>

namespace trough {

class MainWindow : public qm::Form, public qm::InputPromptPainter, public qm::CommentPainter {
public:
    MainWindow();

    // The key prompt below the window; Esc there ends the program. False once it has ended.
    bool HitAnyKey();
    // The height dialog, until it gives a height the well accepts; a rejected one
    // is offered again at the nearest accepted height. nullopt: cancelled or empty.
    std::optional<double> AskHeight();
    // Runs height after height; returns only once the program has ended.
    void SolveWell();
    // The ring on the diagram, then the label and the dashed line on the left.
    // False once the program has ended.
    bool MarkEigenvalue(const Root& root);

    void PaintInput(qm::Picture& picNum) override;
    void PaintComment(qm::Picture& picCom) override;

    // pic[0] the introduction page, pic[1] the well, pic[2] the ξ–η diagram.
    std::array<qm::Picture*, 3> pic{};
    qm::Label* lblC = nullptr;
    qm::Label* lblpage = nullptr;
    qm::Label* Title = nullptr;

    double V0 = 7.0;   // the last accepted height, offered by the next question
    Well well;
    std::array<QString, 3> CommentLines;   // [1] and [2]; [0] unused

protected:
    void Load() override;
    void KeyDown(int& keyCode, int shift) override;

private:
    void loadPictures();
    bool solveOnce();
    bool showState(long n);
    void showClosingComment();
    void showCaption(const QString& caption);
};

} // namespace trough
