/*
 * Builds the modal help window and paints its explanation of the ripples in a fixed user scale, so
 * the text keeps its places at any window size. Each line is given as a list of pieces, each in
 * its own colour, printed one after another from the same left place. Each text is marked for
 * translation where it is written and looked up when it is painted.
 */
#include "hillfilm/helpwindow.h"

#include "common/language.h"

namespace hillfilm {

namespace {

constexpr qm::Color ripplesBlue = qm::RGB(0, 0, 192);
constexpr qm::Color strongBlue = qm::RGB(0, 0, 255);

// One piece of a help line in its colour.
struct Piece {
    // Holds text marked with QT_TRANSLATE_NOOP; Tr translates it only when it is printed.
    const char* text;
    qm::Color color = qm::clBlack;
};

} // namespace

HelpWindow::HelpWindow() : qm::Form(QStringLiteral("frmHelp"))
{
    setCaption(qm::Tr("hillfilm", "　ギザギザ の説明"));
    // Sizes are in twips at 15 per pixel, so the client area is 364 by 267 pixels.
    setClientSize(364 * 15, 267 * 15);
    setBorder(qm::Border::Sizable, true);
    setBackColor(qm::RGB(224, 224, 224));
    setFontSpec(QStringLiteral("メイリオ"), 12);
}

void HelpWindow::locate(double x, double y)
{
    surface().CurrentX = x;
    surface().CurrentY = y;
}

void HelpWindow::Paint()
{
    qm::Surface& s = surface();
    // The window spans x from −1 to 30 and y from 1 to 12, so locate(0, y) starts each line a
    // little inside the left edge.
    s.Scale(-1, 1, 30, 12);
    const auto line = [this, &s](double y, std::initializer_list<Piece> pieces) {
        locate(0, y);
        for (const Piece& p : pieces) {
            s.ForeColor = p.color;
            s.Print(qm::Tr("hillfilm", p.text));
        }
        // Resets the colour so that the next print starts in black.
        s.ForeColor = qm::clBlack;
    };
    line(1.5, {{QT_TRANSLATE_NOOP("hillfilm", "このプログラムを実行したときに目につくのは")}});
    line(2.5, {{QT_TRANSLATE_NOOP("hillfilm", "波束が衝突したときに生じる ")},
               {QT_TRANSLATE_NOOP("hillfilm", "ギザギザ"), ripplesBlue},
               {QT_TRANSLATE_NOOP("hillfilm", " です｡ ")}});
    line(4, {{QT_TRANSLATE_NOOP("hillfilm", "この ")},
             {QT_TRANSLATE_NOOP("hillfilm", "ギザギザ"), ripplesBlue},
             {QT_TRANSLATE_NOOP("hillfilm", " の原因は，ポテンシャルに衝突")}});
    line(5, {{QT_TRANSLATE_NOOP("hillfilm", "して発生する反射波と 入射波とが重なり合う")}});
    line(6, {{QT_TRANSLATE_NOOP("hillfilm", "領域で，入射波と反射波が干渉して 定在波が")}});
    line(7, {{QT_TRANSLATE_NOOP("hillfilm", "発生するためです。")}});
    line(8.5, {{QT_TRANSLATE_NOOP("hillfilm", "　とくに，ポテンシャルの山が高くて，反射が")}});
    line(9.5, {{QT_TRANSLATE_NOOP("hillfilm", "強い場合に，")},
               {QT_TRANSLATE_NOOP("hillfilm", "ギザギザ "), strongBlue},
               {QT_TRANSLATE_NOOP("hillfilm", "は強く現れます。")}});
}

} // namespace hillfilm
