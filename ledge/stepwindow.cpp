#include "ledge/stepwindow.h"

#include "common/asknumber.h"

#include "common/clock.h"
#include "common/display.h"
#include "ledge/steperrata.h"
#include "common/keys.h"
#include "common/math/numtext.h"
#include "ledge/steppacket.h"
#include "ledge/stepplanewave.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"

#include <algorithm>
#include <cmath>

namespace ledge {

namespace {

constexpr qm::Color MenuBlue = qm::RGB(0, 0, 192);

qm::Label* MenuLabel(QWidget* parent, const QString& caption, double leftTw, double topTw, double points)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, QStringLiteral("メイリオ"), points);
    l->setTransparent(true);
    l->setAutoSize(true);
    qm::PlaceTw(l, leftTw, topTw);
    return l;
}

// Clears a flag when the scope ends, however it ends.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
};

} // namespace

MainWindow::MainWindow() : qm::Form(QStringLiteral("mainWindow"))
{
    setClientSize(11910, 8910);
    setBorder(qm::Border::FixedDialog, false);
    setShowInTaskbar(false);
    setFontSpec(QStringLiteral("メイリオ"), 12);
    setBackColor(qm::RGB(224, 224, 224));
    setEndsProgram(true);
    KeyPreview = true;
    surface().setScaleMode(qm::ScalePixels);

    Title = MenuLabel(this, QStringLiteral("《 階段ポテンシャル 》"), 3705, 165, 15.75);
    lblA[1] = MenuLabel(this, QStringLiteral("１． 階段ポテンシャルによる平面波の散乱"), 1950, 1470, 14.25);
    lblA[2] = MenuLabel(this, QStringLiteral("２． 階段ポテンシャルへのガウス型波束の衝突"), 1950, 2310, 14.25);
    lblA[3] = MenuLabel(this, QStringLiteral("３． 終 了"), 1950, 3150, 14.25);
    lblA[4] = MenuLabel(this, QStringLiteral("どれにしますか ？"), 1995, 4095, 14.25);
    qm::SetForeColor(lblA[4], MenuBlue);
    for (int i = 1; i <= 4; ++i)
        lblA[i]->Click = [this, i] { lblA_Click(i); };

    Label1 = new qm::Label(this, QStringLiteral("(1) 75～89, (2) 80～82."));
    qm::SetFontOf(Label1, QStringLiteral("メイリオ"), 12);
    qm::PlaceTw(Label1, 9000, 8475, 2805, 360);

    lblCorrect = new qm::Label(this, QStringLiteral("77 ページ訂正."));
    qm::SetFontOf(lblCorrect, QStringLiteral("メイリオ"), 12);
    qm::SetForeColor(lblCorrect, MenuBlue);
    qm::PlaceTw(lblCorrect, 3165, 5025, 1995, 360);
    lblCorrect->Click = [this] { lblCorrect_Click(); };
    lblCorrect->hide();

    pic = new qm::Picture(this, QStringLiteral("pic"));
    qm::PlaceTw(pic, 45, 1770, 11670, 4800);
    pic->surface().FontName = QStringLiteral("メイリオ");
    pic->surface().FontSize = 12;
    pic->hide();

    planeWave_ = std::make_unique<PlaneWaveExperiment>(*this);
    packet_ = std::make_unique<PacketExperiment>(*this);

    Timer1 = new qm::TimerControl(this, 50);
    Timer1->Timer = [this] { Timer1_Timer(); };
}

MainWindow::~MainWindow() = default;

void MainWindow::Load()
{
    qm::SlowDraw = 1;
    qm::InitDisplay(*this);
    if (qm::clock().today().year() == 2013)
        lblCorrect->show();
    CenterOnScreen();
    Show();
}

void MainWindow::KeyDown(int& keyCode, int /*shift*/)
{
    if (Mode != MenuMode) {
        qm::LastKey = keyCode;
        return;
    }
    switch (keyCode) {
    case qm::vbKey0 + 1: case qm::vbKeyNumpad0 + 1: case qm::vbKeyF1:
        lblA_Click(1);
        break;
    case qm::vbKey0 + 2: case qm::vbKeyNumpad0 + 2: case qm::vbKeyF2:
        lblA_Click(2);
        break;
    case qm::vbKey0 + 3: case qm::vbKeyNumpad0 + 3: case qm::vbKeyF3: case qm::vbKeyEscape:
        qm::End();
        break;
    case qm::vbKey0: case qm::vbKeyNumpad0:
        qm::SlowDraw = 0;
        break;
    default:
        break;
    }
}

void MainWindow::lblA_Click(int index)
{
    Experiment* chosen = nullptr;
    switch (index) {
    case 1:
        Mode = PlaneWaveMode;
        chosen = planeWave_.get();
        break;
    case 2:
        Mode = PacketMode;
        chosen = packet_.get();
        break;
    case 3:
        qm::End();
        return;
    default:
        return;
    }
    pic->setHeightPx(chosen->PicHeightPx());
    chosen->SetUp();
}

void MainWindow::lblCorrect_Click()
{
    FrmCorrection errata(*this);
    errata.Move(Left(), Top());
    errata.Show(1);
}

Experiment* MainWindow::running()
{
    switch (Mode) {
    case PlaneWaveMode:
        return planeWave_.get();
    case PacketMode:
        return packet_.get();
    default:
        return nullptr;
    }
}

// A run sits in its dialog or its paced drawing for many ticks; the ticks that
// come meanwhile must not start another run inside it.
void MainWindow::Timer1_Timer()
{
    if (busy_)
        return;
    BusyScope busy(busy_);
    if (Experiment* e = running())
        e->Run();
}

void MainWindow::Paint()
{
    qm::Surface& s = surface();
    s.Cls();
    s.FontSize = 13.3;
    if (Experiment* e = running())
        e->PaintInstructions(s);
}

void MainWindow::Invis()
{
    for (int i = 1; i <= 4; ++i)
        lblA[i]->hide();
    lblCorrect->hide();
    surface().Refresh();
}

void MainWindow::Vis()
{
    surface().Cls();
    pic->hide();
    Mode = MenuMode;
    for (int i = 1; i <= 4; ++i)
        lblA[i]->show();
    surface().Refresh();
}

void MainWindow::dsp_V0(qm::Surface& s)
{
    s.FontName = surface().FontName;
    s.Cls();
    s.ForeColor = qm::clBlue;
    double x = 0;
    const double y = 0.02 * s.ScaleHeight();
    qm::PrintText(s, x, y, QStringLiteral("  ポテンシャル障壁の高さ　"));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral(" ＝ "));
    qm::PrintCourier(s, x, y, QString::fromStdString(qm::Format(V0, "0.0#")));
}

std::pair<double, double> MainWindow::StartPicture()
{
    qm::Surface& s = pic->surface();
    dsp_V0(s);
    // At V0 = E exactly the transmitted wave would not travel at all.
    if (V0 == E)
        V0 = E - 0.0001;
    s.setScaleMode(qm::ScalePixels);
    return {s.ScaleWidth(), s.ScaleHeight()};
}

bool MainWindow::AskV0OrLeave()
{
    if (!EnterV0())
        return true;
    if (!qm::Ended()) {
        Mode = MenuMode;
        Vis();
    }
    return false;
}

bool MainWindow::EnterV0()
{
    if (qm::FirstTime == 1) {
        V0 = 0.45;
        qm::FirstTime = 0;
    }
    // An answer beyond ±4 is offered again at the nearest limit, to be confirmed.
    const qm::NumberQuestion question{.text = {}, .left = 0.65, .top = 0.22, .allowMinus = true, .allowPoint = true,
                                      .range = std::pair(-4.0, 4.0)};
    const std::optional<double> answer = qm::AskNumber(*this, *this, question, qm::SliderRange{}, V0);
    if (!answer)
        return true;
    V0 = *answer;
    return false;
}

void MainWindow::PaintComment(qm::Picture& picCom) { planeWave_->PaintComment(picCom.surface()); }

void MainWindow::PaintNum(qm::Picture& pic)
{
    qm::Surface& s = pic.surface();
    double x = 1.5 * s.TextWidth(QStringLiteral("A"));
    const double y = 0.1 * s.TextHeight(QStringLiteral("A"));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral(" の値を指定して下さい"));
}

} // namespace ledge
