// The sounds: which theme event each routine plays, and that a machine without
// a sound card neither waits nor prints anything.
#include "common/clock.h"
#include "common/sound.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace qm;

namespace {

// Holds a name for failure messages, the routine to call, and the theme events it must play, in
// order.
struct Routine {
    const char* name;
    std::function<void()> play;
    QStringList events;
};

TEST(Sounds, eachRoutinePlaysItsEventOfTheSoundTheme)
{
    // PlaySystemSound 2 and 3 share one event. Codes 0, 7 and -1 are outside 1 to 6 and play
    // nothing, so their lists are empty.
    const Routine cases[] = {
        {"PlayChimes", PlayChimes, {"complete"}},
        {"PlayDing", PlayDing, {"bell"}},
        {"PlayTada", PlayTada, {"service-login"}},
        {"PlayNotify", PlayNotify, {"message"}},
        {"PlayRingin", PlayRingin, {"phone-incoming-call"}},
        {"PlayRecycle", PlayRecycle, {"trash-empty"}},
        {"PlayRingout", PlayRingout, {"phone-outgoing-calling"}},
        {"PlayExclamation", PlayExclamation, {"dialog-warning"}},
        {"PlaySystemSound(1)", [] { PlaySystemSound(1); }, {"dialog-warning"}},
        {"PlaySystemSound(2)", [] { PlaySystemSound(2); }, {"dialog-information"}},
        {"PlaySystemSound(3)", [] { PlaySystemSound(3); }, {"dialog-information"}},
        {"PlaySystemSound(4)", [] { PlaySystemSound(4); }, {"dialog-error"}},
        {"PlaySystemSound(5)", [] { PlaySystemSound(5); }, {"service-login"}},
        {"PlaySystemSound(6)", [] { PlaySystemSound(6); }, {"service-logout"}},
        {"PlaySystemSound(0)", [] { PlaySystemSound(0); }, {}},
        {"PlaySystemSound(7)", [] { PlaySystemSound(7); }, {}},
        {"PlaySystemSound(-1)", [] { PlaySystemSound(-1); }, {}},
        {"Beep", Beep, {"bell"}},
    };
    QStringList played;
    // The hook records each event id instead of playing it. The string_view is converted with its
    // explicit length, because it need not end in a null.
    SetSoundHook([&](std::string_view id) { played << QString::fromUtf8(id.data(), qsizetype(id.size())); });
    for (const Routine& c : cases) {
        // The list is cleared for each case, so one routine's events are never counted for the
        // next.
        played.clear();
        c.play();
        EXPECT_EQ(played, c.events) << c.name;
    }
    // An empty hook is set again so that later tests are not recorded into a list that has gone
    // out of scope.
    SetSoundHook({});
}

// Each id that is played has to name an .oga file in the freedesktop stereo theme. PlayExclamation
// and Beep are not called here.
TEST(Sounds, playedEventsExistInTheInstalledTheme)
{
    QStringList played;
    SetSoundHook([&](std::string_view id) { played << QString::fromUtf8(id.data(), qsizetype(id.size())); });
    for (auto play : {PlayChimes, PlayDing, PlayTada, PlayNotify, PlayRingin, PlayRecycle, PlayRingout})
        play();
    // Only codes 1 to 6 are called, because the other codes play nothing.
    for (long n = 1; n <= 6; ++n)
        PlaySystemSound(n);
    SetSoundHook({});
    for (const QString& id : played)
        EXPECT_TRUE(QFile::exists(QStringLiteral("/usr/share/sounds/freedesktop/stereo/%1.oga").arg(id))) << id.toStdString();
}

// Collects what the process writes to stderr while it lives.
class StderrCapture {
public:
    // stderr is flushed before the switch so that earlier buffered output stays out of the file.
    // The original descriptor is duplicated so it can be put back.
    StderrCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    // Restores first so that everything written is in the file, then reads it from the start.
    QByteArray text()
    {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    // Once saved_ is -1, later calls do nothing, so the destructor after text() is harmless.
    // Buffered output is flushed into the file before stderr is switched back.
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

TEST(Sounds, withoutASoundCardEverySoundReturnsAtOnceAndSaysNothing)
{
    // With a sound card present the sounds would actually play, so the timing and silence checks
    // would not apply.
    if (QFile::exists(QStringLiteral("/proc/asound/cards")))
        GTEST_SKIP() << "this machine has a sound card: the sounds would be heard";
    StderrCapture err;
    for (auto play : {PlayChimes, PlayDing, PlayTada, PlayNotify, PlayRingin, PlayRecycle, PlayRingout, PlayExclamation, Beep}) {
        const auto start = std::chrono::steady_clock::now();
        play();
        // Each routine must return within 250 ms.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    }
    EXPECT_EQ(err.text(), QByteArray());
}

} // namespace
