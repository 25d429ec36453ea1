#include "springfilm/filmlayout.h"

#include "common/math/numtext.h"

namespace springfilm {

double FilmLayout::picX(double x) const { return (x / 3 + 1) * halfW; }

// A density y is drawn at −y so that it grows upwards.
double FilmLayout::picY(double y) const { return (1.8 - y) * halfH; }

int FilmLayout::baseRow() const { return static_cast<int>(qm::CInt(picY(0))); }

ColourScheme SchemeOf(bool dark)
{
    using qm::RGB;
    if (dark)
        return {RGB(0, 0, 128), RGB(255, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255),
                RGB(255, 136, 0), RGB(0, 255, 255)};
    return {RGB(216, 216, 216), RGB(0, 0, 40), RGB(0, 0, 192), RGB(0, 0, 0),
            RGB(225, 60, 0), RGB(0, 15, 255)};
}

// The inset's y grows downwards, so the momentum −pc grows upwards. The ellipse
// is that of a circle of radius insetQuarter·max(0.3σ, 0.3/σ) squeezed to the
// aspect (0.3/σ)/(0.3σ): whichever way it is squeezed, the half-axes come out as
// 0.3σ across and 0.3/σ up, in units of insetQuarter.
InsetEllipse PhaseEllipse(const PacketShape& shape, double insetHalf)
{
    const double insetQuarter = insetHalf / 2;
    InsetEllipse e;
    e.cx = insetHalf + 1.4 * insetQuarter * shape.centre;
    e.cy = insetHalf + 1.4 * insetQuarter * shape.pc;
    e.rx = insetQuarter * 0.3 * shape.sigma;
    e.ry = insetQuarter * 0.3 / shape.sigma;
    return e;
}

} // namespace springfilm
