// The main of every program: the projector size, the application, the language
// of its texts, its title for the window system, the main window with the slide
// keys, and the event loop unless the program ended while loading.
#pragma once

#include "common/language.h"
#include "common/projectorsize.h"
#include "common/runtime.h"
#include "common/slidekeys.h"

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
    ApplyProjectorSize();
    QApplication app(argc, argv);
    UseLanguage(ChooseLanguage());
    const char* title = CurrentLanguage() == Language::English && *titles.english ? titles.english : titles.japanese;
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(title));
    MainWindow window;
    // Window lists and task switchers name the program, even where its designed
    // main window has no caption of its own.
    if (window.windowTitle().isEmpty())
        window.setWindowTitle(QString::fromUtf8(title));
    SetSlideWindow(&window);
    window.Show();
    if (Ended())
        return 0;
    return app.exec();
}

} // namespace qm
