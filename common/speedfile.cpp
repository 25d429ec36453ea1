#include "common/speedfile.h"

#include "common/math/numtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cmath>
#include <string>

namespace qm {
namespace {

// Longer than any number text the file should hold, so that a large or binary
// file is not read whole.
constexpr qint64 ReadLimit = 256;

bool Acceptable(double factor)
{
    return std::isfinite(factor) && factor >= MinSpeedFactor && factor <= MaxSpeedFactor;
}

// Trying is the only sure test: permission bits say nothing to root, and a
// read-only mount or a folder that is not there shows only when a file is made.
bool CanCreateFileIn(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".speed-XXXXXX")));
    return probe.open();
}

bool WriteLine(const QString& path, const std::string& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Unbuffered, so that a short write on a full disk shows here: a buffered
    // save file commits whatever part of the text reached the disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray line = QByteArray::fromStdString(text + "\n");
    if (file.write(line) != line.size())
        return false;   // the destructor discards the temporary file; the old one stays
    return file.commit();
}

} // namespace

SpeedFolders DefaultSpeedFolders()
{
    SpeedFolders folders;
    if (QCoreApplication::instance())
        folders.program = QCoreApplication::applicationDirPath();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        folders.config = QDir(config).filePath(QStringLiteral("quantum-suite"));
    return folders;
}

QString SpeedFilePath(const QString& name, const SpeedFolders& folders)
{
    const QString& folder = CanCreateFileIn(folders.program) ? folders.program : folders.config;
    return QDir(folder).filePath(name);
}

// The first line that is not blank, read as the programs read number text (Val):
// "2.5" and " 2.5" alike, in no locale but the point's. Val reads across line
// ends, so the line is cut off first.
double ReadSpeedFactor(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1.0;
    const QByteArray start = file.read(ReadLimit).trimmed();
    const qsizetype lineEnd = start.indexOf('\n');
    const double factor = Val(start.left(lineEnd < 0 ? start.size() : lineEnd).toStdString());
    return Acceptable(factor) ? factor : 1.0;
}

bool WriteSpeedFactor(const QString& path, double factor)
{
    return Acceptable(factor) && WriteLine(path, Str(factor));
}

bool WriteSpeedFactor(const QString& path, float factor)
{
    return Acceptable(factor) && WriteLine(path, Str(factor));
}

} // namespace qm
