// The introduction page: the Hamiltonian with its quartic term, why the problem
// is solved numerically here, and the coefficient A asked for.
#include "skewspring/mainwindow.h"

#include "common/language.h"
#include "common/math/numtext.h"
#include "common/printing.h"
#include "common/runtime.h"
#include "common/shared.h"
#include "common/signs.h"

#include <cmath>
#include "skewspring/quartictrial.h"
#include "skewspring/turnpoint.h"

namespace skewspring {

namespace {

constexpr qm::Color FormulaBlue = qm::RGB(0, 0, 224);
constexpr double BaseSize = 13.5;

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// Prints the page in pixel units. The first two parts pause only while FirstTime is 1. A is asked,
// and a final key is awaited. The surface is then cleared and map is set to its size. FirstTime is
// set to 0, so later visits skip the first two pauses. Returns false when the program ends,
// including a blank answer for A.
bool MainWindow::ShowIntroduction()
{
    qm::Surface& s = pic->surface();
    // Pixel units, so the letter-based measures below are pixels too.
    s.setScaleMode(qm::ScalePixels);
    s.AutoRedraw = true;
    s.FontSize = BaseSize;
    s.BackColor = BackColor();
    s.ForeColor = qm::clBlack;
    pic->setBorder(false);
    s.Cls();
    pic->show();
    // A is one letter's width, the horizontal unit, and LH is the line pitch. Every position on
    // the page is a multiple of these.
    const double A = s.TextWidth(QStringLiteral("A")), LH = 1.15 * s.TextHeight(QStringLiteral("A"));
    const double x0 = 4 * A;

    double y = 0.5 * LH, x = x0;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "調和振動子に４次のポテンシャル項"));
    x += A;
    qm::PrintVar(s, x, y, QStringLiteral("A"));
    x += 0.4 * A;
    qm::PrintVar(s, x, y, QStringLiteral("x"));
    qm::PrintSup(s, x, y, QStringLiteral("4"));
    qm::PrintText(s, x, y, qm::Tr("skewspring", " が加わると，ハミルトニアン "));
    qm::PrintVar(s, x, y + 0.1 * LH, QStringLiteral("H"));
    x += A;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "は"));

    // H = p²/2m + ½·m·ω²·x² + A·x⁴, set piece by piece.
    y += 2 * LH;
    // The formula is one point larger, in blue, and indented 15 letter widths.
    s.FontSize = BaseSize + 1;
    s.ForeColor = FormulaBlue;
    x = x0 + 15 * A;
    qm::PrintVar(s, x, y + 0.05 * LH, QStringLiteral("H"));
    qm::PrintText(s, x, y, QStringLiteral(" ＝"));
    x += A;
    // The fraction bar lies 0.4·LH below the line and is 3 letters long. "2m" goes at the bar's
    // level and p² half a line above it. xf keeps the bar's start so the numerator can be placed
    // from it.
    s.Line(x, y + 0.4 * LH, x + 3 * A, y + 0.4 * LH);
    const double xf = x;
    qm::PrintText(s, x, y + 0.4 * LH, QStringLiteral("2"));
    x += 0.2 * A;
    qm::PrintVar(s, x, y + 0.45 * LH, QStringLiteral("m"));
    x = xf + 0.7 * A;
    qm::PrintVar(s, x, y - 0.5 * LH, QStringLiteral("p"));
    double supX = x + 0.3 * A;
    qm::PrintSup(s, supX, y - 0.5 * LH, QStringLiteral("2"));
    // Jumps past the fraction, measured from the numerator's position.
    x += 2 * A;
    qm::PrintText(s, x, y, QStringLiteral("＋"));
    x += A;
    qm::PrintHalf(s, x, y);
    x += 0.8 * A;
    qm::PrintVar(s, x, y, QStringLiteral("m"));
    x += 0.5 * A;
    qm::PrintOmega(s, x, y);
    x += 0.2 * A;
    qm::PrintSup(s, x, y, QStringLiteral("2"));
    x += 0.3 * A;
    qm::PrintVar(s, x, y, QStringLiteral("x"));
    x += 0.2 * A;
    qm::PrintSup(s, x, y, QStringLiteral("2"));
    qm::PrintText(s, x, y, QStringLiteral(" ＋ "));
    qm::PrintVar(s, x, y + 0.1 * LH, QStringLiteral("A x"));
    qm::PrintSup(s, x, y + 0.1 * LH, QStringLiteral("4"));

    s.FontSize = BaseSize;
    s.ForeColor = qm::clBlack;
    y += 1.2 * LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "となります。"));
    if (qm::FirstTime == 1) {
        HitAnyKey();
        if (qm::Ended())
            return false;
    }

    // Each sentence is only marked for translation here; Tr translates it when printed. The
    // sentences go on successive lines.
    for (const char* line : {QT_TRANSLATE_NOOP("skewspring", "  このような非調和振動子の問題を厳密に解くことは不可能であり，"),
                             QT_TRANSLATE_NOOP("skewspring", "摂動論や変分法を使うのが普通です。 けれども，･･･ 数値計算によれば，"),
                             QT_TRANSLATE_NOOP("skewspring", "波動関数が境界条件を満たすように試行錯誤を繰り返すことにより，"),
                             QT_TRANSLATE_NOOP("skewspring", "厳密なエネルギー固有値と固有関数を求めることができます。")}) {
        y += LH;
        x = x0;
        qm::PrintText(s, x, y, qm::Tr("skewspring", line));
    }
    if (qm::FirstTime == 1) {
        HitAnyKey();
        if (qm::Ended())
            return false;
    }

    // The coefficient, asked until it lies in 0 … 2; each new question gets a
    // prompt line of its own.
    for (;;) {
        // Every attempt gets a fresh prompt 1.5 lines lower, so rejected answers stay visible
        // above.
        y += 1.5 * LH;
        qm::AllowComma = 0;
        x = x0;
        qm::PrintText(s, x, y, qm::Tr("skewspring", "４次の項の係数 "));
        qm::PrintVar(s, x, y + 0.1 * LH, QStringLiteral("A"));
        qm::PrintText(s, x, y, qm::Tr("skewspring", " を指定してください: "));
        const QString text = StrInput();
        // Cancel gives an empty text (StrInput), and so does a blank answer: either ends the
        // program.
        if (text.trimmed().isEmpty()) {
            qm::End();
            return false;
        }
        const double typed = qm::Val(text.toStdString());
        // Only a value the clamp leaves unchanged is taken. A typed 3 sets A to 2 and asks again
        // with 2 offered; −1 gives 0. A NaN becomes 0, which never equals it, so it is asked
        // again.
        QuarticA = ClampQuarticA(typed);
        if (QuarticA == typed)
            break;
    }
    s.ForeColor = qm::clBlue;
    // The accepted value is echoed in blue on the prompt's own line, after the prompt text.
    x += A;
    qm::PrintVar(s, x, y + 0.1 * LH, QStringLiteral("A"));
    qm::PrintText(s, x, y, QStringLiteral(" ＝"));
    qm::PrintText(s, x, y + 0.1 * LH, Text(qm::Format(QuarticA, " 0.00")));

    s.ForeColor = qm::clBlack;
    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "　ここでは "));
    x += 1.2 * A;
    qm::PrintVar(s, x, y + 0.1 * LH, QStringLiteral("m"));
    qm::PrintText(s, x, y, qm::Tr("skewspring", "＝1，"));
    qm::PrintOmega(s, x, y + 0.1 * LH);
    qm::PrintText(s, x, y, qm::Tr("skewspring", "＝1，"));
    qm::PrintHbar(s, x, y + 0.1 * LH);
    x += 0.1 * A;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "＝1 としています。"));

    y += LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "指定するパラメタは，エネルギー  "));
    qm::PrintVar(s, x, y + 0.1 * LH, QStringLiteral("E"));
    qm::PrintText(s, x, y, qm::Tr("skewspring", "  だけです。"));
    y += 1.5 * LH;
    x = x0;
    qm::PrintText(s, x, y, qm::Tr("skewspring", "どれかのキーを押すと，実行を開始します。"));
    // Unlike the earlier pauses, this one comes on every visit.
    HitAnyKey();
    if (qm::Ended())
        return false;
    s.Cls();

    // GraphCycle's px and py read these values, so they are set after the page has settled the
    // picture's size.
    map.XRange = XRange;
    map.ERange = ERange;
    map.PicW = std::round(s.ScaleWidth());
    map.PicH = std::round(s.ScaleHeight());
    qm::FirstTime = 0;
    return true;
}

} // namespace skewspring
