#include "bunchsum/wavelayout.h"

#include "bunchsum/packetsum.h"

namespace bunchsum {

PictureBox WavePictureBox(int n, int clientWidth, int clientHeight)
{
    const double H = clientHeight, W = clientWidth;
    const double top0 = 0.07 * H;
    // Every wave picture has the same whole number of pixels, so the column is even.
    const int a = static_cast<int>(0.75 * (H - 0.07 * H) / waveCount);
    PictureBox box;
    box.left = static_cast<int>(0.05 * H + 0.5);
    box.top = static_cast<int>(top0 + a * (n - 1) + 0.5);
    box.width = static_cast<int>(0.55 * W + 0.5);
    box.height = a;
    if (n == SumPicture) {
        box.top += 2;
        box.height = static_cast<int>(3.8 * a + 0.5);
    }
    return box;
}

} // namespace bunchsum
