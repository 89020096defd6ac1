/*
 * Checks an installed user guide and returns one line for each fault, an empty list when it finds
 * none. UserGuideFaults reads the guide as text and as an HTML page, searches the text's code for
 * build commands, resolves the link targets of both forms against the documents folder, and
 * compares the text's headings with the README's to find references to sections left out.
 * Everything is matched by line prefixes and regular expressions, without parsing Markdown or
 * HTML.
 */
#include "tests/install/user_guide_checks.h"

#include <cctype>
#include <optional>
#include <regex>

#include "tests/support/command.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

// The guide's code: its indented code lines and its `code spans`.
std::vector<std::string> Code(const std::string& text) {
  std::vector<std::string> code;
  const std::regex span("`([^`]+)`");
  for (const std::string& line : Lines(text)) {
    if (line.starts_with("    ")) {
      code.push_back(line);
      continue;
    }
    for (std::sregex_iterator it(line.begin(), line.end(), span), end; it != end; ++it) code.push_back((*it)[1]);
  }
  return code;
}

// The commands that build, test or fetch the package from its source.
bool IsBuildCommand(const std::string& code) {
  // The characters around the name keep it a whole word: "sudo make install" matches, but "remake"
  // and "kesp.git" do not.
  static const std::regex command("(^|[^A-Za-z0-9_.-])(make|cmake|ctest|cpack|git)([^A-Za-z0-9_-]|$)");
  return std::regex_search(code, command);
}

std::set<std::string> Headings(const std::string& text) {
  std::set<std::string> headings;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with("## ")) headings.insert(line.substr(3));
    if (line.starts_with("### ")) headings.insert(line.substr(4));
  }
  return headings;
}

// Whether `text` sends its reader to the section `heading` ("see Printing").
bool RefersTo(const std::string& text, const std::string& heading) {
  const std::string reference = "see " + heading;
  for (std::size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1)) {
    const std::size_t after = at + reference.size();
    // A longer word is not a reference: "see Keys" does not refer to a heading "Key", and the
    // search goes on. The cast is needed because isalnum is undefined for negative char values.
    if (after == text.size() || !std::isalnum(static_cast<unsigned char>(text[after]))) return true;
  }
  return false;
}

// The installed file a link's target names, or nothing for an address
// elsewhere or a place in the guide itself.
std::optional<fs::path> LinkedFile(const fs::path& documents, std::string target) {
  static const std::regex address("^[A-Za-z][A-Za-z0-9+.-]*:");
  if (std::regex_search(target, address)) return std::nullopt;
  // "page.html#top" becomes "page.html", while "#keys" becomes empty and so names no file.
  target = target.substr(0, target.find_first_of("#?"));
  if (target.empty()) return std::nullopt;
  return (documents / target).lexically_normal();
}

}  // namespace

UserGuide ReadUserGuide(const fs::path& documents) {
  return {RunCommand({"gzip", "-dc", (documents / "README.md.gz").string()}).out,
          ReadFile((documents / "README.html").string())};
}

std::set<std::string> LinkTargets(const UserGuide& guide) {
  std::set<std::string> targets;
  const auto collect = [&](const std::string& text, const std::regex& link) {
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) targets.insert((*it)[1]);
  };
  collect(guide.text, std::regex("\\]\\(([^)\\s]*)\\)"));
  collect(guide.page, std::regex("(?:href|src)=\"([^\"]*)\""));
  return targets;
}

std::vector<std::string> UserGuideFaults(const fs::path& documents, const std::string& readme) {
  const UserGuide guide = ReadUserGuide(documents);
  std::vector<std::string> faults;
  // An empty guide would leave the checks below little or nothing to find, so emptiness is itself
  // a fault.
  if (guide.text.empty() || guide.page.empty()) faults.push_back("no README.md.gz or README.html in " + documents.string());
  for (const std::string& code : Code(guide.text)) {
    if (IsBuildCommand(code)) faults.push_back("a command for building from the source: " + code);
  }
  const fs::path root = documents.lexically_normal();
  for (const std::string& target : LinkTargets(guide)) {
    const std::optional<fs::path> file = LinkedFile(root, target);
    // Both paths are normalized, so a target such as "../other/a" stays "../other/a" relative to
    // the root and is a fault even where that file exists.
    const bool inside = file && !file->lexically_relative(root).string().starts_with("..");
    if (file && (!inside || !fs::is_regular_file(*file))) faults.push_back("a link to a file that is not installed: " + target);
  }
  const std::set<std::string> kept = Headings(guide.text);
  for (const std::string& heading : Headings(readme)) {
    if (!kept.contains(heading) && RefersTo(guide.text, heading)) {
      faults.push_back("a reference to \"" + heading + "\", which the guide leaves out");
    }
  }
  return faults;
}

}  // namespace kesp::test
