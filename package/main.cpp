// Each of the five executables starts the run at its own program.
#include <cstddef>
#include <span>

#include "package/command_line.h"
#include "package/terminal_run.h"

int main(int argc, char** argv) {
  const std::size_t given = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
  if (const auto status = kesp::AnswerCommandLine({argv + 1, given}, KESP_FIRST_PROGRAM)) return *status;
  return kesp::RunInTerminal(argc > 0 ? argv[0] : KESP_FIRST_PROGRAM, KESP_FIRST_PROGRAM);
}
