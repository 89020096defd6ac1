// Each of the five executables starts the run at its own program.
#include "package/terminal_run.h"

int main(int, char** argv) { return kesp::RunInTerminal(argv[0], KESP_FIRST_PROGRAM); }
