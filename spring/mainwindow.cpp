/*
 * Builds the spring menu window and switches between its two demonstrations. The constructor
 * creates the title, four menu labels, a hidden clear button and three hidden pictures for the
 * modes to use. Load sets the shared input flags and starts in MenuMode. A click or key in menu
 * mode sets Mode and calls RunMode. RunMode swaps the page reference, hides the menu and runs the
 * chosen mode to completion, then, unless the program has ended, returns to MenuMode and shows the
 * menu. Mode also indexes PageRefs, so values 0 to 2 must line up with that array.
 */
#include "spring/mainwindow.h"

#include "common/display.h"
#include "common/hitkey.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/trialloop.h"

#include <algorithm>

namespace spring {

namespace {

// The textbook pages of the menu and of the two demonstrations, by Mode.
constexpr std::array<const char*, 3> PageRefs{QT_TRANSLATE_NOOP("spring", "p. 112～126."),
                                              QT_TRANSLATE_NOOP("spring", "p. 117～118."),
                                              QT_TRANSLATE_NOOP("spring", "p. 124～126.")};

qm::Label* MenuLabel(QWidget* parent, const QString& caption, double leftTw, double topTw, double points)
{
    // Labels are transparent and sized to their text, so only their top-left corner is placed.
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
    setFontSpec(QStringLiteral("メイリオ"), 12);
    // Closing this form ends the whole program.
    setEndsProgram(true);
    surface().setScaleMode(qm::ScalePixels);

    Title = MenuLabel(this, qm::Tr("spring", "《 １次元調和振動子の固有状態　》"), 3090, 285, 18);
    LblA[1] = MenuLabel(this, qm::Tr("spring", "１． エネルギー固有値と固有関数を試行錯誤により求める"), 1995, 1440, 15.75);
    LblA[2] = MenuLabel(this, qm::Tr("spring", "２． 固有関数が完全系を成すことを確かめる"), 1920, 2310, 15.75);
    LblA[3] = MenuLabel(this, qm::Tr("spring", "３． 終 了 (Esc)"), 1935, 3150, 15.75);
    LblA[4] = MenuLabel(this, qm::Tr("spring", "どれにしますか ？"), 2505, 4155, 12);
    // i is captured by value, so each label reports its own index; label 4 reaches the default
    // branch and does nothing.
    for (int i = 1; i <= 4; ++i)
        LblA[i]->Click = [this, i] { LblA_Click(i); };

    lblpage = MenuLabel(this, qm::Tr("spring", PageRefs[0]), 10665, 8385, 12);
    lblpage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdCls = new qm::Button(this, qm::Tr("spring", "画面消去"));
    qm::PlaceTw(cmdCls, 765, 7545, 1320, 390);
    // The button only clears the trial dialog. It starts hidden and nothing here shows it.
    cmdCls->Click = [] { qm::TrialDialog::Clear(); };
    cmdCls->hide();

    for (int i = 1; i <= 3; ++i) {
        pic[i] = new qm::Picture(this, QStringLiteral("pic(%1)").arg(i));
        pic[i]->surface().FontName = QStringLiteral("メイリオ");
        pic[i]->surface().FontSize = 12;
        pic[i]->hide();
    }
}

void MainWindow::Load()
{
    qm::InitDisplay(*this);
    qm::FirstTime = 1;
    qm::AllowComma = 1;
    qm::AllowPoint = 1;
    qm::AllowMinus = 0;
    // The even/odd choice starts on odd.
    qm::Parity = 1;
    CenterOnScreen();
    Show();
    Mode = MenuMode;
    ShowPage(PageRefs[0]);
}

// The page reference ends at the right edge of the window: its place was laid out
// for a narrower face than the ones at hand.
void MainWindow::ShowPage(const char* pages)
{
    lblpage->setCaption(qm::Tr("spring", pages));
    lblpage->adjustSize();
    constexpr int Margin = 6;
    // The label keeps its laid-out left edge unless that would push its right edge closer than
    // Margin pixels to the window's edge. For a window 800 wide and a label 120 wide, it moves to
    // at most 674.
    const int left = std::min(qm::Tw(10665), width() - lblpage->width() - Margin);
    lblpage->move(left, lblpage->y());
}

void MainWindow::KeyDown(int& keyCode, int /*shift*/)
{
    // Keys act only on the menu; while a mode runs they are left to the dialogs.
    if (Mode != MenuMode)
        return;
    switch (keyCode) {
    // Escape or 3 on either keypad ends the program; 1 or F1 and 2 or F2 choose the
    // demonstrations.
    case qm::vbKeyEscape: case qm::vbKey0 + 3: case qm::vbKeyNumpad0 + 3:
        qm::End();
        break;
    case qm::vbKey0 + 1: case qm::vbKeyNumpad0 + 1: case qm::vbKeyF1:
        LblA_Click(1);
        break;
    case qm::vbKey0 + 2: case qm::vbKeyNumpad0 + 2: case qm::vbKeyF2:
        LblA_Click(2);
        break;
    default:
        break;
    }
}

void MainWindow::LblA_Click(int index)
{
    // A demonstration already running keeps the menu hidden; a click that
    // reached a label meanwhile must not start a second one inside it.
    if (Mode != MenuMode)
        return;
    switch (index) {
    case 1: case 2:
        // Mode is set before RunMode, so a click arriving during the run is refused by the check
        // above.
        Mode = index;
        RunMode();
        break;
    case 3:
        qm::End();
        break;
    default:
        break;
    }
}

void MainWindow::RunMode()
{
    ShowPage(PageRefs[std::size_t(Mode)]);
    Invis();
    if (Mode == TrialModeNo)
        TrialMode();
    else
        CompletenessMode();
    // If the program ended during the mode, the menu stays hidden and Mode is left as it is.
    if (qm::Ended())
        return;
    Mode = MenuMode;
    ShowPage(PageRefs[0]);
    Vis();
}

void MainWindow::Invis()
{
    for (int i = 1; i <= 4; ++i)
        LblA[i]->hide();
    surface().Refresh();
}

void MainWindow::Vis()
{
    for (int i = 1; i <= 4; ++i)
        LblA[i]->show();
}

void MainWindow::HitAnyKey()
{
    qm::HitKeyDialog prompt;
    // The prompt sits at the window's left edge, 92 % of the way down.
    prompt.Move(Left(), Top() + 0.92 * Height());
    prompt.Show(1);
    // Escape at the prompt ends the program; callers check qm::Ended afterwards.
    if (qm::LastKey == qm::vbKeyEscape)
        qm::End();
}

void MainWindow::UnloadPictures()
{
    // All three pictures are cleared as well as hidden, so the next mode starts on empty surfaces.
    for (int i = 1; i <= 3; ++i) {
        pic[i]->surface().Cls();
        pic[i]->hide();
    }
}

} // namespace spring
