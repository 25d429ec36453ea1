// The main of every program: the application, the language of its texts, its
// title for the window system, the main window, and the event loop unless the
// program ended while loading.
#pragma once

#include "common/language.h"
#include "common/runtime.h"

#include <QApplication>
#include <QString>

namespace qm {

// The program's title for the window system, in both languages (UTF-8).
struct ProgramTitle {
    const char* japanese;
    const char* english;
};

template <class MainWindow>
int RunProgram(int argc, char** argv, ProgramTitle titles)
{
    QApplication app(argc, argv);
    UseLanguage(ChooseLanguage());
    const char* title = CurrentLanguage() == Language::English && *titles.english ? titles.english : titles.japanese;
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(title));
    MainWindow window;
    // Window lists and task switchers name the program, even where its designed
    // main window has no caption of its own.
    if (window.windowTitle().isEmpty())
        window.setWindowTitle(QString::fromUtf8(title));
    window.Show();
    if (Ended())
        return 0;
    return app.exec();
}

} // namespace qm
