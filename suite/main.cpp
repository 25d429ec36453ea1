/*
 * Chooses and applies the language, names the application, then shows one launcher window and runs
 * the event loop until it ends.
 */
#include "common/language.h"
#include "suite/catalogue.h"
#include "suite/launcherwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qm::UseLanguage(qm::ChooseLanguage());
    QGuiApplication::setApplicationDisplayName(suite::LauncherTitle());
    suite::LauncherWindow window;
    window.show();
    return app.exec();
}
