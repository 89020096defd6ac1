#include "package/command_line/help_text.h"

#include <cstddef>

namespace kesp {
namespace {

constexpr std::size_t kWidth = 79;
constexpr std::size_t kIndent = 2;
// Where an entry's meaning starts; a longer term has a line of its own.
constexpr std::size_t kMeaningColumn = 18;

// Appends `text` filled into lines of kWidth: the first starts after
// `firstColumn` characters already on the line, the others at `indent`.
void AppendFilled(std::string& out, std::string_view text, std::size_t firstColumn, std::size_t indent) {
  std::size_t column = firstColumn;
  bool lineHasWord = false;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (word.empty()) continue;
    if (lineHasWord && column + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineHasWord = false;
    }
    if (lineHasWord) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineHasWord = true;
  }
  out += '\n';
}

void AppendParagraph(std::string& out, std::string_view text, std::size_t indent) {
  out.append(indent, ' ');
  AppendFilled(out, text, indent, indent);
}

void AppendEntry(std::string& out, std::string_view term, std::string_view meaning) {
  out.append(kIndent, ' ');
  out += term;
  std::size_t column = kIndent + term.size();
  if (column + 2 > kMeaningColumn) {
    out += '\n';
    column = 0;
  }
  out.append(kMeaningColumn - column, ' ');
  AppendFilled(out, meaning, kMeaningColumn, kMeaningColumn);
}

}  // namespace

std::string UsageText(std::string_view command, const usage::Entry& first) {
  std::string out;
  for (const std::string_view form : usage::Synopsis()) {
    out += out.empty() ? "Usage: " : "   or: ";
    out += command;
    out += ' ';
    out += form;
    out += '\n';
  }
  out += '\n';
  std::string opening(command);
  opening += " runs the ";
  opening += usage::kSummary;
  opening += ", starting at ";
  opening += first.term;
  opening += " unless --program names another program.";
  AppendParagraph(out, opening, 0);
  for (const std::string_view paragraph : usage::Description()) {
    out += '\n';
    AppendParagraph(out, paragraph, 0);
  }
  for (const usage::Section& section : usage::Sections()) {
    out += '\n';
    out += section.heading;
    out += ":\n";
    for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
      if (i > 0) out += '\n';
      AppendParagraph(out, section.paragraphs[i], kIndent);
    }
    if (!section.paragraphs.empty() && !section.entries.empty()) out += '\n';
    for (const usage::Entry& entry : section.entries) AppendEntry(out, entry.term, entry.meaning);
  }
  return out;
}

std::string VersionText(std::string_view executable) {
  std::string out(executable);
  out += " (";
  out += usage::kPackage;
  out += ") ";
  out += usage::Version();
  out += '\n';
  return out;
}

}  // namespace kesp
