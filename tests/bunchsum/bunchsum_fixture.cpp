#include "tests/bunchsum/bunchsum_fixture.h"

#include "common/runtime.h"
#include "common/sound.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace bunchsumtest {

void BunchsumRun::SetUp()
{
    qmtest::FreshRun();
    sounds.clear();
    qm::SetSoundHook([this](std::string_view id) { sounds.emplace_back(id); });
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program hung waiting for a step that never came";
        qm::End();
    });
    win = std::make_unique<bunchsum::MainWindow>();
}

void BunchsumRun::TearDown()
{
    watchdog_.stop();
    qmtest::EndRun();
    win.reset();
    qm::SetSoundHook({});
}

void BunchsumRun::Restart()
{
    TearDown();
    SetUp();
}

void BunchsumRun::Play(qmtest::Script& script)
{
    watchdog_.start(120000);
    script.start();
    win->Show();
    // The program returns from its start only once it has ended.
    EXPECT_TRUE(qm::Ended());
    EXPECT_TRUE(script.done()) << "the program ended before the script did";
}

// The freedesktop theme's events for the ding and the chimes.
int BunchsumRun::Dings() const { return int(std::count(sounds.begin(), sounds.end(), "bell")); }

bool BunchsumRun::Chimed() const { return std::count(sounds.begin(), sounds.end(), "complete") > 0; }

void PressOn()
{
    qm::HitKeyDialog* p = Prompt();
    ASSERT_NE(p, nullptr);
    qmtest::Key(p, Qt::Key_Space);
}

void ThroughIntroduction(qmtest::Script& script)
{
    for (int i = 0; i < 3; ++i)
        script.when(PromptShown, PressOn);
}

bool Choosing(const bunchsum::MainWindow& w)
{
    return w.txtNo->isVisible() && !w.submitFlag && !w.inputLocked && !w.txtB->isVisible();
}

bool Explaining(const bunchsum::MainWindow& w) { return w.txtB->isVisible(); }

void Submit(bunchsum::MainWindow& w, const QString& number)
{
    qmtest::Type(&w, number);
    qmtest::Key(&w, Qt::Key_Return);
}

QStringList Texts(const qm::Surface& s)
{
    QStringList texts;
    for (const qm::TextRun& r : s.runs())
        texts << r.text;
    return texts;
}

QPoint PixelOf(qm::Surface& s, double x, double y)
{
    const QImage& img = s.image();
    const double w = img.width() / img.devicePixelRatio(), h = img.height() / img.devicePixelRatio();
    return {static_cast<int>(std::floor((x - s.ScaleLeft()) / s.ScaleWidth() * w)),
            static_cast<int>(std::floor((y - s.ScaleTop()) / s.ScaleHeight() * h))};
}

bool ColourNear(const QImage& img, QPoint p, qm::Color c, int reach)
{
    const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.rect().contains(q) && (img.pixel(q) & 0xFFFFFF) == (want & 0xFFFFFF))
                return true;
        }
    return false;
}

int CountColour(const QImage& img, qm::Color c)
{
    const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == want;
    return n;
}

} // namespace bunchsumtest
