/*
 * Starts the program with the skewspring main window and the suite's title.
 */
#include "skewspring/mainwindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<skewspring::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
