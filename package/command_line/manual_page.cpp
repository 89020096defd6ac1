#include "package/command_line/manual_page.h"

#include <algorithm>
#include <string_view>

#include "package/command_line/usage.h"

namespace kesp {
namespace {

// `text` as roff input: backslashes and minus signs escaped, and a leading
// control character made plain text.
std::string Roff(std::string_view text) {
  std::string out;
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
    if (i > 0) out += ".PP\n";
    out += Roff(paragraphs[i]) + '\n';
  }
}

void AppendEntry(std::string& out, std::string_view term, std::string_view meaning) {
  out += ".TP\n.B " + Roff(term) + '\n' + Roff(meaning) + '\n';
}

// A form of the command line: its options and their words in bold, what the
// user fills in (in capitals) in italics, the blanks, brackets and bars
// between them as they are.
std::string SynopsisForm(std::string_view form) {
  std::string out;
  while (!form.empty()) {
    const std::size_t end = std::min(form.find_first_of(" []|"), form.size());
    if (end == 0) {
      out += form.front();
      form.remove_prefix(1);
      continue;
    }
    const std::string_view word = form.substr(0, end);
    const bool filledIn = std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
    out += (filledIn ? "\\fI" : "\\fB") + Roff(word) + "\\fR";
    form.remove_prefix(end);
  }
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::string ManualPage() {
  const std::string command(usage::kCommand);
  std::string out = ".\\\" Made by the build from the text of --help (package/command_line/usage.cpp).\n";
  out += ".TH " + Upper(command) + " 1 \"\" \"" + std::string(usage::kPackage) + ' ' + std::string(usage::Version()) +
         "\" \"User Commands\"\n";
  out += ".nh\n.ad l\n.SH NAME\n" + command + " \\- " + Roff(usage::kSummary) + "\n.SH SYNOPSIS\n";
  for (std::size_t i = 0; i < usage::Synopsis().size(); ++i) {
    if (i > 0) out += ".br\n";
    out += ".B " + command + '\n' + SynopsisForm(usage::Synopsis()[i]) + '\n';
  }
  out += ".SH DESCRIPTION\n";
  AppendParagraphs(out, usage::Description());
  for (const usage::Section& section : usage::Sections()) {
    out += ".SH " + std::string(section.manualHeading) + '\n';
    AppendParagraphs(out, section.paragraphs);
    for (const usage::Entry& entry : section.entries) AppendEntry(out, entry.term, entry.meaning);
  }
  return out;
}

}  // namespace kesp
