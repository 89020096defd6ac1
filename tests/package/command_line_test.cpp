// The command line of the five executables, run without a terminal: --help
// and --version answer on standard output, anything else is a bad command
// line with one line on standard error.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "package/usage.h"
#include "tests/support/command.h"
#include "tests/support/tmux.h"

namespace kesp::usage {

// Test names and failures show the executable's name.
void PrintTo(const Executable& executable, std::ostream* out) { *out << executable.name; }

}  // namespace kesp::usage

namespace kesp::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CommandLineTest : public testing::TestWithParam<usage::Executable> {
 protected:
  CommandResult Run(const std::vector<std::string>& arguments, const CommandOptions& options = {}) const {
    std::vector<std::string> command = {BuildExecutable(std::string(GetParam().name))};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunCommand(command, options);
  }
  std::string Name() const { return std::string(GetParam().name); }
};

TEST_P(CommandLineTest, HelpTellsWhatItIsTheFolderTheSettingsTheKeysAndTheStatuses) {
  const CommandResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: " + Name() + " [--help | --version]\n\n" + Name() + " runs the "))
      << help.out;
  EXPECT_NE(help.out.find(std::string(GetParam().program)), std::string::npos);
  for (const char* topic : {"TOLBCNTL.FIL", "KESP_PRINTER", "KESP_PAPER", "NO_COLOR", "ESCDELAY", "\nKeys:\n",
                            "\nExit status:\n", "128+n", "~/.local/share/kesp"}) {
    EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
  }
  for (const std::string& line : Lines(help.out)) EXPECT_LE(line.size(), 79u) << line;
}

TEST_P(CommandLineTest, VersionNamesTheExecutableAndThePackage) {
  const CommandResult version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, Name() + " (kesp) " + std::string(usage::Version()) + "\n");
  EXPECT_EQ(version.err, "");
}

TEST_P(CommandLineTest, AnythingElseIsOneLineOnStandardErrorAndStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--help", "extra"}, "unexpected argument 'extra'"},
      {{"--version", "--"}, "unknown option '--'"},
      {{"\x1b[2J"}, "unexpected argument '?[2J'"},  // no escape sequence reaches the terminal
  };
  for (const auto& each : cases) {
    const CommandResult bad = Run(each.arguments);
    EXPECT_EQ(bad.status, 2) << each.message;
    EXPECT_EQ(bad.out, "") << each.message;
    EXPECT_EQ(bad.err, Name() + ": " + each.message + " (" + Name() + " --help lists the options)\n");
  }
}

TEST_P(CommandLineTest, HelpThatCannotBeWrittenIsAFailure) {
  const CommandResult full = Run({"--help"}, {.outputFile = "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, Name() + ": cannot write to standard output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(EveryExecutable, CommandLineTest,
                         testing::ValuesIn(usage::Executables().begin(), usage::Executables().end()),
                         [](const testing::TestParamInfo<usage::Executable>& instance) {
                           return std::string(instance.param.name);
                         });

}  // namespace
}  // namespace kesp::test
