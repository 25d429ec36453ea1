#pragma once
// The programs the launcher offers, in the textbook's order, as cmake/programs.cmake
// lists them, and where the commands and pictures are found.
#include <QString>
#include <QStringList>
#include <vector>

namespace suite {

struct ProgramEntry {
    QString name;     // folder and target name: "beatpair"
    QString title;    // its window title
    QString titleEn;  // the same in English
    QString line;     // one line on what it shows
    QString summary;  // the same in English
    QString pages;    // the textbook pages, as the program's own label gives them
    QString picture;  // file name of its picture in the picture folders
};

const std::vector<ProgramEntry>& Catalogue();

// The program's window title in the language of the texts.
QString TitleOf(const ProgramEntry& entry);

// The launcher's own title, in the language of the texts.
QString LauncherTitle();

// The installed command of a program: the suite's prefix and its name.
QString InstalledCommand(const QString& name);

// Folders that may hold the pictures, most likely first: the installed share
// folder beside the launcher's bin, then the source tree's docs/ for a run from a
// build tree.
QStringList PictureFolders(const QString& launcherDir);

} // namespace suite
