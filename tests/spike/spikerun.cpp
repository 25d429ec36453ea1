/*
 * Tries seeds 1 to 9999 until the first draw lies on the wanted side of 0.33, then reseeds with
 * it.
 */
#include "tests/spike/spikerun.h"

#include "common/clock.h"

namespace spiketest {

void SeedNextDrawAbove(bool above)
{
    for (unsigned seed = 1; seed < 10000; ++seed) {
        qm::SeedRnd(seed);
        if ((0.33 < qm::Rnd()) == above) {
            qm::SeedRnd(seed);
            return;
        }
    }
    FAIL() << "no seed gives the wanted first draw";
}

} // namespace spiketest
