/*
 * Starts bunchsum's main window through qm::RunProgram, under the suite's title.
 */
#include "bunchsum/mainwindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<bunchsum::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
