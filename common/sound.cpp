/*
 * Plays named events of the freedesktop sound theme through libcanberra, or passes them to a test
 * hook when one is set. Every public routine goes through play, which creates the process-wide
 * context on first use and reports whether a sound was started.
 */
#include "common/sound.h"

#include <QCoreApplication>
#include <alsa/error.h>
#include <canberra.h>
#include <memory>
#include <string>

namespace qm {
namespace {

// The routines' sounds as events of the freedesktop sound theme.
constexpr const char* ChimesEvent = "complete";
// DingEvent and BellEvent name the same event.
constexpr const char* DingEvent = "bell";
constexpr const char* TadaEvent = "service-login";
constexpr const char* NotifyEvent = "message";
constexpr const char* RinginEvent = "phone-incoming-call";
constexpr const char* RecycleEvent = "trash-empty";
constexpr const char* RingoutEvent = "phone-outgoing-calling";
constexpr const char* BellEvent = "bell";
// PlaySystemSound(1..6): exclamation, asterisk, information, hand, start, exit.
constexpr const char* SystemEvents[] = {"dialog-warning", "dialog-information", "dialog-information",
                                        "dialog-error", "service-login", "service-logout"};

// Swallows every ALSA library message; it is installed before the context is created.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

struct ContextDeleter {
    void operator()(ca_context* c) const { ca_context_destroy(c); }
};

// One context for the process, made at the first sound. ALSA reports a missing
// sound card on stderr; a program without one should stay quiet.
ca_context* context()
{
    // A function-local static, created on the first call and destroyed at exit through
    // ContextDeleter; a failed create is stored as null and never retried.
    static const std::unique_ptr<ca_context, ContextDeleter> ctx = [] {
        snd_lib_error_set_handler(quietAlsa);
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return std::unique_ptr<ca_context, ContextDeleter>();
        const std::string name = QCoreApplication::applicationName().toStdString();
        // Without an application name, the context keeps its default properties.
        if (!name.empty())
            ca_context_change_props(c, CA_PROP_APPLICATION_NAME, name.c_str(), static_cast<const char*>(nullptr));
        return std::unique_ptr<ca_context, ContextDeleter>(c);
    }();
    return ctx.get();
}

std::function<void(std::string_view)>& soundHook()
{
    static std::function<void(std::string_view)> hook;
    return hook;
}

bool play(const char* eventId)
{
    // A set hook receives every sound, and play reports success without touching the player.
    if (soundHook()) {
        soundHook()(eventId);
        return true;
    }
    ca_context* c = context();
    // Returns false when there is no context or when the play call fails.
    return c && ca_context_play(c, 0, CA_PROP_EVENT_ID, eventId, static_cast<const char*>(nullptr)) == CA_SUCCESS;
}

} // namespace

void PlayChimes() { play(ChimesEvent); }
void PlayDing() { play(DingEvent); }
void PlayTada() { play(TadaEvent); }
void PlayNotify() { play(NotifyEvent); }
void PlayRingin() { play(RinginEvent); }
void PlayRecycle() { play(RecycleEvent); }
void PlayRingout() { play(RingoutEvent); }

void PlaySystemSound(long n)
{
    // Only 1 to 6 index the table; 0, negative numbers and 7 or more play nothing.
    if (n >= 1 && n <= long(std::size(SystemEvents)))
        play(SystemEvents[n - 1]);
}

void PlayExclamation() { PlaySystemSound(1); }

bool PlayBell() { return play(BellEvent); }

void SetSoundHook(std::function<void(std::string_view eventId)> hook) { soundHook() = std::move(hook); }

} // namespace qm
