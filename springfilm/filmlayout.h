#pragma once
// Where the film draws: the graph picture `Pic` shows x from −3 to 3 across and
// densities from −0.2 (bottom) to 1.8 (top); the colour schemes; and the
// phase-space inset `pic2`, whose ellipse is the packet's uncertainty region.
#include "common/math/colors.h"
#include "springfilm/packetmodel.h"

namespace springfilm {

// Pixels of `Pic`, from half its ScaleWidth and ScaleHeight.
struct FilmLayout {
    double halfW = 0, halfH = 0;
    double picX(double x) const;
    double picY(double y) const;
    int baseRow() const;   // the row of density 0
};

struct ColourScheme {
    qm::Color background, curve, axis, text;
    qm::Color found;      // the message of a detection
    qm::Color notFound;   // the message of a failed detection, and the inset's ellipse
    // The XOR pen that shows the curve in `curve` on `background`; drawing again erases.
    qm::Color xorPen() const { return curve ^ background; }
};
// The normal scheme, or the dark one that goes with the phase-space inset.
ColourScheme SchemeOf(bool dark);

// The ellipse in pixels of the inset, whose side is 2·insetHalf: its centre runs
// round a circle of radius 1.4·A·insetHalf/2 and its half-axes are 0.3·σ (across)
// and 0.3/σ (up) times insetHalf/2.
struct InsetEllipse {
    double cx = 0, cy = 0;
    double rx = 0, ry = 0;
};
InsetEllipse PhaseEllipse(const PacketShape& shape, double insetHalf);

} // namespace springfilm
