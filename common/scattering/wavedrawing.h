#pragma once
// The drawings the scattering programs share: the plane wave in two paced phases,
// the packet's frames with their time column, and the line of the two rates.
#include "common/math/colors.h"
#include "common/math/scatterpacket.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace qm {

class Surface;

// World-to-pixel mappings of one picture, rounded to whole pixels.
struct WaveMapping {
    std::function<long(double)> px, py;
};

// The real parts of the three waves, index j at the distance j·dx from the
// scatterer: incident and reflected at x = −j·dx, transmitted at x = +j·dx.
struct WaveSamples {
    const std::vector<double>& In;
    const std::vector<double>& Refl;
    const std::vector<double>& Trans;
    long N;
    double dx;
};

// Phase 1: the incident wave grows from the left edge to the scatterer in five
// seconds. Phase 2: the reflected and transmitted waves leave it together and
// reach the edges five seconds later. label(1), label(2), label(3) are called at
// j = 3N/4, N/4 and 3N/4. Paced only with SlowDraw = 1, without input; false once
// the program has ended meanwhile.
bool DrawPlaneWaves(Surface& s, QWidget* shown, const WaveMapping& map, const WaveSamples& waves,
                    const std::function<void(int)>& label);

// One rate: its label in the window's font, the percentage in Courier, " %".
struct RateText {
    double x;
    Color color;
    QString label;
    double percent;
};
void PrintRates(Surface& s, double y, const RateText& reflection, const RateText& transmission);

// The frames of a packet run: each frame's time label (rowStep line heights a
// row) and its density curve, left of the scatterer the left-hand solution, right
// of it the transmitted one, green while the centre comes in and orange after.
// wait(n) is asked after frame n − 1 and ends the frames unless it says go on.
enum class FramesEnd { Done, Stopped, Ended };
FramesEnd DrawPacketFrames(Surface& s, ScatterPacket& packet, const WaveMapping& map, double rowStep,
                           const std::function<FramesEnd(long n)>& wait, PacketFrame& last);

// The packet's curve of one frame in colour c.
void DrawPacketCurve(Surface& s, const PacketFrame& f, const WaveMapping& map, Color c);

} // namespace qm
