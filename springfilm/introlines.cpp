#include "springfilm/introlines.h"

#include "common/language.h"
#include "common/printing.h"
#include "common/shared.h"
#include "common/signs.h"
#include "common/surface.h"

namespace springfilm {
namespace {

constexpr qm::Color Blue = qm::RGB(0, 0, 255);

// Adds fixed space after a piece, beyond the width that printing it already advanced.
void Gap(double& x, double width) { x += width; }

// x(t) = A cos ωt, the classical motion the packet's peak follows. Its letters
// come from the taller formula faces, so it sits higher than the text around it.
void PrintClassicalMotion(qm::Surface& s, double w, double h)
{
    s.FontSize = 14;
    // The formula is indented 20 letter widths and drawn 50 units above the line's origin.
    double x = 20 * w;
    const double y = -50;
    qm::PrintVar(s, x, y, QStringLiteral("x"));
    Gap(x, 0.2 * w);
    qm::PrintText(s, x, y, QStringLiteral("("));
    Gap(x, 0.1 * w);
    qm::PrintVar(s, x, y, QStringLiteral("t"));
    Gap(x, 0.2 * w);
    qm::PrintText(s, x, y, QStringLiteral(") ＝  "));
    // A is lowered 0.1·h, and cos, ω and t a further step to 0.12·h, so the right side sits below
    // the left.
    qm::PrintVar(s, x, 0.1 * h + y, QStringLiteral("A"));
    const double y2 = 0.12 * h + y;
    Gap(x, w);
    qm::PrintText(s, x, y2, QStringLiteral("cos"));
    Gap(x, 0.4 * w);
    // ω gets a smaller extra drop (0.02·h against 0.05·h) when BookmanFlag is 1.
    qm::PrintOmega(s, x, y2 + (qm::BookmanFlag == 1 ? 0.02 : 0.05) * h);
    Gap(x, 0.2 * w);
    qm::PrintVar(s, x, y2, QStringLiteral("t"));
}

} // namespace

void PaintIntroLine(qm::Surface& s, int line)
{
    qm::PenGuard pen(s);
    qm::FontGuard font(s);
    const double w = s.TextWidth(QStringLiteral("A"));
    const double h = s.TextHeight(QStringLiteral("A"));
    double x = 0;
    // Prints at the shared x, which advances, with an optional vertical offset y.
    const auto text = [&](const QString& t, double y = 0) { qm::PrintText(s, x, y, t); };
    switch (line) {
    case 0:
        text(qm::Tr("springfilm", "　このプログラムは，調和振動子について，ガウス型の波動関数 (波束) "));
        qm::PrintPsiXT(s, x, 0);
        // " の" is lowered 0.2·h to follow the ψ(x, t) sign.
        text(qm::Tr("springfilm", " の"), 0.2 * h);
        break;
    case 1:
        text(qm::Tr("springfilm", "与える確率密度 "));
        qm::PrintAbsPsiSquared(s, x, 0);
        text(qm::Tr("springfilm", " が時間"));
        Gap(x, w);
        qm::PrintVar(s, x, 0.05 * h, QStringLiteral("t"));
        Gap(x, w);
        text(qm::Tr("springfilm", "とともに変化する様子を描きます。"));
        break;
    case 2: {
        text(qm::Tr("springfilm", "　観測による波動関数の変化"));
        // The aside is printed at 0.9 of the size, and the size is restored at once so the rest of
        // the line prints at full size.
        const double size = s.FontSize;
        s.FontSize = size * 0.9;
        text(qm::Tr("springfilm", "（いわゆる波束の収縮）"), 0.05 * h);
        s.FontSize = size;
        text(qm::Tr("springfilm", "を理解するのが目的です。"));
        break;
    }
    case 4:
        text(qm::Tr("springfilm", " (1) まず初めに，プログラムを実行して，波束の変化する様子をそのまま観察しま"));
        break;
    case 5:
        text(qm::Tr("springfilm", "しょう｡ ｢波束｣ "));
        Gap(x, 0.5 * w);
        text(qm::Tr("springfilm", "は 古典力学での"));
        Gap(x, 0.5 * w);
        text(qm::Tr("springfilm", "｢粒子｣"));
        Gap(x, 0.5 * w);
        text(qm::Tr("springfilm", "に対応します。ピーク位置の動き方が"));
        break;
    case 6:
        text(qm::Tr("springfilm", "古典力学での運動"));
        break;
    case 7:
        s.ForeColor = Blue;
        PrintClassicalMotion(s, w, h);
        break;
    case 8:
        text(qm::Tr("springfilm", "すなわち，単振動と同じであることを観察して下さい｡ "));
        break;
    case 10:
        text(qm::Tr("springfilm", " (2) 画面に表示される"));
        Gap(x, w);
        text(qm::Tr("springfilm", "｢確率｣"));
        Gap(x, w);
        text(qm::Tr("springfilm", "の数値は，塗りつぶされた区間に粒子が見出される"));
        break;
    case 11:
        text(qm::Tr("springfilm", "確率です。いつでも「観測｣ボックスをクリックすれば，この区間内に粒子があるか"));
        break;
    case 12:
        text(qm::Tr("springfilm", "無いかを実験により観測します｡"));
        break;
    case 13:
        text(qm::Tr("springfilm", "　観測の結果，粒子が見つかれば，波動関数は突然に変化します。"));
        break;
    case 14:
        text(qm::Tr("springfilm", "　見つからなければ，波動関数に特別の変化はありません｡"));
        break;
    case 15:
        s.ForeColor = Blue;
        text(qm::Tr("springfilm", "　それでは，実行を開始して下さい。"));
        break;
    // Any line number without a case, including these, draws nothing.
    default:
        break;   // lines 3 and 9 are the blank lines between the paragraphs
    }
}

} // namespace springfilm
