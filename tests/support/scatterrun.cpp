/*
 * Reads a printed rate line off a surface, and seeds the random draws so the program's next draw
 * falls where a test wants it.
 */
#include "tests/support/scatterrun.h"

#include "common/clock.h"

namespace qmtest {

QString RateAfter(const qm::Surface& s, const QString& label)
{
    const auto& runs = s.runs();
    for (std::size_t i = 0; i + 2 < runs.size(); ++i) {
        if (runs[i].text.trimmed() == label.trimmed() && runs[i + 2].text == QStringLiteral(" %"))
            return runs[i + 1].font == QStringLiteral("Courier New") ? runs[i + 1].text : QStringLiteral("(not Courier)");
    }
    return {};
}

void SeedNextDrawAbove(bool above, double threshold)
{
    // Tries seeds 1 to 9999, then re-seeds the found one, so the probe draw comes again as the
    // program's next draw.
    for (unsigned seed = 1; seed < 10000; ++seed) {
        qm::SeedRnd(seed);
        if ((qm::Rnd() > threshold) == above) {
            qm::SeedRnd(seed);
            return;
        }
    }
    FAIL() << "no seed gives the wanted first draw";
}

} // namespace qmtest
