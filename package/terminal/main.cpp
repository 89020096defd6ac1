// The one executable of the terminal edition: the program the run starts
// at comes from the name it is run by or from --program; --tour plays the
// self-running tour.
#include <cstddef>
#include <span>

#include "package/command_line/command_line.h"
#include "package/command_line/usage.h"
#include "package/terminal/terminal_run.h"

int main(int argc, char** argv) {
  const std::size_t given = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
  const kesp::CommandLine line = kesp::AnswerCommandLine(argc > 0 ? argv[0] : kesp::usage::kCommand, {argv + 1, given});
  if (line.status) return *line.status;
  return kesp::RunInTerminal(line.command, line.first, line.tour);
}
