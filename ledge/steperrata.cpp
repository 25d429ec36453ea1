/*
 * Shows a small window of book corrections. Three pictures hold the probability currents of the
 * incident, reflected and transmitted waves, and a fourth holds the reflection rate, with the
 * corrected symbols printed in red. Load draws every formula once. Any click on a label, a picture
 * or the form closes it, and closing hides the main window's errata label so it is not offered
 * again.
 */
#include "ledge/steperrata.h"

#include "common/display.h"
#include "common/language.h"
#include "ledge/stepwindow.h"
#include "common/printing.h"
#include "common/signs.h"

namespace ledge {

namespace {

const QString Meiryo = QStringLiteral("メイリオ");

// lblBook and lblAuthor are placed with the default width and height of −1, which are passed on
// unchanged.
qm::Label* TextLabel(QWidget* parent, const QString& caption, double points, double leftTw, double topTw,
                     double widthTw = -1, double heightTw = -1)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, Meiryo, points);
    qm::PlaceTw(l, leftTw, topTw, widthTw, heightTw);
    return l;
}

qm::Picture* FormulaPicture(QWidget* parent, const QString& name, double leftTw, double topTw, double widthTw,
                            double heightTw)
{
    // Each formula picture gets the form's font at 14.25 points before Load measures letter sizes
    // on it.
    auto* pic = new qm::Picture(parent, name);
    qm::PlaceTw(pic, leftTw, topTw, widthTw, heightTw);
    pic->surface().FontName = Meiryo;
    pic->surface().FontSize = 14.25;
    return pic;
}

// The Japanese face's stand-in has a shorter line than the face the offsets were
// set for, so its fraction bar sits higher against TextHeight: numerators go up
// by this many line heights more to stay clear of the bar.
constexpr double NumeratorLift = 0.3;

// A run in the colour of a correction.
void PrintRed(qm::Surface& s, double& x, double y, const QString& text)
{
    // The guard lives only for this call, so the red colour is set just for this run, while x,
    // passed by reference, moves on past it.
    qm::PenGuard pen(s);
    s.ForeColor = qm::clRed;
    qm::PrintText(s, x, y, text);
}

} // namespace

FrmCorrection::FrmCorrection(MainWindow& main) : qm::Form(QStringLiteral("FrmCorrection"), &main), main_(main)
{
    setCaption(qm::Tr("ledge", "F77 ページの訂正"));
    setBorder(qm::Border::FixedSingle, true);
    setClientSize(11820, 5715);
    setFontSpec(Meiryo, 14.25);
    setBackColor(qm::clWhite);
    KeyPreview = true;

    lblBook = TextLabel(this, qm::Tr("ledge", "量子力学入門 — 正誤表"), 14.25, 1020, 360);
    lblAuthor = TextLabel(this, qm::Tr("ledge", "著者より"), 12, 8400, 450);
    Label3 = TextLabel(this, qm::Tr("ledge", "77 ページ訂正."), 14.25, 1020, 1290, 2265, 495);
    // The three current pictures sit side by side at lefts 810, 3495 and 6765, and the middle one
    // is 3060 wide against 2460.
    const std::array<double, 3> left{810, 3495, 6765}, width{2460, 3060, 2460};
    for (int i = 0; i < 3; ++i) {
        p[i] = FormulaPicture(this, QStringLiteral("p"), left[i], 2295, width[i], 1320);
        p[i]->Click = [this] { Unload(); };
    }
    Label4[0] = TextLabel(this, QStringLiteral("(6.16)"), 12, 10005, 2835, 915, 435);
    q = FormulaPicture(this, QStringLiteral("q"), 855, 3810, 8310, 1695);
    q->Click = [this] { Unload(); };
    Label4[1] = TextLabel(this, QStringLiteral("(6.17)"), 12, 9990, 4425, 915, 375);
    for (qm::Label* l : {lblBook, lblAuthor, Label3, Label4[0], Label4[1]})
        l->Click = [this] { Unload(); };
}

void FrmCorrection::Load()
{
    qm::InitDisplay(*this);
    // The formulas are drawn here only, once per load.
    for (int i = 0; i < 3; ++i)
        DrawPic(i);
    Drawq();
}

void FrmCorrection::MouseDown(int, int, double, double) { Unload(); }

// Once seen, the errata are no longer offered.
void FrmCorrection::QueryUnload(bool&) { main_.lblCorrect->hide(); }

// S = (ħk/m)|A|², −(ħk/m)|B|² and (ħα/m)|C|²; the minus of the reflected current
// is the correction.
void FrmCorrection::DrawPic(int i)
{
    qm::Surface& s = p[i]->surface();
    // Pixel scaling lets every offset below be a fraction of the measured letter width w and
    // height h.
    s.setScaleMode(qm::ScalePixels);
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = 0;
    const double y = h;
    static const char* const names[] = {QT_TRANSLATE_NOOP("ledge", "入射"), QT_TRANSLATE_NOOP("ledge", "反射"),
                                        QT_TRANSLATE_NOOP("ledge", "透過")};
    static const char16_t* const amplitudes[] = {u"A", u"B", u"C"};
    qm::PrintVar(s, x, y, QStringLiteral("S"));
    qm::PrintSub(s, x, y, qm::Tr("ledge", names[i]));
    qm::PrintText(s, x, y, QStringLiteral(" ＝ "));
    // Only the reflected current, i = 1, gets the bold red minus.
    if (i == 1) {
        qm::FontGuard bold(s);
        s.FontBold = true;
        PrintRed(s, x, y, QStringLiteral("－ "));
    }
    // xb marks where the fraction begins; two dashes overlapping by 0.6 of a letter width form its
    // bar, and the numerator and denominator are placed from xb.
    const double xb = x;
    qm::PrintText(s, x, y, QStringLiteral("―"));
    x -= 0.6 * w;
    qm::PrintText(s, x, y, QStringLiteral("― |"));
    x += 0.05 * w;
    qm::PrintVar(s, x, y, QString::fromUtf16(amplitudes[i]));
    qm::PrintText(s, x, y, QStringLiteral("|"));
    qm::PrintSup(s, x, y, QStringLiteral("2"));
    // Commas follow the first two formulas only.
    if (i < 2)
        qm::PrintText(s, x, y, qm::Tr("ledge", "，"));

    x = xb + 0.2 * w;
    // Numerators sit 0.4 + 0.3 = 0.7 line heights above the baseline; the transmitted current's
    // larger 17-point symbol goes up 0.5 + 0.3 = 0.8.
    const double up = y - (0.4 + NumeratorLift) * h;
    qm::PrintHbar(s, x, up);
    if (i < 2) {
        qm::PrintVar(s, x, up, QStringLiteral("k"));
    } else {
        qm::FontGuard larger(s);
        s.FontSize = 17;
        qm::PrintSymbol(s, x, y - (0.5 + NumeratorLift) * h, QStringLiteral("a"));
    }
    x = xb + 0.5 * w;
    // The denominator m goes 0.4 line heights below the baseline and half a letter right of the
    // bar's start.
    qm::PrintVar(s, x, y + 0.4 * h, QStringLiteral("m"));
}

// R = |S_反射| / S_入射 = |B|²/|A|² = (k − α)²/(k + α)²; the bars around the
// reflected current are the correction.
void FrmCorrection::Drawq()
{
    qm::Surface& s = q->surface();
    s.setScaleMode(qm::ScalePixels);
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = 0;
    double y = h;
    qm::PrintText(s, x, y, qm::Tr("ledge", "反射率："));
    x = 10 * w;
    qm::PrintVar(s, x, y, QStringLiteral("R"));
    // The four strings print R and three fraction bars on the baseline h; the numerators and
    // denominators below are placed over them at 14, 21.2 and 27.5 letter widths.
    for (const char* bar : {" ＝ ", " ――― ", " ＝ ―― ", " ＝ ――――"})
        qm::PrintText(s, x, y, QString::fromUtf8(bar));

    // Numerators go at 0.5 − 0.3 = 0.2 line heights and denominators at 1.5, around the bars at 1.
    y = (0.5 - NumeratorLift) * h;
    x = 14 * w;
    // The red bars around the reflected current are the correction: it is negative, so its
    // magnitude enters R.
    PrintRed(s, x, y, QStringLiteral("|"));
    qm::PrintVar(s, x, y, QStringLiteral("S"));
    qm::PrintSub(s, x, y, qm::Tr("ledge", "反射"));
    PrintRed(s, x, y, QStringLiteral("|"));
    x = 21.2 * w;
    qm::PrintText(s, x, y, QStringLiteral("|"));
    qm::PrintVar(s, x, y, QStringLiteral("B"));
    qm::PrintText(s, x, y, QStringLiteral("|"));
    qm::PrintSup(s, x, y, QStringLiteral("2"));
    x = 27.5 * w;
    qm::PrintText(s, x, y, QStringLiteral("("));
    qm::PrintVar(s, x, y, QStringLiteral("k"));
    qm::PrintText(s, x, y, QStringLiteral("－"));
    qm::PrintSymbolItalic(s, x, y, QStringLiteral("a"));
    qm::PrintText(s, x, y, QStringLiteral(")"));
    qm::PrintSup(s, x, y, QStringLiteral("2"));

    y = 1.5 * h;
    x = 14.5 * w;
    qm::PrintVar(s, x, y, QStringLiteral("S"));
    qm::PrintSub(s, x, y, qm::Tr("ledge", "入射"));
    x = 21.2 * w;
    // |A|² is set 3 pixels lower than the other denominators.
    qm::PrintText(s, x, y + 3, QStringLiteral("|"));
    qm::PrintVar(s, x, y + 3, QStringLiteral("A"));
    qm::PrintText(s, x, y + 3, QStringLiteral("|"));
    qm::PrintSup(s, x, y + 3, QStringLiteral("2"));
    x = 27.5 * w;
    qm::PrintText(s, x, y, QStringLiteral("("));
    qm::PrintVar(s, x, y, QStringLiteral("k"));
    qm::PrintText(s, x, y, QStringLiteral("＋"));
    qm::PrintSymbolItalic(s, x, y, QStringLiteral("a"));
    qm::PrintText(s, x, y, QStringLiteral(")"));
    qm::PrintSup(s, x, y, QStringLiteral("2"));
}

} // namespace ledge
