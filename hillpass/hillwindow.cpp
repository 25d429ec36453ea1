/*
 * Builds the hillpass main window: the menu labels, the two caption pictures for items 3 and 4,
 * the comment strip style, and one owned instance each of the plane-wave experiment, the packet
 * experiment and the graph screen. Menu clicks go through lblA_Click, which leaves any graph,
 * records the mode and hands control to the chosen screen. The shared height V0 is kept here.
 * AskHeight fills it through a number dialog, and StartPicture prints it and moves it off E before
 * each drawing. The experiments read it back through Parameter.
 */
#include "hillpass/hillwindow.h"

#include "common/asknumber.h"
#include "common/display.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "hillpass/hillcollision.h"
#include "hillpass/hillgraphscreen.h"
#include "hillpass/hillmodel.h"
#include "hillpass/hillwave.h"

#include <algorithm>

namespace hillpass {

namespace {

constexpr qm::Color MenuBlue = qm::RGB(0, 0, 192);

// The comment strip at 13 points, its three lines spaced so that all fit the strip.
constexpr qm::CommentStyle Comments{.top = 0.75, .fontSize = 13, .left = 0.2, .lineOffset = -0.55, .lineStep = 1.1};

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

MainWindow::MainWindow() : qm::ScatterWindow(qm::RunFlow::Handler, Comments)
{
    InstructionFontSize = 14;
    Title[1] = MenuLabel(qm::Tr("hillpass", "《 トンネル効果 》"), 1965, 450, 18);
    Title[2] = MenuLabel(qm::Tr("hillpass", "ポテンシャルの山への衝突"), 5400, 420, 18);
    lblA[1] = MenuLabel(qm::Tr("hillpass", "１． ポテンシャルの山による平面波の散乱"), 1800, 1470, 15.75);
    lblA[2] = MenuLabel(qm::Tr("hillpass", "２． ポテンシャルの山への波束の衝突"), 1800, 2310, 15.75);
    // AutoRedraw is set on both caption pictures before Load draws their captions once through
    // SetTitle34.
    for (int i : {3, 4}) {
        picA[i] = new qm::Picture(this, QStringLiteral("picA"));
        qm::PlaceTw(picA[i], 300, i == 3 ? 3240 : 4080, 11250, 615);
        picA[i]->setBorder(false);
        picA[i]->surface().AutoRedraw = true;
    }
    lblA[5] = MenuLabel(qm::Tr("hillpass", "５． 終 了 (Esc)"), 1800, 5040, 15.75);
    lblA[6] = MenuLabel(qm::Tr("hillpass", "どれにしますか ？"), 1995, 5820, 14.25);
    qm::SetForeColor(lblA[6], MenuBlue);
    AddMenuItem(1, lblA[1], [this] { lblA_Click(1); });
    AddMenuItem(2, lblA[2], [this] { lblA_Click(2); });
    AddMenuItem(3, picA[3], [this] { lblA_Click(3); });
    AddMenuItem(4, picA[4], [this] { lblA_Click(4); });
    // Escape also triggers item 5, which ends the program.
    AddMenuItem(5, lblA[5], [this] { lblA_Click(5); }, {qm::vbKeyEscape});
    // Item 6 is only the prompt; it is added as a plain widget, and lblA_Click ignores index 6.
    AddMenuWidget(lblA[6]);

    Label1 = new qm::Label(this, qm::Tr("hillpass", "p. 83～87."));
    qm::SetFontOf(Label1, QStringLiteral("メイリオ"), 12);
    qm::PlaceTw(Label1, 10275, 8430, 1455, 375);

    qm::PlaceTw(pic, 210, 2325, 11580, 4500);

    // The three screens are created last and keep a reference to this window, which owns them
    // through unique_ptr.
    planeWave_ = std::make_unique<PlaneWaveExperiment>(*this);
    packet_ = std::make_unique<PacketExperiment>(*this);
    graph_ = std::make_unique<GraphScreen>(*this);
}

// The destructor is defined here, where the three owned types are complete, as unique_ptr
// requires.
MainWindow::~MainWindow() = default;

void MainWindow::Load()
{
    qm::InitDisplay(*this);
    qm::SlowDraw = 1;
    // Both captions are drawn before the window is shown; SetTitle34 also aligns each picture with
    // item 1's left edge.
    SetTitle34(3);
    SetTitle34(4);
    CenterOnScreen();
    Show();
}

bool MainWindow::MenuKeysLive() const
{
    return Mode == MenuMode || Mode == EnergyGraphMode || Mode == HeightGraphMode;
}

// A choice made on a graph screen clears the graph away first, as its own way
// back to the menu does, so the new screen starts clean.
void MainWindow::lblA_Click(int index)
{
    if (index == 6)
        return;
    // Ending comes before the graph is left, so item 5 ends the program straight from a graph.
    if (index == 5) {
        qm::End();
        return;
    }
    // Any choice made on a graph screen leaves it first; for example, pressing item 4 on item 3's
    // graph clears that graph before the new one is drawn.
    if (Mode == EnergyGraphMode || Mode == HeightGraphMode)
        graph_->Leave();
    switch (index) {
    case 1:
        Choose(*planeWave_, PlaneWaveMode);
        break;
    case 2:
        Choose(*packet_, PacketMode);
        break;
    default:
        // The index 3 or 4 equals EnergyGraphMode or HeightGraphMode, so it is stored as the mode
        // unchanged.
        Mode = index;
        graph_->Exec34(index == 3 ? GraphItem::AgainstEnergy : GraphItem::AgainstHeight);
        break;
    }
}

void MainWindow::SetTitle34(int i)
{
    // Only i = 3 and 4 have pictures in picA.
    qm::Picture* p = picA[static_cast<std::size_t>(i)];
    p->move(lblA[1]->x(), p->y());
    qm::Surface& s = p->surface();
    s.Cls();
    s.FontName = surface().FontName;
    s.FontSize = 16;
    double x = 0;
    const double y = 0;
    qm::PrintText(s, x, y, i == 3 ? qm::Tr("hillpass", "３.　透過率のグラフ") : qm::Tr("hillpass", "４.　透過率のグラフ"));
    // The bracketed part is printed at 80 % of 16 points; x, passed by reference, carries on from
    // the heading, and the size is restored afterwards.
    s.FontSize = 0.8 * 16;
    if (i == 3) {
        qm::PrintText(s, x, y, qm::Tr("hillpass", " (高さ "));
        qm::PrintV0(s, x, y);
        qm::PrintText(s, x, y, qm::Tr("hillpass", " を一定にして "));
        qm::PrintText(s, x, y, qm::Tr("hillpass", "エネルギー "));
        qm::PrintVar(s, x, y, QStringLiteral("E"));
        qm::PrintText(s, x, y, qm::Tr("hillpass", " を変える場合)"));
    } else {
        qm::PrintText(s, x, y, qm::Tr("hillpass", " (エネルギー "));
        qm::PrintVar(s, x, y, QStringLiteral("E"));
        qm::PrintText(s, x, y, qm::Tr("hillpass", " を一定にして "));
        qm::PrintText(s, x, y, qm::Tr("hillpass", "高さ "));
        qm::PrintV0(s, x, y);
        qm::PrintText(s, x, y, qm::Tr("hillpass", " を変える場合)"));
    }
    s.FontSize = 16;
    s.Refresh();
}

bool MainWindow::AskHeight()
{
    // On the first ask after SetUp has set FirstTime, the height restarts from 0.3.
    if (qm::FirstTime == 1) {
        V0 = 0.3;
        qm::FirstTime = 0;
    }
    // An answer beyond ±4 is offered again at the nearest limit, to be confirmed.
    const qm::NumberQuestion question{.text = qm::PlainNumber(std::clamp(V0, -4.0, 4.0)),
                                      .left = 0.66, .top = 0.27, .allowMinus = true, .allowPoint = true,
                                      .range = std::pair(-4.0, 4.0)};
    const std::optional<double> answer = qm::AskNumber(*this, *this, question, qm::SliderRange{}, V0);
    // A cancelled dialog leaves V0 as it was and returns false.
    if (!answer)
        return false;
    V0 = *answer;
    return true;
}

bool MainWindow::AskParameter()
{
    if (AskHeight())
        return true;
    if (!qm::Ended())
        Vis();
    return false;
}

void MainWindow::PaintNum(qm::Picture& pic)
{
    qm::Surface& s = pic.surface();
    s.Scale(-1, -1, 20, 20);
    double x = 0;
    qm::PrintV0(s, x, 0);
    qm::PrintText(s, x, 0, qm::Tr("hillpass", " の値を指定して下さい｡"));
}

void MainWindow::dspHeight(qm::Surface& s)
{
    s.FontName = surface().FontName;
    s.Cls();
    s.ForeColor = qm::clBlue;
    double x = 0;
    const double y = 0.02 * s.ScaleHeight();
    qm::PrintText(s, x, y, qm::Tr("hillpass", "  ポテンシャルの山の高さ"));
    // The value is printed in Courier a tenth of a letter lower; "0.0#" shows one or two decimals,
    // so 0.3 appears as 0.3 and 1.25 as 1.25.
    x += 1.2 * s.TextWidth(QStringLiteral("A"));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral(" ＝ "));
    qm::PrintCourier(s, x, y + 0.1 * s.TextHeight(QStringLiteral("A")), Text(qm::Format(V0, "0.0#")));
}

std::pair<double, double> MainWindow::StartPicture()
{
    qm::Surface& s = pic->surface();
    s.setScaleMode(qm::ScalePixels);
    dspHeight(s);
    // At V0 = E exactly the wave inside the hill would not travel at all.
    if (V0 == E)
        V0 = E - 0.0001;
    return {s.ScaleWidth(), s.ScaleHeight()};
}

void PaintInstructions(qm::Surface& s, bool packet)
{
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    // Rows are placed in letter heights: row 3 states the fixed energy, formatted from E as 0.5,
    // and row 4 states what to vary.
    double x = w;
    double y = 3 * h;
    qm::PrintText(s, x, y, packet ? qm::Tr("hillpass", "　入射粒子の中心エネルギーは，") : qm::Tr("hillpass", "　入射粒子のエネルギーは，"));
    qm::PrintVar(s, x, y + 0.05 * h, QStringLiteral(" E"));
    // The packet variant adds subscript 0, giving E₀ for the centre energy.
    if (packet)
        qm::PrintSub(s, x, y + 0.05 * h, QStringLiteral("0"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, QStringLiteral("＝"));
    x += 0.2 * w;
    qm::PrintText(s, x, y, Text(qm::Format(E, "0.0")));
    qm::PrintText(s, x, y, qm::Tr("hillpass", " に固定されています。"));
    x = w;
    y = 4 * h;
    qm::PrintText(s, x, y, qm::Tr("hillpass", "ポテンシャルの山の高さ"));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y,
                  qm::Tr("hillpass", " をいろいろに変えて, ") + (packet ? qm::Tr("hillpass", "波束") : qm::Tr("hillpass", "平面波")) +
                      qm::Tr("hillpass", "がぶつかる様子を観察しましょう｡"));
}

} // namespace hillpass
