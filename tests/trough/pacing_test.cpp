// The captions as the student sees them painted through one state, and the
// paced drawings between them: the ring, the sixty dashes and the curve take
// their times on the suite's clock whatever the machine.
#include "tests/trough/troughrun.h"

#include "common/clock.h"
#include "common/runtime.h"
#include "trough/wellcolors.h"
#include "trough/wellpicture.h"

#include <QEvent>

namespace troughtest {
namespace {

using qmtest::Script;

struct Painted {
    QString caption;
    double at;   // the suite's clock
};

// Notes each new caption when the label paints it, and calls `onPaint` there.
class CaptionWatch : public QObject {
public:
    CaptionWatch(qm::Label* label, std::function<void(const QString&)> onPaint)
        : label_(label), onPaint_(std::move(onPaint))
    {
        label_->installEventFilter(this);
    }
    const std::vector<Painted>& painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == label_ && e->type() == QEvent::Paint &&
            (painted_.empty() || painted_.back().caption != label_->Caption())) {
            painted_.push_back({label_->Caption(), qm::clock().now()});
            if (onPaint_)
                onPaint_(label_->Caption());
        }
        return false;
    }

private:
    qm::Label* label_;
    std::function<void(const QString&)> onPaint_;
    std::vector<Painted> painted_;
};

TEST_F(TroughRun, CaptionsFollowTheSearchTheDashesAndTheCurveAtTheirPace)
{
    const QString halfway = QStringLiteral("この固有値を左の図に破線で示しています.");
    int dashesAtHalfway = -1;
    CaptionWatch watch(window->lblC, [&](const QString& caption) {
        if (caption != halfway)
            return;
        // Count the dashes drawn so far along the ground state's level.
        const trough::Root root = trough::FindRoot(trough::MakeWell(2), 0);
        const QImage img = Well().image();
        const double u = trough::XMax / 90;
        dashesAtHalfway = 0;
        for (long i = 0; i < trough::LevelDashes; ++i)
            if (ColourNear(img, PixelOf(Well(), -trough::XMax + 3 * u * i + 0.9 * u, -root.E), trough::EvenColor, 1))
                ++dashesAtHalfway;
    });
    Script script;
    ThroughIntroduction(script);
    script.when(HeightDialogShown, [] { AnswerHeight(QStringLiteral("2")); });
    script.when(PromptShown, PressOn);
    script.when(PromptShown, PressOn);
    script.when(PromptShown, [] { qm::End(); });
    Play(script);

    struct Expected {
        const char* caption;
        double after;   // seconds after the caption before it
    };
    const Expected expected[] = {
        {"最も小さいエネルギー固有値を求めます.", -1},
        {"固有値を求めているところです.", -1},               // after a key
        {"この固有値を左の図に破線で示します.", 400.0 / 180},  // the ring through 400°
        {"この固有値を左の図に破線で示しています.", 3.4},     // 35 dashes on
        {"この状態の固有関数を表示します.", 2.5},              // the last 25
        {"固有関数を描いています.", -1},                       // after a key
        {"", 2.57},                                             // 257 points
    };
    ASSERT_EQ(watch.painted().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(watch.painted()[i].caption, QString::fromUtf8(expected[i].caption));
        if (expected[i].after >= 0) {
            EXPECT_NEAR(watch.painted()[i].at - watch.painted()[i - 1].at, expected[i].after, 1e-6);
        }
    }
    EXPECT_EQ(dashesAtHalfway, trough::HalfwayDash + 1) << "the caption changes as the 36th dash is drawn";
}

} // namespace
} // namespace troughtest
