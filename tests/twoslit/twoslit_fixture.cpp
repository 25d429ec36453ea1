/*
 * Builds a fresh twoslit main window for each test and offers helpers to type the photon count,
 * play scripts until the program ends, and read pixel colours and rows from the pictures. SetUp
 * resets the runtime, hooks sounds and web opening, shows the window, and only then seeds the
 * random numbers. TearDown ends the run before it destroys the window and removes the hooks.
 */
#include "tests/twoslit/twoslit_fixture.h"

#include "common/clock.h"
#include "common/runtime.h"
#include "common/sound.h"
#include "common/weblink.h"
#include "twoslit/intensity.h"

#include <QTest>

void Twoslit::SetUp()
{
    qmtest::FreshRun();
    // Each sound's id is kept, in order, in the fixture's list.
    qm::SetSoundHook([this](std::string_view id) { sounds << QString::fromUtf8(id.data(), qsizetype(id.size())); });
    // No browser is ever started from a test.
    qm::SetWebOpener([](const QUrl&) { return true; });
    win = std::make_unique<MainWindow>();
    win->Show();
    // The window seeds from the clock; a fixed seed makes each run's photons the same every time.
    qm::SeedRnd(1927);
}

void Twoslit::TearDown()
{
    qmtest::EndRun();
    win.reset();
    qm::SetSoundHook({});
    qm::SetWebOpener({});
}

void Twoslit::TypeCount(const QString& text)
{
    win->txtN->setFocus();
    // Selecting all and then pressing Backspace empties the box, so the typed text replaces the
    // old count instead of being added to it.
    win->txtN->selectAll();
    QTest::keyClick(win->txtN, Qt::Key_Backspace);
    qmtest::Type(win.get(), text);
}

void Twoslit::RunWith(const QString& text)
{
    TypeCount(text);
    qmtest::Key(win.get(), Qt::Key_Return);
}

void Twoslit::Play(qmtest::Script& s, double limitSeconds)
{
    // End is appended last, so the program stops only after every step has run; RunUntil gives up
    // after limitSeconds.
    s.then([] { qm::End(); });
    s.start();
    qmtest::RunUntil([&] { return s.done(); }, limitSeconds);
}

QStringList Twoslit::Texts(qm::Surface& s)
{
    QStringList texts;
    for (const qm::TextRun& run : s.runs())
        texts << run.text;
    return texts;
}

namespace {

// Red is read from the low byte and blue from bits 16 to 23, the reverse of QRgb's order; alpha is
// masked off, as it is on the pixels compared.
QRgb RgbOf(qm::Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF; }

} // namespace

int CountColorInRows(const QImage& img, qm::Color c, int top, int bottom)
{
    const QRgb want = RgbOf(c);
    int n = 0;
    // Rows are clamped to the image, so a band that reaches past an edge counts only the rows that
    // exist.
    for (int y = std::max(0, top); y <= std::min(bottom, img.height() - 1); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == want;
    return n;
}

int CountColor(const QImage& img, qm::Color c) { return CountColorInRows(img, c, 0, img.height() - 1); }

int RightmostOf(const QImage& img, qm::Color c, int y)
{
    const QRgb want = RgbOf(c);
    for (int x = img.width() - 1; x >= 0; --x)
        if ((img.pixel(x, y) & 0xFFFFFF) == want)
            return x;
    return -1;
}

// Not rounded: y = −HalfHeight gives row 0, y = 0 gives h/2, and y = HalfHeight gives h.
double RowOf(double y, int h) { return (y / twoslit::HalfHeight + 1) * 0.5 * h; }
