#include "package/command_line/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/program_names.h"
#include "package/command_line/help_text.h"
#include "package/command_line/standard_error.h"
#include "package/command_line/usage.h"

namespace kesp {
namespace {

constexpr int kBadCommandLine = 2;
constexpr std::string_view kProgramOption = "--program";
constexpr std::string_view kTourOption = "--tour";

int Answer(std::string_view command, const std::string& text) {
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    SayOnStandardError(command, std::string("cannot write to standard output: ") + std::strerror(errno));
    return 1;
  }
  return 0;
}

// The program a run by this name starts at: the one whose link it is, else the tutorial.
const usage::Entry& ProgramOfCommand(std::string_view command) {
  for (const usage::Entry& program : usage::Programs()) {
    if (usage::LinkName(program) == command) return program;
  }
  return usage::Programs().front();
}

}  // namespace

CommandLine AnswerCommandLine(std::string_view invokedAs, std::span<const char* const> arguments) {
  CommandLine line;
  line.command = std::string(invokedAs.substr(invokedAs.find_last_of('/') + 1));
  if (line.command.empty()) line.command = usage::kCommand;
  const usage::Entry* first = &ProgramOfCommand(line.command);
  const auto refuse = [&](const std::string& why) {
    SayOnStandardError(line.command, why + " (" + line.command + " --help lists the options)");
    line.status = kBadCommandLine;
    return line;
  };
  bool help = false;
  bool version = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == kProgramOption || argument.starts_with(std::string(kProgramOption) + '=')) {
      std::string_view name;
      if (argument != kProgramOption) {
        name = argument.substr(kProgramOption.size() + 1);
      } else if (i + 1 < arguments.size()) {
        name = arguments[++i];
      } else {
        return refuse("--program needs the name of a program");
      }
      first = usage::ProgramNamed(name);
      if (first == nullptr) {
        return refuse("no program '" + std::string(name) + "': the programs are " + programs::NamesInWords());
      }
    } else if (argument == kTourOption) {
      line.tour = TourUse::kKiosk;
    } else if (argument == std::string(kTourOption) + "=once") {
      line.tour = TourUse::kOnce;
    } else if (argument.starts_with(std::string(kTourOption) + '=')) {
      return refuse("--tour takes =once or nothing, not '" + std::string(argument.substr(kTourOption.size() + 1)) + "'");
    } else {
      const char* what = argument.starts_with('-') ? "unknown option '" : "unexpected argument '";
      return refuse(what + std::string(argument) + "'");
    }
  }
  if (help) {
    line.status = Answer(line.command, UsageText(line.command, *first));
  } else if (version) {
    line.status = Answer(line.command, VersionText(line.command));
  } else {
    line.first = first->term;
  }
  return line;
}

}  // namespace kesp
