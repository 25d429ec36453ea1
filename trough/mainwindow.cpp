/*
 * Builds trough's main window and paces its whole run. Load lays out pic[0] for the introduction
 * and pages through it with HitAnyKey, then SolveWell loops over heights. Each pass of solveOnce
 * redraws the ξ–η diagram on pic[2], gets a height from AskHeight, builds the well, and walks
 * every bound state from 0 to well.NTop, with a caption and key prompts between the steps. Every
 * paced step returns false once the program has ended, and that false unwinds the loops. V0 and
 * CommentLines are read by PaintInput and PaintComment, which draw the height prompt and the
 * closing comment.
 */
#include "trough/mainwindow.h"

#include "common/asknumber.h"
#include "common/display.h"
#include "common/hitkey.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/sound.h"
#include "trough/wellcolors.h"
#include "trough/welldiagram.h"
#include "trough/wellintro.h"
#include "trough/wellpicture.h"

namespace trough {

namespace {

constexpr double PictureFontSize = 13.5;

qm::Label* MakeLabel(QWidget* parent, const QString& caption, double points)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, QStringLiteral("メイリオ"), points);
    return l;
}

// Places a picture by pixels, as the run sets them.
void PlacePx(QWidget* w, double left, double top, double width, double height)
{
    // Converts pixels to twips at 15 per pixel. For example, 385 pixels become 5775 twips.
    qm::PlaceTw(w, 15 * left, 15 * top, 15 * width, 15 * height);
}

} // namespace

MainWindow::MainWindow() : qm::Form(QStringLiteral("mainWindow"))
{
    // Twips, like every other PlaceTw size here.
    setClientSize(11910, 8910);
    setBorder(qm::Border::FixedDialog, false);
    setFontSpec(QStringLiteral("メイリオ"), 12);
    setEndsProgram(true);
    // The form's scale is in pixels, so ScaleWidth and ScaleHeight in Load are pixel counts.
    surface().setScaleMode(qm::ScalePixels);

    pic[0] = new qm::Picture(this, QStringLiteral("pic(0)"));
    qm::PlaceTw(pic[0], 8040, 960, 1005, 900);
    pic[0]->hide();

    // Below the pictures, between the key prompt at the left and the page numbers.
    lblC = MakeLabel(this, QStringLiteral("Label1"), 14.25);
    qm::PlaceTw(lblC, 3900, 8445, 6120, 420);
    lblC->hide();

    lblpage = MakeLabel(this, qm::Tr("trough", "p. 105～109."), 12);
    qm::PlaceTw(lblpage, 10080, 8430, 1635, 390);

    Title = MakeLabel(this, qm::Tr("trough", "《 １次元ポテンシャル井戸のエネルギー固有値と固有関数 》"), 15.75);
    // Centred: in the faces installed here the title is wider than its designed 7950 twips.
    qm::PlaceTw(Title, 0, 240, 11910, 555);
    Title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void MainWindow::Load()
{
    qm::InitDisplay(*this);

    const double W = surface().ScaleWidth(), H = surface().ScaleHeight();
    // The page takes 90% of the width and 83% of the height, starting 5% from the left and 8% from
    // the top.
    PlacePx(pic[0], 0.05 * W, 0.08 * H, 0.9 * W, 0.83 * H);
    pic[0]->setBorder(false);
    qm::Surface& page = pic[0]->surface();
    page.FontSize = PictureFontSize;
    pic[0]->setBackColor(BackColor());
    page.ForeColor = qm::clBlack;
    pic[0]->show();
    ScaleIntroduction(page);

    CenterOnScreen();
    Show();
    // The introduction pages itself with HitAnyKey. A false return means Esc or an ended program,
    // and the well is then never solved.
    if (!PrintIntroduction(page, [this] { return HitAnyKey(); }))
        return;
    pic[0]->hide();
    SolveWell();
}

void MainWindow::KeyDown(int& keyCode, int /*shift*/)
{
    // Return is swallowed by zeroing the code, which the caller receives by reference.
    if (keyCode == qm::vbKeyReturn)
        keyCode = 0;
}

bool MainWindow::HitAnyKey()
{
    // No prompt is shown once the program has ended.
    if (qm::Ended())
        return false;
    qm::HitKeyDialog prompt;
    // The prompt is placed at 94% of the window's height, below the pictures.
    prompt.Move(Left(), Top() + 0.94 * Height());
    // Cleared before showing, so a key left over from an earlier prompt cannot count as Esc.
    qm::LastKey = 0;
    prompt.Show(1);
    if (qm::Ended())
        return false;
    if (qm::LastKey == qm::vbKeyEscape) {
        qm::End();
        return false;
    }
    return true;
}

std::optional<double> MainWindow::AskHeight()
{
    for (;;) {
        // The question opens with the current V0 as its text.
        const qm::NumberQuestion question{
            .text = QString::fromStdString(qm::Str(V0)), .left = 0.05, .top = 0.92, .range = std::nullopt};
        const std::optional<double> answer = qm::AskNumber(*this, *this, question);
        // A cancel, or a confirmed but blank entry, both count as no answer.
        if (!answer || qm::EnteredText.trimmed().isEmpty())
            return std::nullopt;
        if (IsWellHeight(*answer))
            return *answer;
        // A rejected height is not returned. V0 becomes HeightToOffer's value, and the next pass
        // of the loop offers that value.
        V0 = HeightToOffer(*answer);
    }
}

void MainWindow::PaintInput(qm::Picture& picNum)
{
    qm::Surface& s = picNum.surface();
    s.setScaleMode(qm::ScalePixels);
    double x = 0;
    // The three pieces are printed on one row 5 pixels down, each call moving x past its text.
    const double y = 5;
    qm::PrintText(s, x, y, qm::Tr("trough", " ポテンシャルの高さ "));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, qm::Tr("trough", " ？ (＜36)"));
}

void MainWindow::PaintComment(qm::Picture& picCom)
{
    qm::Surface& s = picCom.surface();
    // The comment picture is rescaled so that rows 0 and 1 fall inside it for the two lines.
    s.Scale(-1, -0.3, 70, 2.3);
    s.CurrentX = 0;
    s.CurrentY = 0;
    s.Print(CommentLines[1], true);
    s.CurrentX = 0;
    s.CurrentY = 1;
    s.Print(CommentLines[2], true);
}

void MainWindow::loadPictures()
{
    // Only pic[1] and pic[2] are made here; pic[0] is made in the constructor.
    for (int i = 1; i <= 2; ++i) {
        pic[i] = new qm::Picture(this, QStringLiteral("pic(%1)").arg(i));
        pic[i]->setBorder(false);
        pic[i]->setBackColor(PictureGrey);
        pic[i]->surface().FontSize = PictureFontSize;
        pic[i]->surface().ForeColor = qm::clBlack;
    }
    // pic[1] holds the well and pic[2] the diagram, side by side from 7 pixels in, both 50 pixels
    // down.
    PlacePx(pic[1], 7, 50, 385, 500);
    ScaleWellPicture(pic[1]->surface());
    pic[1]->show();
    PlacePx(pic[2], 397, 50, 390, 500);
    ScaleDiagram(pic[2]->surface(), RMax);
    pic[2]->show();
}

void MainWindow::SolveWell()
{
    // The pictures are made on the first call only, so a later SolveWell reuses them.
    if (!pic[1])
        loadPictures();
    // The loop repeats until a pass reports that the program ended or the run stopped.
    while (solveOnce()) {
    }
}

// One height: the diagram and the question, then every bound state in turn.
bool MainWindow::solveOnce()
{
    qm::Surface& right = pic[2]->surface();
    qm::Surface& left = pic[1]->surface();
    // The form is repainted before the diagram is drawn, so no old captions or drawings stay
    // visible during the new question.
    repaint();
    DrawInitRight(right, RMax);
    pic[2]->repaint();

    const std::optional<double> height = AskHeight();
    // A cancelled or empty answer ends the whole program, not just this pass.
    if (!height) {
        qm::End();
        return false;
    }
    V0 = *height;
    well = MakeWell(V0);
    PrintHeightLine(right, V0);
    pic[1]->show();
    left.Cls();
    DrawCircle(right, well);
    DrawPotential(left, V0);
    PrintStateCount(right, well);
    lblC->show();

    // The loop is inclusive, so NTop + 1 states are shown; NTop of 3 gives four.
    for (long n = 0; n <= well.NTop; ++n) {
        if (!showState(n))
            return false;
    }
    showCaption(QString());
    // The closing comment appears only on the first run that has four states, and FirstTime is
    // cleared so it never appears again. Every other run waits on a key prompt.
    if (well.NTop == 3 && qm::FirstTime == 1) {
        qm::FirstTime = 0;
        showClosingComment();
    } else if (!HitAnyKey()) {
        return false;
    }
    return !qm::Ended();
}

bool MainWindow::showState(long n)
{
    // State 0 is introduced as the lowest eigenvalue and every later state as the next one.
    showCaption(n == 0 ? qm::Tr("trough", "最も小さいエネルギー固有値を求めます.")
                      : qm::Tr("trough", "次のエネルギー固有値を求めます."));
    if (!HitAnyKey())
        return false;
    showCaption(qm::Tr("trough", "固有値を求めているところです."));
    const Root root = FindRoot(well, n);
    // The eigenfunction is drawn only after the eigenvalue has been marked on both pictures.
    if (!MarkEigenvalue(root))
        return false;
    showCaption(qm::Tr("trough", "この状態の固有関数を表示します."));
    if (!HitAnyKey())
        return false;
    showCaption(qm::Tr("trough", "固有関数を描いています."));
    return DrawEigenfunction(pic[1]->surface(), pic[1], root);
}

bool MainWindow::MarkEigenvalue(const Root& root)
{
    // The red ring on the diagram comes first; if it reports an ended program, no label or line is
    // drawn.
    if (!RingRoot(pic[2]->surface(), pic[2], root))
        return false;
    qm::Surface& left = pic[1]->surface();
    PrintEigenvalueLabel(left, well, root);
    showCaption(qm::Tr("trough", "この固有値を左の図に破線で示します."));
    // The callback changes the caption to the "being drawn" wording while the dashed line is in
    // progress.
    return DrawDashedLevel(left, pic[1], root,
                           [this] { showCaption(qm::Tr("trough", "この固有値を左の図に破線で示しています.")); });
}

// Sits over the lower edge of the main window, once all four states are drawn.
void MainWindow::showClosingComment()
{
    qm::CommentBox box(*this);
    // OK sits at the right of a box 840 twips high, with the comment picture 720 twips tall.
    qm::PlaceTw(box.cmdOK, 10305, 300, 720, 405);
    box.setClientSize(11145, 840);
    box.picCom->setHeightPx(qm::Tw(720));
    box.Move(Left(), Top() + 0.86 * Height());
    // The lines are set before the box is shown, because PaintComment reads CommentLines[1] and
    // [2].
    CommentLines[1] = qm::Tr("trough", "全部の固有状態が求まりました。");
    CommentLines[2] = qm::Tr("trough", "テキストに書かれているポイントを参考にして，この結果を観察して下さい。");
    qm::PlayChimes();
    box.Show(1);
}

void MainWindow::showCaption(const QString& caption)
{
    lblC->setCaption(caption);
    // The paced drawings take no input while they wait; the caption must show now.
    lblC->repaint();
}

} // namespace trough
