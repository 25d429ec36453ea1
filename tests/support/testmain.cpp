// The main of every window test: headless unless a display is asked for, with the
// sanitizers told about the libraries' own one-time allocations.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

extern "C" const char* __lsan_default_suppressions()
{
    // Font, display and driver libraries keep caches for the life of the process.
    return "leak:libfontconfig\nleak:libfreetype\nleak:libQt6Gui\nleak:libQt6Core\n"
           "leak:libQt6Widgets\nleak:libglib\nleak:libX11\nleak:libxcb\nleak:libdbus\n"
           "leak:libasound\nleak:libcanberra\nleak:libgobject\n";
}

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
