#include "stepwindow.h"

#include "runtime.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ledge::MainWindow window;
    window.Show();
    // The program may have ended already while its window loaded.
    if (qm::Ended())
        return 0;
    return app.exec();
}
