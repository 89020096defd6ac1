// The README's Terminals section is the table that the last emulator run
// wrote (`make test-emulators` writes both), so that neither is changed
// without the other.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace kesp::test {
namespace {

std::string SourceFile(const std::string& name) {
  std::ifstream in(KESP_SOURCE_DIR "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string WithoutTrailingLines(std::string text) {
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

// The text under "## heading" up to the next heading of its level.
std::string Section(const std::string& readme, const std::string& heading) {
  const std::string start = "\n## " + heading + "\n\n";
  const std::size_t begin = readme.find(start);
  if (begin == std::string::npos) return "";
  const std::size_t body = begin + start.size();
  return readme.substr(body, readme.find("\n## ", body) - body);
}

TEST(TerminalsTable, TheReadmesTerminalsSectionIsTheTableTheEmulatorRunWrote) {
  const std::string table = SourceFile("tests/emulators/terminals.md");
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(WithoutTrailingLines(Section(SourceFile("README.md"), "Terminals")), WithoutTrailingLines(table))
      << "make test-emulators writes the README's Terminals section from its run";
}

}  // namespace
}  // namespace kesp::test
