/*
 * Tries seeds from 1 upward until the first Rnd draw lies on the wanted side of 0.1, then reseeds
 * so that draw comes again.
 */
#include "tests/ledge/ledgerun.h"

#include "common/clock.h"

namespace ledgetest {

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

} // namespace ledgetest
