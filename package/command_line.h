#pragma once
// The command line of the executables. --help and --version are answered on
// standard output without a terminal; anything else on the command line is
// a bad command line. No argument at all runs the package.
#include <optional>
#include <span>
#include <string_view>

namespace kesp {

// Answers the command line (the arguments after the executable's name) of
// the executable that starts the run at `program`: the exit status when it
// asks for something other than a run, nothing when the package should run.
std::optional<int> AnswerCommandLine(std::span<const char* const> arguments, std::string_view program);

}  // namespace kesp
