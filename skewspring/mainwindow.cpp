/*
 * Builds the skewspring window: the title, a label naming the document and a hidden picture. Load
 * sets the starting values and calls SkewMain, which alternates the introduction with graph cycles
 * until the program ends. StrInput asks for A through a number dialog with a slider, and PaintNum
 * draws that dialog's prompt. HitAnyKey is the pause the pages use. QuarticA and E live on in the
 * window, so each question offers the last value.
 */
#include "skewspring/mainwindow.h"

#include "common/asknumber.h"
#include "common/display.h"
#include "common/hitkey.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "skewspring/turnpoint.h"

#include <algorithm>

namespace skewspring {

namespace {

// A transparent label that sizes itself to its caption, in the window's face, placed at a position
// given in twips.
qm::Label* FixedLabel(QWidget* parent, const QString& caption, double leftTw, double topTw, double points)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, QStringLiteral("メイリオ"), points);
    l->setTransparent(true);
    l->setAutoSize(true);
    qm::PlaceTw(l, leftTw, topTw);
    return l;
}

} // namespace

MainWindow::MainWindow() : qm::Form(QStringLiteral("mainWindow"))
{
    setClientSize(11910, 8910);
    setCaption(QStringLiteral("Form1"));
    setBorder(qm::Border::FixedDialog, false);
    setFontSpec(QStringLiteral("メイリオ"), 14.25);
    setEndsProgram(true);

    Title = FixedLabel(this, qm::Tr("skewspring", "《 １次元非調和振動子の固有状態　》"), 2700, 165, 15.75);
    // Names the companion document; it has no action.
    lblPDF = FixedLabel(this, QStringLiteral("skewspring.Pdf"), 10470, 8370, 12);
    // Laid out for a narrower face than the ones at hand: keep it inside the window.
    constexpr int Margin = 6;
    // The label moves left only when its right edge would come within Margin pixels of the
    // window's edge.
    lblPDF->move(std::min(lblPDF->x(), width() - lblPDF->width() - Margin), lblPDF->y());

    pic = new qm::Picture(this, QStringLiteral("pic(1)"));
    pic->surface().FontName = QStringLiteral("メイリオ");
    pic->surface().FontSize = 12;
    pic->hide();
}

void MainWindow::Load()
{
    qm::InitDisplay(*this);
    CenterOnScreen();
    Show();
    // Starting values: A = 0.02, the first offered energy 0.51, and even parity.
    QuarticA = 0.02;
    E = 0.51;
    qm::Parity = 0;
    qm::AllowPoint = 1;
    qm::AllowMinus = 0;
    SkewMain();
}

void MainWindow::SkewMain()
{
    // Exponents sit lower in this program's formulas than elsewhere.
    qm::SupRaise = 0.1f;
    // The picture at fixed fractions of the window: about 1/12 of the height from the top, nearly
    // the full width and about 0.78 of the height.
    PlaceTw(pic, 10.0 / 9600 * Width(), 600.0 / 7200 * Height(), 9460.0 / 9600 * Width(), 5600.0 / 7200 * Height());
    for (;;) {
        if (!ShowIntroduction())
            return;
        // Graphs repeat while each returns a positive trial count. A graph left without trials
        // goes back to the introduction; a negative count ends the run.
        long tries = 0;
        do
            tries = GraphCycle();
        while (tries > 0);
        if (tries < 0)
            return;
    }
}

QString MainWindow::StrInput()
{
    // Clamped first, so the default offered is always within 0 … 2.
    QuarticA = ClampQuarticA(QuarticA);
    const qm::NumberQuestion question{.text = QString::fromStdString(qm::Format(QuarticA, "0.00")), .left = 0,
                                      .top = 0.8, .allowMinus = false, .allowPoint = true, .allowComma = false,
                                      .range = {}};
    // The slider's 0 … 200 stand for A from 0 to 2, so a small change is 0.01 and a large one 0.1.
    const qm::SliderRange slider{.min = 0, .max = 200, .smallChange = 1, .largeChange = 10, .numMin = 0,
                                 .numMax = 2};
    const std::optional<double> answer = qm::AskNumber(*this, *this, question, slider, QuarticA);
    // An empty text signals cancel to ShowIntroduction, which ends the program.
    return answer ? qm::EnteredText : QString();
}

void MainWindow::PaintNum(qm::Picture& p)
{
    qm::Surface& s = p.surface();
    s.setScaleMode(qm::ScalePixels);
    double x = 30;
    const double y = 5;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "４"));
    // A tenth of a letter's gap between "4" and the rest of the prompt.
    x += 0.1 * s.TextWidth(QStringLiteral("A"));
    qm::PrintText(s, x, y, qm::Tr("skewspring", "次の項の係数 "));
    qm::PrintVar(s, x, y - 0.05 * s.TextHeight(QStringLiteral("A")), QStringLiteral("A"));
    qm::PrintText(s, x, y, qm::Tr("skewspring", " の値"));
}

void MainWindow::HitAnyKey()
{
    qm::HitKeyDialog prompt;
    // The prompt appears at the window's left edge, 90 % of the way down.
    prompt.Move(Left(), Top() + 0.9 * Height());
    prompt.Show(1);
    if (qm::LastKey == qm::vbKeyEscape)
        qm::End();
}

} // namespace skewspring
