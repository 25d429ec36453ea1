/*
 * Starts the program with MainWindow as its main form.
 */
#include "hillfilm/mainwindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<hillfilm::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
