/*
 * Shows the closed-form transmission graphs for items 3 and 4 on a picture of their own, hiding
 * the window's main picture. Exec34 clears that picture and draws the axes and the definition of P
 * or P′. Each click on a strength label then adds that strength's curve from GraphCurve in the
 * label's colour, so curves pile up until the next Exec34 clears them. The fifth label calls
 * Leave, which hides every label and the picture and calls the window's Vis. The sixth label is an
 * unframed prompt with no click handler.
 */
#include "hillpass/hillgraphscreen.h"

#include "common/math/numtext.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/signs.h"
#include "common/surface.h"
#include "hillpass/hillwindow.h"

#include <QFrame>

namespace hillpass {

namespace {

// The labels' colours, and their curves'.
constexpr std::array<qm::Color, 4> PColor{0, qm::RGB(0, 0, 255), qm::RGB(208, 0, 208), qm::RGB(255, 0, 0)};

// Every label is placed at left 480 twips with size 1815×375 inside pic2; only its top, font size
// and frame differ.
qm::Label* ChoiceLabel(QWidget* parent, const QString& caption, double topTw, double points, bool framed)
{
    auto* l = new qm::Label(parent, caption);
    qm::SetFontOf(l, QStringLiteral("メイリオ"), points);
    l->setAlignment(Qt::AlignCenter);
    if (framed)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    qm::PlaceTw(l, 480, topTw, 1815, 375);
    return l;
}

} // namespace

GraphScreen::GraphScreen(MainWindow& w) : w_(w)
{
    pic2 = new qm::Picture(&w, QStringLiteral("pic2"));
    qm::PlaceTw(pic2, 120, 1470, 11640, 6750);
    pic2->surface().FontName = QStringLiteral("メイリオ");
    pic2->surface().AutoRedraw = true;
    pic2->hide();
    lblP[0] = ChoiceLabel(pic2, qm::Tr("hillpass", "0.1 (→量子的)"), 2040, 12, true);
    lblP[1] = ChoiceLabel(pic2, QStringLiteral("1.0"), 2640, 12, true);
    lblP[2] = ChoiceLabel(pic2, QStringLiteral("4.5"), 3240, 12, true);
    lblP[3] = ChoiceLabel(pic2, qm::Tr("hillpass", "10 (→古典的)"), 3840, 12, true);
    lblP[4] = ChoiceLabel(pic2, qm::Tr("hillpass", "初期画面に戻る"), 4440, 11.25, true);
    lblP[5] = ChoiceLabel(pic2, QString(), 1440, 12, false);
    // After ChoiceLabel has placed them, the return label and the prompt move 15 twips left, and
    // the return label is also made 15 twips narrower.
    qm::PlaceTw(lblP[4], 465, 4440, 1800, 375);
    qm::PlaceTw(lblP[5], 465, 1440, 1815, 375);
    // Only indices 0..4 get a click handler; label 5 is the prompt.
    for (int i = 0; i <= 4; ++i)
        lblP[static_cast<std::size_t>(i)]->Click = [this, i] { lblP_Click(i); };
}

void GraphScreen::Exec34(GraphItem item)
{
    item_ = item;
    w_.pic->hide();
    w_.Invis();
    // Strength label i is coloured as its curve will be, from PColor[i].
    for (std::size_t i = 0; i < 4; ++i) {
        qm::SetForeColor(lblP[i], PColor[i]);
        lblP[i]->show();
    }
    lblP[4]->show();
    lblP[5]->setCaption(item == GraphItem::AgainstEnergy ? qm::Tr("hillpass", "P の値を選択 ↓")
                                                          : qm::Tr("hillpass", "P' の値を選択 ↓"));
    lblP[5]->show();
    qm::Surface& s = pic2->surface();
    // Cls wipes the curves of an earlier visit, so each Exec34 starts with an empty graph.
    s.Cls();
    pic2->show();
    // Top-left corner (−2, −150) and bottom-right (UMax + 0.5, 30). Because y grows downward, T is
    // drawn at −T and the text at y = 15 sits below the u axis.
    s.Scale(-2, -150, UMax + 0.5, 30);
    drawAxes();
    drawDefinition();
    s.Refresh();
}

// T in percent is drawn at y = −T: 0 % on the u axis, 100 % 100 units above.
void GraphScreen::drawAxes()
{
    qm::Surface& s = pic2->surface();
    s.FontSize = 12;
    // w, the width of "A" at 12 points, sets the text offsets on both axes.
    const double w = s.TextWidth(QStringLiteral("A"));
    s.ForeColor = qm::clBlue;
    // Draws the u axis from UMax back to 0, then up the T axis to 100 %, then a line across the
    // top at 100 %.
    s.Line(UMax, 0, 0, 0);
    s.LineTo(0, -100);
    s.LineTo(UMax, -100);
    s.FontSize = 10;
    for (int i = 0; i <= static_cast<int>(UMax); ++i) {
        s.Line(i, 0, i, -4);
        // Each u number starts 0.8·w left of its tick and 2 units below the axis.
        s.CurrentX = i - 0.8 * w;
        s.CurrentY = 2;
        s.Print(QString::number(i));
    }
    s.FontSize = 12;
    s.ForeColor = qm::clBlack;
    const QString title = qm::Tr("hillpass", "透過率 (%)");
    double x = -0.3 * s.TextWidth(title);
    qm::PrintText(s, x, -115, title);
    s.ForeColor = qm::clBlue;
    s.FontSize = 10;
    for (int i = 0; i <= 100; i += 10) {
        // The 50 % tick is longer: 0.025·UMax against 0.015·UMax, which is 0.1 against 0.06 u
        // units.
        s.Line(0, -i, (i == 50 ? 0.025 : 0.015) * UMax, -i);
        const QString number = QString::fromStdString(qm::Str(i));
        // Each label is right-aligned to end 0.8·w left of the T axis, and is raised 4 units
        // against its tick.
        x = -0.8 * w - s.TextWidth(number);
        qm::PrintText(s, x, -4 - i, number);
    }
    s.FontSize = 12;
    x = 0.45 * UMax;
    if (item_ == GraphItem::AgainstEnergy) {
        qm::PrintVar(s, x, 15, QStringLiteral("E"));
        x += 0.05;
        qm::PrintText(s, x, 15, QStringLiteral("/"));
        qm::PrintV0(s, x, 15);
    } else {
        qm::PrintV0(s, x, 15);
        x += 0.05;
        qm::PrintText(s, x, 15, QStringLiteral("/"));
        x += 0.05;
        qm::PrintVar(s, x, 15, QStringLiteral("E"));
    }
    s.ForeColor = qm::clBlack;
    x = 0.9 * UMax;
    qm::PrintText(s, x, -130, item_ == GraphItem::AgainstEnergy ? QStringLiteral("(6.32)") : QStringLiteral("(6.33)"));
}

// P = m V0 b²/ħ² (item 3) or P′ = m E b²/ħ² (item 4), and that it is held constant.
void GraphScreen::drawDefinition()
{
    qm::Surface& s = pic2->surface();
    const bool energy = item_ == GraphItem::AgainstEnergy;
    s.FontSize = 16;
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = 1;
    const double y = -130;
    qm::PrintVar(s, x, y, QStringLiteral("P"));
    if (!energy) {
        x += 0.4 * w;
        qm::PrintPrime(s, x, y);
    }
    x += 1.2 * w;
    qm::PrintCourier(s, x, y, QStringLiteral("="));
    // The fraction bar starts one w past the equals sign and is 8·w long for P and 7·w long for
    // P′. It lies at y + 6 = −124, between the numerator above it at −137 or −135 and ħ² below it
    // at −122.
    const double bar = x + w;
    const double barLength = (energy ? 8 : 7) * w;
    s.Line(bar, y + 6, bar + barLength, y + 6);
    x = bar + barLength + w;
    qm::PrintCourier(s, x, y, QStringLiteral(" = "));
    // The Japanese word is printed in two runs on the energy graph, its first
    // character from the Gothic face and lower; a translation is one run.
    const QString constant = qm::Tr("hillpass", "一定");
    if (energy && qm::CurrentLanguage() == qm::Language::Japanese) {
        qm::PrintGothic(s, x, y + 0.2 * h, QStringLiteral("一"));
        qm::PrintText(s, x, y, QStringLiteral("定"));
    } else {
        qm::PrintText(s, x, y, constant);
    }
    x = bar + 0.5 * w;
    if (energy) {
        qm::PrintVar(s, x, -137, QStringLiteral("m"));
        qm::PrintV0(s, x, -137 - 0.1 * h);
        x += 0.4 * w;
        qm::PrintVar(s, x, -137, QStringLiteral("b"));
        qm::PrintSup(s, x, -137, QStringLiteral("2"));
    } else {
        qm::PrintVar(s, x, -135, QStringLiteral("m"));
        x += 0.4 * w;
        qm::PrintVar(s, x, -135, QStringLiteral("E "));
        qm::PrintVar(s, x, -135, QStringLiteral("b"));
        qm::PrintSup(s, x, -135, QStringLiteral("2"));
    }
    x = bar + (energy ? 2.4 : 2.5) * w;
    qm::PrintHbar(s, x, -122);
    x += 0.15 * w;
    qm::PrintSup(s, x, -122, QStringLiteral("2"));
}

void GraphScreen::lblP_Click(int index)
{
    // Index 4 is the return label. Indices other than 0..4 do nothing, which keeps PColor and
    // GraphStrengths in range.
    if (index == 4) {
        Leave();
        return;
    }
    if (index < 0 || index > 3)
        return;
    qm::Surface& s = pic2->surface();
    const qm::Color c = PColor[static_cast<std::size_t>(index)];
    // Index 0..3 picks strength 0.1, 1.0, 4.5 or 10 and the matching colour.
    const std::vector<GraphPoint> curve = GraphCurve(item_, GraphStrengths[index]);
    // T is scaled to percent and negated to match the axes. PSet sets the start point, and LineTo
    // then joins every later point to it.
    s.PSet(curve.front().u, -100 * curve.front().T, c);
    for (std::size_t i = 1; i < curve.size(); ++i)
        s.LineTo(curve[i].u, -100 * curve[i].T, c);
    s.Refresh();
}

void GraphScreen::Leave()
{
    for (qm::Label* l : lblP)
        l->hide();
    w_.Vis();
    pic2->hide();
}

} // namespace hillpass
