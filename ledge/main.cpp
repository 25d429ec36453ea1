/*
 * Starts the ledge program with its main window.
 */
#include "ledge/stepwindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<ledge::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
