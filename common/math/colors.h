#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qm {

// A 24-bit colour with red in the low byte: 0x00BBGGRR.
using Color = std::int32_t;

// Components outside 0 .. 255 are clamped.
constexpr Color RGB(int r, int g, int b)
{
    const auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

// The 16 classic colours, 0 black .. 15 white; an index outside 0 .. 15 gives black.
Color QBColor(int i);

inline constexpr Color clBlack = RGB(0, 0, 0);
inline constexpr Color clBlue = RGB(0, 0, 255);
inline constexpr Color clSlate = RGB(96, 96, 128);
inline constexpr Color clTeal = RGB(0, 144, 144);
inline constexpr Color clMediumBlue = RGB(0, 0, 205);
inline constexpr Color clLime = RGB(0, 255, 0);
inline constexpr Color clGreen = RGB(0, 224, 0);
inline constexpr Color clDarkGreen = RGB(0, 136, 0);
inline constexpr Color clCyan = RGB(0, 255, 255);
inline constexpr Color clAqua = clCyan;
inline constexpr Color clDarkCyan = RGB(0, 224, 224);
inline constexpr Color clGray = RGB(128, 128, 128);
inline constexpr Color clRed = RGB(255, 0, 0);
inline constexpr Color clMaroon = RGB(128, 0, 0);
inline constexpr Color clDarkRed = RGB(139, 0, 0);
inline constexpr Color clOlive = RGB(128, 128, 0);
inline constexpr Color clMagenta = RGB(255, 0, 255);
inline constexpr Color clFuchsia = clMagenta;
inline constexpr Color clYellow = RGB(255, 255, 0);
inline constexpr Color clPurple = RGB(128, 0, 128);
inline constexpr Color clViolet = RGB(192, 0, 192);
inline constexpr Color clOrange = RGB(255, 165, 0);
inline constexpr Color clOrangeRed = RGB(255, 96, 0);
inline constexpr Color clWhite = RGB(255, 255, 255);

// The drawing colours the programs step through, filled by InitPalette.
inline std::array<Color, 16> Palette{};
// The drawing colour last chosen with NextColor; the programs store it.
inline Color CurColor = 0;

void InitPalette();

// The palette colour after CurColor, or with "...,n" in the text the palette colour n (rounded, clamped to 0 .. 15).
Color NextColor(const std::string& choice);

} // namespace qm
