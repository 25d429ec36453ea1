#pragma once
// The film programs' speed factor file ("hillfilm.spd", "springfilm.spd"): one
// line holding the factor as number text, with a point for the decimals whatever
// the user's locale.
#include <QString>

namespace qm {

// The factors the file may hold, as the speed dialog offers them.
inline constexpr double MinSpeedFactor = 0.1, MaxSpeedFactor = 10.0;

// The folders the file may live in; tests set their own.
struct SpeedFolders {
    QString program;   // beside the program: used when a file can be made there
    QString config;    // the user's configuration folder for the suite, otherwise
};
SpeedFolders DefaultSpeedFolders();

// Where the file `name` is read and written.
QString SpeedFilePath(const QString& name, const SpeedFolders& folders = DefaultSpeedFolders());

// The file's first number when it is a finite factor from 0.1 to 10; otherwise 1,
// as for a missing, empty or unreadable file, 0, a negative number, 1e39 or text.
double ReadSpeedFactor(const QString& path);

// Replaces the file by one line with the factor, as a Double's or a Single's text
// (" 2.5"); creates the configuration folder when needed. The replacement is
// whole or not at all: on any failure (full disk, no folder to write in) the old
// file stays as it was and false comes back. A factor that reading would not take
// is not written.
bool WriteSpeedFactor(const QString& path, double factor);
bool WriteSpeedFactor(const QString& path, float factor);

} // namespace qm
