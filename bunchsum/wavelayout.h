#pragma once
// Where the fifteen wave pictures and the sum picture below them sit in the
// window: one column in the left 55 % of the client, the sum 3.8 waves high.
namespace bunchsum {

inline constexpr int SumPicture = 16;   // the picture after the fifteen waves

struct PictureBox {
    int left = 0, top = 0, width = 0, height = 0;
};

// Picture n (1 … 15 the waves, 16 the sum) in a client of the given size in pixels.
PictureBox WavePictureBox(int n, int clientWidth, int clientHeight);

} // namespace bunchsum
