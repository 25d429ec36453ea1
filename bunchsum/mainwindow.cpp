/*
 * Runs a program that builds a wave packet by adding plane waves one at a time. The constructor
 * creates every control hidden. Load sizes the window to the screen, reveals the introduction
 * screen by screen behind key prompts, then repeats a key prompt and Exec until the program ends
 * or Escape is pressed. Exec lays out the wave pictures, draws each wave, then has the user pick
 * waves one at a time, adds each to the sum and redraws the sum picture, until the sum is
 * complete. A pick arrives either by typing a number and pressing Enter, or by clicking a picture;
 * both call submit, which sets submitFlag and wakes the modal loop in waitForSubmit. inputLocked
 * and runPhase decide when the key and click handlers act at all.
 */
#include "bunchsum/mainwindow.h"

#include "bunchsum/wavedrawing.h"
#include "bunchsum/wavelayout.h"
#include "common/display.h"
#include "common/hitkey.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/sound.h"

#include <QPlainTextEdit>

namespace bunchsum {

namespace {

const QString Meiryo = QStringLiteral("メイリオ");
constexpr qm::Color MessageBlue = qm::RGB(0, 0, 192);
// Height in pixels of the number box; Load also subtracts it from the client height so the bottom
// row of controls sits flush with the window's lower edge.
constexpr int NumberBoxHeight = 31;

// The introduction, three screens of lines; the tops are in pixels, counted in
// steps of one line from the first line's top.
constexpr int IntroLeft = 32, IntroTop = 60, IntroStep = 38;
// A line's pixel top is IntroTop + top × IntroStep, truncated; for example top 2.5 gives 60 + 95 =
// 155.
struct IntroLine {
    const char* text;
    double top;   // lines below lblA(1)
};
// Entry 0 is empty so that index i matches lblA(i); only entries 1 to 9 become labels.
constexpr std::array<IntroLine, 10> Introduction{{
    {"", 0},
    {QT_TRANSLATE_NOOP("bunchsum", "　 一般に，波長の異なる波を重ね合わせることにより，"), 0},
    {QT_TRANSLATE_NOOP("bunchsum", "空間的に局在した波 （波束）を作ることができます。"), 1},
    {QT_TRANSLATE_NOOP("bunchsum", "　 ここでは,  １５ 個の波を重ね合わせることにより"), 2.5},
    {QT_TRANSLATE_NOOP("bunchsum", "波束が作られていく様子を実際に確かめてみましょう。"), 3.5},
    {QT_TRANSLATE_NOOP("bunchsum", "　 実行を開始すると，波長と振幅の異なる １５ 個の平面波が"), 5},
    {QT_TRANSLATE_NOOP("bunchsum", "次々に画面に描かれます。平面波の番号を指定すると，"), 6},
    {QT_TRANSLATE_NOOP("bunchsum", "（あるいは，平面波をひとつづつマウスでクリックすると）"), 7},
    {QT_TRANSLATE_NOOP("bunchsum", "それらの重ね合わせが 下のウィンドウに表示されます。"), 8},
    {QT_TRANSLATE_NOOP("bunchsum", "　どれかのキーを押すと，実行を開始します."), 10},
}};
// The screens end at lblA(2), lblA(4), lblA(8) and lblA(9).
constexpr std::array<std::pair<int, int>, 3> IntroScreens{{{1, 4}, {5, 8}, {9, 9}}};

// The explanation shown once the packet is complete, a paragraph a line.
QString Explanation()
{
    return QStringLiteral("\n") +
           qm::Tr("bunchsum", "  この結果から分かるように，中央では，全ての波が同じ位相を持つので，"
                              "それらの重ね合わせは，強め合って大きなピークを持ちます。") +
           QStringLiteral("\n") + qm::Tr("bunchsum", "  一方，それ以外の場所では，位相がずれているために打消し合います。") +
           QStringLiteral("\n") + qm::Tr("bunchsum", "  このため，中央の付近だけで振幅が大きくなります。") +
           QStringLiteral("\n\n") + qm::Tr("bunchsum", " ･･･ これが，波束です。");
}

// Keys at the prompt that switch the pacing off for the rest of the program.
bool SwitchesPacingOff(long keyCode)
{
    return keyCode == qm::vbKeyNumpad0 + 1 || keyCode == qm::vbKey0 || keyCode == qm::vbKeyF1;
}

// left and top are in pixels, and PlaceTw takes twips, hence the factor 15; for example left 177
// becomes 2655.
qm::Label* TextLabel(QWidget* parent, const QString& caption, double points, int left, int top)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, Meiryo, points);
    l->setTransparent(true);
    l->setAutoSize(true);
    qm::PlaceTw(l, 15 * left, 15 * top);
    return l;
}

void PlacePx(QWidget* w, const PictureBox& box)
{
    qm::PlaceTw(w, 15 * box.left, 15 * box.top, 15 * box.width, 15 * box.height);
}

} // namespace

MainWindow::MainWindow() : qm::Form(QStringLiteral("mainWindow"))
{
    setClientSize(11910, 8520);
    setBorder(qm::Border::FixedDialog, false);
    setFontSpec(Meiryo, 14.25);
    setShowInTaskbar(false);
    setEndsProgram(true);
    KeyPreview = true;
    surface().setScaleMode(qm::ScalePixels);

    lblHead = TextLabel(this, qm::Tr("bunchsum", "《 平面波の重ね合わせにより波束を作る 》"), 18, 177, 4);
    lblHead->setObjectName(QStringLiteral("lblHead"));
    for (int i = 1; i <= 9; ++i) {
        const IntroLine& line = Introduction[static_cast<std::size_t>(i)];
        lblA[i] = TextLabel(this, qm::Tr("bunchsum", line.text), 15.75, IntroLeft,
                            IntroTop + static_cast<int>(line.top * IntroStep));
        lblA[i]->setObjectName(QStringLiteral("lblA(%1)").arg(i));
        lblA[i]->hide();
    }
    // Clicking the last introduction line ends the program.
    lblA[9]->Click = [] { qm::End(); };

    picW[1] = new qm::Picture(this, QStringLiteral("picW(1)"));
    picW[1]->setBorder(false);
    picW[1]->surface().FontName = QStringLiteral("Arial");
    picW[1]->surface().FontSize = 9;
    // This first position is temporary; layoutWaves places picW(1) again with the other wave
    // pictures at the start of each run.
    qm::PlaceTw(picW[1], 15 * 624, 15 * 15, 15 * 64, 15 * 29);
    picW[1]->hide();

    txtB = new QPlainTextEdit(this);
    txtB->setObjectName(QStringLiteral("txtB"));
    txtB->setReadOnly(true);
    txtB->setPlainText(Explanation());
    qm::SetFontOf(txtB, Meiryo, 14.25);
    qm::PlaceTw(txtB, 15 * 493, 15 * 83, 15 * 276, 15 * 404);
    txtB->setFocusPolicy(Qt::NoFocus);
    txtB->hide();

    lblNo = TextLabel(this, qm::Tr("bunchsum", "どの波を加えますか？"), 12, 8, 0);
    lblNo->setObjectName(QStringLiteral("lblNo"));
    lblNo->hide();
    txtNo = new qm::TextBox(this);
    txtNo->setObjectName(QStringLiteral("txtNo"));
    qm::SetFontOf(txtNo, QStringLiteral("Courier New"), 14.25, true);
    txtNo->setContextMenuPolicy(Qt::NoContextMenu);   // no pasting of letters
    // Top 0 is temporary; Load moves this box and its row to the bottom once the client height is
    // known.
    qm::PlaceTw(txtNo, 15 * 184, 0, 15 * 36, 15 * NumberBoxHeight);
    txtNo->hide();
    // The caption shown here is saved by Exec at the start of a run and restored when the run
    // finishes.
    lblMsg = TextLabel(this, QStringLiteral("lblMSG"), 12, 232, 0);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    qm::SetForeColor(lblMsg, MessageBlue);
    lblMsg->hide();
    lblPage = new qm::Label(this, qm::Tr("bunchsum", "p. 41 ～ 42"));
    lblPage->setObjectName(QStringLiteral("lblPage"));
    qm::SetFontOf(lblPage, Meiryo, 12);
    lblPage->setAlignment(Qt::AlignCenter);
    qm::PlaceTw(lblPage, 15 * 688, 0, 15 * 97, 15 * 25);

    // Setting keyAscii to 0 swallows the key. Only digits and Backspace get through, and only
    // while inputLocked is clear, that is, while chooseWave is waiting for a number.
    txtNo->KeyPress = [this](int& keyAscii) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        if (inputLocked || !(digit || keyAscii == qm::vbKeyBack))
            keyAscii = 0;
    };
    // Clicking the message ends the program only while a run is going (runPhase 4).
    lblMsg->Click = [this] {
        if (runPhase == 4)
            qm::End();
    };
}

void MainWindow::Load()
{
    qm::InitDisplay(*this);
    qm::SlowDraw = 1;

    // The window takes nine tenths of the screen's height, its frame included.
    const int frame = frameGeometry().height() - height();
    // The frame's pixel height is turned into twips so that the whole outer window, not only the
    // client area, comes to nine tenths of the screen height.
    setClientSize(11910, static_cast<int>(0.9 * qm::ScreenHeightTw) - 15 * frame);
    const int rowTop = static_cast<int>(surface().ScaleHeight()) - NumberBoxHeight;
    for (QWidget* w : std::initializer_list<QWidget*>{lblNo, txtNo, lblMsg, lblPage})
        w->move(w->x(), rowTop);

    CenterOnScreen();
    Show();
    submitFlag = false;

    // Earlier screens are never hidden, so the lines build up. No prompt follows the last screen
    // here, because the loop below asks for the key that starts the first run.
    for (const auto& [first, last] : IntroScreens) {
        showIntroduction(first, last, true);
        if (last != 9 && !HitAnyKey())
            return;
    }
    // Each pass waits for a key and then runs Exec; a false result from either means the program
    // ended or Escape was pressed, and Load returns.
    for (;;) {
        if (!HitAnyKey())
            return;
        // runPhase 4 lets Enter submit in KeyDown and lets a click on lblMsg end the program;
        // Exec's return puts it back to 0.
        runPhase = 4;
        const bool going = Exec();
        runPhase = 0;
        if (!going)
            return;
    }
}

void MainWindow::showIntroduction(int first, int last, bool visible)
{
    for (int i = first; i <= last; ++i)
        lblA[i]->setVisible(visible);
}

bool MainWindow::HitAnyKey()
{
    if (qm::Ended())
        return false;
    qm::HitKeyDialog prompt;
    prompt.Move(Left(), Top() + 0.7 * Height());
    // Above this window, which stays on top once a run has begun.
    if (windowFlags() & Qt::WindowStaysOnTopHint)
        qm::SetTopmost(&prompt);
    // Cleared so that the test below sees only a key pressed during this prompt.
    qm::LastKey = 0;
    prompt.Show(1);
    if (qm::Ended())
        return false;
    // SlowDraw stays 0 for the rest of the program, so every later wave is drawn without pacing.
    if (SwitchesPacingOff(qm::LastKey))
        qm::SlowDraw = 0;
    if (qm::LastKey == qm::vbKeyEscape) {
        qm::End();
        return false;
    }
    return true;
}

bool MainWindow::Exec()
{
    // A fresh sum for each run, so waves added in an earlier run count as not yet added.
    sum.emplace();
    const QString idleMessage = lblMsg->Caption();
    showIntroduction(1, 9, false);
    layoutWaves();
    lblMsg->hide();

    // Stops the run as soon as a drawing is broken off or DoEvents returns false.
    for (int n = 1; n <= waveCount; ++n) {
        if (!DrawWave(picW[n]->surface(), n, false, qm::SlowDraw != 0) || !qm::DoEvents())
            return false;
    }

    // Once this is set, HitAnyKey also makes its prompt topmost so the prompt stays above this
    // window.
    qm::SetTopmost(this);
    lblMsg->setCaption(qm::Tr("bunchsum", "   ESC キーを押せば，終了"));
    lblMsg->show();
    lblNo->show();
    txtNo->show();

    while (!sum->complete()) {
        const std::optional<int> n = chooseWave();
        if (!n)
            return false;
        sum->Add(*n);
        // Locked before the drawing so that typing and picture clicks are ignored while the wave
        // and the sum are redrawn; chooseWave unlocks input for the next pick.
        inputLocked = true;
        if (!DrawWave(picW[*n]->surface(), *n, true, qm::SlowDraw != 0))
            return false;
        DrawSum(picW[SumPicture]->surface(), sum->sumWave());
    }

    lblMsg->setCaption(qm::Tr("bunchsum", "Enter キーを押すと，初期画面に戻ります."));
    // Cleared so that the Enter which returns to the introduction must be a new press.
    submitFlag = false;
    txtB->show();
    qm::PlayChimes();
    if (!waitForSubmit())
        return false;

    txtB->hide();
    // Keeps picW(1) hidden but deletes the other pictures; layoutWaves creates them again for the
    // next run.
    removeWaves();
    lblNo->hide();
    txtNo->hide();
    lblMsg->hide();
    showIntroduction(1, 9, true);
    lblMsg->setCaption(idleMessage);
    return true;
}

// Loops until the box holds the number of a wave not yet added. Otherwise, such as 0, a number
// above waveCount, or a repeat, it plays a ding and waits for another submit. nullopt means the
// program ended while waiting.
std::optional<int> MainWindow::chooseWave()
{
    inputLocked = false;
    txtNo->clear();
    txtNo->setFocus();
    for (;;) {
        submitFlag = false;
        if (!waitForSubmit())
            return std::nullopt;
        const long n = ChosenNo(txtNo->Text().toStdString());
        if (n >= 1 && n <= waveCount && !sum->IsAdded(n))
            return static_cast<int>(n);
        qm::PlayDing();
    }
}

bool MainWindow::waitForSubmit()
{
    // Returns once submitFlag is set by submit; the result is false if the program ended during
    // the wait.
    qm::RunModalLoop([this] { return submitFlag; });
    return !qm::Ended();
}

void MainWindow::submit()
{
    submitFlag = true;
    // The flag is set before the wake so that the woken loop finds its condition true.
    qm::WakeModalLoops();
}

void MainWindow::layoutWaves()
{
    surface().setScaleMode(qm::ScalePixels);
    const int W = static_cast<int>(surface().ScaleWidth()), H = static_cast<int>(surface().ScaleHeight());
    for (int n = 1; n <= SumPicture; ++n) {
        if (n > 1) {
            picW[n] = new qm::Picture(this, QStringLiteral("picW(%1)").arg(n));
            picW[n]->setBorder(false);
            // Created pictures take picW(1)'s font name; font size 10 is then set on all of them,
            // picW(1) included.
            picW[n]->surface().FontName = picW[1]->surface().FontName;
        }
        qm::Picture* p = picW[n];
        p->surface().FontSize = 10;
        PlacePx(p, WavePictureBox(n, W, H));
        p->setBackColor(PictureGrey);
        // Each picture's handler captures its own index n. picW_Click ignores indices above
        // waveCount, so a click on any picture past the waves does nothing.
        p->Click = [this, n] { picW_Click(n); };
        p->show();
    }
    picW[SumPicture]->surface().ForeColor = SumWhite;
}

void MainWindow::removeWaves()
{
    picW[1]->hide();
    for (int n = 2; n <= SumPicture; ++n) {
        delete picW[n];
        picW[n] = nullptr;
    }
}

void MainWindow::picW_Click(int n)
{
    // Ignored while a pick is already submitted or input is locked, so a click cannot queue a
    // second choice during drawing.
    if (n > waveCount || submitFlag || inputLocked)
        return;
    // Fills the box as if the number were typed, so chooseWave validates a click exactly like
    // typed input.
    txtNo->setTextValue(QString::number(n));
    submit();
}

void MainWindow::KeyDown(int& keyCode, int /*shift*/)
{
    qm::LastKey = keyCode;
    // Cancel and Escape end the program at any phase.
    if (keyCode == qm::vbKeyCancel || keyCode == qm::vbKeyEscape) {
        qm::End();
        return;
    }
    // Enter submits only during a run and only if no submission is pending.
    if (runPhase == 4 && keyCode == qm::vbKeyReturn && !submitFlag)
        submit();
}

} // namespace bunchsum
