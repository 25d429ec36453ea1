#pragma once
// Short sounds at the end of a computation, played from the desktop's sound
// theme. Each starts without waiting and is silent where there is no sound
// server, sound card or theme.
#include <functional>
#include <string_view>

namespace qm {

void PlayChimes();
void PlayDing();
void PlayTada();
void PlayNotify();
void PlayRingin();
void PlayRecycle();
void PlayRingout();
// 1 exclamation, 2 asterisk, 3 information, 4 hand (error), 5 start, 6 exit;
// any other number plays nothing.
void PlaySystemSound(long n);
void PlayExclamation();

// The bell that Beep rings; false when no sound could be started.
bool PlayBell();

// Tests: the hook receives the sound-theme event of every sound instead of the
// player; an empty hook restores the player.
void SetSoundHook(std::function<void(std::string_view eventId)> hook);

} // namespace qm
