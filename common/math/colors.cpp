/*
 * Builds the drawing colours. QBColor gives the 16 classic colours, and InitPalette fills Palette
 * with them before overwriting entries 0 to 9 with the drawing colours. NextColor then picks from
 * Palette, by an index typed after a comma or by stepping past CurColor. NextColor relies on
 * InitPalette having run, since Palette starts all zero.
 */
#include "common/math/colors.h"

#include "common/math/numtext.h"

#include <algorithm>

namespace qm {

Color QBColor(int i)
{
    static constexpr std::array<Color, 16> classic{
        RGB(0, 0, 0),     RGB(0, 0, 128),     RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),   RGB(128, 0, 128),   RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),   RGB(255, 0, 255),   RGB(255, 255, 0), RGB(255, 255, 255),
    };
    return i >= 0 && i < 16 ? classic[static_cast<std::size_t>(i)] : clBlack;
}

void InitPalette()
{
    for (int i = 0; i < 16; ++i)
        Palette[static_cast<std::size_t>(i)] = QBColor(i);
    constexpr std::array<Color, 10> drawing{clBlack, clBlue,  clGreen, clOrange, clDarkCyan,
                                            clFuchsia, clTeal, clRed, clGray,   clPurple};
    // Entries 10 to 15 keep the classic colours 10 to 15.
    std::copy(drawing.begin(), drawing.end(), Palette.begin());
}

Color NextColor(const std::string& choice)
{
    const std::size_t comma = choice.find(',');
    if (comma != std::string::npos) {
        // A typed index is the user's text: keep it inside the table.
        const long n = std::clamp(CInt(Val(choice.substr(comma + 1))), 0L, 15L);
        return Palette[static_cast<std::size_t>(n)];
    }
    // find takes the first match, so a colour held twice always steps on from its first place. A
    // CurColor not in the palette gives entry 1. Stepping past entry 15 wraps to entry 0.
    const auto found = std::find(Palette.begin(), Palette.end(), CurColor);
    if (found == Palette.end())
        return Palette[1];
    const auto next = found + 1;
    return next == Palette.end() ? Palette[0] : *next;
}

} // namespace qm
