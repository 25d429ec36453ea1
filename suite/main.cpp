#include "suite/catalogue.h"
#include "suite/launcherwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(suite::LauncherTitle());
    suite::LauncherWindow window;
    window.show();
    return app.exec();
}
