#include "spike/spikemodel.h"

#include <cmath>

namespace spike {

SpikeCoeff EvalCoeff(double k, double U0)
{
    SpikeCoeff c;
    // CDiv keeps its accuracy when U0² would overflow: a huge typed strength
    // reflects all but a vanishing part.
    const qm::Complex den = qm::CMake(k, U0);
    c.t = qm::CDiv(qm::CMake(k, 0), den);
    c.r = qm::CDiv(qm::CMake(0, -U0), den);
    c.Trans = qm::CAbs2(c.t);
    return c;
}

PlaneWaves SamplePlaneWaves(double k, double U0, long n, double dx)
{
    const SpikeCoeff c = EvalCoeff(k, U0);
    PlaneWaves w;
    const auto size = static_cast<std::size_t>(n + 1);
    w.WaveIn.resize(size);
    w.WaveRefl.resize(size);
    w.WaveTrans.resize(size);
    w.Trans = c.Trans;
    for (std::size_t j = 0; j < size; ++j) {
        const qm::Complex travelling = qm::CExpI(k * static_cast<double>(j) * dx);
        w.WaveIn[j] = travelling.re;
        // r e^{−ikx} at x = −j·dx and t e^{ikx} at x = +j·dx.
        w.WaveRefl[j] = qm::CMul(c.r, travelling).re;
        w.WaveTrans[j] = qm::CMul(c.t, travelling).re;
    }
    return w;
}

long CommentBit(double U0) { return U0 > 0 ? 1 : U0 == 0 ? 2 : 4; }

} // namespace spike
