/*
 * Maps QM_SIZE to a scale and hands it to Qt through QT_SCALE_FACTOR, which only works before the
 * application exists.
 */
#include "common/projectorsize.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>

namespace qm {

double ProjectorScale(const char* qmSize)
{
    if (!qmSize)
        return 1.0;
    if (std::strcmp(qmSize, "150") == 0)
        return 1.5;
    if (std::strcmp(qmSize, "200") == 0)
        return 2.0;
    return 1.0;
}

void ApplyProjectorSize()
{
    const double scale = ProjectorScale(std::getenv("QM_SIZE"));
    if (scale == 1.0)
        return;
    bool given = false;
    const double before = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    // A factor of 1.25 already set, with QM_SIZE=150, becomes 1.875; a missing, unreadable or
    // non-positive factor is replaced by the scale.
    const double factor = given && before > 0 ? before * scale : scale;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

} // namespace qm
