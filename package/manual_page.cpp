/*
 * Builds a manual page as roff source in one string, from the tables of package/usage.h.
 * ManualPage writes the fixed headings in order and then a part for each of usage::Sections, while
 * the helpers append to the string they are given, so the order of calls is the order on the page.
 */
#include "package/manual_page.h"

#include <string_view>

#include "package/usage.h"

namespace kesp {
namespace {

// `text` as roff input: backslashes and minus signs escaped, and a leading
// control character made plain text.
std::string Roff(std::string_view text) {
  std::string out;
  // roff takes a line that starts with a dot or an apostrophe as a request; the zero-width \& in
  // front stops that, so ".pdf" becomes "\&.pdf". Only the start of the text is looked at, not
  // lines further inside it.
  if (text.starts_with('.') || text.starts_with('\'')) out += "\\&";
  for (const char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

void AppendParagraphs(std::string& out, std::span<const std::string_view> paragraphs) {
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // The break goes between paragraphs only, as the first one follows its heading.
    if (i > 0) out += ".PP\n";
    out += Roff(paragraphs[i]) + '\n';
  }
}

void AppendEntry(std::string& out, std::string_view term, std::string_view meaning) {
  out += ".TP\n.B " + Roff(term) + '\n' + Roff(meaning) + '\n';
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Changes ASCII letters alone, whatever the locale.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::string ManualPage() {
  const std::span<const usage::Executable> executables = usage::Executables();
  std::string out = ".\\\" Made by the build from the text of --help (package/usage.cpp).\n";
  // front() needs at least one executable, whose name in capitals is the page's title.
  out += ".TH " + Upper(executables.front().name) + " 1 \"\" \"" + std::string(usage::kPackage) + ' ' +
         std::string(usage::Version()) + "\" \"User Commands\"\n";
  // Turns hyphenation off and aligns text to the left, so that no name is split at a line's end.
  out += ".nh\n.ad l\n.SH NAME\n";
  // Each name can end in a comma because the launcher closes the list.
  for (const usage::Executable& executable : executables) out += std::string(executable.name) + ", ";
  out += std::string(usage::kLauncher) + " \\- " + Roff(usage::kSummary) + "\n.SH SYNOPSIS\n";
  out += ".B " + std::string(usage::kLauncher) + "\n[\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR]\n";
  for (const usage::Executable& executable : executables) {
    out += ".br\n.B " + std::string(executable.name) + "\n[\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR]\n";
  }
  out += ".SH DESCRIPTION\n";
  AppendParagraphs(out, usage::Description());
  out += ".SH PROGRAMS\n";
  for (const usage::Executable& executable : executables) {
    AppendEntry(out, executable.name, usage::Describe(executable));
  }
  for (const usage::Section& section : usage::Sections()) {
    out += ".SH " + std::string(section.manualHeading) + '\n';
    AppendParagraphs(out, section.paragraphs);
    for (const usage::Entry& entry : section.entries) AppendEntry(out, entry.term, entry.meaning);
  }
  return out;
}

}  // namespace kesp
