/*
 * Runs trough's main window under the suite's program title.
 */
#include "trough/mainwindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<trough::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
