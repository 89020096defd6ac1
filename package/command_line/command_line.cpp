/*
 * Turns the name the executable was invoked by and its arguments into a CommandLine: an exit
 * status when help or version was answered or the line was refused, otherwise the program to start
 * at and perhaps a tour. The invoked name picks the starting program, and --program overrides it.
 * Nothing is answered until the whole line has been read, and the first bad argument ends the
 * reading.
 */
#include "package/command_line/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/program_names.h"
#include "package/command_line/help_text.h"
#include "package/command_line/standard_error.h"
#include "package/command_line/usage.h"
#include "screen/escaped_text.h"

namespace kesp {
namespace {

constexpr int kBadCommandLine = 2;
constexpr std::string_view kProgramOption = "--program";
constexpr std::string_view kTourOption = "--tour";
struct Option {
  std::string_view name;
  bool takesValue;  // after '=' (and for --program, as the next argument)
};
constexpr Option kOptions[] = {{"--help", false}, {"--version", false}, {kProgramOption, true}, {kTourOption, true}};

// The option an argument gives, in any of its forms; empty for anything
// that is none of them.
std::string_view OptionOf(std::string_view argument) {
  for (const Option& option : kOptions) {
    // The '=' belongs to the match, so --programs is not taken for --program, and --help=x is no
    // option at all because --help takes no value.
    const bool withValue = option.takesValue && argument.starts_with(std::string(option.name) + '=');
    if (argument == option.name || withValue) return option.name;
  }
  return {};
}

// An argument as a message repeats it, in quotes.
std::string Quoted(std::string_view argument) { return "'" + Escaped(argument) + "'"; }

int Answer(std::string_view command, const std::string& text) {
  // A full disk or closed pipe may not show until the buffer is flushed, so both calls decide the
  // status.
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
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  // A name ending in a slash leaves nothing, hence the fallback below.
  line.command = Escaped(invokedAs.substr(invokedAs.find_last_of('/') + 1));
  if (line.command.empty()) line.command = usage::kCommand;
  const usage::Entry* first = &ProgramOfCommand(line.command);
  const auto refuse = [&](const std::string& why) {
    SayOnStandardError(line.command, why + " (" + line.command + " --help lists the options)");
    line.status = kBadCommandLine;
    return line;
  };
  bool help = false;
  bool version = false;
  std::vector<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (const std::string_view option = OptionOf(argument); !option.empty()) {
      // Compares option names, not whole arguments, so --tour with --tour=once counts as given
      // twice, just as --program X with --program=Y does.
      if (std::ranges::find(given, option) != given.end()) return refuse(std::string(option) + " is given twice");
      given.push_back(option);
    }
    if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == kProgramOption || argument.starts_with(std::string(kProgramOption) + '=')) {
      std::string_view name;
      if (argument != kProgramOption) {
        name = argument.substr(kProgramOption.size() + 1);
      } else if (i + 1 < arguments.size()) {
        // Steps past the value so that the loop does not read it as an argument. Whatever follows
        // is taken as the name, even something like --help.
        name = arguments[++i];
      } else {
        return refuse("--program needs the name of a program");
      }
      first = usage::ProgramNamed(name);
      if (first == nullptr) return refuse("no program " + Quoted(name) + ": the programs are " + programs::NamesInWords());
    } else if (argument == kTourOption) {
      line.tour = TourUse::kKiosk;
    } else if (argument == std::string(kTourOption) + "=once") {
      // Must be tested before the general --tour= case below, which refuses every other value.
      line.tour = TourUse::kOnce;
    } else if (argument.starts_with(std::string(kTourOption) + '=')) {
      return refuse("--tour takes =once or nothing, not " + Quoted(argument.substr(kTourOption.size() + 1)));
    } else {
      return refuse((argument.starts_with('-') ? "unknown option " : "unexpected argument ") + Quoted(argument));
    }
  }
  if (help) {
    // Help wins over version, and gets the program chosen by --program or by the invoked name.
    line.status = Answer(line.command, UsageText(line.command, *first));
  } else if (version) {
    line.status = Answer(line.command, VersionText(line.command));
  } else {
    line.first = first->term;
  }
  return line;
}

}  // namespace kesp
