/*
 * Runs the program with MainWindow as its form, under the suite's title.
 */
#include "twoslit/mainwindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<twoslit::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
