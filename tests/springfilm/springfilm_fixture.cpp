/*
 * Gives each springfilm test a new MainWindow, a temporary speed folder, a record of the sounds
 * played and helpers that read the graph. SetUp and TearDown bracket one run; Reopen calls them in
 * turn and keeps the folder, so a speed file written in one run is read by the next. Script
 * helpers push clicks and keys onto a qmtest::Script, and FilmAt and FramesLater supply its wait
 * conditions. ExpectedDensity, ExpectedWindowProbability and ShowsCurveOf compute the packet in
 * closed form, so the window's values and picture can be checked against it.
 */
#include "tests/springfilm/springfilm_fixture.h"

#include "common/sound.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

void Springfilm::SetUp()
{
    qmtest::FreshRun();
    // The folder is made only when none exists, so Reopen keeps the same speed folder instead of
    // starting with an empty one.
    if (!folder)
        folder = std::make_unique<QTemporaryDir>();
    sounds.clear();
    // Every sound id the window plays is appended here, so tests count beeps with sounds.size().
    qm::SetSoundHook([this](std::string_view id) { sounds.emplace_back(id); });
    win = std::make_unique<MainWindow>(qm::SpeedFolders{folder->path(), folder->path()});
    win->Show();
}

void Springfilm::TearDown()
{
    qmtest::EndRun();
    win.reset();
    // The hook is cleared only after the window is gone, so any sound during its destruction is
    // still recorded.
    qm::SetSoundHook({});
}

void Springfilm::Reopen()
{
    TearDown();
    SetUp();
}

void Springfilm::WriteSpeedFile(const QString& text)
{
    QFile f(QDir(folder->path()).filePath(QStringLiteral("springfilm.spd")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((text + QStringLiteral("\n")).toUtf8());
}

QString Springfilm::SpeedFileText() const
{
    QFile f(QDir(folder->path()).filePath(QStringLiteral("springfilm.spd")));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<none>");
    // trimmed() drops the newline that WriteSpeedFile appends.
    return QString::fromUtf8(f.readAll()).trimmed();
}

void Springfilm::Play(qmtest::Script& s, double limitSeconds)
{
    // qm::End is queued as the last step, so the program stops only after every earlier step has
    // run.
    s.then([] { qm::End(); });
    s.start();
    qmtest::RunUntil([&] { return s.done(); }, limitSeconds);
}

void Springfilm::StartFilm(qmtest::Script& s, int key)
{
    for (int page = 0; page < 3; ++page)
        s.then([this] { qmtest::Click(win->cmdB[0]); });
    s.then([this, key] { qmtest::Key(win.get(), key); });
}

std::function<bool()> Springfilm::FilmAt(double phaseTime) const
{
    return [this, phaseTime] { return win->filmLoopsRunning > 0 && win->packet.phaseTime >= phaseTime; };
}

std::function<bool()> Springfilm::FramesLater(long n) const
{
    // The start frame is held in a shared_ptr so every copy of the condition shares it. It is
    // taken on the first call that finds the film running. For example, first asked at frames 120
    // with n 1, it holds from frame 121 on.
    auto from = std::make_shared<long>(-1);
    return [this, from, n] {
        if (win->filmLoopsRunning == 0)
            return false;
        if (*from < 0)
            *from = win->frames;
        return win->frames >= *from + n;
    };
}

std::vector<qm::TextRun> Springfilm::GraphRuns() const
{
    const auto& runs = win->Pic->surface().runs();
    return {runs.begin(), runs.end()};
}

const qm::TextRun* Springfilm::LastRunWith(const QString& part) const
{
    const auto& runs = win->Pic->surface().runs();
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        if (it->text.contains(part))
            return &*it;
    return nullptr;
}

namespace {

struct Moment {
    double sigma, centre;
};

// σ² = s0² cos²ωt + sin²ωt / s0² with ω = 2π per period.
Moment At(const springfilm::PacketState& p)
{
    // phaseTime counts periods, hence 2π per unit; squeeze is s0². At t 0.25 with squeeze 0.49, c
    // is 0 and s is 1, so σ is √(1/0.49) = 1/0.7.
    const double phi = 2 * std::numbers::pi * p.phaseTime;
    const double c = std::cos(phi), s = std::sin(phi);
    return {std::sqrt(p.squeeze * c * c + s * s / p.squeeze), p.amplitude * c};
}

} // namespace

double ExpectedDensity(const springfilm::PacketState& p, double x)
{
    const Moment m = At(p);
    const double u = (x - m.centre) / m.sigma;
    // Because the density is exp(−u²)/(√π σ), its peak for σ 0.7 is 1/(√π·0.7) ≈ 0.806.
    return std::exp(-u * u) / (std::sqrt(std::numbers::pi) * m.sigma);
}

double ExpectedWindowProbability(const springfilm::PacketState& p)
{
    const Moment m = At(p);
    // With exp(−u²) the interval's integral is half the erf difference, with no √2 in the
    // arguments.
    return (std::erf((-0.63 - m.centre) / m.sigma) - std::erf((-1.35 - m.centre) / m.sigma)) / 2;
}

::testing::AssertionResult ShowsCurveOf(const QImage& img, const MainWindow& w)
{
    const qm::Color c = w.scheme.curve;
    // The scheme colour is unpacked with red in the low byte, and alpha is masked off so only RGB
    // is compared.
    const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    const double halfW = img.width() / 2.0, halfH = img.height() / 2.0;
    constexpr int N = 200;
    std::vector<int> xp(N + 1), yp(N + 1);
    for (int i = 0; i <= N; ++i) {
        // There are 201 grid points from x = −3 to 3, 0.03 apart. x = −3 maps to column 0 and x =
        // 3 to the full width.
        const double x = 0.03 * i - 3;
        xp[i] = int(std::nearbyint((x / 3 + 1) * halfW));
        // Row 0 is density 1.8, so a zero density lands on the base row and a higher peak gets a
        // negative row.
        yp[i] = int(std::nearbyint((1.8 - ExpectedDensity(w.packet, x)) * halfH));
    }
    const int base = int(std::nearbyint(1.8 * halfH));
    // Segments 55 to 79 start at x = −1.35 through −0.63, the marked interval. Each of them may
    // also draw a vertical hatch from the base to the curve at its left column.
    const auto hatched = [](int j) { return j >= 55 && j <= 79; };
    const auto allowed = [&](int col, int row) {
        for (int j = 0; j < N; ++j) {
            if (col < xp[j] || col > xp[j + 1])
                continue;
            // One pixel of slack above and below the segment's span allows for line rasterisation.
            if (row >= std::min(yp[j], yp[j + 1]) - 1 && row <= std::max(yp[j], yp[j + 1]) + 1)
                return true;
            if (hatched(j) && col == xp[j] && row >= std::min(base, yp[j]) && row <= std::max(base, yp[j]))
                return true;
        }
        return false;
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == want && !allowed(x, y))
                return ::testing::AssertionFailure() << "a curve pixel at (" << x << ", " << y
                                                     << ") lies off the frame's curve";
    // The axis and the texts at the top turn the XOR pen's colour into others.
    const int axis = int(std::nearbyint(halfW));
    // Points in the text band at the top, points below the picture and points within one column of
    // the central axis are not required to show the curve colour.
    const int textBottom = int(0.35 * halfH);
    for (int j = 0; j < N; ++j) {
        if (yp[j] < textBottom || yp[j] >= img.height() || std::abs(xp[j] - axis) <= 1)
            continue;
        if ((img.pixel(xp[j], yp[j]) & 0xFFFFFF) != want)
            return ::testing::AssertionFailure() << "grid point " << j << " has no curve pixel at (" << xp[j] << ", "
                                                 << yp[j] << ")";
    }
    return ::testing::AssertionSuccess();
}
