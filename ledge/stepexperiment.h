#pragma once
// One experiment of the menu, as the main window drives it: set up once when it
// is chosen, then one run per timer tick until a run returns to the menu.
namespace qm {
class Surface;
}

namespace ledge {

class Experiment {
public:
    virtual ~Experiment() = default;
    // The drawing picture's outer height in pixels.
    virtual int PicHeightPx() const = 0;
    virtual void SetUp() = 0;
    virtual void Run() = 0;
    // The instruction lines above the picture, on the main window's surface.
    virtual void PaintInstructions(qm::Surface& form) = 0;
};

} // namespace ledge
