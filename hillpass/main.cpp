/*
 * Starts the hillpass program with its main window.
 */
#include "hillpass/hillwindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<hillpass::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
