/*
 * Hands the command line to RunProgram and returns its result as exit status.
 */
#include "terminal/program.hpp"

int main(int argc, char** argv) { return bolanova::RunProgram(argc, argv); }
