/*
 * Starts the program with the spike main window and the suite's title.
 */
#include "spike/spikewindow.h"

#include "common/programmain.h"

int main(int argc, char** argv)
{
    return qm::RunProgram<spike::MainWindow>(argc, argv, SUITE_PROGRAM_TITLE);
}
