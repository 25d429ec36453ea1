/*
 * Prints the introduction and the V0/E formula on a surface. Every print helper takes x by
 * reference and leaves it after what it printed, so text, formula pieces and gaps chain along a
 * line. Rows are fractions of the surface's height, with twentieths used for the introduction.
 * Gaps are fractions of the width of a digit or a letter in the current font, so the layout
 * follows both the font size and the window.
 */
#include "hillfilm/introtext.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/signs.h"
#include "common/surface.h"
#include "hillfilm/filmmodel.h"

namespace hillfilm {

namespace {

constexpr qm::Color promptBlue = qm::RGB(0, 0, 255);

// With t0 the width of "0", this prints "/E" with a gap of 0.4·t0 on each side of the slash.
void Slash(qm::Surface& s, double& x, double y, double t0)
{
    x += 0.4 * t0;
    qm::PrintText(s, x, y, QStringLiteral("/"));
    x += 0.4 * t0;
    qm::PrintVar(s, x, y, QStringLiteral("E"));
}

} // namespace

void ShowV0E(qm::Surface& s, double& x, double y)
{
    // Gaps measured in digit widths stay in proportion at any font size.
    const double t0 = s.TextWidth(QStringLiteral("0"));
    x += 0.5 * t0;
    qm::PrintV0(s, x, y);
    Slash(s, x, y, t0);
}

void ShowV0E1(qm::Surface& s, double& x, double y)
{
    const double t0 = s.TextWidth(QStringLiteral("0"));
    qm::PrintText(s, x, y, qm::Tr("hillfilm", "ポテンシャルの山の高さ"));
    // The formula sits a little lower, level with the Japanese text's baseline.
    const double yf = y + 0.1 * s.TextHeight(QStringLiteral("0"));
    x += 0.2 * t0;
    qm::PrintV0(s, x, yf);
    Slash(s, x, yf, t0);
}

void PaintIntroduction(qm::Surface& s, bool askForKey)
{
    // Set before measuring, so that cw and ch are the sizes of a 16 pt letter.
    s.FontSize = 16;
    // u is one twentieth of the height; the paragraphs sit at multiples of u, and the key prompt
    // at 11.4u sits below the last of them.
    const double u = s.ScaleHeight() / 20;
    const double cw = s.TextWidth(QStringLiteral("A"));
    const double ch = s.TextHeight(QStringLiteral("A"));
    const double left = 2 * cw;
    const double indent = left + 1.5 * cw;
    const auto text = [&s](double& x, double y, const QString& t) { qm::PrintText(s, x, y, t); };

    double x = indent;
    text(x, u, qm::Tr("hillfilm", "このプログラムは， 自由粒子の波束がポテンシャルの山に衝突するときに"));

    double y = 2 * u;
    x = left;
    text(x, y, qm::Tr("hillfilm", "波動関数 "));
    // ψ(x,t) is raised by a tenth of a letter height so that it lines up with the text around it.
    qm::PrintPsiXT(s, x, y - 0.1 * ch);
    text(x, y, qm::Tr("hillfilm", " の絶対値の２乗 "));
    qm::PrintAbsPsiSquared(s, x, y);
    text(x, y, qm::Tr("hillfilm", "  が 時間"));
    x += cw;
    qm::PrintVar(s, x, y, QStringLiteral("t"));
    x += cw;
    text(x, y, qm::Tr("hillfilm", "とともに変化する様子を"));

    x = left;
    text(x, 3 * u, qm::Tr("hillfilm", "動画により描きます｡ "));

    y = 4.5 * u;
    x = indent;
    text(x, y, qm::Tr("hillfilm", "画面の中央に ポテンシャルの山（高さ "));
    qm::PrintV0(s, x, y);
    x += 0.2 * cw;
    text(x, y, qm::Tr("hillfilm", "）があります。"));

    y = 6 * u;
    x = indent;
    text(x, y, qm::Tr("hillfilm", "　実行を開始すると，この高さ "));
    qm::PrintV0(s, x, y);
    text(x, y, qm::Tr("hillfilm", " と入射エネルギー "));
    // E is printed a tenth of a letter lower, and the 0.8·cw gap after it keeps the next text from
    // touching it.
    qm::PrintVar(s, x, y + 0.1 * ch, QStringLiteral("E"));
    x += 0.8 * cw;
    text(x, y, qm::Tr("hillfilm", "との比 "));
    ShowV0E(s, x, y);
    x += cw;
    text(x, y, qm::Tr("hillfilm", "を"));

    x = left;
    text(x, 7 * u, qm::Tr("hillfilm", "いくらにするかを訊いてきます。"));
    x = indent;
    text(x, 8 * u, qm::Tr("hillfilm", "この値が 1 より大きければ， 古典的粒子は ここを通り抜けることは 絶対にできません。"));
    x = left;
    text(x, 9 * u, qm::Tr("hillfilm", "しかし，量子的粒子は 小さな確率で通り抜けることができます。"));
    x = left;
    text(x, 10 * u, qm::Tr("hillfilm", "　これを 「トンネル効果」 と呼びます。"));

    // True only while the main window waits for the first key.
    if (askForKey) {
        s.ForeColor = promptBlue;
        x = left;
        text(x, 11.4 * u, qm::Tr("hillfilm", "   それでは，どれかのキーを押してください。"));
        s.ForeColor = qm::clBlack;
    }
}

void PaintRatioLine(qm::Surface& s, double V0)
{
    // w is one eightieth of the width. The line sits at 94.5% of the height, below the film's
    // picture, which covers 92%.
    const double w = s.ScaleWidth() / 80;
    const double y = 0.945 * s.ScaleHeight();
    double x = 0.5 * w;
    ShowV0E1(s, x, y);
    x += 0.5 * w;
    qm::PrintText(s, x, y, QStringLiteral("＝ "));
    // "#0.000" gives three decimals; for example, V0 = 0.6 with E = 0.5 prints 1.200.
    qm::PrintCourier(s, x, y, QString::fromStdString(qm::Format(V0 / E, "#0.000")));
}

} // namespace hillfilm
