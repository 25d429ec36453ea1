#pragma once
// The font catalogue: the face names the programs ask for, answered with the
// stand-ins installed on this system.
#include <QFont>
#include <QString>
#include <optional>

namespace qm {

// The installed family that draws `name` (a name the programs use, or any family).
QString FontFamilyFor(const QString& name);

// True when `name` or its stand-in is installed (and not hidden by a test).
bool FontExists(const QString& name);

// Makes a font the way the programs describe one; sizes in points.
QFont MakeFont(const QString& name, double points, bool bold = false, bool italic = false);

// The line of a face as its designers set it, in ems: the height above the
// baseline and below it. Layouts measured in line heights keep their designed
// spacing whatever the stand-in's own line is. nullopt: the stand-in's own line.
struct LineMetrics {
    double ascent = 0, descent = 0;
};
std::optional<LineMetrics> DesignedLineMetrics(const QString& name);

// Lets a test pretend that a font is not installed.
void SetFontHidden(const QString& name, bool hidden);

// The "Symbol" face writes Greek letters and mathematical signs with Latin keys
// and codes above 127; this maps such a text to the Unicode it stands for.
QString SymbolToUnicode(const QString& text);
bool IsSymbolFont(const QString& name);

} // namespace qm
