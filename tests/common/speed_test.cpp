// The speed dialog: the factor it opens at, the factor at the thumb, and that
// it always hands back the factor it shows.
#include "tests/common/dialog_window.h"
#include "common/math/numtext.h"
#include "common/speed.h"

#include <cmath>

using namespace qm;
using namespace qmtest;

namespace {

// AskSpeed sets the caption before showing, so it is the factor the dialog opens at. It returns
// the numeric value of the text the dialog hands back.
class SpeedDialogTest : public DialogTest {
protected:
    // The film programs' speed button: the dialog opens at the current factor
    // and the chosen one is read back as a number.
    double AskSpeed(const QString& caption, const std::function<void(SpeedDialog&)>& act)
    {
        SpeedDialog dialog;
        dialog.Move(main.Left() + 0.2 * main.Width(), main.Top() + 0.25 * main.Height());
        dialog.lblSpeedValue->setCaption(caption);
        ShowAnswering(dialog, act);
        return Val(EnteredText.toStdString());
    }
};

struct Opening {
    const char* caption;
    int thumb;
    const char* shown;
};

TEST_F(SpeedDialogTest, opensAtTheCallersFactorOrAtOneWhenThereIsNone)
{
    // The thumb maps 0 to 200 onto factor = 10^((thumb-100)/100). For 2.5, log10 = 0.398, which
    // puts the thumb at 140. Captions outside 0.1 to 10, or not a number, open at 1 with the thumb
    // at 100. Shown values keep two decimals, so 2.51188… shows as 2.51.
    const Opening cases[] = {
        {"1.0", 100, "1"},  {"10", 200, "10"},   {"0.1", 0, "0.1"},  {".1", 0, "0.1"},
        {"2.5", 140, "2.5"}, {" 2.5", 140, "2.5"}, {"0.2", 30, "0.2"}, {"2.51188643150958", 140, "2.51"},
        {"0", 100, "1"},    {"-3", 100, "1"},    {"abc", 100, "1"},  {"", 100, "1"},
        {"1e999", 100, "1"}, {"inf", 100, "1"},  {"20", 100, "1"},   {"0.05", 100, "1"},
    };
    for (const Opening& c : cases) {
        // What an earlier dialog left behind must not come back.
        EnteredText = QStringLiteral("0");
        const double factor = AskSpeed(QString::fromUtf8(c.caption), [&](SpeedDialog& d) {
            EXPECT_EQ(d.hsbSpeed->Value(), c.thumb) << "caption \"" << c.caption << "\"";
            EXPECT_EQ(d.lblSpeedValue->Caption(), QString::fromUtf8(c.shown)) << "caption \"" << c.caption << "\"";
            d.close();
        });
        EXPECT_EQ(EnteredText, QString::fromUtf8(c.shown)) << "caption \"" << c.caption << "\"";
        // Whatever the caption, the factor handed back lies from 0.1 to 10.
        EXPECT_TRUE(std::isfinite(factor) && factor >= 0.1 && factor <= 10) << "caption \"" << c.caption << "\"";
    }
}

struct ThumbAt {
    int value;
    const char* shown;
};

TEST_F(SpeedDialogTest, theThumbSetsAFactorFromATenthToTen)
{
    const ThumbAt cases[] = {
        {200, "10"}, {0, "0.1"}, {100, "1"}, {150, "3.16"}, {50, "0.32"}, {1, "0.1"}, {199, "9.77"}, {140, "2.51"},
    };
    for (const ThumbAt& c : cases) {
        // Each position is checked both as a drag, with the slider held down while it moves, and
        // as a plain set.
        for (bool dragged : {false, true}) {
            const double factor = AskSpeed(QStringLiteral("1.0"), [&](SpeedDialog& d) {
                d.hsbSpeed->setSliderDown(dragged);
                // Moving first to a different position makes the final setting a real change of
                // value. For 100 the thumb starts at 101.
                d.hsbSpeed->setSliderPosition(c.value == 100 ? 101 : 100);
                d.hsbSpeed->setSliderPosition(c.value);
                d.hsbSpeed->setSliderDown(false);
                // For example, 150 gives 10^0.5 = 3.162, shown as "3.16"; 199 gives 10^0.99 =
                // 9.772, shown as "9.77"; 1 gives 10^-0.99 = 0.102, shown as "0.1".
                EXPECT_EQ(d.lblSpeedValue->Caption(), QString::fromUtf8(c.shown)) << "thumb at " << c.value;
                d.close();
            });
            EXPECT_EQ(EnteredText, QString::fromUtf8(c.shown)) << "thumb at " << c.value << (dragged ? " (dragged)" : "");
            // The factor handed back equals the shown rounded text, not the exact power.
            EXPECT_DOUBLE_EQ(factor, Val(c.shown));
        }
    }
}

TEST_F(SpeedDialogTest, aCaptionSetWhileOpenMovesTheThumb)
{
    // Setting the caption to "10" while the dialog is open moves the thumb to 200, and that factor
    // is handed back.
    AskSpeed(QStringLiteral("1.0"), [](SpeedDialog& d) {
        d.lblSpeedValue->setCaption(QStringLiteral("10"));
        EXPECT_EQ(d.hsbSpeed->Value(), 200);
        d.close();
    });
    EXPECT_EQ(EnteredText, QStringLiteral("10"));
}

TEST_F(SpeedDialogTest, explainsItselfAboveTheScrollBar)
{
    SpeedDialog dialog;
    ShowAnswering(dialog, [](SpeedDialog& d) { d.close(); });
    // The lines as printed, each on its own line of the dialog's scale; a
    // lowered comma is part of its line.
    QStringList lines;
    // A new line starts whenever a run's rounded y differs from the previous run's. A lowered
    // comma therefore joins its line only if its y rounds to the same value.
    std::vector<long> tops;
    int lowest = 0;
    for (const TextRun& run : dialog.surface().runs()) {
        if (tops.empty() || std::lround(run.y) != tops.back()) {
            lines << QString();
            tops.push_back(std::lround(run.y));
        }
        lines.back() += run.text;
        // py is the pixel height of each run. The lowest must stay more than 20 pixels above
        // Label2.
        lowest = std::max(lowest, run.py);
    }
    EXPECT_EQ(lines, (QStringList{QStringLiteral("このプログラムは，機種の性能に合わせて"),
                                  QStringLiteral("描画速度を自動調節しています。"),
                                  QStringLiteral("それでも速すぎたり遅すぎたりする場合には"),
                                  QStringLiteral("下のスクロールバーによりスピードを調整して"),
                                  QStringLiteral("ください。")}));
    // Five lines, one per unit of the dialog's scale, from 1 to 5.
    EXPECT_EQ(tops, (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_LT(lowest + 20, dialog.Label2->y()) << "the text stays above the labels";
}

} // namespace
