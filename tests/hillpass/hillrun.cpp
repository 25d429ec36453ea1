/*
 * Tries seeds upward until the first draw falls on the wanted side of 0.1, then reseeds to replay
 * it.
 */
#include "tests/hillpass/hillrun.h"

#include "common/clock.h"

namespace hillpasstest {

void SeedNextDrawAbove(bool above)
{
    for (unsigned seed = 1; seed < 10000; ++seed) {
        qm::SeedRnd(seed);
        if ((qm::Rnd() > 0.1) == above) {
            qm::SeedRnd(seed);
            return;
        }
    }
    FAIL() << "no seed gives the wanted first draw";
}

} // namespace hillpasstest
