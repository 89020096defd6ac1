// The README and the help name the same programs, keys for help and for
// leaving, keys, exit statuses and settings: each table of the README
// against the part of the help it mirrors. The manual page shows every part
// whole; --help, the short form, the parts marked for it, and those name in
// --help itself every term the README's table names.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "package/command_line/help_text.h"
#include "package/command_line/usage.h"

namespace kesp::test {
namespace {

std::string Readme() {
  std::ifstream in(KESP_SOURCE_DIR "/README.md");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trimmed(std::string text) {
  std::erase(text, '`');
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The first column of the first table under the heading "## `heading`",
// without the table's own heading row; nothing when there is no such heading.
std::set<std::string> FirstColumn(const std::string& readme, const std::string& heading) {
  std::set<std::string> terms;
  const std::size_t start = readme.find("\n## " + heading + "\n");
  if (start == std::string::npos) return terms;
  std::istringstream in(readme.substr(start + 1));
  std::string line;
  std::getline(in, line);  // the heading itself
  bool inTable = false;
  int row = 0;
  while (std::getline(in, line) && !line.starts_with("## ")) {
    if (!line.starts_with('|')) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    if (row++ >= 2) terms.insert(Trimmed(line.substr(1, line.find('|', 1) - 1)));
  }
  return terms;
}

// Whether `help` has an entry for `term`: a line that begins with it, the
// meaning beside it or on the next line.
bool HasEntry(const std::string& help, const std::string& term) {
  const std::string start = "\n  " + term;
  for (std::size_t at = help.find(start); at != std::string::npos; at = help.find(start, at + 1)) {
    const char after = help[at + start.size()];
    if (after == ' ' || after == '\n') return true;
  }
  return false;
}

std::set<std::string> Terms(std::string_view helpSection) {
  std::set<std::string> terms;
  for (const usage::Entry& entry : usage::SectionNamed(helpSection)->entries) terms.insert(std::string(entry.term));
  return terms;
}

TEST(ReadmeAgreement, TheReadmesTablesNameWhatTheHelpNames) {
  const std::string readme = Readme();
  ASSERT_FALSE(readme.empty());
  const std::string help = UsageText(usage::kCommand, usage::Programs().front());
  const struct {
    const char* readmeHeading;
    const char* helpSection;
  } tables[] = {
      {"Programs", "Programs"}, {"A first run", "Help and leaving"}, {"Keys", "Keys"},
      {"Exit status", "Exit status"}, {"Settings", "Settings"},
  };
  for (const auto& table : tables) {
    const std::set<std::string> terms = FirstColumn(readme, table.readmeHeading);
    EXPECT_EQ(terms, Terms(table.helpSection))
        << "the README's " << table.readmeHeading << " and the help's " << table.helpSection << " differ";
    if (!usage::SectionNamed(table.helpSection)->inHelp) continue;
    for (const std::string& term : terms) EXPECT_TRUE(HasEntry(help, term)) << term << " is not in --help";
  }
}

}  // namespace
}  // namespace kesp::test
