#pragma once
// The command line of the executable. It is run by the name of a program's
// link, which starts the run at that program, or by any other name (kesp,
// through the launcher), which starts it at the tutorial; --program NAME
// starts it at another program; --tour plays the self-running tour, which
// starts at the tutorial's title screen whatever the name or --program says.
// --help and --version are answered on standard output without a terminal;
// anything else is a bad command line.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "package/tour/tour_use.h"

namespace kesp {

struct CommandLine {
  std::string command;        // the name the executable was run by, for its messages
  std::optional<int> status;  // the command line was answered (help, version, a bad one): the exit status
  std::string first;          // otherwise the program the run starts at
  std::optional<TourUse> tour;  // the self-running tour: --tour=once once, --tour as in a kiosk
};

// Reads the command line of the executable run as `invokedAs` (its argv[0])
// with `arguments` after it, and answers what asks for no run.
CommandLine AnswerCommandLine(std::string_view invokedAs, std::span<const char* const> arguments);

}  // namespace kesp
