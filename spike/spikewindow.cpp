/*
 * Builds the spike menu window and the strength dialog that both experiments use. The constructor
 * places the labels, connects menu items 1 to 3 to lblA_Click, with Escape also bound to item 3,
 * and creates the two experiment objects the window owns. A click hands the chosen experiment and
 * its mode to Choose. Each run calls AskParameter, which asks for U0 and restores the menu if the
 * dialog is cancelled. It then calls StartPicture, which switches the picture to pixels, clears
 * it, prints the current strength and returns the picture size for drawing.
 */
#include "spike/spikewindow.h"

#include "common/asknumber.h"
#include "common/display.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "spike/spikecollision.h"
#include "spike/spikemodel.h"
#include "spike/spikewave.h"

#include <algorithm>

namespace spike {

namespace {

constexpr qm::Color MenuBlue = qm::RGB(0, 0, 192);

// The comment strip: lines spaced as the hill program's, so that three would fit.
constexpr qm::CommentStyle Comments{.top = 0.75, .fontSize = 0, .left = 0.2, .lineOffset = -0.55, .lineStep = 1.1};

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

MainWindow::MainWindow() : qm::ScatterWindow(qm::RunFlow::Handler, Comments)
{
    InstructionFontSize = 14;
    Title = MenuLabel(qm::Tr("spike", "《 デルタ関数ポテンシャル 》"), 3120, 330, 18);
    lblA[1] = MenuLabel(qm::Tr("spike", "１． デルタ関数ポテンシャルによる平面波の散乱"), 1245, 1980, 15.75);
    lblA[2] = MenuLabel(qm::Tr("spike", "２． デルタ関数ポテンシャルへの波束の衝突"), 1200, 2760, 15.75);
    lblA[3] = MenuLabel(qm::Tr("spike", "３． 終 了 (Esc)"), 1185, 3555, 15.75);
    lblA[4] = MenuLabel(qm::Tr("spike", "どれにしますか ？"), 2010, 4545, 14.25);
    qm::SetForeColor(lblA[4], MenuBlue);
    AddMenuItem(1, lblA[1], [this] { lblA_Click(1); });
    AddMenuItem(2, lblA[2], [this] { lblA_Click(2); });
    // Escape is bound to the quit item, so it ends the program from the menu.
    AddMenuItem(3, lblA[3], [this] { lblA_Click(3); }, {qm::vbKeyEscape});
    // The question label is registered with no click handler, so it is never a choice.
    AddMenuWidget(lblA[4]);

    Label1 = new qm::Label(this, qm::Tr("spike", "p. 88～92."));
    qm::SetFontOf(Label1, QStringLiteral("メイリオ"), 12);
    qm::PlaceTw(Label1, 10350, 8445, 1455, 375);

    qm::PlaceTw(pic, 210, 1860, 11535, 4905);

    // Both experiments are built on this window, and their host_ calls such as AskParameter,
    // StartPicture and Parameter come back to it.
    planeWave_ = std::make_unique<PlaneWaveExperiment>(*this);
    packet_ = std::make_unique<PacketExperiment>(*this);
}

// Defined here rather than in the header because the unique_ptr members need the full experiment
// types, and only this file includes them.
MainWindow::~MainWindow() = default;

void MainWindow::Load()
{
    qm::SlowDraw = 1;
    qm::InitDisplay(*this);
    CenterOnScreen();
    Show();
}

void MainWindow::lblA_Click(int index)
{
    switch (index) {
    case 1:
        Choose(*planeWave_, PlaneWaveMode);
        break;
    case 2:
        Choose(*packet_, PacketMode);
        break;
    case 3:
        qm::End();
        break;
    default:
        break;
    }
}

bool MainWindow::AskStrength()
{
    // The first ask after an experiment's SetUp restarts from −1 and clears the flag, so later
    // asks offer the last strength entered.
    if (qm::FirstTime == 1) {
        qm::FirstTime = 0;
        U0 = -1.0;
    }
    // The scroll bar moves in tenths and shows a strength beyond ±4 at its end.
    const qm::NumberQuestion question{.text = qm::PlainNumber(U0), .left = 0.64, .top = 0.22,
                                      .allowMinus = true, .allowPoint = true, .range = std::nullopt};
    const qm::SliderRange slider{.min = 0, .max = 80, .smallChange = 1, .largeChange = 10, .numMin = -4, .numMax = 4};
    // The slider's starting position is clamped to ±4, so a typed 6 puts the slider at its end
    // while U0 itself stays 6.
    const std::optional<double> answer = qm::AskNumber(*this, *this, question, slider, std::clamp(U0, -4.0, 4.0));
    // A cancelled dialog gives empty text, so both cancellation and a blank entry end the run with
    // U0 left unchanged.
    U0Text = answer ? qm::EnteredText : QString();
    if (U0Text.trimmed().isEmpty())
        return false;
    U0 = *answer;
    return true;
}

bool MainWindow::AskParameter()
{
    if (AskStrength())
        return true;
    // After a cancel, the menu comes back unless the program has ended meanwhile.
    if (!qm::Ended())
        Vis();
    return false;
}

void MainWindow::ShowU0(qm::Surface& s, double& x, double y)
{
    // The U is lowered by a tenth of a letter height so that the subscript 0, printed at y, sits
    // against its lower right.
    qm::PrintVar(s, x, y + 0.1 * s.TextHeight(QStringLiteral("A")), QStringLiteral("U"));
    qm::PrintSub(s, x, y, QStringLiteral("0"));
    // The caller's x is moved past the symbol, so the next text follows U₀ without a gap
    // calculation of its own.
    x += 0.5 * s.TextWidth(QStringLiteral("A"));
}

void MainWindow::PaintNum(qm::Picture& pic)
{
    qm::Surface& s = pic.surface();
    double x = 1.5 * s.TextWidth(QStringLiteral("A"));
    const double y = 0.15 * s.TextHeight(QStringLiteral("A"));
    ShowU0(s, x, y);
    qm::PrintText(s, x, y, qm::Tr("spike", " の値を指定して下さい."));
}

void MainWindow::dspStrength(qm::Surface& s)
{
    // The picture takes the window's font name before clearing. Cls here is what clears the
    // previous run's drawing for StartPicture.
    s.FontName = surface().FontName;
    s.Cls();
    s.ForeColor = qm::clBlue;
    double x = 0;
    const double y = 0.02 * s.ScaleHeight();
    qm::PrintText(s, x, y, qm::Tr("spike", "  デルタ関数ポテンシャルの強さ"));
    x += s.TextWidth(QStringLiteral("A"));
    ShowU0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral("＝ "));
    // One decimal is always shown: a strength of −1 reads "-1.0" and 2.35 is rounded to one place.
    qm::PrintCourier(s, x, y, Text(qm::Format(U0, "#0.0")));
}

std::pair<double, double> MainWindow::StartPicture()
{
    qm::Surface& s = pic->surface();
    // Pixel scale makes the returned width and height pixel counts, which Draw passes into its
    // PlaneScale.
    s.setScaleMode(qm::ScalePixels);
    dspStrength(s);
    return {s.ScaleWidth(), s.ScaleHeight()};
}

void PaintInstructions(qm::Surface& s, bool packet)
{
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = w;
    double y = 2 * h;
    qm::PrintText(s, x, y, packet ? qm::Tr("spike", "入射粒子の中心波数は，") : qm::Tr("spike", "入射粒子の波数は，"));
    qm::PrintVar(s, x, y + 0.1 * h, QStringLiteral(" k"));
    // Only the packet experiment has a centre wave number, so only it gets the subscript 0 on k.
    if (packet)
        qm::PrintSub(s, x, y + 0.1 * h, QStringLiteral("0"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QStringLiteral("＝"));
    x += 0.2 * w;
    // The fixed wave number K is printed with one decimal place.
    qm::PrintText(s, x, y, QString::fromStdString(qm::Format(K, "0.0")));
    x += 0.8 * w;
    qm::PrintText(s, x, y, qm::Tr("spike", "に固定されています。"));
    x = w;
    y = 3 * h;
    qm::PrintText(s, x, y,
                  qm::Tr("spike", "ポテンシャルの強さをいろいろに変えて，") +
                      (packet ? qm::Tr("spike", "波束") : qm::Tr("spike", "平面波")) +
                      qm::Tr("spike", "がぶつかる様子を観察しましょう｡"));
}

} // namespace spike
