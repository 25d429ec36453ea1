/*
 * Builds the experiment's window, wires each control's events to its handler and paints the
 * parameter text. Load sets the starting state, and SetTitle keeps the captions and the shaded
 * slit button in step with SlitCount. The box, the scroll bar, the quick-count labels and clicks
 * on the screen or prompt all lead to StartRun, which reads the count back from txtN's text;
 * showCount writes a count into that box.
 */
#include "twoslit/mainwindow.h"

#include "common/clock.h"
#include "common/display.h"
#include "common/keys.h"
#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/weblink.h"
#include "twoslit/helpwindow.h"
#include "twoslit/parameters.h"

#include <utility>

namespace twoslit {

namespace {

const QString Meiryo = QStringLiteral("メイリオ");
constexpr qm::Color ChosenSlitColor = qm::RGB(220, 220, 255);
constexpr qm::Color PromptBlue = qm::RGB(0, 0, 192);
constexpr qm::Color ScreenColor = qm::RGB(0, 0, 0);

// An auto-sized Meiryo 12 label at the given left and top; lblA and lblMSG change its font or
// colour afterwards.
qm::Label* TextLabel(QWidget* parent, const QString& caption, double leftTw, double topTw)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, Meiryo, 12);
    l->setAutoSize(true);
    qm::PlaceTw(l, leftTw, topTw);
    return l;
}

qm::Picture* ScreenPicture(QWidget* parent, const QString& name, double leftTw, double topTw, double widthTw,
                           double heightTw)
{
    auto* p = new qm::Picture(parent, name);
    qm::PlaceTw(p, leftTw, topTw, widthTw, heightTw);
    p->surface().FontName = Meiryo;
    p->surface().FontSize = 12;
    return p;
}

// Any count but 1 or 3 gets the two-slit caption.
QString WindowCaption(int slits)
{
    switch (slits) {
    case 1: return qm::Tr("twoslit", "　単スリットによる光の回折");
    case 3: return qm::Tr("twoslit", "　３重スリットによる光の回折");
    default: return qm::Tr("twoslit", "　２重スリットによる光の回折");
    }
}

} // namespace

MainWindow::MainWindow() : qm::Form(QStringLiteral("frmTwoslit"))
{
    setClientSize(11910, 8520);
    setBorder(qm::Border::FixedSingle, true, true);
    setFontSpec(Meiryo, 12);
    setEndsProgram(true);
    surface().setScaleMode(qm::ScalePixels);

    lblA = TextLabel(this, QString(), 330, 300);
    qm::SetFontOf(lblA, Meiryo, 14.25);

    // Two lines, broken where the blanks were, in a size that fits the label's width.
    GetSrcLink = new qm::Label(this, qm::Tr("twoslit", "C++ ソースファイルを\nダウンロードする"));
    qm::SetFontOf(GetSrcLink, Meiryo, 9.75);
    GetSrcLink->setAlignment(Qt::AlignCenter);
    GetSrcLink->setCursor(Qt::PointingHandCursor);
    qm::PlaceTw(GetSrcLink, 9015, 150, 2490, 735);

    // Both pictures share top 960 and height 6000, so a given height falls on the same row in
    // each; Histo starts at 9000, just past Pic's right edge at 6120 + 2865 = 8985.
    Pic = ScreenPicture(this, QStringLiteral("Pic"), 6120, 960, 2865, 6000);
    Histo = ScreenPicture(this, QStringLiteral("Histo"), 9000, 960, 2790, 6000);

    cmdHelp = new qm::Button(this, qm::Tr("twoslit", "フォトン数 指定方法の説明"));
    qm::PlaceTw(cmdHelp, 240, 4560, 3180, 615);
    Label1 = TextLabel(this, qm::Tr("twoslit", "フォトンの個数"), 3360, 5520);

    txtN = new qm::TextBox(this);
    qm::SetFontOf(txtN, QStringLiteral("Arial"), 14.25);
    qm::PlaceTw(txtN, 3600, 6000, 975, 420);

    hsbN = new qm::HScrollBar(this);
    // StrongFocus lets the bar hold the focus, which KeyDown needs in order to see Enter on it.
    hsbN->setFocusPolicy(Qt::StrongFocus);
    // Qt's scroll bars step against the arrow keys unless told otherwise.
    hsbN->setInvertedControls(false);
    qm::PlaceTw(hsbN, 1920, 6600, 4020, 300);

    const std::array<std::pair<const char16_t*, double>, 3> quick{
        {{u"100", 2040}, {u"2000", 2760}, {u"10000", 5280}}};
    for (int i = 0; i < 3; ++i) {
        lblPhotonN[i] = TextLabel(this, QString::fromUtf16(quick[i].first), quick[i].second, 7080);
        lblPhotonN[i]->setObjectName(QStringLiteral("lblPhotonN(%1)").arg(i));
        // i is copied into each handler, so each label reports its own index.
        lblPhotonN[i]->Click = [this, i] { lblPhotonN_Click(i); };
    }

    // Slot 0 is empty so that index and slit count agree; QT_TRANSLATE_NOOP only marks the names,
    // and Tr translates them when the buttons are made.
    const std::array<std::pair<const char*, double>, 4> slits{
        {{nullptr, 0},
         {QT_TRANSLATE_NOOP("twoslit", "単スリット"), 9960},
         {QT_TRANSLATE_NOOP("twoslit", "２重スリット"), 6480},
         {QT_TRANSLATE_NOOP("twoslit", "３重スリット"), 8280}}};
    for (int i = 1; i <= 3; ++i) {
        cmdSlitNo[i] = new qm::Button(this, qm::Tr("twoslit", slits[i].first));
        qm::PlaceTw(cmdSlitNo[i], slits[i].second, 7200, 1575, 480);
        cmdSlitNo[i]->setObjectName(QStringLiteral("cmdSlitNo(%1)").arg(i));
        cmdSlitNo[i]->Click = [this, i] { cmdSlitNo_Click(i); };
    }

    cmdEnd = new qm::Button(this, qm::Tr("twoslit", "終了"));
    qm::PlaceTw(cmdEnd, 165, 7710, 735, 405);
    lblMSG = TextLabel(this, QString(), 1200, 7800);
    qm::SetForeColor(lblMSG, PromptBlue);
    Label2 = TextLabel(this, qm::Tr("twoslit", "p. 13～15"), 10440, 8040);

    const std::pair<QWidget*, const char*> names[] = {
        {lblA, "lblA"}, {GetSrcLink, "GetSrcLink"}, {cmdHelp, "cmdHelp"}, {Label1, "Label1"},
        {txtN, "txtN"}, {hsbN, "hsbN"}, {cmdEnd, "cmdEnd"}, {lblMSG, "lblMSG"}, {Label2, "Label2"}};
    for (auto [w, name] : names)
        w->setObjectName(QString::fromLatin1(name));

    Pic->surface().onPaint = [this] { Pic_Paint(); };
    Histo->surface().onPaint = [this] { Histo_Paint(); };
    Pic->Click = [this] { StartRun(); };
    lblMSG->Click = [this] { StartRun(); };
    txtN->KeyPress = [this](int& keyAscii) { txtN_KeyPress(keyAscii); };
    // Scroll shares Change's handler, so either event writes the bar's value into the box.
    hsbN->Change = [this] { showCount(hsbN->Value()); };
    hsbN->Scroll = hsbN->Change;
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    GetSrcLink->Click = [] { qm::OpenWebPage(QString::fromLatin1(SourcePageAddress)); };
    cmdEnd->Click = [] { qm::End(); };
}

// SlitCount is set before SetTitle, which reads it, and Randomize runs before any run draws from
// Rnd.
void MainWindow::Load()
{
    qm::InitDisplay(*this);
    GetSrcLink->setBackColor(qm::RGB(248, 248, 248));
    // The screen is dark, so that the white dots of single photons stand out, and
    // the histogram beside it too, with its count written in white.
    Pic->setBackColor(ScreenColor);
    Histo->setBackColor(ScreenColor);
    Histo->surface().ForeColor = qm::RGB(255, 255, 255);
    surface().Cls();
    qm::Randomize();
    SlitCount = 2;
    hsbN->setRange(int(MinPhotons), int(MaxPhotons), 10, 100);
    Running = false;
    SetTitle();
    PhotonCount = StartPhotons;
    lblMSG->setCaption(qm::Tr("twoslit", "フォトンの個数を指定して，ここをクリックしてください。"));
    showCount(PhotonCount);
    CenterOnScreen();
    txtN->setFocus();
}

// Only the button whose index equals SlitCount is shaded; the others take the form's back colour.
void MainWindow::SetTitle()
{
    surface().Cls();
    setCaption(WindowCaption(SlitCount));
    QString title = qm::Tr("twoslit", "《 弱い光によるソラネの実験 》－－ ");
    if (SlitCount == 1)
        title += qm::Tr("twoslit", " 単スリットによる光の回折 ");
    else
        title += SlitCount == 2 ? qm::Tr("twoslit", "２個のスリットによる回折 ")
                                : qm::Tr("twoslit", "３個のスリットによる回折 ");
    lblA->setCaption(title);
    for (int i = 1; i <= 3; ++i)
        cmdSlitNo[i]->setBackColor(i == SlitCount ? ChosenSlitColor : BackColor());
}

void MainWindow::cmdSlitNo_Click(int i)
{
    // SetTitle clears the form too, and Refresh repaints it so Paint's width-or-spacing label
    // follows the new count; the histogram on show keeps HistoSlitCount.
    SlitCount = i;
    surface().Cls();
    SetTitle();
    surface().Refresh();
}

void MainWindow::lblPhotonN_Click(int i)
{
    // The caption (100, 2000 or 10000) goes into the box for StartRun to read back; all three lie
    // within 100 … 10000, so none is clamped.
    txtN->setTextValue(lblPhotonN[i]->Caption());
    txtN->setSelStart(int(txtN->Text().size()));
    StartRun();
}

void MainWindow::cmdHelp_Click()
{
    PhotonCountHelp help(this);
    help.Move(0.01 * Width(), 0.01 * Height());
    help.Show(1);
}

// Only digits and Backspace reach the box; Enter starts the run instead.
void MainWindow::txtN_KeyPress(int& keyAscii)
{
    // typed keeps the code, since keyAscii is zeroed before Enter is told apart from the other
    // keys.
    const int typed = keyAscii;
    if ((typed >= '0' && typed <= '9') || typed == qm::vbKeyBack)
        return;
    keyAscii = 0;
    if (typed == qm::vbKeyReturn)
        StartRun();
    else
        qm::Beep();
}

// Enter on the scroll bar starts a run; the bar itself has no use for the key,
// which comes on to the window.
void MainWindow::KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == qm::vbKeyReturn && focusWidget() == hsbN) {
        // Any other key, or Enter with the focus elsewhere, passes on unchanged.
        keyCode = 0;
        StartRun();
    }
}

void MainWindow::showCount(long n)
{
    txtN->setTextValue(QString::fromStdString(qm::NumStr(n)));
    // The caret goes to the end, so digits typed next follow the count.
    txtN->setSelStart(int(txtN->Text().size()));
}

// The labels in the window's font at x = 20 and the values at 260u, in pixels of
// a window measured as 800 × 600.
void MainWindow::Paint()
{
    qm::Surface& s = surface();
    s.setScaleMode(qm::ScalePixels);
    // u and v are one unit of an 800 × 600 window: a window 1000 pixels wide gives u = 1.25 and
    // values at 260 × 1.25 = 325 pixels, while the labels stay at 20.
    const double u = s.ScaleWidth() / 800;
    const double v = s.ScaleHeight() / 600;
    const ParameterNumbers numbers = ParameterText();
    const auto number = [](const std::string& text) { return QString::fromStdString(text); };
    const double labelX = 20, valueX = 260 * u;

    double x = labelX;
    // The first row is at 100 pixels unscaled, the others at 120v, 160v and 200v plus 20: on a
    // window 600 pixels high, 100, 140, 180 and 220.
    double y = 100;
    qm::PrintText(s, x, y, qm::Tr("twoslit", "スリット"));
    x += 4 * u;
    qm::PrintText(s, x, y, qm::Tr("twoslit", "-スクリーン間の距離"));
    x = valueX;
    qm::PrintText(s, x, y, number(numbers.distance));
    qm::PrintCourier(s, x, y, QStringLiteral("m"));

    x = labelX;
    y = 120 * v + 20;
    qm::PrintText(s, x, y, qm::Tr("twoslit", "スリットの"));
    // d is the single slit's width and the spacing of two or three, so the word follows SlitCount.
    qm::PrintText(s, x, y, SlitCount == 1 ? qm::Tr("twoslit", "幅") : qm::Tr("twoslit", "間隔"));
    x = valueX;
    qm::PrintText(s, x, y, number(numbers.slit));
    qm::PrintCourier(s, x, y, QStringLiteral("m"));
    // A second m after a 2u step makes the unit mm.
    x += 2 * u;
    qm::PrintCourier(s, x, y, QStringLiteral("m"));

    x = labelX;
    y = 160 * v + 20;
    qm::PrintText(s, x, y, qm::Tr("twoslit", "光の波長（He-Ne レーザー)"));
    x = valueX;
    qm::PrintText(s, x, y, number(numbers.waveLength));
    x += 4 * u;
    // In the Symbol font m prints as μ, here raised by 0.9v, so with the Courier m after it the
    // unit reads μm.
    qm::PrintSymbol(s, x, y - 0.9 * v, QStringLiteral("m"));
    x += 2 * u;
    qm::PrintCourier(s, x, y, QStringLiteral("m"));

    x = labelX;
    y = 200 * v + 20;
    qm::PrintText(s, x, y, qm::Tr("twoslit", "回折図形（右図）の上下の長さ"));
    x = valueX;
    qm::PrintText(s, x, y, number(numbers.screenHeight));
    qm::PrintCourier(s, x, y, QStringLiteral("c"));
    x += 2 * u;
    qm::PrintCourier(s, x, y, QStringLiteral("m"));
}

} // namespace twoslit
