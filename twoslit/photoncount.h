#pragma once
// The number of photons of a run, as the student types it or picks it on the scroll bar.
#include <string_view>

namespace twoslit {

inline constexpr long MinPhotons = 100;
inline constexpr long MaxPhotons = 10000;
inline constexpr long StartPhotons = 100;

// The count read from the typed text, held to MinPhotons … MaxPhotons. An empty
// text, 0, a count below 100 and any count above 10000 (however many digits) are
// clamped; `clamped` tells the window to beep and show the count instead of
// starting a run.
struct PhotonCountEntry {
    long PhotonCount = StartPhotons;
    bool clamped = false;
};
PhotonCountEntry ReadPhotonCount(std::string_view text);

} // namespace twoslit
