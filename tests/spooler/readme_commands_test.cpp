// The README's commands for printing through CUPS are the ones the spooler
// tests run: each stands in the README as a line of a command block.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/spooler/readme_commands.h"

namespace kesp::test {
namespace {

std::set<std::string> CommandLines() {
  std::ifstream in(KESP_SOURCE_DIR "/README.md");
  std::set<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("    ")) lines.insert(line.substr(line.find_first_not_of(' ')));
  return lines;
}

TEST(ReadmeCommands, TheReadmeShowsEachCommandThatTheSpoolerTestsRun) {
  const std::set<std::string> lines = CommandLines();
  for (const std::string& command : readme::kAll) EXPECT_TRUE(lines.contains(command)) << command;
}

}  // namespace
}  // namespace kesp::test
