/*
 * Hands the command line to runProgram and returns its exit code.
 */
#include "app/AppMain.h"

int main(int argc, char** argv)
{
    return tarvex::runProgram(argc, argv);
}
