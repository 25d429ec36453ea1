#pragma once
// The sixteen lines of the introduction pages, each painted into its own picture.
namespace qm {
class Surface;
}

namespace springfilm {

inline constexpr int IntroLines = 16;

// Prints line `line` (0..15) on a cleared line picture whose scale puts y = 0 at
// the text's top and y = −50 a little higher, where the formula of line 7 sits.
void PaintIntroLine(qm::Surface& s, int line);

} // namespace springfilm
