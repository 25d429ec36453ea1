/*
 * Builds the main menu window, owns both experiments and acts as their host. A 50 ms timer calls
 * RunOnce, and a menu click chooses an experiment and its mode. The experiments call back
 * StartPicture and AskParameter, which read and write the shared V0. EnterV0 asks for a height
 * between −4 and 4, dsp_V0 prints it on the picture, and StartPicture readies the picture in
 * pixels.
 */
#include "ledge/stepwindow.h"

#include "common/asknumber.h"
#include "common/clock.h"
#include "common/display.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"
#include "ledge/steperrata.h"
#include "ledge/stepmodel.h"
#include "ledge/steppacket.h"
#include "ledge/stepplanewave.h"

namespace ledge {

namespace {

constexpr qm::Color MenuBlue = qm::RGB(0, 0, 192);

} // namespace

MainWindow::MainWindow() : qm::ScatterWindow(qm::RunFlow::Timer, qm::CommentStyle{})
{
    Title = MenuLabel(qm::Tr("ledge", "《 階段ポテンシャル 》"), 3705, 165, 15.75);
    lblA[1] = MenuLabel(qm::Tr("ledge", "１． 階段ポテンシャルによる平面波の散乱"), 1950, 1470, 14.25);
    lblA[2] = MenuLabel(qm::Tr("ledge", "２． 階段ポテンシャルへのガウス型波束の衝突"), 1950, 2310, 14.25);
    lblA[3] = MenuLabel(qm::Tr("ledge", "３． 終 了"), 1950, 3150, 14.25);
    lblA[4] = MenuLabel(qm::Tr("ledge", "どれにしますか ？"), 1995, 4095, 14.25);
    qm::SetForeColor(lblA[4], MenuBlue);
    AddMenuItem(1, lblA[1], [this] { lblA_Click(1); });
    AddMenuItem(2, lblA[2], [this] { lblA_Click(2); });
    // Esc also picks item 3, which ends the program.
    AddMenuItem(3, lblA[3], [this] { lblA_Click(3); }, {qm::vbKeyEscape});
    AddMenuWidget(lblA[4]);

    Label1 = new qm::Label(this, qm::Tr("ledge", "(1) 75～89, (2) 80～82."));
    qm::SetFontOf(Label1, QStringLiteral("メイリオ"), 12);
    qm::PlaceTw(Label1, 9000, 8475, 2805, 360);

    lblCorrect = new qm::Label(this, qm::Tr("ledge", "77 ページ訂正."));
    qm::SetFontOf(lblCorrect, QStringLiteral("メイリオ"), 12);
    qm::SetForeColor(lblCorrect, MenuBlue);
    qm::PlaceTw(lblCorrect, 3165, 5025, 1995, 360);
    lblCorrect->Click = [this] { lblCorrect_Click(); };
    // Starts hidden; Load may show it, and choosing either experiment hides it again.
    lblCorrect->hide();

    qm::PlaceTw(pic, 45, 1770, 11670, 4800);

    planeWave_ = std::make_unique<PlaneWaveExperiment>(*this);
    packet_ = std::make_unique<PacketExperiment>(*this);

    // Each tick calls RunOnce.
    Timer1 = new qm::TimerControl(this, 50);
    Timer1->Timer = [this] { RunOnce(); };
}

MainWindow::~MainWindow() = default;

void MainWindow::Load()
{
    // Paced drawing by default; the packet experiment's pacer waits only while SlowDraw is 1.
    qm::SlowDraw = 1;
    qm::InitDisplay(*this);
    // Shown only when the clock's current year matches the year tested.
    if (qm::clock().today().year() == 2013)
        lblCorrect->show();
    CenterOnScreen();
    Show();
}

void MainWindow::lblA_Click(int index)
{
    switch (index) {
    case 1:
        lblCorrect->hide();
        Choose(*planeWave_, PlaneWaveMode);
        break;
    case 2:
        lblCorrect->hide();
        Choose(*packet_, PacketMode);
        break;
    case 3:
        qm::End();
        break;
    default:
        break;
    }
}

void MainWindow::lblCorrect_Click()
{
    FrmCorrection errata(*this);
    errata.Move(Left(), Top());
    errata.Show(1);
}

void MainWindow::dsp_V0(qm::Surface& s)
{
    // Clears the picture and prints the height with the format 0.0#, e.g. 0.45 as 0.45 and 2 as
    // 2.0.
    s.FontName = surface().FontName;
    s.Cls();
    s.ForeColor = qm::clBlue;
    double x = 0;
    const double y = 0.02 * s.ScaleHeight();
    qm::PrintText(s, x, y, qm::Tr("ledge", "  ポテンシャル障壁の高さ　"));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, QStringLiteral(" ＝ "));
    qm::PrintCourier(s, x, y, QString::fromStdString(qm::Format(V0, "0.0#")));
}

std::pair<double, double> MainWindow::StartPicture()
{
    qm::Surface& s = pic->surface();
    // Printed before the nudge below, so the header shows the height as it was entered.
    dsp_V0(s);
    // At V0 = E exactly the transmitted wave would not travel at all.
    if (V0 == E)
        V0 = E - 0.0001;
    s.setScaleMode(qm::ScalePixels);
    return {s.ScaleWidth(), s.ScaleHeight()};
}

// True when a new height was accepted. Without one, it calls Vis unless the program has ended and
// returns false, so the caller skips the run.
bool MainWindow::AskParameter()
{
    if (!EnterV0())
        return true;
    if (!qm::Ended())
        Vis();
    return false;
}

bool MainWindow::EnterV0()
{
    // After SetUp sets FirstTime, the first question starts from 0.45.
    if (qm::FirstTime == 1) {
        V0 = 0.45;
        qm::FirstTime = 0;
    }
    // An answer beyond ±4 is offered again at the nearest limit, to be confirmed.
    const qm::NumberQuestion question{.text = {}, .left = 0.65, .top = 0.22, .allowMinus = true, .allowPoint = true,
                                      .range = std::pair(-4.0, 4.0)};
    const std::optional<double> answer = qm::AskNumber(*this, *this, question, qm::SliderRange{}, V0);
    // Without an answer it returns true and leaves V0 unchanged; true here means no new height.
    if (!answer)
        return true;
    V0 = *answer;
    return false;
}

void MainWindow::PaintNum(qm::Picture& pic)
{
    qm::Surface& s = pic.surface();
    double x = 1.5 * s.TextWidth(QStringLiteral("A"));
    const double y = 0.1 * s.TextHeight(QStringLiteral("A"));
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, qm::Tr("ledge", " の値を指定して下さい"));
}

} // namespace ledge
