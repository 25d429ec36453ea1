#include "suite/commandpath.h"

#include "suite/catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace suite {
namespace {

bool IsExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString FindProgramCommand(const QString& name, const QString& launcherDir, const QStringList& pathDirs)
{
    const QString installed = InstalledCommand(name);
    // The build tree puts each program in a folder of its own beside the launcher's.
    for (const QString& candidate : {launcherDir + QLatin1Char('/') + installed,
                                     launcherDir + QStringLiteral("/../%1/%1").arg(name)}) {
        const QString path = QDir::cleanPath(candidate);
        if (IsExecutableFile(path))
            return path;
    }
    return QStandardPaths::findExecutable(installed, pathDirs);
}

} // namespace suite
