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

// A text of the tables as --help gives it: up to the end of its first
// sentence, the rest being the manual page's.
std::string_view FirstSentence(std::string_view text) {
  const std::size_t end = text.find(". ");
  return end == std::string_view::npos ? text : text.substr(0, end + 1);
}

// An entry's meaning is a phrase, so its first sentence goes without the full stop.
std::string_view FirstPhrase(std::string_view meaning) {
  const std::string_view sentence = FirstSentence(meaning);
  return sentence.size() < meaning.size() ? sentence.substr(0, sentence.size() - 1) : sentence;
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

// A section as --help shows it: its heading, then its first paragraph and
// each meaning by their first sentence.
void AppendSection(std::string& out, const usage::Section& section) {
  out += section.heading;
  out += ":\n";
  if (!section.paragraphs.empty()) AppendParagraph(out, FirstSentence(section.paragraphs.front()), kIndent);
  if (!section.paragraphs.empty() && !section.entries.empty()) out += '\n';
  for (const usage::Entry& entry : section.entries) AppendEntry(out, entry.term, FirstPhrase(entry.meaning));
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
  out += '\n';
  AppendParagraph(out, FirstSentence(usage::Description().front()), 0);
  for (const usage::Section& section : usage::Sections()) {
    if (!section.inHelp) continue;
    out += '\n';
    AppendSection(out, section);
  }
  out += '\n';
  AppendParagraph(out, usage::kHelpClosing, 0);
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
