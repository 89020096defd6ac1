/*
 * Answers --help and --version on standard output and refuses anything else, giving an exit status
 * in each case; with no arguments it gives none and the package runs.
 */
#include "package/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "package/help_text.h"
#include "package/standard_error.h"
#include "package/usage.h"

namespace kesp {
namespace {

constexpr int kBadCommandLine = 2;

int Answer(std::string_view executable, const std::string& text) {
  // Output is buffered, so a failed write may not show until the flush.
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    SayOnStandardError(executable, std::string("cannot write to standard output: ") + std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const char* const> arguments, std::string_view program) {
  if (arguments.empty()) return std::nullopt;
  const usage::Executable* executable = usage::ExecutableOf(program);
  const std::string name = executable ? std::string(executable->name) : std::string(program);
  bool help = false;
  // Every argument is checked before any answer is printed: --version followed by an unknown
  // option prints no version and gives 2.
  for (const std::string_view argument : arguments) {
    if (argument == "--help") {
      help = true;
    } else if (argument != "--version") {
      const char* what = argument.starts_with('-') ? "unknown option '" : "unexpected argument '";
      SayOnStandardError(name, what + std::string(argument) + "' (" + name + " --help lists the options)");
      return kBadCommandLine;
    }
  }
  // With both options given, --help wins.
  if (!help) return Answer(name, VersionText(name));
  if (!executable) {
    SayOnStandardError(name, "no help is written for this program");
    return 1;
  }
  return Answer(name, UsageText(*executable));
}

}  // namespace kesp
