#pragma once
// Where the command of a program is found.
#include <QString>
#include <QStringList>

namespace suite {

// The executable that starts program `name`, looked for beside the launcher first
// (the installed qm-NAME, or NAME/NAME in the build tree the launcher was built
// in), then as qm-NAME in `pathDirs` (empty: the PATH). Empty when none exists.
QString FindProgramCommand(const QString& name, const QString& launcherDir, const QStringList& pathDirs = {});

} // namespace suite
