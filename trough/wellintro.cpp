/*
 * Prints the introduction page in four parts. After each part it calls hitAnyKey, and it returns
 * false as soon as that call reports the end, so the later parts are never printed. Positions use
 * the scale from ScaleIntroduction. There x runs from −4 to 80, about one character column per
 * unit, and y runs from −0.6 to 16 in text lines, so 14 is the closing prompt near the bottom.
 * Within a line, x is carried from piece to piece so that symbols follow the words.
 */
#include "trough/wellintro.h"

#include "common/language.h"
#include "common/markup.h"
#include "common/printing.h"
#include "common/signs.h"

namespace trough {

void ScaleIntroduction(qm::Surface& page)
{
    // Must be set before PrintIntroduction, whose positions assume this scale.
    page.Scale(-4, -0.6, 80, 16);
}

bool PrintIntroduction(qm::Surface& s, const std::function<bool()>& hitAnyKey)
{
    double x = 0;
    qm::PrintText(s, x, 0, qm::Tr("trough", "　このプログラムは，１次元井戸型ポテンシャルの深さ "));
    qm::PrintV0(s, x, 0);
    qm::PrintText(s, x, 0, qm::Tr("trough", " を指定して，"));
    qm::PrintLine(s, 1, qm::Tr("trough", "束縛状態のエネルギー固有値を求め，波動関数のグラフを描きます。"));
    if (!hitAnyKey())
        return false;

    qm::PrintLine(s, 2.5, qm::Tr("trough", "　固有値を求めるには，グラフを使って連立方程式を解きます。"));
    qm::PrintLine(s, 3.5, qm::Tr("trough", "この様子が画面の右側に表示されます（実際の数値計算には，セカント法を"));
    qm::PrintLine(s, 4.5, qm::Tr("trough", "使います)｡"));
    if (!hitAnyKey())
        return false;

    qm::PrintLine(s, 6, qm::Tr("trough", "　画面の左側には，エネルギー固有値が破線で示され，それに対応する"));
    qm::PrintLine(s, 7, qm::Tr("trough", "波動関数が同時に表示されます｡"));
    if (!hitAnyKey())
        return false;

    // Each parameter line starts again at x = 0. Small steps of x leave room around the symbols.
    double y = 8.5;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("trough", "　指定するパラメタは"));
    x += 1;
    qm::PrintV0(s, x, y);
    qm::PrintText(s, x, y, qm::Tr("trough", " だけです。"));
    qm::PrintLine(s, 9.5, qm::Tr("trough", "　これ以外のパラメタは，次のように設定されます｡"));

    y = 10.5;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("trough", "　ポテンシャルの幅  "));
    // The variable is set 0.1 line lower than the words around it.
    qm::PrintVar(s, x, y + 0.1, QStringLiteral("L"));
    qm::PrintText(s, x, y, QStringLiteral(" = 2"));

    y = 11.5;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("trough", "　粒子の質量"));
    x += 1.5;
    qm::PrintVar(s, x, y, QStringLiteral("m"));
    qm::PrintText(s, x, y, QStringLiteral(" = "));
    x += 0.3;
    qm::PrintFractionSmall(s, x, y, QStringLiteral("1"), QStringLiteral("2"));

    y = 12.5;
    x = 0;
    qm::PrintText(s, x, y, qm::Tr("trough", "　プランク定数 / (2"));
    x += 0.2;
    qm::PrintPi(s, x, y + 0.05);
    qm::PrintText(s, x, y, QStringLiteral(")"));
    x += 1.5;
    qm::PrintText(s, x, y, QStringLiteral("= "));
    qm::PrintHbar(s, x, y + 0.1);
    qm::PrintText(s, x, y, QStringLiteral(" = "));
    qm::PrintText(s, x, y, QStringLiteral("1"));

    qm::PrintLine(s, 14, qm::Tr("trough", "　どれかのキーを押すと，実行を開始します。"));
    // The last prompt's answer is returned as it stands.
    return hitAnyKey();
}

} // namespace trough
